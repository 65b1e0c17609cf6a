// Activities 3, 4 and 5 played as a pupil plays them: lessons of the
// shipped data folder opened by the dispatcher, right and wrong clicks on
// the test clock, the score recorded by the congratulation screen.

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>

#include "app/ModuleCommun.h"
#include "data/Chargement.h"
#include "lessons/LignesLecon.h"
#include "lessons/PlanLecons.h"
#include "lessons/ReglesActivites345.h"
#include "lessons/ReglesFeuille4.h"
#include "tests/lessons/Feuille4Outils.h"
#include "ui/Echelle.h"

namespace {

using namespace test4;

// The pictures shown on the card.
int CartesMontrees(Feuille4& ecran) {
    int n = 0;
    for (int i = 0; i <= 8; ++i) n += ecran.Image2[i]->isHidden() ? 0 : 1;
    return n;
}

class Activites345 : public test::ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        donnees_ = std::make_unique<test::CopieDonnees>();
        Prepare();
    }
    // The program as it stands once started on the data folder.
    static void Prepare(double echelle = 1) {
        PrepareFenetre(echelle);
        ModuleCommun::InitialiseSession();
        std::string enDefaut;
        ASSERT_TRUE(ModuleCommun::ChargeDictionnaires(enDefaut)) << enDefaut;
    }
    static void Recommence(double echelle = 1) {
        test::RemetProgrammeAZero();
        ModuleCommun::RemplaceLecteurLecons({});
        Prepare(echelle);
    }
    void TearDown() override {
        ModuleCommun::RemplaceLecteurLecons({});
        ProgrammeTest::TearDown();
        donnees_.reset();
    }

    // A shipped lesson opened by the dispatcher from the pupil's plan.
    static Feuille4* LanceLeconLivree(int activite, int lecon) {
        EtatCommun& e = Etat();
        e.ListeLecons = {static_cast<char>(64 + activite), static_cast<char>(100 + lecon)};
        e.RangListe = 0;
        ModuleCommun::LeconSuivante();
        return Lecteur();
    }

    // A lesson of our own: every item of the record is `item`.
    static Feuille4* LanceLeconDe(int activite, const std::string& item, int largeur, int nombre) {
        std::string enregistrement;
        for (int i = 0; i < nombre; ++i) enregistrement += item + std::string(largeur - item.size(), ' ');
        return test4::LanceLecon(activite, 1, enregistrement + "essai ");
    }

    static void VerifieNoteEnregistree(int activite, int lecon, int note) {
        EXPECT_EQ(Lecteur(), nullptr);
        ASSERT_NE(Felicitations(), nullptr);
        EXPECT_EQ(static_cast<unsigned char>(Etat().Resultats[activite][lecon - 1]), 48 + note);
    }

    std::unique_ptr<test::CopieDonnees> donnees_;
};

// ---------------------------------------------------------------- activity 3

