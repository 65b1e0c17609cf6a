// The program from its start on a copy of the shipped data folder: a pupil
// registers on the card, plays a lesson of activity 1 and one of activity 2
// with his own clicks, quits in the middle of the next one and comes back
// the next day. The pupil file on disk is checked at each step.

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

#include "commun/EtatCommun.h"
#include "app/ModuleCommun.h"
#include "app/depart.h"
#include "data/FichierEleve.h"
#include "pupil/Feuille1.h"
#include "tests/lessons/Feuille4Outils.h"
#include "ui/Messages.h"

namespace {

using namespace test4;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

class Parcours : public test::ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        donnees_ = std::make_unique<test::CopieDonnees>();
    }
    void TearDown() override {
        ProgrammeTest::TearDown();
        donnees_.reset();
    }

    // The program started on the data folder on the given day, up to the home screen.
    Feuille1* Demarre(const QDate& jour) {
        test::RemetProgrammeAZero();
        ui::Horloge::ActiveHorlogeTest(QDateTime(jour, QTime(9, 0)));
        auto* ecran = new depart();
        EXPECT_TRUE(ecran->Form_Load());
        ui::Horloge::Avance(1);     // the banks and the word list
        ui::Horloge::Avance(4000);  // the settings, then the home screen
        EXPECT_TRUE(ui::MessagesTest::Montres().empty());
        ui::Graine(7);
        // The lesson screens laid out as on a 1920 x 1080 display.
        ModuleCommun::CalculeEchelles(1920, 1080, 15);
        Etat().EchellePosition = Etat().EchelleTaille * Etat().FacteurPolice;
        return ui::Ecrans::Trouve<Feuille1>("Feuille1");
    }

    // A box typed, then Enter.
    static void Tape(QWidget* controle, const char* utf8) {
        test::Tape(controle, utf8);
        QTest::keyClick(controle, Qt::Key_Return);
        ui::Horloge::Avance(1);
    }

    static void Identifie(Feuille1& accueil) {
        Tape(accueil.findChild<QLineEdit*>(U("élève(0)")), "7");
        Tape(accueil.findChild<QLineEdit*>(U("élève(1)")), "Jeanne");
        Tape(accueil.findChild<QLineEdit*>(U("élève(2)")), "Dupré");
    }

    // Plays the lesson on screen: one wrong picture on its first item, then
    // right answers until the card is full.
    static void JoueLecon(int activite) {
        Feuille4* ecran = Lecteur();
        ASSERT_NE(ecran, nullptr);
        ASSERT_EQ(Etat().Activite, activite);
        const int nombre = activite == 1 ? 5 : 3;
        const auto juste = [&] { return activite == 1 ? PositionJuste1() : PositionJuste2(*ecran); };
        Clique(ecran->Picture1[PositionFausse(juste(), nombre)]);
        test::Capture(ecran, QStringLiteral("parcours-activite%1").arg(activite));
        for (int item = 0; item < 20 && Lecteur() == ecran; ++item) Clique(ecran->Picture1[juste()]);
        EXPECT_EQ(Lecteur(), nullptr) << "the card is full";
        ASSERT_NE(Felicitations(), nullptr);
        for (int s = 0; s < 60 && !Felicitations()->Commande1->isEnabled(); ++s) ui::Horloge::Avance(1);
        test::Capture(Felicitations(), QStringLiteral("parcours-felicite%1").arg(activite));
    }

    // A new pupil registers on the card with one activity from its lesson 1;
    // its first lesson is loaded.
    Feuille4* InscritAvecUneActivite(const char* prenom, const char* activite) {
        Feuille1* accueil = Demarre(QDate(2026, 12, 14));
        EXPECT_NE(accueil, nullptr);
        if (!accueil) return nullptr;
        return Inscrit(accueil, prenom, activite);
    }

    // The same on the home screen on show.
    static Feuille4* Inscrit(Feuille1* accueil, const char* prenom, const char* activite) {
        MDI1::Instance().activateWindow();
        Tape(accueil->findChild<QLineEdit*>(U("élève(0)")), "7");
        Tape(accueil->findChild<QLineEdit*>(U("élève(1)")), prenom);
        Tape(accueil->findChild<QLineEdit*>(U("élève(2)")), "Martin");
        EXPECT_TRUE(accueil->findChild<QWidget*>("Cadre2")->isVisible()) << activite;
        QTest::keyClick(accueil->findChild<QPushButton*>("Commande5(0)"), Qt::Key_O);
        ui::Horloge::Avance(1);
        Tape(accueil->findChild<QLineEdit*>("Texte1(0)"), activite);
        Tape(accueil->findChild<QLineEdit*>("Texte1(1)"), "1");
        for (const auto& m : ui::MessagesTest::Montres()) ADD_FAILURE() << VersUtf8(m.texte);
        EXPECT_EQ(Etat().Activite, std::stoi(activite));
        EXPECT_EQ(Etat().NumeroLecon, 1);
        return Lecteur();
    }

    // What the pupil file on disk holds.
    static EtatCommun FichierSurDisque(const std::string& chemin) {
        const EtatCommun sauve = Etat();
        RemetEtatAZero();
        ModuleCommun::LitFichierEleve(chemin, 0);
        EXPECT_EQ(Etat().CodeEtat, 0) << chemin;
        const EtatCommun lu = Etat();
        Etat() = sauve;
        return lu;
    }

    std::unique_ptr<test::CopieDonnees> donnees_;
};

