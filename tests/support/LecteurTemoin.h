#pragma once
// A stand-in activity player that notes what each lesson was opened with,
// for the tests of whatever opens lessons (the plan, the report's retake).

#include <string>
#include <vector>

#include "commun/EtatCommun.h"
#include "ui/EcranEnfant.h"

namespace test {

struct LeconOuverte {
    int activite;
    int lecon;
    int reprise;
    std::string premierItem;
    int note;
};

inline std::vector<LeconOuverte>& LeconsOuvertes() {
    static std::vector<LeconOuverte> ouvertes;
    return ouvertes;
}

class LecteurTemoin : public ui::EcranEnfant {
public:
    LecteurTemoin() : EcranEnfant("Feuille4", 9600, 6645) {}
    void Form_Load() override {
        const EtatCommun& e = Etat();
        LeconsOuvertes().push_back({e.Activite, e.NumeroLecon, e.RepriseEnCours, e.ItemsLecon[1], e.Note});
    }
};

// The stand-in takes the player's place, with nothing noted yet.
inline void RemplaceLecteurParTemoin() {
    LeconsOuvertes().clear();
    ui::Ecrans::Enregistre("Feuille4", [] { return new LecteurTemoin(); });
}

}  // namespace test
