/*
 * Tests how the lesson plan is built and played. PlanDepuisSequence turns a sequence line into a
 * string of two-character pairs. DecoupeEnregistrement spreads a lesson record over the EtatCommun
 * arrays. LeconSuivante walks the retake list, then the plan, skipping lessons that are finished
 * or cannot be played, and ends on the home screen. The Dispatcher fixture swaps the lesson reader
 * for a lambda that serves records from an in-memory map, so each test fills that map with Lecon2,
 * sets state fields, calls LeconSuivante and then checks the lessons opened, the messages shown
 * and the screens loaded.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "app/Ecrans.h"
#include "commun/EtatCommun.h"
#include "app/MDI1.h"
#include "app/ModuleCommun.h"
#include "commun/Texte1252.h"
#include "lessons/PlanLecons.h"
#include "tests/support/LecteurTemoin.h"
#include "tests/support/Support.h"
#include "ui/EcranEnfant.h"
#include "ui/Messages.h"

namespace {

using namespace ModuleCommun;

// A pair of a lesson list: activity letter, then 100 + lesson.
std::string Paire(int activite, int lecon) {
    // The activity is offset by 64 and the lesson by 100, so Paire(1, 5) is the characters 65 and
    // 105, and Paire(9, 45) is 73 and 145.
    return {static_cast<char>(64 + activite), static_cast<char>(100 + lecon)};
}

// A record of the activity: each item padded to the item width, then the description.
std::string Enregistrement(int largeur, int nombre, const std::vector<std::string>& items,
                           const std::string& description = "  ou  ") {
    std::string texte;
    for (int k = 0; k < nombre; ++k) {
        // Items past the end of the vector are named by their 1-based rank, so a test can expect
        // "mot30" for the thirtieth item without listing it.
        std::string item = k < static_cast<int>(items.size()) ? items[k] : "mot" + std::to_string(k + 1);
        // resize both pads a short item with blanks and cuts a long one, so every item takes
        // exactly `largeur` characters.
        item.resize(largeur, ' ');
        texte += item;
    }
    return texte + description;
}

// Twelve items of twelve characters plus the six-character default description make a
// 150-character record, the same length as the blank record the dispatcher's reader serves for a
// missing lesson.
std::string Activite2(std::vector<std::string> items = {}) { return Enregistrement(12, 12, items); }

// -------------------------------------------------------------------- plan

TEST(PlanDepuisSequence, StartsAtTheLowestAssignedActivityThatHasItsStartEntry) {
    struct Cas {
        const char* quoi;
        std::string activites;
        int depart;
        std::string ligne;
        std::string plan;
    };
    // Each entry is an activity digit followed by a two-digit lesson and a blank, so "305" is
    // lesson 5 of activity 3. In the first case the plan starts at 105 and then keeps 305, 106 and
    // 301, while 201 is dropped because activity 2 is not assigned.
    const std::string ligne = "101 102 105 201 305 106 301 ";
    // The expected plans show that entries before the start entry are never kept. With no start
    // entry for any assigned activity, no line, or "NUL" as the assigned activities, the plan is
    // empty.
    const Cas cas[] = {
        {"3 then 1: activity 1 gives the start (105 at character 9)", "31", 5, ligne,
         Paire(1, 5) + Paire(3, 5) + Paire(1, 6) + Paire(3, 1)},
        {"the order of the digits plays no part", "13", 5, ligne,
         Paire(1, 5) + Paire(3, 5) + Paire(1, 6) + Paire(3, 1)},
        {"activity 1 has no start entry: activity 3 starts, 1's later entries are kept", "13", 5,
         "101 305 106 301 ", Paire(3, 5) + Paire(1, 6) + Paire(3, 1)},
        {"no assigned activity has its start entry", "2", 5, ligne, ""},
        {"no sequence line", "1", 1, "", ""},
        {"nobody", "NUL", 1, ligne, ""},
        {"two-digit lessons", "9", 45, "101 945 912 199 ", Paire(9, 45) + Paire(9, 12)},
        {"last entry without its blank", "2", 1, "201 202", Paire(2, 1) + Paire(2, 2)},
    };
    // The case text is streamed into each failure so that a broken row can be found in the table.
    for (const Cas& c : cas)
        EXPECT_EQ(PlanDepuisSequence(c.activites, c.depart, c.ligne), c.plan) << c.quoi;
}

class Plan : public test::ProgrammeTest {};

// "0" as the chosen activities marks a pupil who picks his own lessons. PrepareListeLecons then
// drops the prepared plan and resets the rank, activity, score (back to 100), card pictures, item
// rank and history that were set here.
TEST_F(Plan, SelfChoosingPupilGetsAnEmptyPlanAndAFreshLesson) {
    EtatCommun& e = Etat();
    e.ActivitesChoisies = "0";
    e.LeconDepart = 5;
    e.ListeLecons = Paire(1, 5) + Paire(1, 6);
    e.RangListe = 1;
    e.Activite = 4;
    e.Note = 60;
    e.DessinsFiche = 3;
    e.RangItem = 7;
    e.HistoriqueItems = "abc";
    PrepareListeLecons();
    EXPECT_EQ(e.ListeLecons, "");
    EXPECT_EQ(e.RangListe, 0);
    EXPECT_EQ(e.Activite, 0);
    EXPECT_EQ(e.Note, 100);
    EXPECT_EQ(e.DessinsFiche, 0);
    EXPECT_EQ(e.RangItem, 0);
    EXPECT_EQ(e.HistoriqueItems, "");
}

// ------------------------------------------------------------ record split

class Decoupe : public test::ProgrammeTest {};

TEST_F(Decoupe, ItemsGoWhereTheActivityPlaysThem) {
    EtatCommun& e = Etat();
    // These slots are set beforehand so that the assertions below can show that splitting a record
    // clears slots the new record does not fill.
    e.MotsLecon[20] = "vieux";
    e.NumerosDessins[5] = 366;

    e.Activite = 1;
    // Cp1252 gives single-byte text, so "vélo" counts four characters and pads to twelve like
    // "moto".
    e.EnregistrementLu = Enregistrement(12, 30, {"moto", Cp1252("vélo")}, "  o   ");
    ASSERT_TRUE(DecoupeEnregistrement());
    // The padding blanks are gone from ItemsLecon and MotsLecon for activities 1, 3 and 7, while
    // activity 6 below keeps them in its labels.
    EXPECT_EQ(e.ItemsLecon[1], "moto");
    EXPECT_EQ(e.ItemsLecon[2], Cp1252("vélo"));
    EXPECT_EQ(e.ItemsLecon[30], "mot30");
    EXPECT_EQ(e.EtiquettesLecons[100], "  o   ");  // the sound, as stored
    EXPECT_EQ(e.MotsLecon[1], "moto");
    EXPECT_EQ(e.MotsLecon[20], "");  // cleared
    EXPECT_EQ(e.NumerosDessins[5], 0);

    e.Activite = 3;
    // Activity 3 puts its twelve nine-character items into MotsLecon and leaves ItemsLecon empty,
    // which erases the "moto" left there by the activity 1 record.
    e.EnregistrementLu = Enregistrement(9, 12, {"chat"});
    ASSERT_TRUE(DecoupeEnregistrement());
    EXPECT_EQ(e.MotsLecon[1], "chat");
    EXPECT_EQ(e.MotsLecon[12], "mot12");
    EXPECT_EQ(e.ItemsLecon[1], "");

    e.Activite = 6;
    e.EnregistrementLu = Enregistrement(66, 12, {"chat        Le chat dort."});
    ASSERT_TRUE(DecoupeEnregistrement());
    // A 66-character item of activity 6 is split into a 12-character word at EtiquettesLecons[15 +
    // 2k] and a 54-character sentence at [16 + 2k]. Index 38 is therefore the sentence of the
    // twelfth pair.
    EXPECT_EQ(e.EtiquettesLecons[15], "chat        ");  // blanks kept
    EXPECT_EQ(e.EtiquettesLecons[16], "Le chat dort." + std::string(41, ' '));
    EXPECT_EQ(e.EtiquettesLecons[38].size(), 54u);

    e.Activite = 7;
    e.EnregistrementLu = Enregistrement(102, 12, {"Le chat/ dort/ sur/ le lit."});
    ASSERT_TRUE(DecoupeEnregistrement());
    EXPECT_EQ(e.ItemsLecon[1], "Le chat/ dort/ sur/ le lit.");
    EXPECT_EQ(e.ItemsLecon[12], "mot12");
}

TEST_F(Decoupe, AnItemThatStartsBlankMakesTheLessonIncomplete) {
    EtatCommun& e = Etat();
    e.Activite = 2;
    std::vector<std::string> items(12);
    for (int k = 0; k < 12; ++k) items[k] = "mot" + std::to_string(k + 1);
    // The eleventh item is left blank so that it starts with a blank once padded.
    items[10] = "";  // the eleventh of twelve
    e.EnregistrementLu = Activite2(items);
    EXPECT_FALSE(DecoupeEnregistrement());
    // A NUL as the first character counts as blank too, even when letters follow it.
    items[10] = std::string(1, '\0') + "ami";
    e.EnregistrementLu = Activite2(items);
    EXPECT_FALSE(DecoupeEnregistrement());
    // The record is cut at 100 characters, fewer than the 144 that twelve items of twelve need, so
    // the split fails.
    e.EnregistrementLu = Activite2().substr(0, 100);  // cut short
    EXPECT_FALSE(DecoupeEnregistrement());
    e.EnregistrementLu = Activite2();
    EXPECT_TRUE(DecoupeEnregistrement());
}

// -------------------------------------------------------------- dispatcher

class Dispatcher : public test::ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        // InitialiseSession runs after the base SetUp and before both readers are swapped, so the
        // session starts from the reset program state.
        InitialiseSession();
        test::RemplaceLecteurParTemoin();
        // Mode 0 answers with CodeEtat 0 and reads nothing. A lesson missing from lecons_ gives
        // 150 blanks, with CodeEtat 1 only when fichiersAbsents_ is set, so tests can tell a blank
        // record from a missing file.
        RemplaceLecteurLecons([this](int& mode, int&) {
            EtatCommun& e = Etat();
            e.CodeEtat = 0;
            if (mode == 0) return;
            const auto trouve = lecons_.find({e.Activite, e.NumeroLecon});
            if (trouve == lecons_.end()) {
                e.CodeEtat = fichiersAbsents_ ? 1 : 0;
                e.EnregistrementLu = std::string(150, ' ');
            } else {
                e.EnregistrementLu = trouve->second;
            }
        });
    }
    void TearDown() override {
        // The empty reader drops the lambda, which captures this, before the base fixture tears
        // down.
        RemplaceLecteurLecons({});
        EnregistreEcrans();
        ProgrammeTest::TearDown();
    }
    // Lesson `lecon` of activity 2 whose first item is `premier`.
    void Lecon2(int lecon, const std::string& premier, std::vector<std::string> items = {}) {
        // The first item goes in front of any others, and items not given get their rank-based
        // default names, so "premier" is always item 1.
        items.insert(items.begin(), premier);
        lecons_[{2, lecon}] = Activite2(items);
    }
    // The congratulation screen's part: the lesson is recorded, the list moves on.
    static void LeconFinie() {
        // Stands in for the congratulation screen: it moves the retake rank while a retake is
        // running and the plan rank otherwise, then asks for the next lesson, as each finished
        // lesson would.
        EtatCommun& e = Etat();
        if (e.RepriseEnCours)
            ++e.RangReprise;
        else
            ++e.RangListe;
        LeconSuivante();
    }

    // Records are keyed by (activity, lesson), the same pair the reader lambda looks up from
    // Activite and NumeroLecon.
    std::map<std::pair<int, int>, std::string> lecons_;
    bool fichiersAbsents_ = false;
};

TEST_F(Dispatcher, SkipsALessonScored100AndPlaysOneScored99) {
    EtatCommun& e = Etat();
    Lecon2(1, "un");
    Lecon2(2, "deux");
    // Results hold each score as a character offset by 48, at index lesson − 1, so lesson 1 is
    // stored as 148 and lesson 2 as 147.
    e.Resultats[2][0] = static_cast<char>(48 + 100);
    e.Resultats[2][1] = static_cast<char>(48 + 99);
    e.ListeLecons = Paire(2, 1) + Paire(2, 2);
    e.Note = 55;  // left over from the skipped lesson's entry
    e.PrenomEleve = "LEA";
    e.EcranCourant = 3;
    ui::Ecrans::Charge("Feuille3");
    // Lesson 1, scored 100, is skipped, and lesson 2, scored 99, is opened. The assertions show
    // the leftover Note is reset to 100, RangListe points at the second pair (rank 1), Feuille3 is
    // unloaded and Feuille4 is loaded.
    LeconSuivante();
    EXPECT_FALSE(ui::Ecrans::EstCharge("Feuille3"));
    EXPECT_EQ(MDI1::Instance().windowTitle(),
              QString::fromUtf8("LEA -- QUOBEL -- Activité 2 : Découvrir le mot illustré. -- Leçon 2"));
    ASSERT_EQ(test::LeconsOuvertes().size(), 1u);
    EXPECT_EQ(test::LeconsOuvertes()[0].activite, 2);
    EXPECT_EQ(test::LeconsOuvertes()[0].lecon, 2);
    EXPECT_EQ(test::LeconsOuvertes()[0].premierItem, "deux");
    EXPECT_EQ(e.RangListe, 1);
    EXPECT_EQ(e.Note, 100);
    EXPECT_EQ(e.EcranCourant, 0);
    EXPECT_TRUE(ui::Ecrans::EstCharge("Feuille4"));
    EXPECT_TRUE(ui::MessagesTest::Montres().empty());
}

// No result is stored for this lesson, and the score and card pictures already in the state reach
// the opened lesson unchanged.
TEST_F(Dispatcher, AnInterruptedLessonResumesWithItsScore) {
    EtatCommun& e = Etat();
    Lecon2(3, "trois");
    e.ListeLecons = Paire(2, 3);
    e.Note = 80;
    e.DessinsFiche = 4;
    LeconSuivante();
    ASSERT_EQ(test::LeconsOuvertes().size(), 1u);
    EXPECT_EQ(test::LeconsOuvertes()[0].note, 80);
    EXPECT_EQ(e.DessinsFiche, 4);
}

TEST_F(Dispatcher, SkipsARecordWithABlankItem) {
    EtatCommun& e = Etat();
    std::vector<std::string> items(11);
    for (int k = 0; k < 11; ++k) items[k] = "mot" + std::to_string(k + 2);
    // Because "un" is inserted in front, index 9 of these eleven items is the eleventh item of the
    // record, which makes DecoupeEnregistrement fail for lesson 1.
    items[9] = "";  // the eleventh item of twelve
    Lecon2(1, "un", items);
    Lecon2(2, "deux");
    e.ListeLecons = Paire(2, 1) + Paire(2, 2);
    LeconSuivante();
    ASSERT_EQ(test::LeconsOuvertes().size(), 1u);
    EXPECT_EQ(test::LeconsOuvertes()[0].lecon, 2);
}

TEST_F(Dispatcher, LessonsThatCannotBePlayedAreSkippedToTheEndOfTheList) {
    EtatCommun& e = Etat();
    fichiersAbsents_ = true;
    lecons_[{2, 4}] = std::string(150, ' ');       // empty record
    lecons_[{2, 5}] = std::string(150, '\0');      // NULs only
    // Each of the five pairs fails: activity 10, lesson 0, a blank record, a NUL record and a
    // missing file. RangListe therefore runs to 5, the list length, and nothing opens.
    e.ListeLecons = Paire(10, 1) + Paire(2, 0) + Paire(2, 4) + Paire(2, 5) + Paire(3, 1);  // 3.1: no file
    e.EcranCourant = 3;
    LeconSuivante();
    EXPECT_TRUE(test::LeconsOuvertes().empty());
    EXPECT_EQ(e.RangListe, 5);
    ASSERT_EQ(ui::MessagesTest::Montres().size(), 1u);
    EXPECT_EQ(ui::MessagesTest::Montres()[0].texte, Cp1252("Tu as terminé les leçons choisies."));
    EXPECT_TRUE(ui::Ecrans::EstCharge("Feuille1"));
}

TEST_F(Dispatcher, TheRetakeListComesFirstThenThePlanWhereItWaited) {
    EtatCommun& e = Etat();
    for (int lecon = 1; lecon <= 6; ++lecon) Lecon2(lecon, "l" + std::to_string(lecon));
    // The retake pairs are played before the plan, and the plan then resumes at RangListe 2, its
    // third pair.
    e.ListeReprise = Paire(2, 5) + Paire(2, 6);
    e.ListeLecons = Paire(2, 1) + Paire(2, 2) + Paire(2, 3) + Paire(2, 4);
    e.RangListe = 2;
    LeconSuivante();
    LeconFinie();
    LeconFinie();
    LeconFinie();
    ASSERT_EQ(test::LeconsOuvertes().size(), 4u);
    // Retakes open with reprise −1 and plan lessons with 0. After four lessons, RangReprise 2 has
    // used up the retake list and RangListe 3 is the plan lesson now open.
    const int attendues[4][2] = {{5, -1}, {6, -1}, {3, 0}, {4, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(test::LeconsOuvertes()[i].lecon, attendues[i][0]) << i;
        EXPECT_EQ(test::LeconsOuvertes()[i].reprise, attendues[i][1]) << i;
    }
    EXPECT_EQ(e.RangReprise, 2);
    EXPECT_EQ(e.RangListe, 3);
}

TEST_F(Dispatcher, EndOfAnAssignedListForgetsThePupilAndSaysSo) {
    EtatCommun& e = Etat();
    e.ActivitesChoisies = "12";
    e.EleveIdentifie = 1;
    e.CheminFichierEleve = "/tmp/quobe#05/LEAMAR";
    e.ListeLecons = Paire(2, 1);
    // RangListe 1 is already past the single pair, so the call reaches the end of the list at
    // once.
    e.RangListe = 1;
    e.EcranCourant = 0;  // from the congratulation screen
    LeconSuivante();
    // At the end of an assigned list the pupil is no longer identified, and the plain OK message
    // box follows.
    EXPECT_EQ(e.EleveIdentifie, 0);
    ASSERT_EQ(ui::MessagesTest::Montres().size(), 1u);
    const auto& boite = ui::MessagesTest::Montres()[0];
    EXPECT_EQ(boite.texte, Cp1252("Tu as terminé les leçons choisies."));
    EXPECT_EQ(boite.titre, "Message");
    EXPECT_EQ(boite.icone, ui::Icone::Aucune);
    EXPECT_EQ(boite.boutons, ui::Boutons::Ok);
    EXPECT_TRUE(ui::Ecrans::EstCharge("Feuille1"));
}

TEST_F(Dispatcher, SelfChoosingPupilOnTheHomeScreenIsGivenItBackWithoutAMessage) {
    EtatCommun& e = Etat();
    e.ActivitesChoisies = "0";
    e.EleveIdentifie = 1;
    e.CheminFichierEleve = "/tmp/quobe#05/LEAMAR";
    ui::Ecrans::Charge("Feuille1");
    // Loading Feuille1 sets EcranCourant to 1, the value that marks the home screen as the caller.
    ASSERT_EQ(e.EcranCourant, 1);
    LeconSuivante();
    EXPECT_TRUE(ui::MessagesTest::Montres().empty());
    EXPECT_EQ(e.EleveIdentifie, 1);  // still identified: he chooses again
    EXPECT_TRUE(ui::Ecrans::EstCharge("Feuille1"));

    // The same pupil coming back from a lesson is told.
    e.EcranCourant = 0;
    LeconSuivante();
    EXPECT_EQ(ui::MessagesTest::Montres().size(), 1u);
}

}  // namespace
