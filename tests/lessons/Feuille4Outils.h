#pragma once
// What the player's tests share: a lesson put into the shared state as the
// dispatcher leaves it, the player loaded, and a pupil's clicks.

#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commun/EtatCommun.h"
#include "app/MDI1.h"
#include "app/ModuleCommun.h"
#include "commun/Texte1252.h"
#include "data/FichierLecons.h"
#include "lessons/Feuille4.h"
#include "lessons/PlanLecons.h"
#include "lessons/felicite.h"
#include "tests/support/Support.h"
#include "ui/EcranEnfant.h"
#include "ui/Hasard.h"
#include "ui/Horloge.h"
#include "ui/Messages.h"
#include "ui/Texte.h"

namespace test4 {

inline void Echelle(double echelle) {
    EtatCommun& e = Etat();
    e.EchelleTaille = echelle;
    e.FacteurPolice = 1;
    e.EchellePosition = echelle;
}

// The main window shown at the given scale, with a fresh session.
inline void PrepareFenetre(double echelle = 1) {
    MDI1& fenetre = MDI1::Instance();
    Echelle(echelle);
    fenetre.Montre();
    Etat().DelaiExposition = 3;
    ui::Graine(2026);
}

// Activity 1, sound "on": item 1 the example, 2..13 with the sound, 14..30 without.
inline const std::vector<std::string>& MotsActivite1() {
    static const std::vector<std::string> mots = {
        "mouton", "ballon", "bonbon",  "cochon", "maison", "poisson", "pont",    "lion",
        "melon",  "camion", "crayon",  "savon",  "citron", "chat",    "lune",    "vache",
        "table",  "pomme",  "arbre",   "fleur",  "poule",  "tortue",  "lapin",   "sapin",
        "roue",   "bateau", "fusée",   "chapeau", "chemise", "tasse"};
    return mots;
}

inline void LeconEnCours(int activite, int lecon) {
    EtatCommun& e = Etat();
    e.Activite = activite;
    e.NumeroLecon = lecon;
    e.Note = 100;
    e.DessinsFiche = 0;
    e.RangItem = 0;
    e.HistoriqueItems.clear();
}

inline void LeconActivite1(int lecon = 5) {
    EtatCommun& e = Etat();
    LeconEnCours(1, lecon);
    const auto& mots = MotsActivite1();
    for (int i = 1; i <= 30; ++i) e.ItemsLecon[i] = Cp1252(mots[i - 1]);
    e.EtiquettesLecons[100] = "on    ";
    e.MotsLecon[1] = e.ItemsLecon[1];
}

inline void LeconActivite2(int lecon = 7) {
    EtatCommun& e = Etat();
    LeconEnCours(2, lecon);
    const auto& mots = MotsActivite1();
    for (int i = 1; i <= 12; ++i) e.ItemsLecon[i] = Cp1252(mots[i + 12]);
}

// A lesson not begun yet started as a pupil's plan starts it: the
// dispatcher reads the record and loads the player.
inline Feuille4* LanceLecon(int activite, int lecon, const std::string& enregistrement) {
    ModuleCommun::RemplaceLecteurLecons([enregistrement](int& mode, int&) {
        Etat().CodeEtat = 0;
        if (mode != 0) Etat().EnregistrementLu = enregistrement;
    });
    LeconEnCours(activite, lecon);
    EtatCommun& e = Etat();
    e.ListeLecons = {static_cast<char>(64 + activite), static_cast<char>(100 + lecon)};
    e.RangListe = 0;
    ModuleCommun::LeconSuivante();
    return ui::Ecrans::Trouve<Feuille4>("Feuille4");
}

// The player's tests on a private copy of the shipped data folder.
class DonneesLivrees : public test::ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        donnees_ = std::make_unique<test::CopieDonnees>();
        ModuleCommun::InitialiseSession();
    }
    void TearDown() override {
        ProgrammeTest::TearDown();
        donnees_.reset();
    }

    std::unique_ptr<test::CopieDonnees> donnees_;
};

// The records of every shipped lesson of the activity (the data folder's).
inline std::vector<std::string> LeconsLivrees(int activite) {
    EtatCommun& e = Etat();
    e.Activite = activite;
    int mode = 0;
    int nombre = 0;
    ModuleCommun::LitLecon(mode, nombre);
    std::vector<std::string> lecons;
    for (int lecon = 1; lecon <= nombre; ++lecon) {
        e.NumeroLecon = lecon;
        mode = activite;
        int n = 0;
        ModuleCommun::LitLecon(mode, n);
        EXPECT_EQ(e.CodeEtat, 0);
        lecons.push_back(e.EnregistrementLu);
    }
    EXPECT_GT(lecons.size(), 80u);
    return lecons;
}

