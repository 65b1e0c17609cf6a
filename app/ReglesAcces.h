#pragma once
// Who may open which manager tool: the levels that the access string and the
// passwords ask for, whether the password prompt is needed, and the screen
// of each action code. No widgets: tests read these rules directly.

#include <string>

namespace ReglesAcces {

// Action codes of the manager menu (ModeGestion before the tool opens).
constexpr int kMotPasse = 8;
constexpr int kPremiereTache = 19;  // tâche(0); tâche(i) is 19 + i
constexpr int kGuide = 99;

// The level that follows from the passwords that exist: 2 when the manager
// has one, else 1 when the teacher has one, else 0.
int NiveauSelonMotsDePasse(bool enseignant, bool gestionnaire);
// The level of the access string at position (from 1): its digit, 0 for
// any other character or a position past its end.
int NiveauPosition(const std::string& acces, int position);
// The position in the access string of gestion(index) (1 to 7), 0 when the
// item has none (the password item, the separator, the submenu's title).
int PositionGestion(int index);
// The position of every tâche(i).
constexpr int kPositionTaches = 6;

// Whether a menu item asks for a password before its tool opens.
bool InviteNecessaire(int requis, int accorde);
// The same for the guide: any level granted is enough.
bool InviteNecessaireGuide(int requis, int accorde);
// Whether the level granted is refused the request (the guide takes any level).
bool AccesRefuse(int action, int requis, int accorde);

// The activity of a lesson-content action code (1 to 9), 0 for any other code.
int ActiviteTache(int action);

// The screen of an action code and the ModeGestion it opens with; ecran is
// empty when the code names no tool.
struct Outil {
    std::string ecran;
    int mode = 0;
};
Outil OutilPour(int action);

}  // namespace ReglesAcces