// The pointer moved over a control.
void Survole(QWidget* controle, QPoint point = {}) {
    if (point.isNull()) point = controle->rect().center();
    QMouseEvent evenement(QEvent::MouseMove, point, controle->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
    QApplication::sendEvent(controle, &evenement);
}

QColor CouleurMot(QLabel* mot) { return mot->palette().color(QPalette::WindowText); }

bool DansLaListe(Feuille4& ecran, int k) { return ecran.Label1[k]->x() >= ui::PixelsPosition(475); }

// The word of the red cell, as the pupil finds it in the list; or another one.
int Mot3(Feuille4& ecran, bool juste) {
    const std::string& demande = Etat().MotsLecon[ecran.Cible];
    for (int k = 0; k <= 11; ++k) {
        if (!DansLaListe(ecran, k)) continue;
        if ((ui::VersCp1252(ecran.Label1[k]->text()) == demande) == juste) return k;
    }
    return -1;
}

// The next click, once the red cell has blinked.
void Repond3(Feuille4& ecran, bool juste) {
    ui::Horloge::Avance(700);
    const int k = Mot3(ecran, juste);
    ASSERT_GE(k, 0);
    Clique(ecran.Label1[k]);
}

// One grid: the wrong clicks to give on each cell (by its number 1..9)
// before its right word.
using Fautes = std::map<int, int>;

void JoueGrille3(Feuille4& ecran, Fautes fautes) {
    EtatCommun& e = Etat();
    int places = 0;
    while (places < 9) {
        const int cellule = ecran.Cible;
        ASSERT_EQ(ecran.Shape2[cellule - 1]->Remplissage(), QColor(Qt::red)) << "the asked cell is red";
        if (fautes[cellule] > 0) {
            --fautes[cellule];
            const int note = e.Note;
            const bool premiere = ecran.Image1[cellule - 1]->isHidden();
            Repond3(ecran, false);
            EXPECT_EQ(e.Note, note - (premiere ? 5 : 3));
            EXPECT_FALSE(ecran.Image1[cellule - 1]->isHidden()) << "the wrong mark stays";
            if (places < 8) {
                EXPECT_NE(ecran.Cible, cellule) << "the question moves on";
            }
            continue;
        }
        const int k = Mot3(ecran, true);
        const int note = e.Note;
        Repond3(ecran, true);
        ++places;
        if (places == 9) return;
        EXPECT_EQ(e.Note, note) << "a right word costs nothing";
        // The word lies in its cell, under its picture.
        const QRect carreau = ecran.Shape2[cellule - 1]->geometry();
        EXPECT_TRUE(carreau.contains(ecran.Label1[k]->geometry())) << cellule;
        EXPECT_TRUE(ecran.Image1[cellule - 1]->isHidden());
        EXPECT_EQ(e.DessinsFiche, places);
        EXPECT_EQ(CartesMontrees(ecran), places);
    }
}

TEST_F(Activites345, Activity3GridsUntilOneEndsWithinItsAllowance) {
    struct Cas {
        std::vector<Fautes> grilles;
        int note;
    };
    const Cas cas[] = {
        {{{}}, 100},
        // One cell with errors (5 then 3 points): the lesson ends.
        {{{{1, 2}}}, 92},
        // Two cells: a new grid, which ends with four cells in error.
        {{{{1, 1}, {5, 1}}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}}, 70},
        // Five cells in error in a grid given again: once more.
        {{{{2, 1}, {3, 1}}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, {}}, 65},
    };
    for (const Cas& c : cas) {
        Recommence();
        // A lesson in progress in the pupil's file: activity 3 starts afresh anyway.
        Etat().Note = 40;
        Etat().DessinsFiche = 4;
        Etat().HistoriqueItems = "123";
        Feuille4* ecran = LanceLeconLivree(3, 2);
        ASSERT_NE(ecran, nullptr);
        EXPECT_EQ(Etat().Note, 100);
        EXPECT_EQ(Etat().DessinsFiche, 0);
        EXPECT_EQ(Etat().HistoriqueItems, "");
        EXPECT_EQ(CartesMontrees(*ecran), 0);
        for (std::size_t g = 0; g < c.grilles.size(); ++g) {
            ASSERT_EQ(Lecteur(), ecran) << "grid " << g;
            EXPECT_EQ(ecran->ErreursItem, g == 0 ? 9 : 12);
            JoueGrille3(*ecran, c.grilles[g]);
            if (g + 1 < c.grilles.size()) {
                ASSERT_EQ(Lecteur(), ecran) << "the grid is given again";
                EXPECT_EQ(ecran->NbZones, 0);
                EXPECT_EQ(Etat().DessinsFiche, 0);
                EXPECT_EQ(CartesMontrees(*ecran), 0);
                for (int k = 0; k <= 11; ++k) EXPECT_TRUE(DansLaListe(*ecran, k)) << "every word back in the list";
            }
        }
        VerifieNoteEnregistree(3, 2, c.note);
    }
}

TEST_F(Activites345, Activity3ClicksThatAreNoAnswers) {
    Feuille4* ecran = LanceLeconLivree(3, 1);
    ASSERT_NE(ecran, nullptr);
    const int juste = Mot3(*ecran, true);
    Clique(ecran->Label1[juste]);
    EXPECT_EQ(ecran->NbZones, 0) << "no answer before the first blink";
    ui::Horloge::Avance(700);
    Clique(ecran->Picture1[0]);
    Clique(ecran->Picture1[4]);
    EXPECT_EQ(ecran->Cible, 1);
    EXPECT_EQ(ecran->Occupe, 0);
    EXPECT_EQ(Etat().Note, 100);

    Clique(ecran->Label1[juste]);
    ASSERT_EQ(ecran->NbZones, 1);
    ASSERT_FALSE(DansLaListe(*ecran, juste));
    ui::Horloge::Avance(700);
    // The placed word is no answer, and pointing at it does not colour it.
    Survole(ecran->Label1[juste]);
    EXPECT_EQ(CouleurMot(ecran->Label1[juste]), QColor(Qt::black));
    Clique(ecran->Label1[juste]);
    EXPECT_EQ(ecran->NbZones, 1);
    EXPECT_EQ(ecran->Cible, 2);
    EXPECT_EQ(Etat().Note, 100);

    // Pointing at a word of the list turns it red, the others black; the
    // background turns them all black.
    const int autre = Mot3(*ecran, false);
    Survole(ecran->Label1[autre]);
    EXPECT_EQ(CouleurMot(ecran->Label1[autre]), QColor(Qt::red));
    for (int k = 0; k <= 11; ++k)
        if (k != autre) {
            EXPECT_EQ(CouleurMot(ecran->Label1[k]), QColor(Qt::black)) << k;
        }
    Survole(ecran, QPoint(ui::PixelsPosition(300), ui::PixelsPosition(20)));
    for (int k = 0; k <= 11; ++k) EXPECT_EQ(CouleurMot(ecran->Label1[k]), QColor(Qt::black)) << k;
}

