// The lesson editor on screen, on a copy of the shipped lessons: the chooser,
// the opening of a lesson into its boxes, the manager's typing, the saving
// with every refusal, the file it writes, and the ways back.

#include <QClipboard>
#include <chrono>
#include <memory>

#include "lessons/Feuille4.h"
#include "lessons/PlanLecons.h"
#include "data/TexteFichier.h"
#include "pupil/Feuille3.h"
#include "tests/editeur/EditeurOutils.h"
#include "tests/support/Processus.h"
#include "tests/support/Saisie.h"

namespace {

using namespace testediteur;
using ModuleCommun::LeconsFournies;
using ModuleCommun::NbItemsActivite;

// The boxes whose contents a test exchanges: two items of the lesson (items
// 2 and 3 of activity 1, which both hold the sound; the first is the example).
std::vector<std::pair<int, int>> EchangesDe(int activite) {
    if (activite == 1) return {{1, 2}};
    // Activity 6 has two boxes per item, a word box at each even index and its sentence at the
    // next odd one. So 0 and 2 swap the first two words and 1 and 3 swap their sentences. No word
    // ever lands in a sentence box.
    if (activite == 6) return {{0, 2}, {1, 3}};
    // Every other activity swaps its first two boxes. Each box is an item there, so lessons 1 of
    // activities 2 to 9 exchange items 1 and 2.
    return {{0, 1}};
}

// The lesson given to a pupil: the dispatcher reads it and the player shows
// its first item.
Feuille4* JoueLecon(int activite, int lecon) {
    EtatCommun& e = Etat();
    // The list holds one lesson as two characters: 64 plus the activity, then 100 plus the lesson
    // number. Activity 9, lesson 1 gives the codes 73 and 101.
    e.ListeLecons = {static_cast<char>(64 + activite), static_cast<char>(100 + lecon)};
    // The dispatcher starts at rank 0 of the list, so the lesson just built is the one it picks.
    e.RangListe = 0;
    e.Resultats[activite] = std::string(100, '#');
    e.DelaiExposition = 3;
    // The dispatcher loads the player and returns. The caller finds the player by its screen name
    // and gets nullptr if no such screen was loaded.
    ModuleCommun::LeconSuivante();
    return ui::Ecrans::Trouve<Feuille4>("Feuille4");
}

TEST_F(Editeur, EveryActivityOpensEditsAndSavesALesson) {
    // Each pass of this loop leaves Feuille1 loaded and the message log empty, so the next
    // activity starts from the same state.
    for (int activite = 1; activite <= 9; ++activite) {
        SCOPED_TRACE("activité " + std::to_string(activite));
        // The file is taken before anything is opened, so the later checks can prove that only
        // lesson 1's record changed.
        const std::string avant = Fichier(activite);
        creerexercice* ecran = Ouvre(activite);
        ASSERT_NE(ecran, nullptr);
        // While the editor is up the current screen is 0; after quitting it is 1, as the quit test
        // checks.
        EXPECT_EQ(Etat().EcranCourant, 0);
        EXPECT_EQ(MDI1::Instance().windowTitle(), U("Modifier des leçons"));
        EXPECT_FALSE(MDI1::Instance().gestionnaire->isEnabled());
        EXPECT_EQ(ecran->Etiquette2[0]->text(), QString::number(LeconsFournies(activite)) + U(" leçons"));
        EXPECT_TRUE(ecran->Etiquette2[1]->text().startsWith(U("Activité %1 : ").arg(activite)));
        EXPECT_EQ(ecran->Etiquette2[2]->text(), QStringLiteral("%1 items").arg(NbItemsActivite(activite)));
        // The chooser always lists 99 lines, one per possible lesson, whatever the number of
        // lessons supplied.
        ASSERT_EQ(ecran->Liste1->ListCount(), 99);
        EXPECT_EQ(ecran->Liste1->ListIndex(), 0);
        EXPECT_TRUE(ecran->Liste1->Champ()->hasFocus());

        // Enter in the field opens the chosen line's lesson.
        QTest::keyClick(ecran->Liste1->Champ(), Qt::Key_Return);
        EXPECT_EQ(ecran->Etiquette2[0]->text(), U("Leçon 1"));
        const std::string record = Record(avant, activite, 1);
        // Activity 6 needs twice as many boxes as items, because each item has a word box and a
        // sentence box.
        ASSERT_EQ(static_cast<int>(ecran->Texte2.size()), NbItemsActivite(activite) * (activite == 6 ? 2 : 1));
        for (QLineEdit* boite : ecran->Texte2) EXPECT_TRUE(boite->isVisible());
        // The description box shows the last six bytes of the record, stripped of blanks.
        EXPECT_EQ(ui::VersCp1252(ecran->Texte1->text()), ModuleCommun::SansBlancs(record.substr(record.size() - 6)));
        EXPECT_TRUE(ecran->Texte2[0]->hasFocus());

        // Two items exchanged, typed by the manager.
        const std::vector<std::string> lus = Boites(*ecran);
        for (const auto& [a, b] : EchangesDe(activite)) {
            ecran->Texte2[a]->clear();
            // Typing goes through the key filter of the box, just as the manager's keys would. The
            // text is turned from the file's encoding into UTF-8 for the typing helper.
            test::Tape(ecran->Texte2[a], VersUtf8(lus[b]).c_str());
            ecran->Texte2[b]->clear();
            test::Tape(ecran->Texte2[b], VersUtf8(lus[a]).c_str());
        }
        const std::vector<std::string> tapes = Boites(*ecran);
        // This proves the swap changed something. If both swapped boxes held the same text, the
        // save below would prove nothing.
        EXPECT_NE(tapes, lus);

        Clique(ecran->Commande3[3]);  // "&Choisir une autre leçon"
        // No message at all means the save passed every check; a refusal would show exactly one
        // message.
        EXPECT_EQ(MessagesMontres(), std::vector<std::string>());
        // CodeEtat is 0 after a save that succeeded and -1 after one that was refused or failed.
        EXPECT_EQ(Etat().CodeEtat, 0);
        // The chooser comes back on a clock tick, not at once, so the clock must advance before
        // the list is visible.
        ui::Horloge::Avance(1);
        EXPECT_TRUE(ecran->Liste1->isVisible());
        EXPECT_EQ(ecran->Liste1->ListIndex(), 1) << "the lesson after the one saved";

        // Only the record of lesson 1 changed; it reads back as it was built.
        const std::string apres = Fichier(activite);
        ASSERT_EQ(apres.size(), avant.size());
        // Lesson 1's record begins the file, so every byte past its length must be exactly as
        // before.
        EXPECT_EQ(apres.substr(record.size()), avant.substr(record.size()));
        EXPECT_NE(Record(apres, activite, 1), record);
        Etat().NumeroLecon = 1;
        int mode = activite, nombre = 0;
        // The lesson reader uses NumeroLecon, set just above, to pick the record of this activity.
        ModuleCommun::LitLecon(mode, nombre);
        // The record read for the pupil must match the raw record in the file, so the player sees
        // what the editor wrote.
        EXPECT_EQ(Etat().EnregistrementLu, Etat().Tampon1);
        EXPECT_EQ(Etat().EnregistrementLu, Record(apres, activite, 1));

        // Opened again, the lesson shows what was typed.
        Choisit(*ecran, "1");
        EXPECT_EQ(Boites(*ecran), tapes);
        Clique(ecran->Commande3[5]);  // "&Quitter sans enregistrer"
        // Ecran() returns the editor screen if one exists, so nullptr means the editor was closed.
        EXPECT_EQ(Ecran(), nullptr);
        ASSERT_NE(ui::Ecrans::Trouve("Feuille1"), nullptr);
        EXPECT_TRUE(MDI1::Instance().gestionnaire->isEnabled());
        // Closed screens are deleted later; flushing the deferred deletes destroys the editor
        // before the player is loaded.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        Feuille4* lecteur = JoueLecon(activite, 1);
        ASSERT_NE(lecteur, nullptr);
        ui::Horloge::Avance(700);  // where a target blinks, once it has blinked
        EXPECT_EQ(lecteur->Occupe, 0) << "the first item waits for the pupil";
        if (activite <= 2) {
            // The boxes are 0-based and the lesson items 1-based. For activity 1 the swapped box 1
            // is item 2; for activity 2 the swapped box 0 is item 1.
            const std::size_t item = activite == 1 ? 2 : 1;  // in the order of the lesson
            // Both sides are compared with blanks stripped, since a record may pad an item with
            // spaces.
            EXPECT_EQ(Etat().ItemsLecon[item], ModuleCommun::SansBlancs(tapes[item - 1]));
        }
        // The player is unloaded and the menu screen reloaded by name, so the next activity opens
        // the editor from the menu as the first one did.
        ui::Ecrans::Decharge("Feuille4");
        ui::Ecrans::Charge("Feuille1");
        ui::MessagesTest::Efface();
    }
}

// A text of activity 9 may hold more words in parentheses than the pupil
// writes: it is saved, and played with the words past the seventh as words
// of the text.
TEST_F(Editeur, ATextWithMoreThanSevenIllustratedWordsIsSavedAndPlayed) {
    const char* texte =
        "Le (chat), le (lapin), la (vache), la (pomme), la (poule), la (lune), l'(arbre), la (fleur) et le (bateau).";
    creerexercice* ecran = OuvreLecon(9, 1);
    ASSERT_NE(ecran, nullptr);
    for (QLineEdit* boite : ecran->Texte2) {
        boite->clear();
        // The same text goes into every box of the lesson, so no box is left with an old text that
        // could be refused.
        test::Tape(boite, texte);
        ASSERT_EQ(boite->text(), U(texte));
    }
    Clique(ecran->Commande3[3]);  // "&Choisir une autre leçon"
    EXPECT_EQ(MessagesMontres(), std::vector<std::string>());
    EXPECT_EQ(Etat().CodeEtat, 0);
    // The first 107 bytes of the record are exactly the text typed. Anything past that is not
    // checked here.
    EXPECT_EQ(Record(Fichier(9), 9, 1).substr(0, 107), texte);
    ui::Horloge::Avance(1);
    // The save already took the editor back to the chooser, so this button now closes the editor
    // itself.
    Clique(ecran->Commande3[5]);  // "&Quitter sans enregistrer"
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Feuille4* lecteur = JoueLecon(9, 1);
    ASSERT_NE(lecteur, nullptr);
    ui::Horloge::Avance(0);
    // Only seven of the nine words become illustrated zones.
    EXPECT_EQ(lecteur->NbZones, 7);
    QStringList mots;
    // The player has 31 labels, indices 0 to 30. Only the visible ones carry words of the text, so
    // joining them rebuilds the text as shown.
    for (int k = 0; k <= 30; ++k)
        if (lecteur->Label1[k]->isVisible()) mots << lecteur->Label1[k]->text();
    // "fleur" and "bateau" show as plain words without their parentheses, which proves that words
    // past the seventh are read as text. The full line is printed when the check fails.
    EXPECT_TRUE(mots.join(' ').endsWith("la fleur et le bateau.")) << mots.join(' ').toStdString();
}

TEST_F(Editeur, TheLessonContentMenuOpensTheEditorOfItsActivity) {
    MDI1& fenetre = MDI1::Instance();
    // The submenu's aboutToShow signal is raised by hand, as opening the menu would do, before one
    // of its actions is triggered.
    emit fenetre.sousMenuTaches->aboutToShow();
    // The actions are 0-based, so index 4 opens activity 5.
    fenetre.tache[4]->trigger();  // activity 5
    EXPECT_EQ(MessagesMontres(), std::vector<std::string>());
    // The menu screen goes away at once, but the editor only appears on the next clock tick.
    EXPECT_EQ(ui::Ecrans::Trouve("Feuille1"), nullptr);
    ui::Horloge::Avance(1);
    creerexercice* ecran = Ecran();
    ASSERT_NE(ecran, nullptr);
    EXPECT_EQ(Etat().Activite, 5);
    EXPECT_TRUE(ecran->Etiquette2[1]->text().startsWith(U("Activité 5 : ")));
    EXPECT_EQ(ecran->Etiquette2[0]->text(), QString::number(LeconsFournies(5)) + U(" leçons"));
    // Activity 5 shows ten boxes, one per sentence of the lesson.
    EXPECT_EQ(ecran->Texte2.size(), 10u);
    EXPECT_TRUE(ecran->Liste1->isVisible());
    Clique(ecran->Commande3[5]);
    EXPECT_NE(ui::Ecrans::Trouve("Feuille1"), nullptr);
}

// Refus describes one refused save: the activity, the boxes to change on lesson 1, the only
// message expected, and the box that should get the focus.
struct Refus {
    int activite;
    std::vector<std::pair<int, const char*>> boites;  // "@n": the text of box n
    const char* description;                        // nullptr: as it is
    const char* message;
    int boite;  // the box at fault; -1 the description
};

// Each case opens lesson 1 again from the file, so no case sees the changes of another.
TEST_F(Editeur, EveryRefusalNamesItsFaultAndPutsTheFocusOnItsBox) {
    const Refus cas[] = {
        {3, {}, "", "Indiquer le contenu de la leçon", -1},
        {2, {{4, "  "}}, nullptr, "Écrire un mot sur la ligne 5.", 4},
        {3, {{2, "gros chat"}}, nullptr, "Écrire seulement un mot par ligne.", 2},
        {8, {{3, "le zorglub"}}, nullptr, "Le mot « zorglub » n'a pas d'illustration.", 3},
        {4, {{0, "le chat"}, {1, "un chat"}}, nullptr, "Le mot « chat » est répété.", 0},
        {2, {{0, "cadeau"}, {1, "surprise"}}, nullptr,
         "Les mots « cadeau » et « surprise » ont la même illustration.", 0},
        {5, {{2, ""}}, nullptr, "La phrase 3 n'est pas écrite", 2},
        {5, {{2, "Le (chat dort. (lapin) (vache) (pomme) (poule)"}}, nullptr,
         "Il manque une parenthèse dans le texte 3.", 2},
        {5, {{2, "Le (chat) (chien) dort. (lapin) (vache) (pomme)"}}, nullptr,
         "Seulement un mot de la phrase doit être entre parenthèses.", 2},
        {9, {{2, "Il dort. Le (chat) aussi."}}, nullptr, "Le texte 3 ne contient pas de mots entre parenthèses.", 2},
        {9, {{2, "Le (zorglub) dort."}}, nullptr, "Le mot « zorglub » n'a pas d'illustration.", 2},
        {9, {{2, "Le (chat) voit un (chat)."}}, nullptr,
         "Les mots « chat » et « chat » ont la même illustration.", 2},
        {5, {{2, "Le (chat) dort (lapin) (vache) (pomme) (poule)"}}, nullptr,
         "La phrase doit se terminer par un point.", 2},
        {5, {{2, "Le (chat) dort. (lapin) (vache) (pomme)"}}, nullptr,
         "Au moins 5 mots illustrés doivent être entre parenthèses.", 2},
        {6, {{6, ""}}, nullptr, "Le mot à illustrer de la phrase 4 est absent.", 6},
        {6, {{6, "zorglub"}}, nullptr, "Le mot « zorglub » n'a pas d'illustration.", 6},
        {6, {{8, "@2"}}, nullptr, "Les phrases 2 et 5 ont la même illustration.", 8},
        {6, {{7, "Neuf car."}}, nullptr, "La phrase 4 est absente.", 7},
        {7, {{4, "Le chat/ boit/son lait/ici."}}, nullptr, "Enlever l'espace après le trait oblique.", 4},
        {7, {{4, "Le chat/boit/son lait."}}, nullptr, "La phrase doit être divisée entre 4 et 6 parties.", 4},
        {7, {{4, "Le chat/boit/son lait/ici.."}}, nullptr, "La phrase doit se terminer par un point.", 4},
        {7, {{4, ""}}, nullptr, "La phrase 5 n'existe pas.", 4},
    };
    // The cases fall into two groups: those that empty a box or break its format, and those that
    // name a word with no picture or a picture used twice.
    for (const Refus& c : cas) {
        SCOPED_TRACE(c.message);
        const std::string avant = Fichier(c.activite);
        creerexercice* ecran = OuvreLecon(c.activite, 1);
        ASSERT_NE(ecran, nullptr);
        for (const auto& [index, texte] : c.boites) {
            // "@n" copies the current text of box n. So in activity 6, box 8 (the word of sentence
            // 5) gets the word of box 2 (sentence 2), which makes the two sentences share a
            // picture.
            const QString nouveau = texte[0] == '@' ? ecran->Texte2[std::atoi(texte + 1)]->text() : U(texte);
            // The text is set directly, not typed, so it skips the key filter. That is how a space
            // or an unknown word can reach the checks.
            ecran->Texte2[index]->setText(nouveau);
        }
        // Most cases pass nullptr and keep the lesson's description. The empty description case
        // tests the very first check.
        if (c.description) ecran->Texte1->setText(U(c.description));
        // Messages from opening the lesson are cleared, so the one checked below can only come
        // from the save.
        ui::MessagesTest::Efface();

        Clique(ecran->Commande3[4]);  // "&Enregistrer et quitter"
        // Exactly one message is expected, so a refusal that also showed a second message fails
        // the case.
        ASSERT_EQ(MessagesMontres(), std::vector<std::string>({c.message}));
        const auto& montre = ui::MessagesTest::Montres()[0];
        EXPECT_EQ(montre.icone, ui::Icone::Information);
        EXPECT_EQ(montre.titre, "Message");
        EXPECT_EQ(Etat().CodeEtat, -1);
        ASSERT_EQ(Ecran(), ecran) << "the lesson stays open";
        // A box of -1 stands for the description, and the focus must then be in Texte1.
        QWidget* attendue = c.boite < 0 ? static_cast<QWidget*>(ecran->Texte1) : ecran->Texte2[c.boite];
        EXPECT_EQ(QApplication::focusWidget(), attendue);
        // A refused save writes nothing: the file is byte for byte as before.
        EXPECT_EQ(Fichier(c.activite), avant);

        // Quitting without saving closes the lesson that the refusal kept open, and the flush
        // below deletes it before the next case opens its own.
        Clique(ecran->Commande3[5]);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ui::MessagesTest::Efface();
    }
}

TEST_F(Editeur, LessonsAboveTheSuppliedOnesMaySaveEmptyOthersMayNot) {
    const std::string avant = Fichier(1);
    // Activity 1 supplies 61 lessons, as the count after this test shows, so lesson 61 is within
    // them and may not be saved empty.
    creerexercice* ecran = OuvreLecon(1, 61);
    ASSERT_NE(ecran, nullptr);
    // Every box and the description are emptied, so the first check, the one on the description,
    // is the one that refuses.
    for (QLineEdit* boite : ecran->Texte2) boite->clear();
    ecran->Texte1->clear();
    Clique(ecran->Commande3[3]);
    EXPECT_EQ(MessagesMontres(), std::vector<std::string>({"Indiquer le contenu de la leçon"}));
    EXPECT_TRUE(ecran->Texte1->hasFocus());
    Clique(ecran->Commande3[5]);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::MessagesTest::Efface();

    // Lesson 62 was never written: it opens empty, with the focus in the
    // description, and saves as a blank record, which the count never reaches.
    ecran = OuvreLecon(1, 62);
    ASSERT_NE(ecran, nullptr);
    EXPECT_TRUE(ecran->Texte1->hasFocus());
    for (const std::string& boite : Boites(*ecran)) EXPECT_EQ(boite, "");
    Clique(ecran->Commande3[3]);
    EXPECT_EQ(MessagesMontres(), std::vector<std::string>());
    // The file grows by exactly one record of 366 blanks, the record size of activity 1, and
    // nothing before it changes.
    EXPECT_EQ(Fichier(1), avant + std::string(366, ' '));
    ui::Horloge::Avance(1);
    // The blank lesson 62 is not counted: the total stays at 61.
    EXPECT_EQ(ecran->Etiquette2[0]->text(), U("61 leçons"));
    EXPECT_EQ(ecran->Liste1->List(60).left(4), QStringLiteral("61. "));
    // A line with no description is shown as the bare number, without ". ".
    EXPECT_EQ(ecran->Liste1->List(61), QStringLiteral("62"));
    EXPECT_EQ(ecran->Liste1->List(98), QStringLiteral("99"));
}

TEST_F(Editeur, TheChooserReadsTheNumberBeforeThePeriod) {
    creerexercice* ecran = Ouvre(1);
    ASSERT_NE(ecran, nullptr);
    // Zero, 100, a negative number and a word all fall outside 1 to 99. Each one keeps the chooser
    // open with the focus in its field.
    for (const char* faux : {"0", "100", "-3", "abc"}) {
        Choisit(*ecran, faux);
        EXPECT_EQ(MessagesMontres(), std::vector<std::string>({"Choisir un numéro\r\nentre 1 et 99."})) << faux;
        EXPECT_EQ(ui::MessagesTest::Montres()[0].icone, ui::Icone::Exclamation);
        EXPECT_TRUE(ecran->Liste1->isVisible());
        EXPECT_TRUE(ecran->Liste1->Champ()->hasFocus());
        ui::MessagesTest::Efface();
    }
    // Only the number before the period counts, with or without a leading zero.
    for (const char* bon : {"7. ou", "7", "07"}) {
        Choisit(*ecran, bon);
        EXPECT_EQ(ecran->Etiquette2[0]->text(), U("Leçon 7")) << bon;
        EXPECT_FALSE(ecran->Liste1->isVisible());
        // Each valid choice opens a lesson and leaves the chooser, so the editor is closed and
        // opened again before the next entry.
        Clique(ecran->Commande3[5]);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ecran = Ouvre(1);
        ASSERT_NE(ecran, nullptr);
    }
    // A double click on a line opens its lesson.
    QListWidget* lignes = ecran->Liste1->Lignes();
    // The list is laid out by hand, so the row rectangle is valid before the widget has ever been
    // painted.
    lignes->doItemsLayout();
    const QRect ligne = lignes->visualItemRect(lignes->item(2));
    QTest::mouseClick(lignes->viewport(), Qt::LeftButton, {}, ligne.center());
    QTest::mouseDClick(lignes->viewport(), Qt::LeftButton, {}, ligne.center());
    EXPECT_EQ(ecran->Etiquette2[0]->text(), U("Leçon 3"));
    EXPECT_EQ(MessagesMontres(), std::vector<std::string>());
}

TEST_F(Editeur, TheChooserComesBackOnTheLessonAfterTheOneSaved) {
    creerexercice* ecran = Ouvre(1);
    ASSERT_NE(ecran, nullptr);
    EXPECT_EQ(ecran->Liste1->ListIndex(), 0);
    EXPECT_EQ(Etat().NumeroLecon, 1);
    // The arrows move the choice; the number follows it.
    QTest::keyClick(ecran->Liste1->Champ(), Qt::Key_Down);
    EXPECT_EQ(ecran->Liste1->ListIndex(), 1);
    EXPECT_EQ(Etat().NumeroLecon, 2);
    QTest::keyClick(ecran->Liste1->Champ(), Qt::Key_Up);
    EXPECT_EQ(ecran->Liste1->ListIndex(), 0);
    EXPECT_EQ(Etat().NumeroLecon, 1);

    Choisit(*ecran, "12");
    Clique(ecran->Commande3[3]);
    ui::Horloge::Avance(1);
    // After saving lesson 12 at index 11, the chooser stands on index 12, lesson 13.
    EXPECT_EQ(ecran->Liste1->ListIndex(), 12);
    Choisit(*ecran, "99");
    Clique(ecran->Commande3[3]);
    ui::Horloge::Avance(1);
    EXPECT_EQ(ecran->Liste1->ListIndex(), 0);
    EXPECT_EQ(MessagesMontres(), std::vector<std::string>());
}

TEST_F(Editeur, ANewLessonAfterTheLastIsCountedAndShownInTheGrid) {
    // Lesson 93 of activity 2 comes after the last one counted, so it opens empty with the focus
    // in the description.
    creerexercice* ecran = OuvreLecon(2, 93);
    ASSERT_NE(ecran, nullptr);
    ASSERT_TRUE(ecran->Texte1->hasFocus());
    test::Tape(ecran->Texte1, "CH");
    // Return moves the focus on to the next box. The loop below types each word into whatever box
    // then has the focus.
    QTest::keyClick(ecran->Texte1, Qt::Key_Return);
    const char* mots[12] = {"chat",   "chien",  "lapin",  "vache",   "pomme",   "poule",
                            "arbre",  "maison", "ballon", "fleur",   "poisson", "bateau"};
    for (const char* mot : mots) {
        QWidget* boite = QApplication::focusWidget();
        ASSERT_NE(boite, nullptr);
        test::Tape(boite, mot);
        QTest::keyClick(boite, Qt::Key_Return);
    }
    // The description box lowers what is typed, so "CH" is kept as "ch".
    EXPECT_EQ(ecran->Texte1->text(), U("ch"));
    EXPECT_EQ(ecran->Texte2[11]->text(), U("bateau"));
    Clique(ecran->Commande3[4]);  // "&Enregistrer et quitter"
    EXPECT_EQ(MessagesMontres(), std::vector<std::string>());
    EXPECT_EQ(Ecran(), nullptr);
    ASSERT_NE(ui::Ecrans::Trouve("Feuille1"), nullptr);

    // Saving lesson 93 raises the count to 93, and its description is stored 0-based at index 92.
    EXPECT_EQ(CompteLecons(2), 93);
    EXPECT_EQ(Etat().EtiquettesLecons[92], "ch");
    MDI1::Instance().activite_Click(1);
    auto* grille = ui::Ecrans::Trouve<Feuille3>("Feuille3");
    ASSERT_NE(grille, nullptr);
    EXPECT_EQ(grille->nombreLecons, 93);
    EXPECT_TRUE(grille->Etiquette2[92]->isVisible());
    // The grid shows the description with a leading space.
    EXPECT_EQ(grille->Etiquette2[92]->text(), QStringLiteral(" ch"));
}

TEST_F(Editeur, BoxesTakeWhatTheirActivityAllowsAndTheArrowsGoRound) {
    creerexercice* ecran = OuvreLecon(2, 1);
    ASSERT_NE(ecran, nullptr);
    ecran->Texte2[0]->clear();
    test::Tape(ecran->Texte2[0], "Le C");
    // Activity 2 boxes drop spaces and lower capitals: "Le C" becomes "lec".
    EXPECT_EQ(ecran->Texte2[0]->text(), U("lec"));
    // What is pasted keeps only what the keys let in.
    ecran->Texte2[1]->clear();
    QApplication::clipboard()->setText(U("Un (Chat)/"));
    ecran->Texte2[1]->paste();
    // A paste goes through the same filter as keys, so the space, the parentheses, the slash and
    // the capitals are all removed.
    EXPECT_EQ(ecran->Texte2[1]->text(), U("unchat"));
    Clique(ecran->Commande3[5]);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ecran = OuvreLecon(6, 1);
    ASSERT_NE(ecran, nullptr);
    ASSERT_EQ(ecran->Texte2.size(), 24u);
    ecran->Texte2[1]->clear();
    test::Tape(ecran->Texte2[1], "le chat (noir)");
    // An activity 6 sentence box raises its first letter and drops parentheses.
    EXPECT_EQ(ecran->Texte2[1]->text(), U("Le chat noir"));
    ecran->Texte2[0]->clear();
    test::Tape(ecran->Texte2[0], "chat");
    // A word box of activity 6 keeps the word as typed.
    EXPECT_EQ(ecran->Texte2[0]->text(), U("chat"));
    Clique(ecran->Commande3[5]);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ecran = OuvreLecon(9, 1);
    ASSERT_NE(ecran, nullptr);
    ecran->Texte2[9]->setFocus();
    // The arrows go round the boxes: Down from the last box (9) goes to the first, and Up from the
    // first goes back to the last.
    QTest::keyClick(ecran->Texte2[9], Qt::Key_Down);
    EXPECT_TRUE(ecran->Texte2[0]->hasFocus());
    QTest::keyClick(ecran->Texte2[0], Qt::Key_Up);
    EXPECT_TRUE(ecran->Texte2[9]->hasFocus());
    QTest::keyClick(ecran->Texte2[9], Qt::Key_Up);
    EXPECT_TRUE(ecran->Texte2[8]->hasFocus());
    // Return acts like Down and moves on to the next box.
    QTest::keyClick(ecran->Texte2[8], Qt::Key_Return);
    EXPECT_TRUE(ecran->Texte2[9]->hasFocus());
    // A "(" is a printed character, never the Down key.
    const QString avant = ecran->Texte2[9]->text();
    // The cursor is put at the end without selecting, so the "(" is appended and replaces nothing.
    ecran->Texte2[9]->end(false);
    test::Tape(ecran->Texte2[9], "(");
    EXPECT_TRUE(ecran->Texte2[9]->hasFocus());
    // The character is inserted and the focus stays put, so "(" is never handled as an arrow.
    EXPECT_EQ(ecran->Texte2[9]->text(), avant + "(");
    // The description is lower case; Down goes on to the first item.
    ecran->Texte1->setFocus();
    ecran->Texte1->clear();
    test::Tape(ecran->Texte1, "OU");
    EXPECT_EQ(ecran->Texte1->text(), U("ou"));
    QTest::keyClick(ecran->Texte1, Qt::Key_Down);
    EXPECT_TRUE(ecran->Texte2[0]->hasFocus());
}

TEST_F(Editeur, WhatAnInputMethodPastesOrDropsKeepsOnlyWhatTheKeysLetIn) {
    struct Cas {
        int activite;
        int boite;  // -1: the description
        const char* avant;
        const char* texte;
        const char* garde;
    };
    const Cas cas[] = {
        {2, 0, "", "Le C\\h(a)t/", "lechat"},
        {2, 0, "abcdefghij", "klmnop", "abcdefghijkl"},  // twelve at most
        {2, -1, "", "OU", "ou"},
        {5, 0, "", "le (chat)/\\", "Le (chat)"},   // the first character of an empty box raised
        {5, 0, "Le", " (Chat)", "Le (Chat)"},
        {5, 0, "", "a中b", "Ab"},                    // the lesson file could not hold it
        {6, 0, "", "chat (x)/", "chat x"},          // a word box keeps the case typed
        {6, 1, "", "le (chat)", "Le chat"},
        {7, 0, "", "le/(chat)", "Le/(chat)"},
        {9, 0, "", "un (chat)", "Un (chat)"},
    };
    // The editor is reopened only when the activity changes. The cases are grouped by activity, so
    // each group shares one lesson, and VerifieVoies sets the box to its starting text itself.
    int ouverte = 0;
    creerexercice* ecran = nullptr;
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.activite) + " " + std::to_string(c.boite) + " " + c.texte);
        if (c.activite != ouverte) {
            if (ecran) Clique(ecran->Commande3[5]);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ecran = OuvreLecon(c.activite, 1);
            ouverte = c.activite;
        }
        ASSERT_NE(ecran, nullptr);
        QLineEdit* boite = c.boite < 0 ? ecran->Texte1 : ecran->Texte2[static_cast<std::size_t>(c.boite)];
        // VerifieVoies starts the box from "avant", sends "texte" through an input method, a paste
        // and a drop, and expects "garde" after each.
        test::VerifieVoies(boite, U(c.avant), U(c.texte), U(c.garde));
    }
}