TEST_F(Parcours, APupilRegistersPlaysTwoLessonsQuitsAndResumesTheNextDay) {
    Feuille1* accueil = Demarre(QDate(2026, 12, 14));
    ASSERT_NE(accueil, nullptr);
    Identifie(*accueil);
    // "Est-ce une NOUVELLE inscription?": yes, activities 1 and 2 from lesson 1.
    ASSERT_TRUE(accueil->findChild<QWidget*>("Cadre2")->isVisible());
    QTest::keyClick(accueil->findChild<QPushButton*>("Commande5(0)"), Qt::Key_O);
    ui::Horloge::Avance(1);
    Tape(accueil->findChild<QLineEdit*>("Texte1(0)"), "12");
    Tape(accueil->findChild<QLineEdit*>("Texte1(1)"), "1");

    const std::string chemin = Etat().CheminFichierEleve;
    for (const auto& m : ui::MessagesTest::Montres()) ADD_FAILURE() << VersUtf8(m.texte);
    ASSERT_NE(chemin.find("eleves/quobe#07/"), std::string::npos) << chemin;
    ASSERT_EQ(Etat().ListeLecons.substr(0, 4), "AeBe") << "activity 1 then 2, lesson 1 of each";

    // Lesson 1 of activity 1: one error on the first item costs 5 points.
    ASSERT_EQ(Etat().NumeroLecon, 1);
    JoueLecon(1);
    EXPECT_EQ(static_cast<unsigned char>(Etat().Resultats[1][0]), 48 + 95);
    ui::Horloge::Avance(11000);  // the eleventh tick opens the next lesson of the plan
    EXPECT_EQ(Felicitations(), nullptr);
    ASSERT_NE(Lecteur(), nullptr);
    EXPECT_EQ(Etat().Activite, 2);
    EXPECT_EQ(Etat().NumeroLecon, 1);

    // Lesson 1 of activity 2: one error costs 5 points too.
    JoueLecon(2);
    EXPECT_EQ(static_cast<unsigned char>(Etat().Resultats[2][0]), 48 + 95);
    ui::Horloge::Avance(11000);
    ASSERT_NE(Lecteur(), nullptr);
    EXPECT_EQ(Etat().Activite, 1);
    EXPECT_EQ(Etat().NumeroLecon, 2);

    // Two right answers, then the quit icon: the lesson's progress is saved.
    Clique(Lecteur()->Picture1[PositionJuste1()]);
    Clique(Lecteur()->Picture1[PositionJuste1()]);
    ASSERT_EQ(Etat().DessinsFiche, 2);
    const std::string historique = Etat().HistoriqueItems;
    Lecteur()->Image5_MouseUp(0, 1);
    EXPECT_TRUE(ui::ProgrammeTermine());

    const EtatCommun fichier = FichierSurDisque(chemin);
    EXPECT_EQ(fichier.NomEleve, Cp1252("DUPRÉ"));
    EXPECT_EQ(static_cast<unsigned char>(fichier.Resultats[1][0]), 48 + 95);
    EXPECT_EQ(static_cast<unsigned char>(fichier.Resultats[2][0]), 48 + 95);
    EXPECT_EQ(fichier.Resultats[1][1], '#');
    EXPECT_EQ(fichier.DessinsFiche, 2);
    EXPECT_EQ(fichier.Note, 100);
    EXPECT_EQ(fichier.HistoriqueItems, historique);

    // The next day: the same pupil goes straight back to that lesson, with
    // the two pictures he earned on the card.
    accueil = Demarre(QDate(2026, 12, 15));
    ASSERT_NE(accueil, nullptr);
    Identifie(*accueil);
    ASSERT_NE(Lecteur(), nullptr);
    EXPECT_EQ(Etat().Activite, 1);
    EXPECT_EQ(Etat().NumeroLecon, 2);
    EXPECT_EQ(Etat().DessinsFiche, 2);
    for (int i = 0; i <= 8; ++i) EXPECT_EQ(Lecteur()->Image2[i]->isVisible(), i < 2) << i;
}

