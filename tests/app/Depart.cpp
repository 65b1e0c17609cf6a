/*
 * Checks the start screen depart: Form_Load verifies the lesson and data files, removes old
 * leftovers of interrupted writes and starts Minuterie1 at 1 ms. The first tick, driven here by
 * ui::Horloge::Avance, sets a wait of up to 4000 ms, and the second reads the settings file
 * defaut, falling back on defaut1, before opening the main window or showing the first-run text.
 * Each test works on its own copy of the data folder made by test::CopieDonnees. Results are read
 * from the shared state returned by Etat() and from the boxes recorded by ui::MessagesTest.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include "commun/EtatCommun.h"
#include "app/MDI1.h"
#include "commun/Texte1252.h"
#include "app/depart.h"
#include "pupil/Identification.h"
#include "ui/EcranEnfant.h"
#include "tests/support/Support.h"
#include "ui/Horloge.h"
#include "ui/Messages.h"

namespace {

class Depart : public test::ProgrammeTest {};

TEST(DelaiSecondTop, KeepsTheStartScreenAbout5Point5Seconds) {
    struct Cas {
        double ecoulees;
        int delai;
    };
    // The cases fix the rule: the wait is 5500 ms minus the elapsed time, at most 4000, and 50
    // once it rounds below 2. For example, 2.0 s gives 5500 − 2000 = 3500.
    const Cas cas[] = {
        {0.5, 4000},    // 5000 is capped at 4000
        {2.0, 3500},    {5.4985, 2},  // 1.5 ms rounds to 2: kept
        {5.4995, 50},   // 0.5 rounds to 0, below 2
        {6.0, 50},      // started late: 50 ms
    };
    for (const Cas& c : cas) EXPECT_EQ(depart::DelaiSecondTop(c.ecoulees), c.delai) << c.ecoulees;
}

TEST_F(Depart, MissingLessonFileStopsWithItsFullPath) {
    test::CopieDonnees donnees;
    // Two lesson files go missing; the load fails at the first one it checks.
    donnees.Supprime("activite.5QB");
    donnees.Supprime("activite.6QB");
    auto* ecran = new depart();
    // A failed load returns false, shows one box, ends the program and never enables the timer.
    EXPECT_FALSE(ecran->Form_Load());
    ASSERT_EQ(ui::MessagesTest::Montres().size(), 1u);
    const auto& boite = ui::MessagesTest::Montres().front();
    // The first missing file is named; the ones after it are not checked.
    EXPECT_EQ(VersUtf8(boite.texte),
              "Le fichier «" + donnees.dossier() + "Activite.5QB» est absent ou défectueux.");
    EXPECT_EQ(boite.titre, "Message");
    EXPECT_EQ(boite.icone, ui::Icone::Exclamation);
    EXPECT_TRUE(ui::ProgrammeTermine());
    EXPECT_FALSE(ecran->Minuterie1->isEnabled());
}

TEST_F(Depart, FileNamesMatchWithoutLetterCase) {
    test::CopieDonnees donnees;
    // The dictionary is renamed in upper case; the load still finds it and shows no box.
    QFile::rename(donnees.chemin() + "/donnee.dic", donnees.chemin() + "/DONNEE.DIC");
    auto* ecran = new depart();
    EXPECT_TRUE(ecran->Form_Load());
    EXPECT_TRUE(ui::MessagesTest::Montres().empty());
}

// Writes of the data folder's files stopped before their rename leave
// temporary files; the start removes those old enough that no copy of the
// program on another computer can still be writing them.
TEST_F(Depart, TheStartRemovesOnlyOldLeftoversOfTheDataFilesWrites) {
    test::CopieDonnees donnees;
    // Each leftover is the name of a file the program writes, followed by a dot and six
    // characters, or the lock .motpasse-verrou with such a tail; "DEFAUT1" shows that the letter
    // case of the name does not matter.
    const QStringList perimes = {"defaut.aB3xYz", "DEFAUT1.000000", "Activite.2QB.Zz9aa0", "motpasse.abcdef",
                                 "sequence.qob.xyzxyz", ".motpasse-verrou.q1W2e3"};
    // Each kept name misses one condition: too young, a base name the program does not write, a
    // lock name without the six-character tail, or a symbolic link rather than a file.
    const QStringList restent = {"sequence.qob.recent",  // young: a write in course may own it
                                 "mots.dic.abcdef",      // no file the program writes
                                 "notes.txt.abcdef", ".defaut-verrou", ".notes-verrou.abcdef", "defaut.lien00"};
    for (const QString& nom : perimes + restent) {
        if (nom == "defaut.lien00") {
            // The link points at a real lesson file, so removing the link must not touch that
            // file.
            ASSERT_TRUE(QFile::link(donnees.chemin() + "/activite.1QB", donnees.chemin() + "/" + nom));
        } else {
            QFile fichier(donnees.chemin() + "/" + nom);
            ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        }
        // Every name except the recent one is aged two hours.
        if (nom != "sequence.qob.recent") test::Vieillit(donnees.chemin() + "/" + nom, 2 * 3600);
    }
    auto* ecran = new depart();
    EXPECT_TRUE(ecran->Form_Load());
    for (const QString& nom : perimes) EXPECT_FALSE(QFileInfo(donnees.chemin() + "/" + nom).isFile()) << nom.toStdString();
    for (const QString& nom : restent) {
        const QFileInfo entree(donnees.chemin() + "/" + nom);
        // exists() follows a link to its target, so isSymLink is accepted too: the link itself
        // must still be there.
        EXPECT_TRUE(entree.exists() || entree.isSymLink()) << nom.toStdString();
    }
    // The link's target is left in place.
    EXPECT_TRUE(QFileInfo::exists(donnees.chemin() + "/activite.1QB"));
}

TEST_F(Depart, TwoTicksThenTheFirstRunText) {
    test::CopieDonnees donnees;
    donnees.Supprime("defaut");  // no settings: first run
    auto* ecran = new depart();
    ASSERT_TRUE(ecran->Form_Load());
    // The password path is set during the load, from the data folder.
    EXPECT_EQ(Etat().CheminMotPasse, donnees.dossier() + "motpasse");
    // A 1 ms interval brings the first tick at once.
    EXPECT_EQ(ecran->Minuterie1->interval(), 1);

    ui::Horloge::Avance(1);  // first tick: loads, then waits for the rest of the 5.5 s
    // 4000 is the cap DelaiSecondTop applies whenever less than 1.5 s of the 5.5 s has passed; the
    // wait label shows meanwhile.
    EXPECT_EQ(ecran->Minuterie1->interval(), 4000);
    EXPECT_TRUE(ecran->Etiquette4->isVisible());

    // After 3999 ms the second tick has not come, so the button is still hidden.
    ui::Horloge::Avance(3999);
    EXPECT_FALSE(ecran->Commande1->isVisible());
    // With no settings file, the second tick sets the first-run values and points the pupils
    // folder at the data folder.
    ui::Horloge::Avance(1);  // second tick: no settings, first run
    EXPECT_EQ(Etat().ModeGestion, -99);
    EXPECT_EQ(Etat().DossierEleves, donnees.dossier());
    EXPECT_EQ(Etat().Critere, 2);
    EXPECT_EQ(Etat().MenuLecons, -1);
    EXPECT_FALSE(ecran->Minuterie1->isEnabled());
    EXPECT_FALSE(ecran->Etiquette4->isVisible());
    EXPECT_TRUE(ecran->Forme1->isVisible());
    EXPECT_TRUE(ecran->Commande1->isVisible());
    EXPECT_TRUE(ecran->Etiquette1->text().startsWith(
        QString::fromUtf8("Comme vous utilisez ce logiciel pour la première fois")));
    EXPECT_TRUE(ecran->Etiquette1->text().endsWith("\r\n\r\nVous pourrez toujours modifier ces choix."));
    test::Capture(ecran, "depart-premiere-utilisation");

    // The button opens the main window and the program keeps running.
    ecran->Commande1->click();
    EXPECT_TRUE(MDI1::Instance().isVisible());
    EXPECT_FALSE(ui::ProgrammeTermine());
}

// Runs the start screen's load and its two ticks; the screen may be gone after them.
QPointer<depart> DemarreJusquAuSecondTop() {
    QPointer<depart> ecran = new depart();
    EXPECT_TRUE(ecran->Form_Load());
    ui::Horloge::Avance(1);
    ui::Horloge::Avance(4000);
    return ecran;
}

// A file that will not open is not reported: readAll then returns an empty array, so a missing
// file compares as empty.
QByteArray Contenu(const QString& chemin) {
    QFile fichier(chemin);
    fichier.open(QIODevice::ReadOnly);
    return fichier.readAll();
}

// ASSERT_TRUE in a void helper returns only from the helper; the calling test carries on and fails
// on its own checks.
void Ecrit(const QString& chemin, const QByteArray& contenu) {
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(contenu);
}

TEST_F(Depart, ShippedSettingsLeadToTheNormalStart) {
    test::CopieDonnees donnees;
    const QPointer<depart> ecran = DemarreJusquAuSecondTop();
    EXPECT_EQ(Etat().DossierEleves, "eleves/");
    EXPECT_EQ(Etat().ModeGestion, 0);
    EXPECT_EQ(Etat().MenuLecons, -1);
    EXPECT_EQ(Etat().SansInscription, 0);
    EXPECT_EQ(Etat().Conservation, 0);
    EXPECT_EQ(Etat().Critere, 2);
    EXPECT_EQ(Etat().Reprise, -1);
    EXPECT_EQ(Etat().Graphie, -1);
    EXPECT_TRUE(MDI1::Instance().isVisible());
    EXPECT_TRUE(ecran.isNull() || !ecran->isVisible());  // the start screen is closed
    EXPECT_TRUE(ui::MessagesTest::Montres().empty());
    EXPECT_FALSE(ui::ProgrammeTermine());
}

TEST_F(Depart, DamagedSettingsAreTakenFromTheCopyAndRewritten) {
    test::CopieDonnees donnees;
    const QString defaut = donnees.chemin() + "/defaut";
    // The copy's values, each on its own "\r" line, map in order to the folder, MenuLecons,
    // SansInscription, Conservation, Critere, Reprise and Graphie, as the checks below read them.
    const QByteArray copie("autres/\r 0 \r-1 \r-1 \r 1 \r 0 \r 0 \r\n\r\r\r 0 \r 0 \r 0 \r\n");
    // The main file stops after three values.
    Ecrit(defaut, "eleves/\r-1 \r 0 ");  // cut short
    Ecrit(donnees.chemin() + "/defaut1", copie);
    DemarreJusquAuSecondTop();
    EXPECT_EQ(Etat().DossierEleves, "autres/");
    EXPECT_EQ(Etat().MenuLecons, 0);
    EXPECT_EQ(Etat().SansInscription, -1);
    EXPECT_EQ(Etat().Conservation, -1);
    EXPECT_EQ(Etat().Critere, 1);
    EXPECT_EQ(Etat().Reprise, 0);
    EXPECT_EQ(Etat().Graphie, 0);
    // The main file now equals the copy byte for byte.
    EXPECT_EQ(Contenu(defaut), copie);
    EXPECT_TRUE(MDI1::Instance().isVisible());
}

TEST_F(Depart, ValuesReadFromADamagedMainFileSurviveABadCopy) {
    struct Cas {
        const char* quoi;
        const char* copie;  // nullptr: no copy at all
        const char* dossierEleves;
    };
    const Cas cas[] = {
        {"no copy", nullptr, "eleves/"},
        {"empty copy", "", "eleves/"},
        {"copy cut after its folder", "autres/\r 0 ", "autres/"},  // a value read before the failure stays
    };
    for (const Cas& c : cas) {
        // The program is reset for each case, so no value from an earlier start carries over.
        test::RemetProgrammeAZero();
        test::CopieDonnees donnees;
        // The main file gives the folder and MenuLecons 0 before it stops.
        Ecrit(donnees.chemin() + "/defaut", "eleves/\r 0 \r-1 ");  // cut short
        if (c.copie) Ecrit(donnees.chemin() + "/defaut1", c.copie);
        DemarreJusquAuSecondTop();
        // With no copy or an empty one, the folder read from the main file stays; a copy that
        // holds a folder replaces it.
        EXPECT_EQ(Etat().DossierEleves, c.dossierEleves) << c.quoi;
        EXPECT_EQ(Etat().MenuLecons, 0) << c.quoi;
        // A damaged main file does not count as a first run.
        EXPECT_NE(Etat().ModeGestion, -99) << c.quoi;  // no first run
        EXPECT_TRUE(MDI1::Instance().isVisible()) << c.quoi;
    }
}

TEST_F(Depart, FloppyPupilsFolderBecomesTheDiskRoot) {
    struct Cas {
        const char* lu;
        const char* retenu;
    };
    // The upper-case A folder is cut to its disk root, B:/ is already a root, the lower-case a
    // keeps its folder, and every kept path ends in a slash.
    const Cas cas[] = {{"A:/ECOLE", "A:/"}, {"B:/", "B:/"}, {"a:/ECOLE", "a:/ECOLE/"}, {"eleves", "eleves/"}};
    for (const Cas& c : cas) {
        test::RemetProgrammeAZero();
        test::CopieDonnees donnees;
        Ecrit(donnees.chemin() + "/defaut",
              QByteArray(c.lu) + "\r-1 \r 0 \r 0 \r 2 \r-1 \r-1 \r\n\r\r\r 0 \r 0 \r 0 \r\n");
        DemarreJusquAuSecondTop();
        EXPECT_EQ(Etat().DossierEleves, c.retenu) << c.lu;
    }
}

TEST_F(Depart, StartsAndSavesAPupilUnderAFolderNameOutsideWindows1252) {
    // Ł and ź have no Windows-1252 byte: paths are kept as the file system spells them.
    test::CopieDonnees donnees(QString::fromUtf8("Łódź/données"));
    const QString eleves = donnees.chemin() + QString::fromUtf8("/élèves Łódź");
    // encodeName gives the path as the file system's bytes; those bytes are written into the
    // settings unchanged.
    Ecrit(donnees.chemin() + "/defaut",
          QFile::encodeName(eleves) + "/\r-1 \r 0 \r 0 \r 2 \r-1 \r-1 \r\n\r\r\r 0 \r 0 \r 0 \r\n");
    ASSERT_TRUE(QDir().mkpath(eleves));
    DemarreJusquAuSecondTop();
    EXPECT_TRUE(ui::MessagesTest::Montres().empty());
    EXPECT_FALSE(ui::ProgrammeTermine());
    EXPECT_TRUE(MDI1::Instance().isVisible());
    EXPECT_EQ(Etat().DossierDonnees, donnees.dossier());
    // The pupils folder holds the same bytes plus "/", with no Windows-1252 conversion.
    EXPECT_EQ(Etat().DossierEleves, QFile::encodeName(eleves).toStdString() + "/");

    // Every screen is unloaded before a pupil is identified directly through Identification.
    ui::Ecrans::DechargeTout();
    Identification::PrendNoms(Cp1252("LÉA"), "MARTIN");
    ASSERT_TRUE(Identification::OuvreDossierGroupe("7"));
    EXPECT_EQ(Identification::LitFicheEleve(), 1);  // not registered yet
    Identification::InscritNouvelEleve("12", "1");
    EXPECT_TRUE(ui::MessagesTest::Montres().empty());
    QFile fichier(eleves + "/quobe#07/LEABMMAR.D1J");
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    // The literal is split after "\xC9" because A is a hex digit: written as one literal, the
    // escape would run on into "A".
    EXPECT_TRUE(fichier.readAll().startsWith("L\xC9" "A\r\nMARTIN\r\n"));  // the names in Windows-1252
}

TEST_F(Depart, StartScreenLaidOutAtTheLayoutScale) {
    test::CopieDonnees donnees;
    auto* ecran = new depart();
    ASSERT_TRUE(ecran->Form_Load());
    const double echelle = Etat().EchelleTaille;
    EXPECT_GE(echelle, 1.0);
    // The position scale is the size scale multiplied by FacteurPolice.
    EXPECT_DOUBLE_EQ(Etat().EchellePosition, echelle * Etat().FacteurPolice);
    // The drawing is at least 9900 × echelle / 15, rounded; at echelle 1.0 that is 660 pixels.
    EXPECT_GE(ecran->Dessin1->width(), static_cast<int>(std::lrint(9900 * echelle / 15)));
    EXPECT_EQ(ecran->Label1->text(), QString::fromUtf8("logiciel pour l'apprentissage de la lecture et de l'orthographe"));
    test::Capture(ecran, "depart");
}

TEST_F(Depart, ClosingTheStartScreenEndsTheProgram) {
    test::CopieDonnees donnees;
    auto* ecran = new depart();
    ASSERT_TRUE(ecran->Form_Load());
    // Closing the start screen ends the program.
    ecran->close();
    EXPECT_TRUE(ui::ProgrammeTermine());
}

}  // namespace