TEST_F(Activites345, Activity3CellBlinksRedAndPale) {
    Feuille4* ecran = LanceLeconLivree(3, 1);
    ASSERT_NE(ecran, nullptr);
    FormePleine* cellule = ecran->Shape2[0];
    const QColor pale(192, 255, 255);
    EXPECT_EQ(ecran->Occupe, -1);
    EXPECT_EQ(cellule->Remplissage(), QColor(Qt::red));
    ui::Horloge::Avance(699);
    EXPECT_EQ(cellule->Remplissage(), QColor(Qt::red));
    EXPECT_EQ(ecran->Occupe, -1);
    ui::Horloge::Avance(1);
    EXPECT_EQ(cellule->Remplissage(), pale);
    EXPECT_EQ(ecran->Occupe, 0);
    ui::Horloge::Avance(400);
    EXPECT_EQ(cellule->Remplissage(), QColor(Qt::red));
    ui::Horloge::Avance(700);
    EXPECT_EQ(cellule->Remplissage(), pale);
    for (int t = 1; t <= 8; ++t) EXPECT_EQ(ecran->Shape2[t]->Remplissage(), pale);
}

// ---------------------------------------------------------------- activity 4

// The picture of the word written on the board that blinks; or another one
// that is not on a board.
int Image4(Feuille4& ecran, bool juste) {
    const std::string texte = ui::VersCp1252(ecran.Label1[ecran.Cible - 1]->text());
    for (int k = 1; k <= 6; ++k) {
        const bool surTableau = k == ecran.Reponse || k == ecran.ItemPrecedent1;
        if (juste && Etat().EtiquettesLecons[k] == texte) return k;
        if (!juste && !surTableau) return k;
    }
    return 0;
}

TEST_F(Activites345, Activity4BoardsPenaltiesCardAndRecordedScore) {
    struct Tableau {
        int fautesGauche;
        int fautesDroite;
        int note;
        int dessins;
        qint64 duree;  // of the click that finishes the board
    };
    const std::vector<Tableau> tableaux = {
        {2, 0, 96, 0, 3000},  // errors at one board: 4 points once, a 3-second pause
        {0, 0, 96, 1, 2000},  {0, 0, 96, 2, 2000},
        {1, 1, 88, 1, 2400},  // errors at both boards: a picture lost
        {0, 0, 88, 2, 2000},  {0, 0, 88, 3, 2000}, {0, 0, 88, 4, 2000}, {0, 0, 88, 5, 2000},
        {0, 0, 88, 6, 2000},  {0, 0, 88, 7, 2000}, {0, 0, 88, 8, 2000},
    };
    Feuille4* ecran = LanceLeconLivree(4, 3);
    ASSERT_NE(ecran, nullptr);
    EtatCommun& e = Etat();
    std::set<std::string> retires;
    std::vector<QImage> precedents;
    for (std::size_t n = 0; n <= tableaux.size(); ++n) {
        ASSERT_EQ(Lecteur(), ecran);
        ui::Horloge::Avance(1);  // the first blink
        // Six different drawings, none of the previous board's two; two
        // different choices on the boards; no item already found.
        // Pictures are compared by their drawings.
        for (int k = 1; k <= 6; ++k) {
            ASSERT_TRUE(ecran->Picture1[k]->isVisible());
            for (const QImage& precedente : precedents) EXPECT_NE(ecran->Picture1[k]->Picture(), precedente);
            EXPECT_EQ(retires.count(e.EtiquettesLecons[k]), 0u) << VersUtf8(e.EtiquettesLecons[k]);
        }
        for (int a = 1; a <= 6; ++a)
            for (int b = a + 1; b <= 6; ++b)
                EXPECT_NE(ecran->Picture1[a]->Picture(), ecran->Picture1[b]->Picture()) << a << " " << b;
        EXPECT_NE(ecran->Reponse, ecran->ItemPrecedent1);
        precedents = {ecran->Picture1[ecran->Reponse]->Picture(), ecran->Picture1[ecran->ItemPrecedent1]->Picture()};
        const std::string gauche = e.EtiquettesLecons[ecran->Reponse];
        const std::string droite = e.EtiquettesLecons[ecran->ItemPrecedent1];
        EXPECT_EQ(ui::VersCp1252(ecran->Label1[0]->text()), gauche);
        EXPECT_EQ(ui::VersCp1252(ecran->Label1[1]->text()), droite);

        const Tableau t = n < tableaux.size() ? tableaux[n] : Tableau{0, 0, 88, 9, 0};
        for (int cote = 1; cote <= 2; ++cote) {
            ASSERT_EQ(ecran->Cible, cote);
            for (int f = 0; f < (cote == 1 ? t.fautesGauche : t.fautesDroite); ++f) {
                const int fausse = Image4(*ecran, false);
                Clique(ecran->Picture1[fausse]);
                EXPECT_FALSE(ecran->Image1[0]->isHidden()) << "the wrong mark under the picture";
                EXPECT_EQ(ecran->Image1[0]->x(), ecran->Picture1[fausse]->x() + ui::PixelsPosition(37));
                EXPECT_EQ(ecran->Occupe, 0);
            }
            const int juste = Image4(*ecran, true);
            ASSERT_GT(juste, 0);
            const qint64 debut = ui::Horloge::Millisecondes();
            Clique(ecran->Picture1[juste]);
            if (cote == 1) {
                // Stuck into the square of the left board.
                EXPECT_EQ(ecran->Picture1[juste]->pos(),
                          QPoint(ui::PixelsPosition(103), ui::PixelsPosition(140)));
            } else if (n < tableaux.size()) {
                EXPECT_EQ(ui::Horloge::Millisecondes() - debut, t.duree) << "board " << n;
            }
        }
        if (n == tableaux.size()) break;
        EXPECT_EQ(e.Note, t.note) << "board " << n;
        EXPECT_EQ(e.DessinsFiche, t.dessins) << "board " << n;
        EXPECT_EQ(CartesMontrees(*ecran), t.dessins);
        if (t.fautesGauche + t.fautesDroite == 0) {
            retires.insert(gauche);
            retires.insert(droite);
        }
    }
    VerifieNoteEnregistree(4, 3, 88);
}