// A new pupil who chooses activity 3, 4 or 5 alone on the identification
// card gets the activity's first item and answers it with the mouse.
TEST_F(Parcours, ANewPupilChoosesActivity3Or4Or5AloneAndAnswersWithTheMouse) {
    const struct {
        const char* activite;
        const char* prenom;
    } eleves[] = {{"3", "Léa"}, {"4", "Lou"}, {"5", "Max"}};
    for (const auto& eleve : eleves) {
        const char* activite = eleve.activite;
        Feuille1* accueil = Demarre(QDate(2026, 12, 14));
        ASSERT_NE(accueil, nullptr);
        Tape(accueil->findChild<QLineEdit*>(U("élève(0)")), "7");
        Tape(accueil->findChild<QLineEdit*>(U("élève(1)")), eleve.prenom);
        Tape(accueil->findChild<QLineEdit*>(U("élève(2)")), "Martin");
        QTest::keyClick(accueil->findChild<QPushButton*>("Commande5(0)"), Qt::Key_O);
        ui::Horloge::Avance(1);
        Tape(accueil->findChild<QLineEdit*>("Texte1(0)"), activite);
        Tape(accueil->findChild<QLineEdit*>("Texte1(1)"), "1");
        for (const auto& m : ui::MessagesTest::Montres()) ADD_FAILURE() << VersUtf8(m.texte);

        Feuille4* ecran = Lecteur();
        ASSERT_NE(ecran, nullptr) << activite;
        EXPECT_EQ(Etat().Activite, activite[0] - '0');
        EXPECT_EQ(Etat().NumeroLecon, 1);
        EXPECT_TRUE(ecran->isVisible());
        ui::Horloge::Avance(700);  // the target has blinked
        EtatCommun& e = Etat();
        if (activite[0] == '3') {
            ASSERT_TRUE(ecran->Picture1[0]->isVisible());
            for (int k = 0; k <= 11; ++k) {
                if (ui::VersCp1252(ecran->Label1[k]->text()) != e.MotsLecon[ecran->Cible]) continue;
                Clique(ecran->Label1[k]);
                break;
            }
            EXPECT_EQ(ecran->NbZones, 1);
        } else {
            const int nombre = activite[0] == '4' ? 6 : 5;
            const std::string demande =
                activite[0] == '4' ? ui::VersCp1252(ecran->Label1[0]->text()) : e.MotsLecon[ecran->Cible];
            for (int k = 1; k <= nombre; ++k) {
                ASSERT_TRUE(ecran->Picture1[k]->isVisible()) << activite << " " << k;
                if (e.EtiquettesLecons[k] != demande) continue;
                Clique(ecran->Picture1[k]);
                break;
            }
        }
        EXPECT_EQ(Lecteur(), ecran);
        EXPECT_EQ(e.Note, 100) << activite;
        EXPECT_EQ(e.DessinsFiche, activite[0] == '4' ? 0 : 1) << "a board counts once both its words are found";
        if (activite[0] == '4') {
            EXPECT_EQ(ecran->Cible, 2);
        }
        test::Capture(ecran, QStringLiteral("parcours-activite%1").arg(activite));
    }
}

}  // namespace

