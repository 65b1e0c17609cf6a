/*
 * Maps passwords, access-string digits and manager action codes to levels, prompt decisions and
 * the screen each action opens. Every function reads only its arguments.
 */
#include "app/ReglesAcces.h"

namespace ReglesAcces {

int NiveauSelonMotsDePasse(bool enseignant, bool gestionnaire) {
    if (gestionnaire) return 2;
    return enseignant ? 1 : 0;
}

int NiveauPosition(const std::string& acces, int position) {
    // Positions count from 1. For example, with acces "120", position 2 gives 2, and positions 0
    // and 4 give 0.
    if (position < 1 || position > static_cast<int>(acces.size())) return 0;
    const char c = acces[static_cast<std::size_t>(position - 1)];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

int PositionGestion(int index) {
    switch (index) {
        // Items 0 to 3 sit at positions 1 to 4, and items 5 and 7 keep their own number; items 4
        // and 6 get 0.
        case 0: case 1: case 2: case 3: return index + 1;
        case 5: return 5;
        case 7: return 7;
        default: return 0;
    }
}

// Level 2 passes every request. Requis 1 with accorde 1 asks nothing, and requis 2 with accorde 1
// asks.
bool InviteNecessaire(int requis, int accorde) { return requis != 0 && requis != accorde && accorde != 2; }

bool InviteNecessaireGuide(int requis, int accorde) { return accorde == 0 && requis != 0; }

bool AccesRefuse(int action, int requis, int accorde) {
    // For the guide, any nonzero level granted is enough, whatever level is required.
    if (action == kGuide && accorde != 0) return false;
    return InviteNecessaire(requis, accorde);
}

int ActiviteTache(int action) {
    // Code 19, tâche(0), gives activity 1, and code 27 gives 9; codes below 19 or above 27 give 0.
    const int activite = action - kPremiereTache + 1;
    return activite >= 1 && activite <= 9 ? activite : 0;
}

Outil OutilPour(int action) {
    switch (action) {
        // The registration manager's modes: 0 register, 1 modify, 2 delete, 3 results.
        case 0: return {"inscription", 0};
        // Action 1 opens mode 2 (delete) and action 2 opens mode 1 (modify), following the mode
        // list above.
        case 1: return {"inscription", 2};
        case 2: return {"inscription", 1};
        case 3: return {"inscription", 3};
        case 5: return {"parametre", 0};
        case 7: return {"sequence", 0};
        case kMotPasse: return {"motpasse", 0};
        case kGuide: return {"document", 0};
        default: break;
    }
    // Any code not listed that is a lesson-content task opens "creerexercice" in mode 0; any other
    // code leaves ecran empty.
    if (ActiviteTache(action)) return {"creerexercice", 0};
    return {};
}

}  // namespace ReglesAcces