TEST_F(Activites345, Activity4SquareBlinksOnTheBoardThatAsks) {
    Feuille4* ecran = LanceLeconLivree(4, 1);
    ASSERT_NE(ecran, nullptr);
    // The left side of each board's square.
    auto couleur = [&](int tableau) {
        const int x = tableau == 1 ? 3 + 103 : 323 + 103;
        return ecran->grab().toImage().pixelColor(ui::PixelsPosition(x), ui::PixelsPosition(190));
    };
    EXPECT_EQ(ecran->Occupe, -1);
    ui::Horloge::Avance(1);
    EXPECT_EQ(ecran->Occupe, 0);
    EXPECT_EQ(couleur(1), QColor(192, 192, 192));
    test::Capture(ecran, "Feuille4-activite4-clignote-gris");
    ui::Horloge::Avance(600);
    EXPECT_EQ(couleur(1), QColor(Qt::red));
    test::Capture(ecran, "Feuille4-activite4-clignote-rouge");
    const QColor sansCarre = couleur(2);
    EXPECT_NE(sansCarre, QColor(Qt::red));
    ui::Horloge::Avance(1600);
    EXPECT_EQ(couleur(1), QColor(192, 192, 192));

    // A word label or a board is no answer.
    Clique(ecran->Label1[0]);
    Clique(ecran->Image1[7]);
    EXPECT_EQ(ecran->Cible, 1);
    EXPECT_EQ(Etat().Note, 100);

    Clique(ecran->Picture1[Image4(*ecran, true)]);
    ASSERT_EQ(ecran->Cible, 2);
    ui::Horloge::Avance(1);
    EXPECT_EQ(couleur(2), QColor(192, 192, 192));
    ui::Horloge::Avance(600);
    EXPECT_EQ(couleur(2), QColor(Qt::red));
}

TEST(ReglesActivite4, SixDifferentDrawingsOutsideTheHistoryAndThePreviousBoard) {
    RemetEtatAZero();
    EtatCommun& e = Etat();
    for (int i = 1; i <= 30; ++i) {
        e.ItemsLecon[i] = "le mot" + std::to_string(i);
        e.NumerosDessins[i] = 100 + i;
    }
    // Synonyms: "chat" and "chatte" share a drawing under two numbers.
    e.NumerosDessins[1] = 947;
    e.NumerosDessins[2] = 541;
    e.NumerosDessins[3] = 0;  // no picture
    for (int i = 20; i <= 30; ++i) e.HistoriqueItems += ReglesActivites345::CodeItem4(i);
    for (std::uint32_t graine = 1; graine <= 300; ++graine) {
        ui::Graine(graine);
        ReglesActivites345::ChoisitTableau4(104, 105);
        std::set<int> dessins;
        bool chat = false, chatte = false;
        for (int k = 1; k <= 6; ++k) {
            const int dessin = e.NumerosChoix[k];
            dessins.insert(dessin);
            EXPECT_TRUE(dessin == 947 || dessin == 541 || (dessin >= 106 && dessin <= 119)) << dessin;
            chat = chat || dessin == 947;
            chatte = chatte || dessin == 541;
            EXPECT_EQ(e.MotsLecon[k], e.EtiquettesLecons[k]);
            EXPECT_EQ(e.EtiquettesLecons[k], e.ItemsLecon[dessin == 947 ? 1 : dessin == 541 ? 2 : dessin - 100]);
        }
        EXPECT_EQ(dessins.size(), 6u);
        EXPECT_FALSE(chat && chatte) << "one drawing twice";
        int gauche = 0, droite = 0;
        ReglesActivites345::TireTableaux4(gauche, droite);
        EXPECT_NE(gauche, droite);
    }
}