TEST_F(Parcours, ANewPupilWhoChoosesActivity6Or7AloneGetsItsFirstItemAndPlaysItWithTheMouse) {
    struct Cas {
        const char* activite;
        const char* prenom;
    };
    for (const Cas& c : {Cas{"6", "Jeanne"}, Cas{"7", "Paul"}}) {
        Feuille4* ecran = InscritAvecUneActivite(c.prenom, c.activite);
        ASSERT_NE(ecran, nullptr) << c.activite;
        const EtatCommun& e = Etat();
        EXPECT_EQ(ecran->Occupe, 0);
        if (e.Activite == 6) {
            // The first pair: its picture in the three boxes, its sentence in a row.
            EXPECT_EQ(ecran->ItemCourant, 0);
            EXPECT_FALSE(ecran->Picture1[0]->Picture().isNull()) << "the word's picture";
            int juste = 0;
            for (int r = 1; r <= 4; ++r)
                if (ui::VersCp1252(ecran->Label1[r]->text()) == Cp1252("Zoé a une poupée.")) juste = r;
            ASSERT_GT(juste, 0);
            test::Capture(ecran, "parcours-activite6");
            Clique(ecran->Label1[juste]);
            EXPECT_EQ(ecran->ItemCourant, 1);
        } else {
            // The first sentence, its parts in disorder, clicked in order.
            EXPECT_EQ(ecran->ItemCourant, 1);
            ASSERT_EQ(ecran->NbZones, 4);
            test::Capture(ecran, "parcours-activite7");
            for (const char* partie : {"Sam", "lave", "ses", "mains"})
                for (int r = 1; r <= 4; ++r)
                    if (ecran->Label1[r]->isVisible() && ecran->Label1[r]->text().trimmed() == partie)
                        Clique(ecran->Label1[r]);
            EXPECT_EQ(ecran->ItemCourant, 2);
        }
        EXPECT_EQ(e.DessinsFiche, 1) << c.activite;
        EXPECT_EQ(e.Note, 100);
        EXPECT_TRUE(ecran->Image2[0]->isVisible());
    }
}

// A new pupil who chooses activity 8 or 9 alone gets its first item and
// writes the words with the keyboard and the accent squares.
TEST_F(Parcours, ANewPupilWhoChoosesActivity8Or9AloneWritesItsFirstWords) {
    struct Cas {
        const char* activite;
        const char* prenom;
    };
    for (const Cas& c : {Cas{"8", "Lina"}, Cas{"9", "Hugo"}}) {
        Feuille4* ecran = InscritAvecUneActivite(c.prenom, c.activite);
        ASSERT_NE(ecran, nullptr) << c.activite;
        EtatCommun& e = Etat();
        EXPECT_EQ(ecran->Occupe, 0);
        ui::Horloge::Avance(0);
        // The pupil types where the caret blinks: the first box.
        ASSERT_EQ(QApplication::focusWidget(), ecran->Text1[1]) << c.activite;
        for (int j = 1; j <= ecran->NbZones; ++j) {
            EXPECT_FALSE(ecran->Picture1[j]->Picture().isNull()) << "the word's picture " << j;
            EXPECT_TRUE(ecran->Text1[j]->isVisible());
        }
        test::Capture(ecran, QStringLiteral("parcours-activite%1").arg(c.activite));
        const int carreE = (e.Activite == 8 ? 9 : 31) + 2;  // the square of "é"
        ASSERT_EQ(ecran->Label1[carreE]->text(), U("é"));
        for (int j = 1; j <= ecran->NbZones; ++j) {
            QLineEdit* zone = ecran->Text1[j];
            QTest::mouseClick(zone, Qt::LeftButton);
            ui::Horloge::Avance(0);
            ASSERT_EQ(QApplication::focusWidget(), zone);
            // What the box holds already (activity 9: the first letter) stays;
            // each "é" comes from its square, the rest from the keyboard.
            const QString mot = ui::Q(e.MotsLecon[j]);
            for (QChar lettre : mot.mid(zone->text().size())) {
                if (lettre == QChar(0xE9))
                    Clique(ecran->Label1[carreE]);
                else
                    test::Tape(zone, QString(lettre).toUtf8().constData());
            }
            EXPECT_EQ(zone->text(), mot);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ui::Horloge::Avance(0);
        EXPECT_EQ(Lecteur(), ecran);
        EXPECT_EQ(e.Note, 100) << c.activite;
        EXPECT_EQ(e.DessinsFiche, 1) << c.activite;
        EXPECT_TRUE(ecran->Image2[0]->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), ecran->Text1[1]) << "the next words wait";
    }
}