inline Feuille4* Lecteur() { return ui::Ecrans::Trouve<Feuille4>("Feuille4"); }
inline felicite* Felicitations() { return ui::Ecrans::Trouve<felicite>("felicite"); }

inline Feuille4* ChargeLecteur() {
    ui::Ecrans::Charge("Feuille4");
    return Lecteur();
}

// A user's choice made `delai` ms into the congratulation screen's animation,
// in the middle of one of its waits as a menu choice comes: armed at the
// animation's first wait, run by a timer of the test clock.
class PendantAnimation {
public:
    PendantAnimation(int delai, std::function<void()> choix) : choix_(std::move(choix)) {
        minuterie_.setInterval(delai);
        QObject::connect(&minuterie_, &ui::Minuterie::Timer, [this] {
            minuterie_.setEnabled(false);
            fait_ = true;
            choix_();
        });
        Guette();
    }
    ~PendantAnimation() { ui::Horloge::SurAttente(nullptr); }
    bool fait() const { return fait_; }

private:
    // The player's own waits come first; the screen's load has no wait
    // before its animation.
    void Guette() {
        ui::Horloge::SurAttente([this] {
            if (ui::Ecrans::EstCharge("felicite"))
                minuterie_.setEnabled(true);
            else
                Guette();
        });
    }

    ui::Minuterie minuterie_;
    std::function<void()> choix_;
    bool fait_ = false;
};

// A pupil's click: the press and the release, then the program's handlers run.
inline void Clique(QWidget* controle) {
    QTest::mouseClick(controle, Qt::LeftButton, {}, controle->rect().center());
    ui::Horloge::Avance(0);
}

// The position (1..5) of the picture whose word holds the sound, and one
// that is wrong and still clickable.
inline int PositionJuste1() {
    for (int k = 1; k <= 5; ++k)
        if (Etat().EtiquettesLecons[k] == Etat().MotsLecon[1]) return k;
    return 0;
}

// The position (1..3) of the picture of the blue word, as a pupil reads it.
inline int PositionJuste2(Feuille4& ecran) {
    const std::string mot = ui::VersCp1252(ecran.Label1[4]->text());
    for (int k = 1; k <= 3; ++k)
        if (Etat().EtiquettesLecons[k] == mot) return k;
    return 0;
}

inline int PositionFausse(int juste, int nombre) {
    for (int k = 1; k <= nombre; ++k)
        if (k != juste && !Etat().EtiquettesLecons[k].empty()) return k;
    return 0;
}

// The lesson has ended with `note`: the congratulation screen shows it and
// the pupil's results hold it.
inline void VerifieFelicite(int activite, int lecon, int note, const char* bouton) {
    EtatCommun& e = Etat();
    EXPECT_EQ(Lecteur(), nullptr);
    felicite* fin = Felicitations();
    ASSERT_NE(fin, nullptr);
    EXPECT_EQ(static_cast<unsigned char>(e.Resultats[activite][lecon - 1]), 48 + note);
    EXPECT_EQ(fin->Commande1->text().toStdString(), bouton);
    EXPECT_TRUE(fin->Commande1->isEnabled());
    EXPECT_EQ(e.LeconsDuJour, 1);
    EXPECT_EQ(e.TotalNotesDuJour, note);
    EXPECT_EQ(e.Note, 100);
    EXPECT_EQ(e.DessinsFiche, 0);
    EXPECT_EQ(e.RangItem, 0);
    EXPECT_EQ(e.HistoriqueItems, "");
    EXPECT_EQ(e.RangListe, 1);

    // The eleventh tick of the timer hands over to the dispatcher, which
    // here finds the pupil's list ended.
    ui::Horloge::Avance(10000);
    EXPECT_EQ(e.TopsFelicite, 10);
    EXPECT_NE(Felicitations(), nullptr);
    ui::MessagesTest::Efface();
    ui::Horloge::Avance(1000);
    EXPECT_EQ(Felicitations(), nullptr);
    EXPECT_EQ(e.TopsFelicite, 0);
    ASSERT_FALSE(ui::MessagesTest::Montres().empty());
    EXPECT_EQ(VersUtf8(ui::MessagesTest::Montres().back().texte), "Tu as terminé les leçons choisies.");
}

}  // namespace test4