TEST(ReglesActivite4, ItemsFoundAreSetAsideAndTheHistoryKeeps18) {
    RemetEtatAZero();
    EtatCommun& e = Etat();
    for (int i = 1; i <= 30; ++i) {
        e.ItemsLecon[i] = "item" + std::to_string(i % 15);  // each text twice
        e.NumerosDessins[i] = i;
    }
    e.HistoriqueItems = std::string(17, 'x');
    ReglesActivites345::RetireItemsReussis4("item3", "item7");
    for (int i : {3, 18, 7, 22}) EXPECT_EQ(e.NumerosDessins[i], 0) << i;
    EXPECT_EQ(e.NumerosDessins[4], 4);
    using ReglesActivites345::CodeItem4;
    EXPECT_EQ(e.HistoriqueItems, std::string(14, 'x') + CodeItem4(3) + CodeItem4(7) + CodeItem4(18) + CodeItem4(22));
}

// Items whose pictures were set aside come back once 400 draws fail: the
// pictures are looked up afresh. A lesson without six pictures at all
// ends the program through the player's error rule instead of hanging.
TEST(ReglesActivite4, ExhaustedItemsAreLookedUpAgain) {
    RemetEtatAZero();
    EtatCommun& e = Etat();
    e.Activite = 4;
    Etat().DossierDonnees = test::DossierDonneesLivre().toStdString() + "/";
    std::string enDefaut;
    ASSERT_TRUE(ModuleCommun::ChargeDictionnaires(enDefaut));
    const char* mots[] = {"le chat", "la vache", "le lapin", "la pomme", "la poule", "le cochon", "le mouton"};
    for (int i = 1; i <= 30; ++i) e.ItemsLecon[i] = mots[(i - 1) % 7];
    ui::Graine(3);
    ReglesActivites345::ChoisitTableau4(0, 0);
    EXPECT_NE(e.NumerosChoix[6], 0) << "looked up: the numbers were all 0";
    for (int i = 1; i <= 30; ++i) {
        e.ItemsLecon[i] = "le chat";
        e.NumerosDessins[i] = 0;
    }
    EXPECT_THROW(ReglesActivites345::ChoisitTableau4(0, 0), std::exception);
}

// ---------------------------------------------------------------- activity 5

int Image5(bool juste) {
    const EtatCommun& e = Etat();
    for (int k = 1; k <= 5; ++k) {
        if (e.EtiquettesLecons[k].empty()) continue;
        if ((e.EtiquettesLecons[k] == e.MotsLecon[Lecteur()->Cible]) == juste) return k;
    }
    return 0;
}

