// Activity 9 with the lessons shipped in the data folder: every text flows
// around its pictures inside the screen, nothing overlapping, every box and
// word readable, at the design size and on a 1920 x 1080 display; the
// longest text is captured to be looked at.

#include <QFontMetrics>
#include <gtest/gtest.h>

#include <memory>

#include "app/ModuleCommun.h"
#include "data/Chargement.h"
#include "lessons/LignesLecon.h"
#include "lessons/PlanLecons.h"
#include "lessons/ReglesActivites89.h"
#include "tests/lessons/Feuille4Outils.h"
#include "ui/Echelle.h"

namespace {

using namespace test4;

constexpr double kEchelle1920 = 2.25;

class Activites89Livrees : public DonneesLivrees {
protected:
    // The player on an activity-9 lesson whose every item is `phrase`.
    Feuille4* Charge(double echelle, const std::string& phrase) {
        PrepareFenetre(echelle);
        Etat().PoliceEcran = "Arial";
        LeconEnCours(9, 1);
        for (int i = 1; i <= 10; ++i) Etat().ItemsLecon[i] = phrase;
        MDI1::Instance().activateWindow();
        return ChargeLecteur();
    }
};

// The sentences of every shipped lesson.
std::vector<std::string> PhrasesLivrees() {
    std::vector<std::string> phrases;
    for (const std::string& lecon : LeconsLivrees(9)) {
        Etat().Activite = 9;
        Etat().EnregistrementLu = lecon;
        EXPECT_TRUE(ModuleCommun::DecoupeEnregistrement());
        for (int i = 1; i <= 10; ++i) phrases.push_back(Etat().ItemsLecon[i]);
    }
    return phrases;
}

struct Piece {
    std::string nom;
    QRect place;
    int mot = 0;  // the word of a picture or box, 0 for the rest
};

// What the presentation shows: the card, the buttons, the squares, the
// words, and the picture and box of each word to write.
std::vector<Piece> Pieces(Feuille4& ecran) {
    std::vector<Piece> pieces = {{"card", ecran.Shape1->geometry()},
                                 {"quit", ecran.Image5[0]->geometry()},
                                 {"continue", ecran.Image5[1]->geometry()}};
    for (int i = 0; i < static_cast<int>(ecran.Label1.size()); ++i)
        if (ecran.Label1[i]->isVisible())
            pieces.push_back({"Label1(" + std::to_string(i) + ") " + ecran.Label1[i]->text().toStdString(),
                              ecran.Label1[i]->geometry()});
    for (int j = 1; j <= ecran.NbZones; ++j) {
        pieces.push_back({"picture " + std::to_string(j), ecran.Picture1[j]->geometry(), j});
        pieces.push_back({"box " + std::to_string(j), ecran.Text1[j]->geometry(), j});
    }
    return pieces;
}

// Nothing overlaps nor leaves the screen; every word and box is readable.
void VerifiePresentation(Feuille4& ecran, const std::string& phrase, double echelle) {
    SCOPED_TRACE(VersUtf8(phrase) + " at " + std::to_string(echelle));
    const std::vector<Piece> pieces = Pieces(ecran);
    const QRect visible = ecran.rect();
    for (std::size_t a = 0; a < pieces.size(); ++a) {
        EXPECT_TRUE(visible.contains(pieces[a].place)) << pieces[a].nom;
        for (std::size_t b = a + 1; b < pieces.size(); ++b) {
            // A box sits on the lower edge of its own picture.
            if (pieces[a].mot != 0 && pieces[a].mot == pieces[b].mot) continue;
            EXPECT_FALSE(pieces[a].place.intersects(pieces[b].place)) << pieces[a].nom << " / " << pieces[b].nom;
        }
    }
    for (int i = 0; i <= 30; ++i) {
        const QLabel* mot = ecran.Label1[i];
        if (!mot->isVisible()) continue;
        EXPECT_GE(mot->width(), QFontMetrics(mot->font()).horizontalAdvance(mot->text())) << i;
    }
    for (int j = 1; j <= ecran.NbZones; ++j) {
        const QLineEdit* zone = ecran.Text1[j];
        const QFontMetrics mesure(zone->font());
        EXPECT_GE(zone->height(), mesure.height()) << j;
        EXPECT_GT(zone->width(), mesure.horizontalAdvance(ui::Q(Etat().MotsLecon[j]))) << j;
        EXPECT_GE(zone->font().pixelSize(), ui::Police("Arial", ReglesActivites89::kTailleMin9).pixelSize());
    }
}

// The text that the flow finds longest: the smallest size, then the lowest
// last line, then the most characters.
struct Longueur {
    int taille = 1000;
    int bas = 0;
    std::size_t caracteres = 0;
    bool operator<(const Longueur& autre) const {
        if (taille != autre.taille) return taille > autre.taille;
        if (bas != autre.bas) return bas < autre.bas;
        return caracteres < autre.caracteres;
    }
};

Longueur LongueurPresentation(Feuille4& ecran, const std::string& phrase) {
    Longueur longueur;
    longueur.taille = ecran.Label1[0]->font().pixelSize();
    for (int i = 0; i <= 30; ++i)
        if (ecran.Label1[i]->isVisible()) longueur.bas = std::max(longueur.bas, ecran.Label1[i]->y());
    longueur.caracteres = phrase.size();
    return longueur;
}

// The longest text, and the longest of those with the most pictures.
std::vector<std::string> PlusLongues(const std::vector<std::string>& phrases, Feuille4& ecran) {
    std::string plusLongue;
    std::string plusIllustree;
    Longueur record;
    std::pair<int, std::size_t> illustrations{0, 0};
    for (const std::string& phrase : phrases) {
        for (int i = 1; i <= 10; ++i) Etat().ItemsLecon[i] = phrase;
        ecran.ProchainExercice(1);
        const Longueur longueur = LongueurPresentation(ecran, phrase);
        if (record < longueur) {
            record = longueur;
            plusLongue = phrase;
        }
        if (illustrations < std::make_pair(ecran.NbZones, phrase.size())) {
            illustrations = {ecran.NbZones, phrase.size()};
            plusIllustree = phrase;
        }
    }
    return {plusLongue, plusIllustree};
}

TEST_F(Activites89Livrees, EveryShippedTextFlowsAroundItsPictures) {
    const std::vector<std::string> phrases = PhrasesLivrees();
    ASSERT_GT(phrases.size(), 800u);
    for (double echelle : {1.0, kEchelle1920}) {
        Feuille4* ecran = Charge(echelle, phrases[0]);
        ASSERT_NE(ecran, nullptr);
        for (const std::string& phrase : phrases) {
            for (int i = 1; i <= 10; ++i) Etat().ItemsLecon[i] = phrase;
            ecran->ProchainExercice(1);
            ASSERT_GE(ecran->NbZones, 1) << VersUtf8(phrase);
            VerifiePresentation(*ecran, phrase, echelle);
            if (HasFailure()) return;
        }
        test::RemetProgrammeAZero();
    }
}

// The pictures and the word list, as the program loads them.
void ChargeDessins() {
    std::string enDefaut;
    EXPECT_TRUE(ModuleCommun::ChargeBanquesDessins());
    EXPECT_TRUE(ModuleCommun::ChargeDictionnaires(enDefaut)) << enDefaut;
}

TEST_F(Activites89Livrees, ScreenshotsOfTheLongestShippedText) {
    const std::vector<std::string> phrases = PhrasesLivrees();
    Feuille4* ecran = Charge(1, phrases[0]);
    ASSERT_NE(ecran, nullptr);
    const std::vector<std::string> plusLongues = PlusLongues(phrases, *ecran);
    std::cout << "Longest shipped texts of activity 9: " << VersUtf8(plusLongues[0]) << " / "
              << VersUtf8(plusLongues[1]) << std::endl;
    ui::Ecrans::Decharge("Feuille4");

    for (int n = 0; n < 4; ++n) {
        const std::string& phrase = plusLongues[static_cast<std::size_t>(n / 2)];
        const double echelle = n % 2 == 0 ? 1.0 : kEchelle1920;
        const QString suffixe = QString(n / 2 == 0 ? "longue-" : "illustree-") + (echelle == 1 ? "640x480" : "1920x1080");
        ChargeDessins();
        ecran = Charge(echelle, phrase);
        ASSERT_NE(ecran, nullptr);
        ui::Horloge::Avance(0);
        VerifiePresentation(*ecran, phrase, echelle);
        for (int j = 1; j <= ecran->NbZones; ++j) EXPECT_FALSE(ecran->Picture1[j]->Picture().isNull()) << j;
        test::Capture(ecran, "activite9-texte-" + suffixe);

        // The words right but the last: marks and a hint.
        const int dernier = ecran->NbZones;
        for (int j = 1; j < dernier; ++j) ecran->Text1[j]->setText(ui::Q(Etat().MotsLecon[j]));
        ecran->Text1[dernier]->setFocus();
        ui::Horloge::Avance(0);
        test::Tape(ecran->Text1[dernier], "ab");
        QTest::keyClick(ecran->Text1[dernier], Qt::Key_Return);
        ui::Horloge::Avance(0);
        for (int j = 1; j < dernier; ++j) EXPECT_TRUE(ecran->Image1[j]->isVisible()) << j;
        EXPECT_TRUE(ecran->Picture1[0]->isVisible());
        EXPECT_TRUE(ecran->rect().contains(ecran->Picture1[0]->geometry()));
        test::Capture(ecran, "activite9-indice-" + suffixe);
        test::RemetProgrammeAZero();
        ModuleCommun::InitialiseSession();
    }
}

// The pupil writes the first seven words; those after them are words of the text.
TEST_F(Activites89Livrees, WordsPastTheSeventhShowAsWordsOfTheText) {
    const std::string phrase = Cp1252(
        "Le (chat), le (lapin), la (vache), la (pomme), la (poule), la (lune), l'(arbre), la (fleur) et le (bateau).");
    for (double echelle : {1.0, kEchelle1920}) {
        ChargeDessins();
        Feuille4* ecran = Charge(echelle, phrase);
        ASSERT_NE(ecran, nullptr);
        ui::Horloge::Avance(0);
        ASSERT_EQ(ecran->NbZones, 7);
        EXPECT_EQ(Etat().MotsLecon[7], "arbre");
        EXPECT_FALSE(ecran->Text1[8]->isVisible());
        EXPECT_FALSE(ecran->Picture1[8]->isVisible());
        // The word labels, in the order of the text.
        QStringList mots;
        for (int k = 0; k <= LignesLecon::kDerniereEtiquette; ++k)
            if (ecran->Label1[k]->isVisible()) mots << ecran->Label1[k]->text();
        const std::string texte = mots.join(' ').toStdString();
        EXPECT_EQ(mots.mid(mots.size() - 5).join(' ').toStdString(), "la fleur et le bateau.") << texte;
        EXPECT_EQ(texte.find_first_of("()"), std::string::npos) << texte;
        VerifiePresentation(*ecran, phrase, echelle);
        test::Capture(ecran, echelle == 1 ? "activite9-huit-mots-640x480" : "activite9-huit-mots-1920x1080");
        test::RemetProgrammeAZero();
        ModuleCommun::InitialiseSession();
    }
}

TEST_F(Activites89Livrees, ScreenshotsOfActivity8) {
    const std::vector<std::string> lecons = LeconsLivrees(8);
    for (double echelle : {1.0, kEchelle1920}) {
        ChargeDessins();
        PrepareFenetre(echelle);
        Etat().PoliceEcran = "Arial";
        LeconEnCours(8, 1);
        Etat().EnregistrementLu = lecons[0];
        ASSERT_TRUE(ModuleCommun::DecoupeEnregistrement());
        MDI1::Instance().activateWindow();
        Feuille4* ecran = ChargeLecteur();
        ASSERT_NE(ecran, nullptr);
        ui::Horloge::Avance(0);
        for (int j = 1; j <= 2; ++j) EXPECT_FALSE(ecran->Picture1[j]->Picture().isNull()) << j;
        const QString suffixe = echelle == 1 ? "640x480" : "1920x1080";
        test::Capture(ecran, "activite8-" + suffixe);

        // The second word right, the first wrong: a mark and a hint.
        test::Tape(ecran->Text1[2], Etat().MotsLecon[2].c_str());
        test::Tape(ecran->Text1[1], "zut");
        QTest::keyClick(ecran->Text1[1], Qt::Key_Return);
        ui::Horloge::Avance(0);
        EXPECT_TRUE(ecran->Image1[4]->isVisible());
        EXPECT_FALSE(ecran->Label2[0]->text().isEmpty());
        test::Capture(ecran, "activite8-indice-" + suffixe);
        test::RemetProgrammeAZero();
        ModuleCommun::InitialiseSession();
    }
}

}  // namespace