TEST_F(Editeur, EditingKeysWorkInEveryBox) {
    creerexercice* ecran = Ouvre(5);
    ASSERT_NE(ecran, nullptr);
    // The chooser's field is tested first, while no lesson is open.
    test::VerifieRaccourcis(ecran->Liste1->Champ(), "12");
    Choisit(*ecran, "1");
    test::VerifieRaccourcis(ecran->Texte1, "ou");
    test::VerifieRaccourcis(ecran->Texte2[0], U("Le (chat) dort."));
    test::VerifieRaccourcis(ecran->Texte2[9], U("Une (poule)."));
}

TEST_F(Editeur, ThePreviewShowsTheWordBeingTyped) {
    creerexercice* ecran = OuvreLecon(5, 1);
    ASSERT_NE(ecran, nullptr);
    QLineEdit* boite = ecran->Texte2[0];
    boite->setText(U("Le (chat) dort. (lapin) (vache) (pomme) (poule)"));
    // "Le (" is four characters, so "chat" covers positions 4 to 8. Position 6, and 7 after Right,
    // both fall inside it.
    boite->setCursorPosition(6);  // inside "chat"
    QTest::keyClick(boite, Qt::Key_Right);
    EXPECT_EQ(ecran->Label3->text(), U("chat"));
    EXPECT_TRUE(ecran->Picture1->isVisible());
    // DessinApercu holds the picture chosen for the word. The same value comes back whenever
    // "chat" is previewed again.
    EXPECT_EQ(ecran->DessinApercu, 947);
    const qint64 image = ecran->Picture1->Image().cacheKey();
    QTest::keyClick(boite, Qt::Key_Left);  // still inside "chat": nothing changes
    // The picture's cache key is unchanged, so moving within the same word does not redraw the
    // picture.
    EXPECT_EQ(ecran->Picture1->Image().cacheKey(), image);

    boite->end(false);  // behind the last ")"
    // From the end, Left puts the cursor just before the last ")", inside "poule".
    QTest::keyClick(boite, Qt::Key_Left);
    EXPECT_EQ(ecran->Label3->text(), U("poule"));
    EXPECT_NE(ecran->DessinApercu, 947);

    // Back in the chooser the preview is forgotten: the next one draws.
    Clique(ecran->Commande3[3]);
    ASSERT_EQ(MessagesMontres(), std::vector<std::string>());
    ui::Horloge::Avance(1);
    // Going back to the chooser resets DessinApercu to 0 and hides the picture, so the next
    // preview draws even for the same word.
    EXPECT_EQ(ecran->DessinApercu, 0);
    EXPECT_FALSE(ecran->Picture1->isVisible());
    Choisit(*ecran, "1");
    ecran->Texte2[0]->setCursorPosition(6);
    // MontreDessin takes the box index and previews the word at that box's cursor.
    ecran->MontreDessin(0);
    EXPECT_EQ(ecran->DessinApercu, 947);
    EXPECT_TRUE(ecran->Picture1->isVisible());
    Clique(ecran->Commande3[5]);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Activity 6: only the word boxes have a preview.
    ecran = OuvreLecon(6, 1);
    ASSERT_NE(ecran, nullptr);
    ecran->Texte2[0]->setText(U("lapin"));
    ecran->Texte2[0]->setFocus();
    // The focus goes away from box 0 and comes back to it, so box 0 gets a new focus-in with its
    // new text "lapin".
    ecran->Texte2[2]->setFocus();
    ecran->Texte2[0]->setFocus();
    EXPECT_EQ(ecran->Label3->text(), U("lapin"));
    ecran->Texte2[1]->setFocus();
    // A sentence box has no preview of its own: the word and picture of the last word box stay.
    EXPECT_EQ(ecran->Label3->text(), U("lapin"));
    EXPECT_EQ(ecran->DessinApercu, 274);
}