TEST_F(Activites345, Activity5SentencesPenaltiesCardAndRecordedScore) {
    struct Phrase {
        int fautes;
        int note;
        int dessins;
        qint64 duree;  // of the last click
    };
    const std::vector<Phrase> phrases = {
        {1, 95, 0, 3000},  // one error: a 3-second pause
        {0, 95, 1, 2000},
        {2, 85, 0, 2400},  // two errors: a picture lost
        {3, 70, 0, 2100},  // the third error ends the sentence at once
        {2, 60, 0, 3000},  // two errors with an empty card: a pause
        {0, 60, 1, 2000}, {0, 60, 2, 2000}, {0, 60, 3, 2000}, {0, 60, 4, 2000},
        {0, 60, 5, 2000}, {0, 60, 6, 2000}, {0, 60, 7, 2000}, {0, 60, 8, 2000},
    };
    Feuille4* ecran = LanceLeconLivree(5, 4);
    ASSERT_NE(ecran, nullptr);
    EtatCommun& e = Etat();
    std::vector<int> demandees = {0, 0, 0};
    for (std::size_t n = 0; n <= phrases.size(); ++n) {
        ASSERT_EQ(Lecteur(), ecran);
        EXPECT_EQ(ecran->Occupe, 0) << "the pupil may answer at once";
        EXPECT_EQ(e.CodeEtat, 1);
        // Not one of the last three sentences, nor one found without error,
        // while some sentence is left.
        std::set<int> libres;
        for (int phrase = 1; phrase <= 10; ++phrase)
            if (e.HistoriqueItems.find(ReglesFeuille4::CodeItem(phrase)) == std::string::npos &&
                std::find(demandees.end() - 3, demandees.end(), phrase) == demandees.end())
                libres.insert(phrase);
        if (!libres.empty()) {
            EXPECT_EQ(libres.count(ecran->PhraseCourante), 1u) << "sentence " << n;
        }
        demandees.push_back(ecran->PhraseCourante);
        const Phrase p = n < phrases.size() ? phrases[n] : Phrase{0, 60, 9, 0};
        for (int f = 0; f < p.fautes; ++f) {
            const int fausse = Image5(false);
            ASSERT_GT(fausse, 0);
            const qint64 debut = ui::Horloge::Millisecondes();
            Clique(ecran->Picture1[fausse]);
            if (f == 2) {
                EXPECT_EQ(ui::Horloge::Millisecondes() - debut, p.duree) << "sentence " << n;
            }
        }
        if (p.fautes < 3) {
            const int juste = Image5(true);
            ASSERT_GT(juste, 0);
            const QPoint carre(ui::PixelsPosition(ecran->CarresX[1]), ui::PixelsPosition(ecran->CarresY[1]));
            QPoint place;
            ui::Horloge::SurAttente([&] { place = ecran->Picture1[juste]->pos(); });
            const qint64 debut = ui::Horloge::Millisecondes();
            Clique(ecran->Picture1[juste]);
            if (n == phrases.size()) break;
            EXPECT_EQ(place, carre) << "placed into its square while the card blinks or the pause lasts";
            EXPECT_EQ(ui::Horloge::Millisecondes() - debut, p.duree) << "sentence " << n;
        }
        EXPECT_EQ(e.Note, p.note) << "sentence " << n;
        EXPECT_EQ(e.DessinsFiche, p.dessins) << "sentence " << n;
        EXPECT_EQ(CartesMontrees(*ecran), p.dessins);
    }
    VerifieNoteEnregistree(5, 4, 60);
}

TEST_F(Activites345, Activity5TwoWordsToFindTheirSquaresBlinkInTurn) {
    Feuille4* ecran = LanceLeconDe(5, Cp1252("Le (chat) mange la (pomme). (lapin) (vache) (poule)"), 114, 10);
    ASSERT_NE(ecran, nullptr);
    EXPECT_EQ(Etat().CodeEtat, 2);
    std::vector<QString> textes;
    for (int k = 0; k <= 30 && ecran->Label1[k]->isVisible(); ++k) textes.push_back(ecran->Label1[k]->text());
    EXPECT_EQ(textes, (std::vector<QString>{"Le", "mange", "la", "."}));
    // A square stands before "mange" and before ".".
    EXPECT_LT(ui::PixelsPosition(ecran->CarresX[1]), ecran->Label1[1]->x());
    EXPECT_LT(ui::PixelsPosition(ecran->CarresX[2]), ecran->Label1[3]->x());
    auto bord = [&](int l) {
        return ecran->grab().toImage().pixelColor(ui::PixelsPosition(ecran->CarresX[l] + 3),
                                                   ui::PixelsPosition(ecran->CarresY[l] + 50));
    };
    const QColor fond = ui::CouleurRvb(Etat().CouleurFond);
    ui::Horloge::Avance(1);
    EXPECT_EQ(bord(2), QColor(Qt::red)) << "the square still to come is red from the start";
    EXPECT_EQ(bord(1), fond);
    ui::Horloge::Avance(600);
    EXPECT_EQ(bord(1), QColor(Qt::red));
    ui::Horloge::Avance(1600);
    EXPECT_EQ(bord(1), fond);

    // A word label is no answer.
    Clique(ecran->Label1[0]);
    EXPECT_EQ(Etat().Note, 100);
    Clique(ecran->Picture1[Image5(true)]);
    EXPECT_EQ(ecran->Cible, 2);
    ui::Horloge::Avance(1);  // the next square blinks: the pupil may answer
    // One wrong click on the second word still allows a third (two words + 1).
    Clique(ecran->Picture1[Image5(false)]);
    Clique(ecran->Picture1[Image5(false)]);
    EXPECT_EQ(ecran->Cible, 2);
    EXPECT_EQ(ecran->ErreursItem, 2);
    Clique(ecran->Picture1[Image5(true)]);
    EXPECT_EQ(Etat().Note, 90);
    EXPECT_EQ(ecran->Cible, 1) << "the next sentence";
}

