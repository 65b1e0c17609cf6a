// The management settings: the pupils' folder checked and created, the
// options shown and stored, both settings files written, the way back.

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <unistd.h>

#include "admin/ReglesParametre.h"
#include "admin/parametre.h"
#include "commun/Texte1252.h"
#include "data/TexteFichier.h"
#include "pupil/Feuille1.h"
#include "tests/admin/Gestion.h"
#include "tests/support/Processus.h"
#include "tests/support/Saisie.h"
#include "ui/Echelle.h"
#include "ui/Horloge.h"
#include "ui/Messages.h"
#include "ui/Texte.h"

namespace {

using ReglesParametre::VerifieDossierEleves;

// Turns a UTF-8 literal into a QString, so accented texts can be compared with what the widgets
// and the window hold.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The folder as the program holds it, without the final slash.
std::string Cp(const QString& chemin) { return ui::VersCp1252(chemin); }

// VerifieDossierEleves takes a path in the program's encoding, creates each missing level and
// returns whether it is accepted, together with the folder ending in one slash; here "ecole" and
// "eleves" are both missing and both get made by a single call.
TEST(VerifieDossierEleves, CreatesEveryLevelAndEndsWithASlash) {
    QTemporaryDir racine;
    const std::string base = Cp(racine.path());
    // The temporary path is turned into the program's encoding first, so it compares byte for byte
    // with the returned folder.
    const auto verifie = VerifieDossierEleves(base + "/ecole/eleves");
    EXPECT_TRUE(verifie.accepte);
    EXPECT_EQ(verifie.dossier, base + "/ecole/eleves/");
    EXPECT_TRUE(QFileInfo(racine.path() + "/ecole/eleves").isDir());
    // Long names and capitals are the file system's own; the folder exists now.
    const auto encore = VerifieDossierEleves(base + "/ecole/eleves/");
    EXPECT_EQ(encore.dossier, base + "/ecole/eleves/");
    // Capitals and a hyphen in a level are accepted and created as typed.
    EXPECT_TRUE(VerifieDossierEleves(base + "/Enseignante/Groupe-du-matin").accepte);
    EXPECT_TRUE(QFileInfo(racine.path() + "/Enseignante/Groupe-du-matin").isDir());
}

TEST(VerifieDossierEleves, AFloppyStandsForItsRootAndNothingIsCreated) {
    QTemporaryDir racine;
    // The current folder is the empty temporary one, so anything a drive path might create
    // relative to it would show in the check at the end.
    QDir::setCurrent(racine.path());
    struct Cas {
        const char* tape;
        const char* retenu;
    };
    // Only the drive letter is kept, upper-cased and followed by ":/": "a:/ecole/eleves" gives
    // "A:/" and "b:eleves" gives "B:/".
    const Cas cas[] = {{"A:/ELEVES", "A:/"}, {"B:", "B:/"}, {"a:/ecole/eleves", "A:/"}, {"b:eleves", "B:/"}};
    for (const Cas& c : cas) {
        const auto verifie = VerifieDossierEleves(c.tape);
        EXPECT_TRUE(verifie.accepte) << c.tape;
        EXPECT_EQ(verifie.dossier, c.retenu) << c.tape;
    }
    // Floppy paths are accepted without anything being made on disk.
    EXPECT_TRUE(QDir(racine.path()).isEmpty());
}

// Refused here: an empty string, a bare relative name, a drive other than A or B, a relative path,
// and paths with an empty level from a double slash.
TEST(VerifieDossierEleves, RefusesWhatIsNoFolderPath) {
    QTemporaryDir racine;
    // A relative path, if it were wrongly created, would land in the current folder, which is the
    // empty temporary one.
    QDir::setCurrent(racine.path());
    const std::string base = Cp(racine.path());
    for (const std::string& tape : {std::string(), std::string("eleves"), std::string("C:/ECOLE"),
                                    std::string("ecole/eleves/"), base + "//eleves", base + "/ecole//eleves"}) {
        EXPECT_FALSE(VerifieDossierEleves(tape).accepte) << tape;
    }
    EXPECT_TRUE(QDir(racine.path()).isEmpty()) << "nothing created";
}

// The root is returned as it stands, with no second slash added.
TEST(VerifieDossierEleves, TheRootIsAcceptedUnchanged) {
    const auto verifie = VerifieDossierEleves("/");
    EXPECT_TRUE(verifie.accepte);
    EXPECT_EQ(verifie.dossier, "/");
}

TEST(VerifieDossierEleves, AFolderThatCannotBeCreatedLeavesTheDiskAsItWas) {
    QTemporaryDir racine;
    const std::string base = Cp(racine.path());
    // A file holds the name of the last level: the levels made before it go again.
    QFile fichier(racine.path() + "/ecole/eleves");
    QDir().mkpath(racine.path() + "/ecole");
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    EXPECT_FALSE(VerifieDossierEleves(base + "/ecole/eleves").accepte);
    // Here "nouveau" and "plus" would be made before the 300-character level fails; the listing
    // below shows they are taken away again.
    EXPECT_FALSE(VerifieDossierEleves(base + "/nouveau/plus/" + std::string(300, 'x')).accepte);  // too long
    // A level below the blocking file is refused as well.
    EXPECT_FALSE(VerifieDossierEleves(base + "/ecole/eleves/classe").accepte);
    // Only "ecole", which existed before, is left at the top: every level made during a failed
    // call is removed.
    EXPECT_EQ(QDir(racine.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"ecole"});
    // The blocking file itself is left as a file.
    EXPECT_TRUE(QFileInfo(racine.path() + "/ecole/eleves").isFile());
    // No right to write: a place no one may create a folder in.
    EXPECT_FALSE(VerifieDossierEleves("/proc/quobel-eleves/groupe").accepte);
}

TEST(VerifieDossierEleves, AFolderWithoutTheRightToWriteRefusesItsNewLevels) {
    QTemporaryDir racine;
    const QString ferme = racine.path() + "/ferme";
    ASSERT_TRUE(QDir().mkdir(ferme));
    // Every account may look into both folders and none may write in the
    // second; root writes everywhere, so the checks run as an account of
    // the school, also when the tests run as root.
    const auto lecture = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                         QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    // The top folder can be entered and read by every account and written only by its owner, so
    // the other account can reach "ferme".
    ASSERT_TRUE(QFile::setPermissions(racine.path(), lecture | QFileDevice::WriteOwner));
    // "ferme" can be read and entered by all but written by none.
    ASSERT_TRUE(QFile::setPermissions(ferme, lecture));
    const std::string base = Cp(ferme);
    // CommeCompteOrdinaire runs the lambda under another account; an empty result means no such
    // run took place, as the assertion's message says.
    const auto acceptes = test::CommeCompteOrdinaire([&base] {
        // The two answers are turned into strings so both outcomes compare as one vector in a
        // single expectation.
        return std::vector<std::string>{VerifieDossierEleves(base + "/eleves").accepte ? "oui" : "non",
                                        VerifieDossierEleves(base + "/").accepte ? "oui" : "non"};
    });
    // The owner gets the write right back before the assertions below, so the folder's mode does
    // not depend on whether they pass or stop the test.
    QFile::setPermissions(ferme, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(acceptes.has_value()) << "no child of another account";
    EXPECT_EQ(*acceptes, (std::vector<std::string>{"non", "oui"})) << "a new level is refused, an existing folder fine";
    // No level was created inside the closed folder.
    EXPECT_TRUE(QDir(ferme).isEmpty());
}

// CaractereDossier returns the character the folder box admits for a typed one: the same, "/" in
// place of a backslash, or 0 when the character is dropped.
TEST(CaractereDossier, KeepsWhatAPathHoldsAndDropsBlanks) {
    struct Cas {
        char32_t tape;
        char32_t admis;
    };
    // Backspace (8) is kept so editing still works; blanks, DEL, NEL and no-break space are
    // dropped; "€" is kept but "ŝ" is dropped, since only the first has a Windows-1252 byte.
    const Cas cas[] = {
        {U'a', U'a'},   {U'E', U'E'},   {U'é', U'é'},   {U'€', U'€'}, {U'/', U'/'}, {U'\\', U'/'},
        {U':', U':'},   {U'-', U'-'},   {8, 8},  // backspace
        {U' ', 0},      {U'\t', 0},     {U'\r', 0},     {0x7F, 0},    {0x85, 0},    {0xA0, 0},
        {U'ŝ', 0},  // no Windows-1252 byte holds it
    };
    for (const Cas& c : cas) EXPECT_EQ(ReglesParametre::CaractereDossier(c.tape), c.admis) << c.tape;
}

TEST(OptionCritere, ShowsTheStoredCriterionOr70) {
    // The table is read at index critere + 1: critere 1 gives options[2] = 3, and criteria 0 to 3
    // give options 2 to 5, while -1, 4 and 5 all give option 4.
    const int options[] = {4, 2, 3, 4, 5, 4, 4};
    for (int critere = -1; critere <= 5; ++critere)
        EXPECT_EQ(ReglesParametre::OptionCritere(critere), options[critere + 1]) << critere;
}

class Parametre : public test::OutilGestion {
protected:
    parametre* Ouvre(int modeGestion = 0) {
        // dynamic_cast gives nullptr when the loaded screen is not a parametre; EXPECT is used
        // because an ASSERT cannot stand in a helper that returns a value.
        auto* ecran = dynamic_cast<parametre*>(OutilGestion::Ouvre("parametre", modeGestion));
        EXPECT_NE(ecran, nullptr);
        ui::Horloge::Avance(1);  // the stored settings are shown
        return ecran;
    }
    // Index into the screen's option1 array, the numbering the expectations use.
    static QRadioButton* Option(parametre* ecran, int i) { return ecran->option1[i]; }
    // Commande1[0] is the save button, the one that writes the files and returns to the home
    // screen.
    static void Enregistre(parametre* ecran) { ecran->Commande1[0]->click(); }
    // True only once the home screen is loaded and the settings screen is gone.
    static bool RevenuAccueil() {
        return ui::Ecrans::EstCharge("Feuille1") && !ui::Ecrans::EstCharge("parametre");
    }
    // The settings file for these values, as the program writes it.
    static QByteArray Fichier(const std::string& dossier, const char* options) {
        // The folder comes first, then the six option values; each value ends with a space and
        // non-negative ones take a leading space, so "-1 " and " 0 " have the same width. The
        // order matches Reprise, SansInscription, Conservation, Critere, MenuLecons and a sixth
        // value, which is 0 in every case here.
        return QByteArray::fromStdString(dossier) + options + "\r\n\r\r\r 0 \r 0 \r 0 \r\n";
    }
    // Sets the shared state as the settings would have left it, so that the screen shows these
    // values when it opens.
    void Stocke(const std::string& dossier, int critere, int reprise, int sansInscription, int conservation,
                int menuLecons) {
        EtatCommun& e = Etat();
        e.DossierEleves = dossier;
        e.Critere = critere;
        e.Reprise = reprise;
        e.SansInscription = sansInscription;
        e.Conservation = conservation;
        e.MenuLecons = menuLecons;
        // Graphie starts at -1, which lets a test see whether the screen itself set it.
        e.Graphie = -1;
    }
};

TEST_F(Parametre, ShowsTheStoredSettings) {
    struct Cas {
        int critere, reprise, sansInscription, conservation, menuLecons;
        std::vector<int> coches;
    };
    // The expected checks follow each value: reprise -1 gives option 11 and 0 gives 12;
    // sansInscription 0 gives 8 and -1 gives 9; conservation 0 gives 1 and -1 gives 0; menuLecons
    // -1 gives 6 and 0 gives 7.
    const std::vector<Cas> cas = {
        {0, -1, 0, 0, -1, {2, 11, 8, 1, 6}},
        {3, 0, -1, -1, 0, {5, 12, 9, 0, 7}},
        {1, -1, -1, 0, 0, {3, 11, 9, 1, 7}},
        {9, 0, 0, -1, -1, {4, 12, 8, 0, 6}},  // a damaged criterion shows 70 %
    };
    for (const Cas& c : cas) {
        Stocke("/ecole/eleves/", c.critere, c.reprise, c.sansInscription, c.conservation, c.menuLecons);
        parametre* ecran = Ouvre();
        ASSERT_NE(ecran, nullptr);
        for (int i : c.coches) EXPECT_TRUE(Option(ecran, i)->isChecked()) << "option1(" << i << ")";
        EXPECT_EQ(ecran->Texte1->text(), "/ecole/eleves/");
        // Unloaded so that the next case opens a fresh screen that reads the stored state again.
        ui::Ecrans::Decharge("parametre");
    }
}

TEST_F(Parametre, LaidOutAsAManagerToolWithItsTexts) {
    Stocke("/ecole/eleves/", 2, -1, 0, 0, -1);
    parametre* ecran = Ouvre();
    ASSERT_NE(ecran, nullptr);
    MDI1& fenetre = MDI1::Instance();
    EXPECT_EQ(fenetre.windowTitle(), U("QUOBEL -- Modifier les paramètres de gestion"));
    EXPECT_TRUE(fenetre.quitte->isEnabled());
    EXPECT_FALSE(fenetre.gestionnaire->isEnabled());
    EXPECT_EQ(ecran->Etiquette2->text(),
              U("Dans le guide, la section «modifier les paramètres» précise chacun des choix."));
    EXPECT_EQ(ecran->Cadre[1]->title(), U("Le menu «LEÇONS»"));
    EXPECT_EQ(ecran->Etiquette1[0]->text(), U("Une leçon sera considérée comme réussie, si l'élève obtient un "
                                              "résultat  égal ou supérieur à ..."));
    EXPECT_EQ(ecran->Etiquette1[1]->text(),
              U("Les leçons seront-elles accessibles à partir du menu?  (Si la réponse est négative,  l'élève "
                "inscrit qui choisit lui-même ses leçons aura quant même accès à ce menu.) "));
    // option1 has no control at index 10, though the indices on either side of it are used.
    EXPECT_EQ(ecran->option1[10], nullptr);
    // Focus starts on option 4, the one checked for criterion 2.
    EXPECT_TRUE(Option(ecran, 4)->hasFocus());
    EXPECT_EQ(ecran->Texte1->maxLength(), 80);
    // Save is not the default button, so Enter in the folder box does not save by itself, as a
    // later test checks.
    EXPECT_FALSE(ecran->Commande1[0]->isDefault());
    EXPECT_EQ(ecran->Commande1[1]->text(), U("&Annuler les modifications"));
}

TEST_F(Parametre, WithoutASchoolFontTheLetterFormIsHiddenAndSavedAsOrdinaryLetters) {
    // The letter-form group is shown only when either school font is installed, so the test cannot
    // run on such a machine.
    if (ui::PoliceInstallee("AvantGarde Md Bt") || ui::PoliceInstallee("AvantGarde Bk Bt"))
        GTEST_SKIP() << "a school font is installed";
    Stocke(Dossier(), 2, -1, 0, 0, -1);
    parametre* ecran = Ouvre();
    ASSERT_NE(ecran, nullptr);
    // Cadre[4] is the letter-form group.
    EXPECT_TRUE(ecran->Cadre[4]->isHidden());
    EXPECT_EQ(Etat().Graphie, 0) << "set as soon as the screen shows it";
    Enregistre(ecran);
    EXPECT_EQ(Etat().Graphie, 0);
    EXPECT_EQ(Etat().PoliceEcran, "Arial");
}

TEST_F(Parametre, AnUnchangedFolderSavesWithoutQuestionOrCheckIntoBothFiles) {
    // "/nulle-part" does not exist; because the folder is left unchanged it is neither checked nor
    // created, as the expectation at the end shows.
    Stocke("/nulle-part/eleves/", 2, -1, 0, 0, -1);
    parametre* ecran = Ouvre();
    ASSERT_NE(ecran, nullptr);
    QTest::mouseClick(Option(ecran, 3), Qt::LeftButton);   // 80 %
    QTest::mouseClick(Option(ecran, 12), Qt::LeftButton);  // no retake
    QTest::mouseClick(Option(ecran, 9), Qt::LeftButton);   // no self-registration
    QTest::mouseClick(Option(ecran, 0), Qt::LeftButton);   // keep the choice
    QTest::mouseClick(Option(ecran, 7), Qt::LeftButton);   // no "&Leçons" menu
    Enregistre(ecran);
    EXPECT_TRUE(ui::MessagesTest::Montres().empty());
    const EtatCommun& e = Etat();
    EXPECT_EQ(e.DossierEleves, "/nulle-part/eleves/");
    EXPECT_EQ(std::make_tuple(e.Critere, e.Reprise, e.SansInscription, e.Conservation, e.MenuLecons),
              std::make_tuple(1, 0, -1, -1, 0));
    // Reprise 0, SansInscription -1, Conservation -1, Critere 1 and MenuLecons 0 give " 0 ", "-1
    // ", "-1 ", " 1 " and " 0 ", then the sixth " 0 ".
    const QByteArray attendu = Fichier("/nulle-part/eleves/", "\r 0 \r-1 \r-1 \r 1 \r 0 \r 0 ");
    EXPECT_EQ(Lit("defaut"), attendu);
    EXPECT_EQ(Lit("defaut1"), attendu);
    EXPECT_FALSE(QFileInfo::exists("/nulle-part"));
    EXPECT_TRUE(RevenuAccueil());
    // The first quit entry, disabled while the tool is open, is enabled again.
    EXPECT_TRUE(MDI1::Instance().quitter[0]->isEnabled());
}

TEST_F(Parametre, AChangedFolderIsAskedForThenCreatedOrKept) {
    QTemporaryDir racine;
    const std::string ancien = Dossier() + "eleves/";
    // Non comes first, then Oui, each round starting over from the old folder.
    for (int reponse : {ui::Non, ui::Oui}) {
        // The session and the display are rebuilt as in SetUp, so the second answer starts from
        // the same state as the first.
        test::RemetProgrammeAZero();
        ModuleCommun::InitialiseSession();
        Ecran(640, 480);
        Stocke(ancien, 2, -1, 0, 0, -1);
        parametre* ecran = Ouvre();
        ASSERT_NE(ecran, nullptr);
        ecran->Texte1->clear();
        // The typed path holds a blank and a backslash, which the box filters as each key comes
        // in.
        test::Tape(ecran->Texte1, (racine.path() + "/Ecole Nord\\eleves").toUtf8().constData());
        EXPECT_EQ(ecran->Texte1->text(), racine.path() + "/EcoleNord/eleves") << "blanks dropped, \\ as /";
        // Option 5 is criterion 3, which is stored whatever the answer.
        QTest::mouseClick(Option(ecran, 5), Qt::LeftButton);
        ui::MessagesTest::Reponses({reponse});
        Enregistre(ecran);
        // Only the question is shown: with Oui the new folder can be made, so no refusal follows
        // it.
        ASSERT_EQ(ui::MessagesTest::Montres().size(), 1u);
        const auto& question = ui::MessagesTest::Montres().front();
        EXPECT_EQ(question.boutons, ui::Boutons::OuiNonDefautNon);
        EXPECT_EQ(question.icone, ui::Icone::Question);
        EXPECT_EQ(VersUtf8(question.texte),
                  "Le nom du dossier où les fichiers des élèves\r\nseront enregistrés a été modifié.\r\n\r\n"
                  "Toutes les inscriptions faites antérieurement\r\nne pourront plus être utilisées.\r\n\r\n"
                  "Voulez-vous toujours modifier le dossier\r\ndes fichiers des élèves?");
        const std::string nouveau = Cp(racine.path()) + "/EcoleNord/eleves/";
        EXPECT_EQ(Etat().DossierEleves, reponse == ui::Oui ? nouveau : ancien);
        EXPECT_EQ(QFileInfo(racine.path() + "/EcoleNord/eleves").isDir(), reponse == ui::Oui);
        EXPECT_EQ(Etat().Critere, 3) << "the other options are saved in either case";
        // The file holds whichever folder was kept, so with Non it still names the old one.
        EXPECT_EQ(Lit("defaut1"), Fichier(Etat().DossierEleves, "\r-1 \r 0 \r 0 \r 3 \r-1 \r 0 "));
        EXPECT_TRUE(RevenuAccueil());
    }
}

TEST_F(Parametre, AFolderThatCannotBeCreatedIsRefusedAndNothingIsWritten) {
    QTemporaryDir racine;
    // A file named "eleves" blocks the first typed path one level above its last.
    QFile fichier(racine.path() + "/eleves");
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    // Known content in "defaut" shows that a refusal leaves it untouched.
    Ecrit("defaut", "ancien");
    Stocke(Dossier(), 2, -1, 0, 0, -1);
    parametre* ecran = Ouvre();
    ASSERT_NE(ecran, nullptr);
    // A file holds a level's name; no one may write in /proc; no path; an empty name.
    for (const QString& tape : {racine.path() + "/eleves/groupe", QString("/proc/quobel-eleves"), QString("C:/ECOLE"),
                                racine.path() + "//x"}) {
        // The shown messages are cleared each round so the count below covers one save only.
        ui::MessagesTest::Efface();
        ecran->Texte1->setText(tape);
        // Option 2 changes the criterion, so a wrongly stored value would show up as something
        // other than 2.
        QTest::mouseClick(Option(ecran, 2), Qt::LeftButton);
        // Oui answers the question about the changed folder; the refusal is therefore the second
        // message.
        ui::MessagesTest::Reponses({ui::Oui});
        Enregistre(ecran);
        ASSERT_EQ(ui::MessagesTest::Montres().size(), 2u) << tape.toStdString();
        const auto& refus = ui::MessagesTest::Montres().back();
        EXPECT_EQ(VersUtf8(refus.texte), "Impossible de créer le dossier indiqué.");
        EXPECT_EQ(refus.icone, ui::Icone::Exclamation);
        EXPECT_EQ(refus.titre, "Message");
        EXPECT_TRUE(ecran->Texte1->hasFocus());
        EXPECT_EQ(Etat().DossierEleves, Dossier());
        EXPECT_EQ(Etat().Critere, 2) << "no setting stored";
        EXPECT_EQ(Lit("defaut"), "ancien");
        EXPECT_EQ(Lit("defaut1"), "<absent>");
        EXPECT_TRUE(ui::Ecrans::EstCharge("parametre"));
        EXPECT_FALSE(ui::Ecrans::EstCharge("Feuille1"));
    }
    // None of the four refused paths left anything on disk beside the blocking file.
    EXPECT_EQ(QDir(racine.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"eleves"});
}

TEST_F(Parametre, WhatIsPastedOrDroppedInTheFolderBoxKeepsOnlyWhatTheKeysLetIn) {
    Stocke("/ecole/eleves/", 2, -1, 0, 0, -1);
    parametre* ecran = Ouvre();
    ASSERT_NE(ecran, nullptr);
    EXPECT_FALSE(ecran->Texte1->acceptDrops());
    ecran->Texte1->clear();
    // The clipboard holds a backslash, a blank, a line break and a tab, each of which the box
    // filters as it would when typed.
    QApplication::clipboard()->setText(U("/école\\Nord Est\r\n/élèves\t"));
    ecran->Texte1->paste();  // as the mouse's middle button does
    EXPECT_EQ(ecran->Texte1->text(), U("/école/NordEst/élèves"));
    // Composed by an input method, pasted by the keys, alike.
    test::VerifieVoies(ecran->Texte1, "/ecole", U("/é lè\\ves\t"), U("/ecole/élè/ves"));
    // After 79 characters only "y" fits: the box holds at most 80.
    test::VerifieVoies(ecran->Texte1, QString(79, 'x'), "yz", QString(79, 'x') + "y");  // 80 at most
}

TEST_F(Parametre, EditingKeysWorkInTheFolderBoxSoANewFolderReplacesTheOld) {
    Stocke("/ecole/eleves/", 2, -1, 0, 0, -1);
    parametre* ecran = Ouvre();
    ASSERT_NE(ecran, nullptr);
    ecran->Texte1->setFocus();
    // The cursor goes to the end without selecting, so only Ctrl+A can make the typed text replace
    // the old folder.
    ecran->Texte1->end(false);
    // Ctrl+A as the window system sends it, then the new folder typed over.
    test::Raccourci(ecran->Texte1, QKeySequence::SelectAll);
    test::Tape(ecran->Texte1, "/nouveau");
    EXPECT_EQ(ecran->Texte1->text(), "/nouveau");
    test::VerifieRaccourcis(ecran->Texte1, "/ecole/eleves");
}

TEST_F(Parametre, CancelShowsTheStoredSettingsAgain) {
    Stocke("/ecole/eleves/", 0, -1, 0, 0, -1);
    parametre* ecran = Ouvre();
    ASSERT_NE(ecran, nullptr);
    // The options and the folder are changed before Cancel so that the return to the stored values
    // can be seen.
    QTest::mouseClick(Option(ecran, 5), Qt::LeftButton);
    QTest::mouseClick(Option(ecran, 12), Qt::LeftButton);
    ecran->Texte1->setText("/ailleurs");
    ecran->Commande1[1]->click();
    // After one tick the stored values are back: options 2 and 11 for criterion 0 and retake -1.
    ui::Horloge::Avance(1);
    EXPECT_TRUE(Option(ecran, 2)->isChecked());
    EXPECT_TRUE(Option(ecran, 11)->isChecked());
    EXPECT_EQ(ecran->Texte1->text(), "/ecole/eleves/");
    EXPECT_TRUE(ui::Ecrans::EstCharge("parametre"));
    // Cancel writes nothing and keeps the screen open.
    EXPECT_EQ(Lit("defaut1"), "<absent>");
}

TEST_F(Parametre, EnterWalksTheGroupsThenStopsOnSaveWhichItPressesNext) {
    // The checked options are then 4, 12, 8, 0 and 6; Enter on the checked option of each group
    // moves the focus to the next group.
    Stocke("/ecole/eleves/", 2, 0, 0, -1, -1);
    parametre* ecran = Ouvre();
    ASSERT_NE(ecran, nullptr);
    // Criterion, retake, self-registration, (letter form hidden) keeping, menu, folder.
    std::vector<int> chemin = {4, 12, 8};
    // Option 13 is on the path only when the letter-form group is shown.
    if (!ecran->Cadre[4]->isHidden()) chemin.push_back(13);
    for (int i : {0, 6}) chemin.push_back(i);
    for (int i : chemin) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_EQ(focus, Option(ecran, i)) << "option1(" << i << ")";
        QTest::keyClick(focus, Qt::Key_Return);
    }
    ASSERT_TRUE(ecran->Texte1->hasFocus());
    QTest::keyClick(ecran->Texte1, Qt::Key_Return);
    EXPECT_TRUE(ecran->Commande1[0]->hasFocus());
    EXPECT_TRUE(ui::Ecrans::EstCharge("parametre")) << "Enter moves the focus, it does not save";
    EXPECT_EQ(Lit("defaut1"), "<absent>");
    QTest::keyClick(ecran->Commande1[0], Qt::Key_Return);  // on the button, Enter saves
    EXPECT_NE(Lit("defaut1"), "<absent>");
    EXPECT_TRUE(ui::Ecrans::EstCharge("Feuille1"));
}

// Whatever stops the write: a folder holds the file's name, or a copy that
// has stopped holds its lock (the save gives up once its wait is over).
TEST_F(Parametre, SettingsThatCannotBeWrittenAreSaidLostAndKeptForTheRun) {
    // The lock wait is cut to 100 ms, so the locked case fails quickly.
    FixeAttenteVerrou(std::chrono::milliseconds(100));
    for (const bool verrouille : {true, false}) {
        SCOPED_TRACE(verrouille ? "its lock held by a stopped copy" : "a folder at its name");
        ui::MessagesTest::Efface();
        // The lock lives for one round only and is released when the pointer is reset or goes out
        // of scope.
        std::unique_ptr<test::VerrouAilleurs> verrou;
        // The content is read before the lock is taken, to check that a failed save leaves it as
        // it was.
        const QByteArray avant = Lit("defaut");
        if (verrouille) {
            verrou = std::make_unique<test::VerrouAilleurs>(Dossier() + "defaut");
            ASSERT_TRUE(verrou->Tenu());
        } else {
            // "defaut" is replaced by a folder of the same name, which cannot be written as a
            // file.
            donnees_->Supprime("defaut");
            ASSERT_TRUE(QDir().mkdir(Chemin("defaut")));
        }
        Stocke(Dossier(), 2, -1, 0, 0, -1);
        parametre* ecran = Ouvre();
        ASSERT_NE(ecran, nullptr);
        QTest::mouseClick(Option(ecran, 3), Qt::LeftButton);
        Enregistre(ecran);
        // One message only, naming "defaut"; the copy "defaut1" is still written and the criterion
        // is kept in the state.
        ASSERT_EQ(ui::MessagesTest::Montres().size(), 1u);
        EXPECT_EQ(VersUtf8(ui::MessagesTest::Montres().front().texte),
                  "Impossible d'enregistrer le fichier «" + Dossier() + "defaut».");
        EXPECT_EQ(Etat().Critere, 1);
        if (verrouille) {
            EXPECT_EQ(Lit("defaut"), avant);
        }
        EXPECT_EQ(Lit("defaut1"), Fichier(Dossier(), "\r-1 \r 0 \r 0 \r 1 \r-1 \r 0 "));
        EXPECT_TRUE(RevenuAccueil());
    }
}

// A copy that has stopped while it holds the locks of both settings files
// delays the save by one wait, not by one for each file.
TEST_F(Parametre, BothLocksHeldByAStoppedCopyFailTheSaveWithinOneWait) {
    using Horloge = std::chrono::steady_clock;
    // Long enough that one wait and a wait for each lock are easy to tell apart.
    constexpr std::chrono::milliseconds kAttente{1500};
    FixeAttenteVerrou(kAttente);
    // Both settings files are locked by a process that does not let go.
    const test::VerrouAilleurs principal(Dossier() + "defaut");
    const test::VerrouAilleurs copie(Dossier() + "defaut1");
    ASSERT_TRUE(principal.Tenu() && copie.Tenu());
    // The copy's content before the save, which the failed save must leave unchanged.
    const QByteArray avant = Lit("defaut1");
    // No Stocke here: the screen shows the state set up at start.
    parametre* ecran = Ouvre();
    ASSERT_NE(ecran, nullptr);
    QTest::mouseClick(Option(ecran, 3), Qt::LeftButton);
    const auto debut = Horloge::now();
    Enregistre(ecran);
    const auto duree = Horloge::now() - debut;
    EXPECT_GE(duree, kAttente);
    // Generous: a wait for each lock takes twice the wait.
    EXPECT_LT(duree, kAttente + kAttente * 2 / 3) << "waited for each lock in turn";
    ASSERT_EQ(ui::MessagesTest::Montres().size(), 1u);
    EXPECT_EQ(VersUtf8(ui::MessagesTest::Montres().front().texte),
              "Impossible d'enregistrer le fichier «" + Dossier() + "defaut».");
    // The copy is locked too, so it stays as it was.
    EXPECT_EQ(Lit("defaut1"), avant);
    EXPECT_TRUE(RevenuAccueil());
}

TEST_F(Parametre, FirstRunChecksTheFolderAndLeadsToTheHomeScreen) {
    // The folder is moved away, so the one the first run shows does not exist yet.
    QDir(donnees_->chemin()).rename("eleves", "eleves-avant");
    Stocke(Dossier() + "eleves/", 2, -1, 0, 0, -1);
    // -99 opens the screen as at the first run, keeping the request and the menus as they are.
    parametre* ecran = Ouvre(-99);
    ASSERT_NE(ecran, nullptr);
    MDI1& fenetre = MDI1::Instance();
    EXPECT_EQ(ecran->Etiquette2->text(),
              U("Les options ci-dessous conviennent à la plupart des utilisateurs du logiciel."));
    // Only the second quit entry can be used during the first run.
    EXPECT_FALSE(fenetre.quitter[0]->isEnabled());
    EXPECT_TRUE(fenetre.quitter[1]->isEnabled());
    for (QAction* entree : {fenetre.gestionnaire->menuAction(), fenetre.bilan, fenetre.lecons->menuAction(), fenetre.aide})
        EXPECT_FALSE(entree->isEnabled()) << entree->text().toStdString();
    EXPECT_FALSE(fenetre.infor[1]->isEnabled());

    // The folder shown is checked and created even unchanged, and with no question.
    Enregistre(ecran);
    // No question even though the folder had to be created: at the first run there is no old
    // folder to give up.
    EXPECT_TRUE(ui::MessagesTest::Montres().empty());
    EXPECT_TRUE(QFileInfo(Chemin("eleves")).isDir());
    EXPECT_EQ(Etat().DossierEleves, Dossier() + "eleves/");
    // At the first run both settings files hold the same bytes.
    EXPECT_EQ(Lit("defaut"), Lit("defaut1"));
    EXPECT_TRUE(RevenuAccueil());
    EXPECT_TRUE(fenetre.quitter[0]->isEnabled());
    EXPECT_TRUE(fenetre.gestionnaire->isEnabled());
}

TEST_F(Parametre, AStoredFolderLongerThanTheBoxIsShownAndKeptWhole) {
    // The first run offers the data folder, whose path may be long.
    QTemporaryDir racine;
    // About 100 characters past the temporary path, more than the 80 that typing allows in the
    // box.
    const std::string long_ = Cp(racine.path()) + "/" + std::string(60, 'd') + "/" + std::string(40, 'e') + "/";
    for (int mode : {0, -99}) {
        Stocke(long_, 2, -1, 0, 0, -1);
        parametre* ecran = Ouvre(mode);
        ASSERT_NE(ecran, nullptr);
        // The stored folder is shown whole, not cut to the box's length.
        EXPECT_EQ(ecran->Texte1->text(), ui::Q(long_));
        Enregistre(ecran);
        EXPECT_TRUE(ui::MessagesTest::Montres().empty()) << "no question: the folder is unchanged";
        EXPECT_EQ(Etat().DossierEleves, long_);
        EXPECT_EQ(Lit("defaut1"), Fichier(long_, "\r-1 \r 0 \r 0 \r 2 \r-1 \r 0 "));
        EXPECT_TRUE(RevenuAccueil());
        // The home screen is unloaded so that each round starts without it.
        ui::Ecrans::Decharge("Feuille1");
    }
    EXPECT_TRUE(QFileInfo(ui::Q(long_)).isDir());
}

TEST_F(Parametre, UnloadedBeforeItsTimerTheScreenIsNeverTouched) {
    // Opened without the fixture's helper, so no tick has reached the screen's timer before it is
    // unloaded.
    auto* ecran = OutilGestion::Ouvre("parametre");
    ASSERT_NE(ecran, nullptr);
    ui::Ecrans::Decharge("parametre");
    ui::Horloge::Avance(5);
    // The deferred deletion is carried out, so the screen object is really gone before the clock
    // moves on again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::Horloge::Avance(5);
    EXPECT_FALSE(ui::Ecrans::EstCharge("parametre"));
}

TEST_F(Parametre, NothingIsCutOrOverlapsAtEitherScale) {
    Stocke(Dossier() + "eleves/", 2, -1, 0, 0, -1);
    for (const QSize taille : {QSize(640, 480), QSize(1920, 1080)}) {
        Ecran(taille.width(), taille.height());
        for (int mode : {0, -99}) {
            parametre* ecran = Ouvre(mode);
            ASSERT_NE(ecran, nullptr);
            // Checked at each size and for both openings, since the first run shows a different
            // text.
            test::VerifieDisposition(ecran);
            // The capture is named after the size and the opening, for example
            // "parametre-1920x1080-premiere" for the first run at the larger size.
            test::Capture(&MDI1::Instance(), QString("parametre-%1x%2%3")
                                                 .arg(taille.width())
                                                 .arg(taille.height())
                                                 .arg(mode ? "-premiere" : ""));
            // Unloaded so that the next mode or size opens a fresh screen.
            ui::Ecrans::Decharge("parametre");
        }
    }
}

}  // namespace