TEST_F(Editeur, QuittingWithoutSavingLeavesTheFileAndEnablesTheMenus) {
    const std::string avant = Fichier(4);
    creerexercice* ecran = OuvreLecon(4, 3);
    ASSERT_NE(ecran, nullptr);
    // The quit button reads "Quitter sans enregistrer" while a lesson is open and "Quitter
    // l'éditeur" in the chooser.
    EXPECT_EQ(ecran->Commande3[5]->text(), U("&Quitter sans enregistrer"));
    ecran->Texte2[0]->setText(U("un zèbre"));
    Clique(ecran->Commande3[5]);
    EXPECT_EQ(Ecran(), nullptr);
    // The change made in box 0 was never saved, so the file is unchanged.
    EXPECT_EQ(Fichier(4), avant);
    ASSERT_NE(ui::Ecrans::Trouve("Feuille1"), nullptr);
    EXPECT_EQ(Etat().EcranCourant, 1);
    // The gestionnaire and quitte menus, disabled while the editor is up, are enabled again on
    // quitting, and so is the help menu.
    for (QMenu* menu : {MDI1::Instance().gestionnaire, MDI1::Instance().quitte})
        EXPECT_TRUE(menu->isEnabled()) << menu->objectName().toStdString();
    EXPECT_TRUE(MDI1::Instance().aide->isEnabled());

    ecran = Ouvre(4);
    ASSERT_NE(ecran, nullptr);
    EXPECT_EQ(ecran->Commande3[5]->text(), U("&Quitter l'éditeur"));
    Clique(ecran->Commande3[5]);
    EXPECT_EQ(Ecran(), nullptr);
    EXPECT_NE(ui::Ecrans::Trouve("Feuille1"), nullptr);
}