// What a control shows at each wait of the player (each step of a blink).
std::vector<bool> VuAChaqueAttente(QWidget* controle, const std::function<void()>& action) {
    std::vector<bool> vus;
    std::function<void()> note = [&] {
        vus.push_back(controle->isVisible());
        ui::Horloge::SurAttente(note);
    };
    ui::Horloge::SurAttente(note);
    action();
    ui::Horloge::SurAttente(nullptr);
    return vus;
}

TEST_F(Activites345, Activity5APicturePlacedInItsSquareIsAWrongAnswer) {
    Feuille4* ecran = LanceLeconDe(5, Cp1252("Le (chat) mange la (pomme). (lapin) (vache) (poule)"), 114, 10);
    ASSERT_NE(ecran, nullptr);
    const int placee = Image5(true);
    Clique(ecran->Picture1[placee]);
    ASSERT_EQ(ecran->Cible, 2);
    ui::Horloge::Avance(1);
    const QPoint carre(ui::PixelsPosition(ecran->CarresX[1]), ui::PixelsPosition(ecran->CarresY[1]));
    ASSERT_EQ(ecran->Picture1[placee]->pos(), carre);

    const qint64 debut = ui::Horloge::Millisecondes();
    const std::vector<bool> marque =
        VuAChaqueAttente(ecran->Image1[placee], [&] { Clique(ecran->Picture1[placee]); });
    EXPECT_EQ(marque, (std::vector<bool>{true, false, true, false, true, false, true})) << "the mark blinks";
    EXPECT_EQ(ui::Horloge::Millisecondes() - debut, 2100);
    EXPECT_TRUE(ecran->Image1[placee]->isVisible());
    EXPECT_EQ(Etat().Note, 95);
    EXPECT_EQ(ecran->ErreursItem, 1);
    EXPECT_EQ(ecran->Cible, 2) << "the same word is asked";
    EXPECT_EQ(ecran->Occupe, 0);
    EXPECT_EQ(ecran->Picture1[placee]->pos(), carre) << "the picture stays in its square";

    // The second word found: one error, a pause and no picture on the card.
    Clique(ecran->Picture1[Image5(true)]);
    EXPECT_EQ(Etat().Note, 95);
    EXPECT_EQ(Etat().DessinsFiche, 0);
    EXPECT_EQ(ecran->Cible, 1) << "the next sentence";
}

