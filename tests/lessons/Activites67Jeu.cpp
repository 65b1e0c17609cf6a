// Activities 6 and 7 played as a pupil plays them, from the dispatcher to
// the recorded score, and their layout.

#include <QPointer>
#include <gtest/gtest.h>

#include <utility>

#include "lessons/ReglesActivites67.h"
#include "lessons/ReglesFeuille4.h"
#include "tests/lessons/Feuille4Outils.h"
#include "ui/Echelle.h"

namespace {

using namespace test4;

class Activites67 : public test::ProgrammeTest {};

QString U(const std::string& utf8) { return QString::fromStdString(utf8); }

// ------------------------------------------------------------ lessons

using Paire = std::pair<std::string, std::string>;

const std::vector<Paire>& Paires6() {
    static const std::vector<Paire> paires = {
        {"chat", "Le chat dort sur le canapé."},
        {"vélo", "Léo roule à vélo dans la rue."},
        {"pomme", "Julie croque une pomme rouge."},
        {"bateau", "Le bateau vogue sur la mer."},
        {"lune", "La lune brille dans la nuit."},
        {"gâteau", "Maman prépare un gâteau au chocolat."},
        {"avion", "L'avion vole au-dessus des nuages."},
        {"fleur", "Une abeille butine la fleur."},
        {"train", "Le train entre en gare."},
        {"poisson", "Le poisson nage dans le bocal."},
        {"chapeau", "Papi porte un grand chapeau."},
        {"ballon", "Les enfants jouent au ballon dans la cour."},
    };
    return paires;
}

// Twelve pairs of a word (12 characters) and a sentence (54), then the label.
std::string Enregistrement6(const std::vector<Paire>& paires) {
    std::string texte;
    for (const auto& [mot, phrase] : paires) {
        std::string champMot = Cp1252(mot);
        std::string champPhrase = Cp1252(phrase);
        EXPECT_LE(champPhrase.size(), 54u) << phrase;
        champMot.resize(12, ' ');
        champPhrase.resize(54, ' ');
        texte += champMot + champPhrase;
    }
    return texte + "l4    ";
}

using Phrase = std::vector<std::string>;

const std::vector<Phrase>& Phrases7() {
    static const std::vector<Phrase> phrases = {
        {"Le chat", "dort", "sur", "le lit"},
        {"Papa", "lave", "la", "voiture"},
        {"Le lapin", "mange", "une", "carotte", "verte"},
        {"Ma sœur", "lit", "un", "livre", "rouge"},
        {"Le petit", "garçon", "joue", "avec", "son", "ballon"},
        {"Le", "chien", "court", "dans", "le jardin", "fleuri"},
        {"Viens-", "tu", "jouer", "avec moi"},
        {"La poule", " pond", " un", " œuf"},
        {"Le soleil", "brille", "dans", "le ciel"},
        {"Le bébé", "boit", "son", "biberon"},
        {"Mon frère", "range", "sa", "chambre"},
        {"Le singe", "mange", "une", "banane"},
    };
    return phrases;
}

// A sentence as the lesson editor stores it: parts cut by "/", then ".".
std::string Coupee(const Phrase& parties) {
    std::string texte;
    for (std::size_t k = 0; k < parties.size(); ++k) texte += (k ? "/" : "") + parties[k];
    return Cp1252(texte + ".");
}

std::string Enregistrement7(const std::vector<Phrase>& phrases) {
    std::string texte;
    for (const Phrase& parties : phrases) {
        std::string champ = Coupee(parties);
        champ.resize(102, ' ');
        texte += champ;
    }
    return texte + "l9    ";
}

// ------------------------------------------------------------ clicks

// A click where the pupil points, in design pixels: on whatever lies there.
void CliquePoint(Feuille4& ecran, double x, double y) {
    const QPoint point(ui::PixelsPosition(x), ui::PixelsPosition(y));
    QWidget* cible = ecran.childAt(point);
    if (!cible) cible = &ecran;
    QTest::mouseClick(cible, Qt::LeftButton, {}, cible->mapFrom(&ecran, point));
    ui::Horloge::Avance(0);
}

// Activity 6: a click on a sentence, on its words or on its row beside them.
void CliqueRang(Feuille4& ecran, int rang, bool surFond) {
    if (surFond)
        CliquePoint(ecran, 625, 94 * rang + 12);
    else
        Clique(ecran.Label1[rang]);
}

// Activity 6: the row of the sentence that goes with the picture's word.
int RangJuste6(Feuille4& ecran) {
    for (const auto& [mot, phrase] : Paires6()) {
        if (Cp1252(mot) != Etat().MotsLecon[1]) continue;
        for (int r = 1; r <= 4; ++r)
            if (ecran.Label1[r]->text() == U(phrase)) return r;
    }
    return 0;
}

int RangFaux6(Feuille4& ecran, int juste) {
    for (int r = 1; r <= 4; ++r)
        if (r != juste && !ecran.Image1[r]->isVisible()) return r;
    return 0;
}

// Activity 7: the row that shows the part, 0 when none does.
int RangPartie(Feuille4& ecran, const std::string& partie) {
    for (int r = 1; r <= 6; ++r)
        if (ecran.Label1[r]->isVisible() && ecran.Label1[r]->text() == U(" " + partie + " ")) return r;
    return 0;
}

// Activity 7: a row still shown that is not the next part and not marked.
int RangFaux7(Feuille4& ecran, int juste) {
    for (int r = 1; r <= 6; ++r)
        if (r != juste && ecran.Label1[r]->isVisible() && !ecran.Image1[r]->isVisible()) return r;
    return 0;
}

bool MarqueMontree(Feuille4& ecran) {
    for (int r = 0; r <= 6; ++r)
        if (ecran.Image1[r]->isVisible()) return true;
    return false;
}

// ------------------------------------------------------------ activity 6

struct Item6 {
    int fausses;   // wrong rows clicked before the right one
    bool surFond;  // clicked beside the words rather than on them
    int note;
    int dessins;
    qint64 duree;  // on the clock, from the first click to the next item
};

TEST_F(Activites67, Activity6LessonFromTheDispatcherToTheRecordedScore) {
    PrepareFenetre();
    Etat().PoliceEcran = "Arial";
    Feuille4* ecran = LanceLecon(6, 4, Enregistrement6(Paires6()));
    ASSERT_NE(ecran, nullptr);
    EXPECT_EQ(ecran->Label2[0]->text(), "Cliquer sur la phrase qui\nva le mieux avec le dessin.");
    EXPECT_EQ(ecran->Occupe, 0);
    EXPECT_EQ(ecran->ErreursItem, 4);

    // Clicks that judge nothing: on the top and bottom borders of a row,
    // between two rows, left and right of the column.
    const double rienDuTout[][2] = {{300, 63}, {625, 150}, {625, 153}, {625, 157}, {130, 107}, {630, 107}};
    for (const auto& point : rienDuTout) CliquePoint(*ecran, point[0], point[1]);
    EXPECT_EQ(Etat().Note, 100);
    EXPECT_EQ(ecran->ErreursItem, 4);
    EXPECT_FALSE(MarqueMontree(*ecran));
    EXPECT_EQ(ecran->ItemCourant, 0);

    const std::vector<Item6> items = {
        {0, false, 100, 1, 2000},              // the gain blinks 2 s
        {1, true, 95, 1, 2100 + 2000},          // a wrong row blinks 2.1 s; the right one waits 2 s
        {3, false, 85, 0, 3 * 2100 + 2400},     // the third wrong row is free; the card loses
        {2, true, 75, 0, 2 * 2100 + 2000},      // with the card empty: a 2 s wait
        {0, true, 75, 1, 2000}, {0, false, 75, 2, 2000}, {0, false, 75, 3, 2000}, {0, false, 75, 4, 2000},
        {0, false, 75, 5, 2000}, {0, false, 75, 6, 2000}, {0, false, 75, 7, 2000}, {0, false, 75, 8, 2000},
    };
    for (std::size_t n = 0; n < items.size(); ++n) {
        const Item6& item = items[n];
        ASSERT_EQ(Lecteur(), ecran);
        EXPECT_EQ(ecran->ItemCourant, static_cast<int>(n)) << "the twelve pairs in record order";
        const int juste = RangJuste6(*ecran);
        ASSERT_GT(juste, 0) << n;
        const qint64 debut = ui::Horloge::Millisecondes();
        for (int f = 0; f < item.fausses; ++f) {
            const int faux = RangFaux6(*ecran, juste);
            if (n == 1) {
                // The right row clicked while the wrong mark blinks: refused.
                ui::Horloge::SurAttente([&] { CliqueRang(*ecran, juste, false); });
            }
            CliqueRang(*ecran, faux, item.surFond);
            EXPECT_TRUE(ecran->Image1[faux]->isVisible()) << "the wrong mark stays";
            EXPECT_EQ(ecran->Occupe, 0);
            EXPECT_EQ(ecran->ItemCourant, static_cast<int>(n));
            // The row already marked wrong refuses a second click.
            const int note = Etat().Note;
            CliqueRang(*ecran, faux, !item.surFond);
            EXPECT_EQ(Etat().Note, note);
        }
        EXPECT_EQ(ecran->ErreursItem, 4 - item.fausses);
        CliqueRang(*ecran, juste, item.surFond);
        EXPECT_EQ(ui::Horloge::Millisecondes() - debut, item.duree) << n;
        EXPECT_EQ(Etat().Note, item.note) << n;
        EXPECT_EQ(Etat().DessinsFiche, item.dessins) << n;
        for (int i = 0; i <= 8; ++i) EXPECT_EQ(ecran->Image2[i]->isVisible(), i < item.dessins) << n;
    }
    EXPECT_EQ(Etat().HistoriqueItems, "0456789AB");
    // The thirteenth pair is drawn away from those and from the last one.
    const int treizieme = ecran->ItemCourant;
    EXPECT_TRUE(treizieme >= 1 && treizieme <= 3) << treizieme;
    // Its right row fills the card: the lesson ends at once, without a blink.
    bool clignote = false;
    ui::Horloge::SurAttente([&] { clignote = Lecteur() != nullptr; });
    CliqueRang(*ecran, RangJuste6(*ecran), false);
    EXPECT_FALSE(clignote);
    VerifieFelicite(6, 4, 75, "15  sur  20");
}

TEST_F(Activites67, Activity6RowsPicturesAndSentencesFitAtEveryScale) {
    std::vector<Paire> longues = Paires6();
    longues[0].second = "LES ENFANTS CONSTRUISENT UNE CABANE AU FOND DU JARDIN.";
    for (double echelle : {1.0, 2.25}) {
        for (bool longue : {false, true}) {
            test::RemetProgrammeAZero();
            PrepareFenetre(echelle);
            Etat().PoliceEcran = "Arial";
            Feuille4* ecran = LanceLecon(6, 4, Enregistrement6(longue ? longues : Paires6()));
            ASSERT_NE(ecran, nullptr);
            for (int r = 1; r <= 4; ++r) {
                const QRect rang = ui::RectPixels(135, 94 * r - 31, 496, 89);
                EXPECT_EQ(ecran->Shape2[r]->geometry(), rang);
                EXPECT_TRUE(ecran->Shape2[r]->isVisible());
                EXPECT_EQ(ecran->Image1[r]->pos(), QPoint(ui::PixelsPosition(120), ui::PixelsPosition(94 * r - 5)));
                QLabel* phrase = ecran->Label1[r];
                EXPECT_TRUE(phrase->isVisible());
                EXPECT_EQ(phrase->x(), ui::PixelsPosition(150));
                EXPECT_EQ(phrase->width(), ui::PixelsPosition(470));
                EXPECT_LE(phrase->height(), 88 * echelle) << echelle << " " << r;
                EXPECT_TRUE(rang.contains(phrase->geometry())) << echelle << " " << r;
                // Centred in its row, to a pixel.
                EXPECT_LE(std::abs((phrase->y() - rang.y()) - (rang.bottom() - phrase->geometry().bottom())), 2);
                EXPECT_EQ(phrase->font(), ecran->Label1[1]->font()) << "one size for the four";
            }
            // The first item shows the long sentence: a smaller size for all four.
            const int points = ecran->Label1[1]->font().pixelSize();
            EXPECT_EQ(points == static_cast<int>(std::lround(24 * echelle * 96 / 72)), !longue) << echelle;
            for (int p = 0; p <= 2; ++p) {
                EXPECT_EQ(ecran->Picture1[p]->geometry(), ui::RectPixels(4, 72 + 120 * p, 113, 105));
                EXPECT_TRUE(ecran->Picture1[p]->isVisible());
                EXPECT_EQ(ecran->Picture1[p]->Image(), ecran->Picture1[0]->Image()) << "the same picture thrice";
            }
        }
    }
}

// ------------------------------------------------------------ activity 7

struct Item7 {
    int fautes;  // wrong parts clicked before the first right one
    int note;
    int dessins;
    qint64 duree;
};

// Places the parts of the sentence shown, with `fautes` wrong parts first.
void JouePhrase(Feuille4& ecran, const Phrase& parties, int fautes) {
    for (int f = 0; f < fautes; ++f) {
        const int faux = RangFaux7(ecran, RangPartie(ecran, parties[0]));
        ASSERT_GT(faux, 0);
        Clique(ecran.Label1[faux]);
        EXPECT_TRUE(ecran.Image1[faux]->isVisible());
        EXPECT_EQ(ecran.Occupe, 0);
    }
    for (const std::string& partie : parties) {
        const int rang = RangPartie(ecran, partie);
        ASSERT_GT(rang, 0) << partie;
        Clique(ecran.Label1[rang]);
    }
}

TEST_F(Activites67, Activity7LessonFromTheDispatcherToTheRecordedScore) {
    PrepareFenetre();
    Etat().PoliceEcran = "Arial";
    Feuille4* ecran = LanceLecon(7, 9, Enregistrement7(Phrases7()));
    ASSERT_NE(ecran, nullptr);
    EXPECT_EQ(ecran->Label2[0]->text(), "Cliquer sur les mots pour\nles placer en ordre.");

    const std::vector<Item7> items = {
        {0, 100, 1, 2000},
        {2, 90, 0, 2 * 2100 + 2400},  // 4 parts, 2 errors (0.5): 10 points and a picture
        {0, 90, 1, 2000},
        {2, 80, 1, 2 * 2100},         // 5 parts, 2 errors (0.4): 10 points only
        {3, 70, 0, 3 * 2100 + 2400},  // 6 parts, 3 errors (0.5): 10 points and a picture
        {2, 60, 0, 2 * 2100},         // 6 parts, 2 errors
        {0, 60, 1, 2000},
        {1, 55, 1, 2100},             // 4 parts, 1 error
        {0, 55, 2, 2000}, {0, 55, 3, 2000}, {0, 55, 4, 2000}, {0, 55, 5, 2000},
    };
    for (std::size_t n = 0; n < items.size(); ++n) {
        ASSERT_EQ(Lecteur(), ecran);
        ASSERT_EQ(ecran->ItemCourant, static_cast<int>(n) + 1) << "the twelve sentences in order";
        const Phrase& parties = Phrases7()[n];
        EXPECT_EQ(ecran->NbZones, static_cast<int>(parties.size()));
        const qint64 debut = ui::Horloge::Millisecondes();
        JouePhrase(*ecran, parties, items[n].fautes);
        EXPECT_EQ(ui::Horloge::Millisecondes() - debut, items[n].duree) << n;
        EXPECT_EQ(Etat().Note, items[n].note) << n;
        EXPECT_EQ(Etat().DessinsFiche, items[n].dessins) << n;
    }
    EXPECT_EQ(Etat().HistoriqueItems, "1379ABC");
    // Then sentences drawn away from the last nine answered at the first try
    // and from the one just shown, until the ninth picture has blinked.
    int tirees = 0;
    int precedente = 12;
    while (Lecteur() == ecran && tirees < 10) {
        const int item = ecran->ItemCourant;
        EXPECT_EQ(Etat().HistoriqueItems.find(ReglesFeuille4::CodeItem(item)), std::string::npos) << item;
        EXPECT_NE(item, precedente);
        JouePhrase(*ecran, Phrases7()[static_cast<std::size_t>(item - 1)], 0);
        precedente = item;
        ++tirees;
    }
    EXPECT_EQ(tirees, 4);
    VerifieFelicite(7, 9, 55, "11  sur  20");
}

TEST_F(Activites67, Activity7BandBuildsTheSentenceAndMarksWaitForTheNextRightPart) {
    PrepareFenetre();
    Etat().PoliceEcran = "Arial";
    std::vector<Phrase> phrases = Phrases7();
    phrases[0] = {"La poule", " pond", " un", " œuf"};
    phrases[1] = {"Viens-", "tu", "jouer", "avec moi"};
    Feuille4* ecran = LanceLecon(7, 9, Enregistrement7(phrases));
    ASSERT_NE(ecran, nullptr);
    QLabel* bande = ecran->Label1[0];

    // Never all parts in place: at most one row shows its own part.
    int enPlace = 0;
    for (int r = 1; r <= 4; ++r) enPlace += ecran->Label1[r]->text() == U(" " + phrases[0][r - 1] + " ");
    EXPECT_LE(enPlace, 1);
    // A part typed with a blank before it keeps it on its row.
    EXPECT_GT(RangPartie(*ecran, " pond"), 0);

    const int poule = RangPartie(*ecran, "La poule");
    const int faux = RangFaux7(*ecran, poule);
    // A right part clicked while the wrong mark blinks is refused.
    ui::Horloge::SurAttente([&] { Clique(ecran->Label1[poule]); });
    Clique(ecran->Label1[faux]);
    EXPECT_EQ(ecran->Cible, 1);
    EXPECT_EQ(ecran->ErreursItem, 1);
    EXPECT_TRUE(bande->text().isEmpty());
    // The marked row refuses clicks.
    Clique(ecran->Label1[faux]);
    EXPECT_EQ(ecran->ErreursItem, 1);
    EXPECT_TRUE(ecran->Image1[faux]->isVisible());

    Clique(ecran->Label1[poule]);
    EXPECT_EQ(bande->text(), "La poule ");
    EXPECT_TRUE(bande->isVisible());
    EXPECT_FALSE(ecran->Label1[poule]->isVisible());
    EXPECT_FALSE(ecran->Shape2[poule]->isVisible());
    EXPECT_FALSE(MarqueMontree(*ecran)) << "the next right part takes the marks off";
    Clique(bande);  // the band is no part
    EXPECT_EQ(ecran->Cible, 2);
    Clique(ecran->Label1[RangPartie(*ecran, " pond")]);
    Clique(ecran->Label1[RangPartie(*ecran, " un")]);
    EXPECT_EQ(bande->text(), "La poule pond un ");
    Clique(ecran->Label1[RangPartie(*ecran, " œuf")]);
    EXPECT_EQ(Etat().Note, 95) << "one error of four: 5 points, no picture lost";

    // A part that ends with "-" is joined to the next without a blank; the
    // last part is followed by "." and a blank.
    ASSERT_EQ(ecran->ItemCourant, 2);
    EXPECT_TRUE(bande->text().isEmpty());
    QString finale;
    ui::Horloge::SurAttente([&] { finale = bande->text(); });
    JouePhrase(*ecran, phrases[1], 0);
    EXPECT_EQ(finale, "Viens-tu jouer avec moi. ");
}

TEST_F(Activites67, Activity7RowsTakeTheWidthOfTheirPart) {
    for (double echelle : {1.0, 2.25}) {
        test::RemetProgrammeAZero();
        PrepareFenetre(echelle);
        Etat().PoliceEcran = "Arial";
        std::vector<Phrase> phrases = Phrases7();
        phrases[0] = {"La chèvre de monsieur Seguin", "mange", "de", "l'herbe", "dans", "le pré"};
        Feuille4* ecran = LanceLecon(7, 9, Enregistrement7(phrases));
        ASSERT_NE(ecran, nullptr);
        EXPECT_EQ(ecran->Shape2[0]->geometry(), ui::RectPixels(10, 315, 618, 120));
        EXPECT_EQ(ecran->Shape2[0]->Remplissage(), QColor(Qt::red));
        for (int r = 1; r <= 6; ++r) {
            const int y = 43 * r + 13;
            QLabel* partie = ecran->Label1[r];
            EXPECT_TRUE(partie->isVisible());
            EXPECT_EQ(partie->pos(), QPoint(ui::PixelsPosition(55), ui::PixelsPosition(y - 1)));
            EXPECT_EQ(ecran->Shape2[r]->geometry(),
                      QRect(partie->x(), ui::PixelsPosition(y), partie->width(), ui::PixelsPosition(38)));
            EXPECT_LE(partie->geometry().right(), ui::PixelsPosition(Feuille4::kLargeur)) << "inside the screen";
            EXPECT_EQ(ecran->Image1[r]->pos(), QPoint(ui::PixelsPosition(20), ui::PixelsPosition(y + 4)));
        }
    }
}

// ------------------------------------------------------------ unloading

TEST_F(Activites67, AScreenUnloadedDuringABlinkOrBeforeAQueuedClickIsNotTouchedAgain) {
    for (int activite : {6, 7}) {
        for (int chemin = 0; chemin < 3; ++chemin) {
            test::RemetProgrammeAZero();
            PrepareFenetre();
            Feuille4* ecran = activite == 6 ? LanceLecon(6, 4, Enregistrement6(Paires6()))
                                            : LanceLecon(7, 9, Enregistrement7(Phrases7()));
            ASSERT_NE(ecran, nullptr);
            const int juste = activite == 6 ? RangJuste6(*ecran) : RangPartie(*ecran, Phrases7()[0][0]);
            const int faux = activite == 6 ? RangFaux6(*ecran, juste) : RangFaux7(*ecran, juste);
            QPointer<Feuille4> garde(ecran);
            if (chemin == 0) {
                // The quit icon while the wrong mark blinks.
                ui::Horloge::SurAttente([&] { QTest::mouseClick(ecran->Image5[0], Qt::LeftButton); });
                Clique(ecran->Label1[faux]);
                EXPECT_TRUE(ui::ProgrammeTermine());
            } else if (chemin == 1) {
                // Another screen takes the lesson's place while the mark blinks.
                ui::Horloge::SurAttente([] { ui::Ecrans::Decharge("Feuille4"); });
                Clique(ecran->Label1[faux]);
            } else {
                // The click's release is queued; the screen goes before it is judged.
                QTest::mouseClick(ecran->Label1[juste], Qt::LeftButton);
                ui::Ecrans::Decharge("Feuille4");
                ui::Horloge::Avance(0);
            }
            // Activity 6 takes its points before the blink, activity 7 after it.
            EXPECT_EQ(Etat().Note, activite == 6 && chemin != 2 ? 95 : 100) << activite << " " << chemin;
            EXPECT_EQ(Etat().RangItem, 1) << "no next item";
            EXPECT_EQ(Etat().DessinsFiche, 0);
            ui::Horloge::Avance(5000);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (chemin != 0) {
                EXPECT_TRUE(garde.isNull()) << "unloaded";
            }
        }
    }
}

}  // namespace