// A lesson file that cannot be written keeps the lesson open with what was
// typed, whatever the cause: the file is gone, or a copy that has stopped
// holds its lock (the save gives up once its wait is over).
TEST_F(Editeur, ALessonFileThatCannotBeWrittenKeepsTheLessonOpen) {
    // The wait for the lock is cut to 100 ms, so the locked case gives up fast.
    FixeAttenteVerrou(std::chrono::milliseconds(100));
    for (const bool verrouille : {true, false}) {
        SCOPED_TRACE(verrouille ? "its lock held by a stopped copy" : "the file removed");
        ui::MessagesTest::Efface();
        creerexercice* ecran = OuvreLecon(2, 1);
        ASSERT_NE(ecran, nullptr);
        const QString premier = ecran->Texte2[0]->text();
        // Boxes 0 and 1 are swapped with setText, so there is a real change that a failed save
        // must not lose.
        ecran->Texte2[0]->setText(ecran->Texte2[1]->text());
        ecran->Texte2[1]->setText(premier);
        const std::vector<std::string> tapes = Boites(*ecran);
        std::unique_ptr<test::VerrouAilleurs> verrou;
        if (verrouille) {
            // The lock is held by another process on the lesson file's path, and the test must
            // make sure it is really held before saving.
            verrou = std::make_unique<test::VerrouAilleurs>(Chemin(2).toStdString());
            ASSERT_TRUE(verrou->Tenu());
        } else {
            // In the other case the lesson file of activity 2 is deleted from the test data.
            donnees_->Supprime(QStringLiteral("activite.2QB"));
        }
        const std::string avant = Fichier(2);
        Clique(ecran->Commande3[4]);
        ASSERT_EQ(ui::MessagesTest::Montres().size(), 1u);
        // Both causes show the same message, naming the path of the lesson file.
        EXPECT_EQ(MessagesMontres()[0], "La leçon n'est pas enregistrée : le fichier «" + Chemin(2).toStdString() +
                                            "» est absent ou ne peut pas être modifié.");
        EXPECT_EQ(ui::MessagesTest::Montres()[0].icone, ui::Icone::Exclamation);
        EXPECT_EQ(Etat().CodeEtat, -1);
        EXPECT_EQ(Ecran(), ecran);
        // The boxes still hold the swapped texts, so nothing typed is lost.
        EXPECT_EQ(Boites(*ecran), tapes);
        // Comparing with == keeps a failure from printing both file contents.
        EXPECT_TRUE(Fichier(2) == avant) << "the file has changed";
        // The file still exists only in the locked case.
        EXPECT_EQ(QFile::exists(Chemin(2)), verrouille);
        Clique(ecran->Commande3[5]);  // "&Quitter sans enregistrer"
        ASSERT_EQ(Ecran(), nullptr);
    }
}