// The shipped sentence of activity 5 that takes the most room on screen:
// its words at the largest size, with their gaps and the square.
std::string PlusLonguePhraseLivree() {
    std::ifstream fichier(test::DossierDonneesLivre().toStdString() + "/activite.5QB", std::ios::binary);
    const std::string lecons((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
    const QFontMetricsF mesure(ui::Police(Etat().PoliceEcran, ReglesActivites345::kTaillePhraseMax, true));
    std::string plusLongue;
    double plusLarge = 0;
    const std::size_t enregistrement = 10 * 114 + 6;
    for (std::size_t debut = 0; debut < lecons.size(); debut += 114) {
        if (debut % enregistrement == 10 * 114) debut += 6;  // the lesson's description
        const std::string item = lecons.substr(debut, 114);
        LignesLecon::EtiquettesMots mots;
        LignesLecon::AnalyseTexte(item, LignesLecon::ModeAnalyse::Phrase, mots);
        double largeur = 123;
        for (int k = 0; k <= mots.derniere; ++k) largeur += mesure.horizontalAdvance(ui::Q(mots.textes[k])) + 15;
        if (largeur > plusLarge) {
            plusLarge = largeur;
            plusLongue = item.substr(0, item.find_last_not_of(' ') + 1);
        }
    }
    return plusLongue;
}

TEST_F(Activites345, Activity5LongestShippedSentenceFitsTwoLines) {
    const std::string phrase = PlusLonguePhraseLivree();
    ASSERT_FALSE(phrase.empty());
    Feuille4* ecran = LanceLeconDe(5, phrase, 114, 10);
    ASSERT_NE(ecran, nullptr);
    int derniere = 0;
    while (derniere < 30 && ecran->Label1[derniere + 1]->isVisible()) ++derniere;
    int bas = 0;
    for (int k = 0; k <= derniere; ++k) {
        const QRect etiquette = ecran->Label1[k]->geometry();
        EXPECT_TRUE(ecran->rect().contains(etiquette)) << k;
        bas = std::max(bas, etiquette.top());
    }
    EXPECT_LE(bas, ui::PixelsPosition(210)) << "two lines";
}

TEST(ReglesActivite5, SentencesFlowOnTwoLinesWithTheirSquares) {
    RemetEtatAZero();
    EtatCommun& e = Etat();
    e.NumerosChoix.fill(-1);
    e.NumerosChoix[1] = 3;
    // "Le chat l'" + square + "ours." : the elided word stays with its square.
    const std::vector<std::string> textes = {"Le", "chat", "l'", "ours."};
    auto place = ReglesActivites345::CoulePhrase(textes, {100, 300, 50, 80});
    EXPECT_DOUBLE_EQ(place.etiquettes[0].x, 8);
    EXPECT_DOUBLE_EQ(place.etiquettes[1].x, 123);
    // 438 + 50 + 151 passes 636: "l'" starts the second line, its square after it.
    EXPECT_DOUBLE_EQ(place.etiquettes[2].x, 8);
    EXPECT_DOUBLE_EQ(place.etiquettes[2].y, 205);
    EXPECT_DOUBLE_EQ(place.carres[1].x, 73);
    EXPECT_DOUBLE_EQ(place.carres[1].y, 175);
    EXPECT_DOUBLE_EQ(place.etiquettes[3].x, 196);
    EXPECT_TRUE(ReglesActivites345::PhraseTient(place));

    // Wider words need a third line: the sentence does not fit.
    place = ReglesActivites345::CoulePhrase(textes, {400, 400, 50, 400});
    EXPECT_DOUBLE_EQ(place.derniereLigne, 311);
    EXPECT_FALSE(ReglesActivites345::PhraseTient(place));
}

TEST(ReglesActivite5, SentenceAvoidsTheHistoryAndTheLastThree) {
    RemetEtatAZero();
    Etat().HistoriqueItems = "1234";
    std::set<int> tirees;
    for (std::uint32_t graine = 1; graine <= 200; ++graine) {
        ui::Graine(graine);
        tirees.insert(ReglesActivites345::ChoisitPhrase5(5, 6, 7));
    }
    EXPECT_EQ(tirees, (std::set<int>{8, 9, 10}));
    for (int phrase = 1; phrase <= 10; ++phrase) ReglesActivites345::NotePhraseReussie5(phrase);
    EXPECT_EQ(Etat().HistoriqueItems, "3456789A");
}

// ---------------------------------------------------------------- all three

// The blink timer dies with the screen, however it goes.
TEST_F(Activites345, TimersStopWhenTheScreenGoes) {
    for (int activite : {3, 4, 5}) {
        Feuille4* ecran = LanceLeconLivree(activite, 1);
        ASSERT_NE(ecran, nullptr);
        ui::Horloge::Avance(1);
        ModuleCommun::FermeEcransLecon();
        ui::Horloge::Avance(0);
        EXPECT_EQ(Lecteur(), nullptr);
        ui::Horloge::Avance(5000);
    }
    // Quitting while a card cell blinks.
    Feuille4* ecran = LanceLeconLivree(5, 1);
    ui::Horloge::SurAttente([&] { Clique(ecran->Image5[0]); });
    Clique(ecran->Picture1[Image5(true)]);
    EXPECT_TRUE(ui::ProgrammeTermine());
    ui::Horloge::Avance(5000);
}

TEST_F(Activites345, Screenshots) {
    for (double echelle : {1.0, 2.25}) {
        for (int activite : {3, 4, 5}) {
            Recommence(echelle);
            Feuille4* ecran =
                activite == 5 ? LanceLeconDe(5, PlusLonguePhraseLivree(), 114, 10) : LanceLeconLivree(activite, 1);
            ASSERT_NE(ecran, nullptr);
            const QString nom = QStringLiteral("Feuille4-activite%1-%2").arg(activite).arg(echelle == 1 ? 640 : 1920);
            ui::Horloge::Avance(activite == 3 ? 700 : 1);
            test::Capture(ecran, nom + "-a");
            ui::Horloge::Avance(activite == 3 ? 400 : 600);
            test::Capture(ecran, nom + "-b");
            // A right answer and a wrong one: the word or picture placed, the mark.
            switch (activite) {
            case 3:
                Repond3(*ecran, true);
                Repond3(*ecran, false);
                test::Capture(ecran, nom + "-c");
                break;
            case 4:
                Clique(ecran->Picture1[Image4(*ecran, true)]);
                Clique(ecran->Picture1[Image4(*ecran, false)]);
                test::Capture(ecran, nom + "-c");
                break;
            default:
                // The mark as it first shows; the picture in its square during the pause.
                ui::Horloge::SurAttente([&] { test::Capture(ecran, nom + "-c"); });
                Clique(ecran->Picture1[Image5(false)]);
                ui::Horloge::SurAttente([&] { test::Capture(ecran, nom + "-d"); });
                Clique(ecran->Picture1[Image5(true)]);
                break;
            }
        }
    }
}

}  // namespace