// "&Redémarrer le logiciel" chosen one second into each animation of the
// congratulation screen closes that screen for good: a minute later no box
// has come and no lesson has opened, and the next pupil registers on the
// card and plays his first item untouched, also when he registers at once
// and the minute passes on his first item.
TEST_F(Parcours, ARestartDuringTheCongratulationAnimationLeavesNothingOfItToTheNextPupil) {
    for (int animation = 1; animation <= 6; ++animation) {
        for (bool aussitot : {false, true}) {
            const std::string cas = "animation " + std::to_string(animation) + (aussitot ? ", registered at once" : "");
            donnees_.reset();
            donnees_ = std::make_unique<test::CopieDonnees>();
            Feuille4* lecon = InscritAvecUneActivite("Jeanne", "1");
            ASSERT_NE(lecon, nullptr) << cas;
            Etat().ModeAnimation = animation == 1 ? 6 : animation - 1;

            int jouee = 0;
            bool pendantAnimation = false;
            PendantAnimation redemarrage(1000, [&] {
                jouee = Etat().ModeAnimation;
                pendantAnimation = Felicitations() && !Felicitations()->Commande1->isEnabled();
                QAction* item = MDI1::Instance().quitter[0];
                ASSERT_TRUE(item->isEnabled());
                item->trigger();
            });
            for (int item = 0; item < 20 && Lecteur() == lecon; ++item) Clique(lecon->Picture1[PositionJuste1()]);
            ASSERT_TRUE(redemarrage.fait()) << cas;
            EXPECT_EQ(jouee, animation);
            EXPECT_TRUE(pendantAnimation) << cas;
            EXPECT_EQ(Felicitations(), nullptr) << cas;
            // Only the day's summary of the restart.
            ASSERT_EQ(ui::MessagesTest::Montres().size(), 1u) << cas;
            EXPECT_EQ(ui::MessagesTest::Montres()[0].titre, "BILAN");
            ui::MessagesTest::Efface();
            QPointer<Feuille1> accueil = ui::Ecrans::Trouve<Feuille1>("Feuille1");
            ASSERT_NE(accueil, nullptr) << cas;

            Feuille4* premier = aussitot ? Inscrit(accueil, "Paul", "6") : nullptr;
            ui::Horloge::Avance(60000);
            for (const auto& m : ui::MessagesTest::Montres()) ADD_FAILURE() << cas << ": " << VersUtf8(m.texte);
            EXPECT_EQ(Felicitations(), nullptr) << cas;
            if (!aussitot) {
                EXPECT_EQ(Lecteur(), nullptr) << cas;
                ASSERT_EQ(ui::Ecrans::Trouve<Feuille1>("Feuille1"), accueil) << cas;
                EXPECT_TRUE(accueil->findChild<QLineEdit*>(U("élève(1)"))->text().isEmpty()) << cas;
                premier = Inscrit(accueil, "Paul", "6");
            }
            ASSERT_NE(premier, nullptr) << cas;
            ASSERT_EQ(Lecteur(), premier) << cas;
            EXPECT_TRUE(QFile::exists(QFile::decodeName(Etat().CheminFichierEleve.c_str()))) << cas;

            // His first item, untouched: the first pair, the full score.
            const EtatCommun& e = Etat();
            EXPECT_EQ(e.Activite, 6);
            EXPECT_EQ(e.NumeroLecon, 1);
            EXPECT_EQ(premier->ItemCourant, 0) << cas;
            EXPECT_EQ(e.Note, 100) << cas;
            EXPECT_EQ(e.DessinsFiche, 0) << cas;
            int juste = 0;
            for (int r = 1; r <= 4; ++r)
                if (ui::VersCp1252(premier->Label1[r]->text()) == Cp1252("Zoé a une poupée.")) juste = r;
            ASSERT_GT(juste, 0) << cas;
            Clique(premier->Label1[juste]);
            EXPECT_EQ(premier->ItemCourant, 1) << cas;
            EXPECT_EQ(e.DessinsFiche, 1) << cas;
            EXPECT_EQ(e.Note, 100) << cas;
        }
    }
}