TEST_F(Editeur, TheChooserTimerStopsWithTheScreen) {
    Etat().Activite = 3;
    // The editor is loaded and unloaded before its chooser timer has ever fired. Advancing the
    // clock afterwards must not bring it back.
    ui::Ecrans::Charge("creerexercice");
    ui::Ecrans::Decharge("creerexercice");
    ui::Horloge::Avance(5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Ecran(), nullptr);

    creerexercice* ecran = OuvreLecon(3, 2);
    ASSERT_NE(ecran, nullptr);
    // A save that succeeds arms the chooser for the next tick. Unloading before that tick, then
    // advancing the clock, must leave no editor behind.
    Clique(ecran->Commande3[3]);  // saved: the chooser is due
    ui::Ecrans::Decharge("creerexercice");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::Horloge::Avance(5);
    EXPECT_EQ(Ecran(), nullptr);
}

// Pictures of the editor for a person to look at (QUOBEL_CAPTURES).
TEST_F(Editeur, Captures) {
    // Every capture is taken at both scales, and the file name is tagged 640 or 1920 by scale.
    for (double echelle : {1.0, 2.25}) {
        Echelle(echelle);
        const QString taille = echelle == 1.0 ? QStringLiteral("640") : QStringLiteral("1920");
        for (int activite : {1, 5, 6}) {
            creerexercice* ecran = Ouvre(activite);
            ASSERT_NE(ecran, nullptr);
            // The chooser is captured once, for activity 1 only, before a lesson is opened.
            if (activite == 1) test::Capture(ecran, QStringLiteral("editeur-choix-%1").arg(taille));
            Choisit(*ecran, "1");
            ecran->Texte2[0]->setCursorPosition(5);
            // The cursor is placed in the first box and its preview is drawn, so each capture
            // shows a word with its picture.
            ecran->MontreDessin(0);
            test::Capture(ecran, QStringLiteral("editeur-activite%1-%2").arg(activite).arg(taille));
            Clique(ecran->Commande3[5]);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    EXPECT_EQ(MessagesMontres(), std::vector<std::string>());
}

}  // namespace
