#pragma once
// The one message-box service. Texts and titles are Windows-1252. In a test
// the answers are scripted and every box shown is kept for the test to read.

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace ui {

enum class Icone { Aucune, Information, Exclamation, Question, Critique };
// OuiNonDefautNon: Yes and No, Enter answering No.
enum class Boutons { Ok, OkAnnuler, OuiNon, ReessayerAnnuler, OuiNonDefautNon };
// The answer codes of the window system's boxes.
enum Reponse { Ok = 1, Annuler = 2, Reessayer = 4, Oui = 6, Non = 7 };

struct MessageMontre {
    std::string texte;
    std::string titre;
    Icone icone = Icone::Aucune;
    Boutons boutons = Boutons::Ok;
    std::vector<std::string> libelles;  // buttons of a box with captions of its own
};

// Shows a modal box and returns the answer (Reponse).
int BoiteMessage(const std::string& texte, Boutons boutons, Icone icone, const std::string& titre);
// A box whose buttons carry the given captions; returns the index of the one chosen.
int BoiteLibelles(const std::string& texte, const std::vector<std::string>& libelles, Icone icone,
                  const std::string& titre);

namespace MessagesTest {
// From now on no box is shown: each takes the next scripted answer, or its
// first button (Cancel for Retry/Cancel, so no test loops) when none is left.
void Active();
void Desactive();
void Reponses(std::deque<int> reponses);
const std::vector<MessageMontre>& Montres();
// Runs the action while each box is on show, as the event loop runs while
// the user reads a real box (null: nothing).
void PendantBoite(std::function<void()> action);
void Efface();
}  // namespace MessagesTest

}  // namespace ui
