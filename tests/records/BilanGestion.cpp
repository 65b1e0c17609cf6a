// The report as the registration manager opens it: one chosen registration
// after another read from its file, its table of means, the buttons that go
// back to the manager, and the printed reports read back from the PDF.

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/MDI1.h"
#include "records/resultat.h"
#include "tests/data/Dossier.h"
#include "tests/records/BilanOutils.h"
#include "tests/support/Support.h"
#include "ui/Echelle.h"
#include "ui/Imprimante.h"
#include "ui/Messages.h"
#include "ui/Texte.h"

namespace {

using test::EleveBilan;

// Activity 1 has lessons 1 and 2 in block 0 and lesson 11 in block 1, so the report shows 95 %
// ((100 + 90) / 2), 40 % and a total of 76 % ((100 + 90 + 40) / 3 = 76.7, the fraction dropped);
// activity 8 adds a fourth lesson, the 4 read from Etiquette2[2].
const EleveBilan kAmelie{"Amélie", "Bélanger", {{1, {{1, 100}, {2, 90}, {11, 40}}}, {8, {{5, 65}}}}};
// Lessons 21 and 30 both fall in block 2, so its mean is (95 + 90) / 2 = 92.5, shown as 92 %.
const EleveBilan kBruno{"Bruno", "Côté", {{3, {{21, 95}, {30, 90}}}}};
// Lessons 91, 99 and 100 all fall in the last block: (70 + 55 + 100) / 3 = 75 %, with three
// lessons done.
const EleveBilan kChloe{"Chloé", "Dubé", {{9, {{91, 70}, {99, 55}, {100, 100}}}}};
// No results at all; the tests list him but leave his line unchosen, so the walk and the printing
// must both skip him.
const EleveBilan kDavid{"David", "Émond", {}};

// The text of a PDF file, pages ended by a form feed, blanks between words
// made single (the extraction guesses them from the gaps).
std::string TextePdf(const QString& chemin) {
    QProcess pdftotext;
    // -layout keeps the printed columns apart with runs of blanks; "-" sends the text to standard
    // output.
    pdftotext.start("pdftotext", {"-layout", chemin, "-"});
    // A timeout returns a marker text, so every Contient check fails and prints it.
    if (!pdftotext.waitForFinished(20000)) return "<pdftotext failed>";
    QString texte = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // Only spaces are collapsed, so a padded line reads "Nom : Bruno Côté" while newlines and the
    // form feeds that Pages counts stay.
    return texte.replace(QRegularExpression(" +"), " ").toStdString();
}

// A page of a PDF file in grey levels, 200 dots per inch, as poppler renders it.
QImage PageRendue(const QString& pdf, int page) {
    // The folder and the image file in it are removed when this returns; the QImage has already
    // loaded the pixels by then.
    QTemporaryDir dossier;
    const QString numero = QString::number(page);
    QProcess pdftoppm;
    // -singlefile names the output after the prefix alone, with .pgm for a grey render, which is
    // the file read below.
    pdftoppm.start("pdftoppm", {"-r", "200", "-gray", "-singlefile", "-f", numero, "-l", numero, pdf,
                                dossier.filePath("page")});
    // A failed or timed-out render gives a null image, which the test reports as poppler not
    // rendering.
    if (!pdftoppm.waitForFinished(20000) || pdftoppm.exitCode() != 0) return {};
    return QImage(dossier.filePath("page.pgm")).convertToFormat(QImage::Format_Grayscale8);
}

// The lines of a page, across (horizontales) or down: runs of dark pixels at
// least `longueur` long, neighbouring rows or columns counted as one line.
int LignesSombres(const QImage& page, bool horizontales, int longueur) {
    // A pixel counts as dark below 96 of 255 grey levels.
    constexpr int kSombre = 96;
    // For horizontal lines each row is scanned along the width; for vertical ones each column is
    // scanned down the height.
    const int rangees = horizontales ? page.height() : page.width();
    const int long_ = horizontales ? page.width() : page.height();
    int lignes = 0;
    bool precedente = false;
    for (int r = 0; r < rangees; ++r) {
        int suite = 0, plusLongue = 0;
        for (int i = 0; i < long_; ++i) {
            const int gris = horizontales ? qGray(page.pixel(i, r)) : qGray(page.pixel(r, i));
            // Any lighter pixel ends the run, so a broken rule never reaches the length.
            suite = gris < kSombre ? suite + 1 : 0;
            plusLongue = std::max(plusLongue, suite);
        }
        const bool ligne = plusLongue >= longueur;
        // Only the first of adjacent qualifying rows counts: a rule 3 pixels thick gives three
        // qualifying rows in a row and adds 1.
        if (ligne && !precedente) ++lignes;
        precedente = ligne;
    }
    return lignes;
}

// pdftotext ends every page, the last one too, with a form feed, so a two-page PDF holds two.
int Pages(const std::string& texte) { return static_cast<int>(std::count(texte.begin(), texte.end(), '\f')); }

bool Contient(const std::string& texte, const char* utf8) { return texte.find(utf8) != std::string::npos; }

class BilanGestion : public test::ProgrammeTest {
protected:
    // Critère 2 is what the report shows as "70 et +"; the fake manager is registered so
    // Charge("inscription") builds the reduced one, and prints go to the temporary folder.
    void SetUp() override {
        ProgrammeTest::SetUp();
        ModuleCommun::InitialiseSession();
        Etat().Critere = 2;
        test::EchelleBilan(1);
        MDI1::Instance().Montre();
        test::EnregistreFausseInscription();
        ui::Imprimante::DefinitFichierPdf(dossier_.chemin("bilan.pdf"));
    }
    void TearDown() override {
        // The PDF target is cleared before dossier_, the folder it names, is destroyed with the
        // fixture.
        ui::Imprimante::DefinitFichierPdf({});
        EnregistreEcrans();
        ProgrammeTest::TearDown();
    }
    // Each file is written through the shared record, so the session is started again after the
    // last write. Paths come back in the order given, and the indexes passed to ListeGroupe refer
    // to them.
    std::vector<std::string> Fichiers(const std::vector<EleveBilan>& eleves) {
        std::vector<std::string> chemins;
        for (const EleveBilan& eleve : eleves) chemins.push_back(test::EcritEleve(dossier_.dossier(), eleve));
        ModuleCommun::InitialiseSession();
        return chemins;
    }
    // The report loaded over the manager, after its first tick.
    static resultat* Ouvre() {
        // One tick of the clock lets the report run its first step; Trouve gives null if it did
        // not load, which each test asserts.
        ui::Ecrans::Charge("resultat");
        ui::Horloge::Avance(1);
        return ui::Ecrans::Trouve<resultat>("resultat");
    }
    static void Clique(QWidget* controle) {
        QTest::mouseClick(controle, Qt::LeftButton);
        ui::Horloge::Avance(1);
    }
    static void Touche(QWidget* controle, Qt::Key cle) {
        QTest::keyClick(controle, cle);
        ui::Horloge::Avance(1);
    }
    // The name label holds first and last names joined by two blanks, as the expectations show.
    static std::string Nom(const resultat& bilan) { return bilan.Etiquette2[0]->text().toStdString(); }
    // a is the activity row counted from 1, c the block counted from 0, or 10 for the total.
    static std::string Moyenne(const resultat& bilan, int a, int c) { return test::MoyenneAffichee(bilan, a, c); }
    std::string Pdf() const { return TextePdf(dossier_.chemin("bilan.pdf")); }
    // Keeps the printed PDF for a person to look at (QUOBEL_CAPTURES names the folder).
    void GardePdf(const QString& nom) const {
        const QByteArray captures = qgetenv("QUOBEL_CAPTURES");
        // Without QUOBEL_CAPTURES nothing is kept.
        if (captures.isEmpty()) return;
        const QString cible = QDir(QString::fromLocal8Bit(captures)).filePath(nom + ".pdf");
        // QFile::copy does not overwrite, so an older copy is removed first.
        QFile::remove(cible);
        QFile::copy(dossier_.chemin("bilan.pdf"), cible);
    }

    // Holds the pupils' files and bilan.pdf, and outlives TearDown's reset of the PDF target.
    test::DossierTemporaire dossier_;
};

TEST_F(BilanGestion, WalksThroughTheChosenRegistrationsWithTheirMeans) {
    // Indexes: 0 Amélie, 1 David, 2 Bruno, 3 Chloé; only 0, 2 and 3 are chosen.
    const auto fichiers = Fichiers({kAmelie, kDavid, kBruno, kChloe});
    test::ListeGroupe(fichiers, {0, 2, 3});
    resultat* bilan = Ouvre();
    ASSERT_NE(bilan, nullptr);
    EXPECT_EQ(bilan->windowTitle(), "Bilan des apprentissages");
    EXPECT_EQ(Nom(*bilan), "Amélie  Bélanger");
    EXPECT_EQ(Moyenne(*bilan, 1, 0), "95 %");
    EXPECT_EQ(Moyenne(*bilan, 1, 1), "40 %");
    EXPECT_EQ(Moyenne(*bilan, 1, 10), "76 %");
    EXPECT_EQ(Moyenne(*bilan, 8, 0), "65 %");
    // Amélie has no activity 2, so not even its total is drawn.
    EXPECT_EQ(Moyenne(*bilan, 2, 10), "");
    EXPECT_EQ(bilan->Etiquette2[1]->text(), "2");
    EXPECT_EQ(bilan->Etiquette2[2]->text(), "4");
    EXPECT_EQ(bilan->Etiquette2[3]->text(), "70 et +");
    // On the first chosen line next (Commande1[0]) is on and previous (Commande1[1]) off, with the
    // focus on next.
    EXPECT_TRUE(bilan->Commande1[0]->isEnabled());
    EXPECT_FALSE(bilan->Commande1[1]->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), bilan->Commande1[0]);
    // Reading a good file shows no message.
    EXPECT_TRUE(ui::MessagesTest::Montres().empty());

    Clique(bilan->Commande1[0]);  // David is not chosen: Bruno
    EXPECT_EQ(Nom(*bilan), "Bruno  Côté");
    EXPECT_EQ(Moyenne(*bilan, 3, 2), "92 %");
    // Bruno has no activity 1, so the cell Amélie filled is emptied, not left over.
    EXPECT_EQ(Moyenne(*bilan, 1, 0), "");
    EXPECT_TRUE(bilan->Commande1[0]->isEnabled());
    EXPECT_TRUE(bilan->Commande1[1]->isEnabled());

    // Page Down on a button acts as the next button.
    Touche(bilan->Commande1[0], Qt::Key_PageDown);
    EXPECT_EQ(Nom(*bilan), "Chloé  Dubé");
    EXPECT_EQ(Moyenne(*bilan, 9, 9), "75 %");  // 91 to 100: 70, 55 and 100
    EXPECT_EQ(bilan->Etiquette2[2]->text(), "3");
    // On the last chosen line next turns off and the focus passes to previous.
    EXPECT_FALSE(bilan->Commande1[0]->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), bilan->Commande1[1]);
    Touche(bilan->Commande1[1], Qt::Key_PageDown);  // no next one
    EXPECT_EQ(Nom(*bilan), "Chloé  Dubé");

    Touche(bilan->Commande1[1], Qt::Key_PageUp);
    EXPECT_EQ(Nom(*bilan), "Bruno  Côté");
    Clique(bilan->Commande1[1]);
    EXPECT_EQ(Nom(*bilan), "Amélie  Bélanger");
    // The shared record's file path follows the registration shown, back to the first file.
    EXPECT_EQ(Etat().CheminFichierEleve, fichiers[0]);
}

TEST_F(BilanGestion, OneChosenLineLeavesOnlyTheWayBack) {
    const auto fichiers = Fichiers({kBruno});
    test::ListeGroupe(fichiers, {0});
    resultat* bilan = Ouvre();
    ASSERT_NE(bilan, nullptr);
    // With one chosen line neither next nor previous is on, and "other registrations"
    // (Commande1[3]) is off too.
    EXPECT_FALSE(bilan->Commande1[0]->isEnabled());
    EXPECT_FALSE(bilan->Commande1[1]->isEnabled());
    EXPECT_FALSE(bilan->Commande1[3]->isEnabled());  // a single registration listed
    // The focus falls to "another group"; Page Up and Page Down there leave the rank at 0.
    EXPECT_EQ(QApplication::focusWidget(), bilan->Commande1[2]);
    Touche(bilan->Commande1[2], Qt::Key_PageUp);
    Touche(bilan->Commande1[2], Qt::Key_PageDown);
    EXPECT_EQ(Nom(*bilan), "Bruno  Côté");
    EXPECT_EQ(bilan->RangInscription, 0);
}

TEST_F(BilanGestion, AnUnreadableFileShowsAnEmptyTableAndTheWalkGoesOn) {
    auto fichiers = Fichiers({kAmelie, kBruno, kChloe});
    // Bruno's file, named by the last part of its path, is replaced by three lines only.
    dossier_.Ecrit(QFile::decodeName(QByteArray::fromStdString(fichiers[1])).section('/', -1),
                   "Bruno\r\nCOTE\r\n 0 \r\n");  // damaged: ends after line 3
    // A path to a file that does not exist goes in at index 2, moving Chloé to 3; all four lines
    // are chosen.
    fichiers.insert(fichiers.begin() + 2, dossier_.dossier() + "ABSENT.AAA");
    test::ListeGroupe(fichiers, {0, 1, 2, 3});
    resultat* bilan = Ouvre();
    ASSERT_NE(bilan, nullptr);
    // Messages from opening are cleared so the counts below start at zero.
    ui::MessagesTest::Efface();

    Clique(bilan->Commande1[0]);
    EXPECT_EQ(Nom(*bilan), "Bruno  COTE");  // what was read before the damage
    EXPECT_EQ(Moyenne(*bilan, 3, 10), "");
    // The table is empty and the lesson count 0, with one exclamation message.
    EXPECT_EQ(bilan->Etiquette2[2]->text(), "0");
    ASSERT_EQ(ui::MessagesTest::Montres().size(), 1u);
    EXPECT_EQ(ui::MessagesTest::Montres()[0].texte, Cp1252("Le fichier de cet utilisateur est abîmé."));
    EXPECT_EQ(ui::MessagesTest::Montres()[0].icone, ui::Icone::Exclamation);
    EXPECT_EQ(ui::MessagesTest::Montres()[0].titre, "Message");

    Clique(bilan->Commande1[0]);
    // A file that cannot be opened shows question marks and adds a second message.
    EXPECT_EQ(Nom(*bilan), "?  ?");  // cannot be opened
    EXPECT_EQ(ui::MessagesTest::Montres().size(), 2u);
    Clique(bilan->Commande1[0]);
    EXPECT_EQ(Nom(*bilan), "Chloé  Dubé");
    // Chloé's good file adds no message: the walk goes on.
    EXPECT_EQ(ui::MessagesTest::Montres().size(), 2u);
}

TEST_F(BilanGestion, ButtonsGoBackToTheManagerOrToTheHomeScreen) {
    const auto fichiers = Fichiers({kAmelie, kBruno, kChloe});

    auto* gestion = test::ListeGroupe(fichiers, {0, 2});
    resultat* bilan = Ouvre();
    // Another group unloads the report and lets the manager's one-tick timer fire once; its
    // handler counts 1 in choixGroupe and switches itself off.
    Clique(bilan->Commande1[2]);  // another group
    EXPECT_FALSE(ui::Ecrans::EstCharge("resultat"));
    EXPECT_EQ(Etat().BilanOuvert, 0);
    EXPECT_EQ(gestion->choixGroupe, 1);

    bilan = Ouvre();
    // Other registrations unloads the report, clears the list's selection and gives it the focus,
    // without running the group choice again: choixGroupe stays 1.
    Clique(bilan->Commande1[3]);  // other registrations
    EXPECT_FALSE(ui::Ecrans::EstCharge("resultat"));
    EXPECT_TRUE(gestion->Liste3->selectedItems().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), gestion->Liste3);
    EXPECT_EQ(gestion->choixGroupe, 1);

    // The button before cleared the selection, so a line is chosen again before the report
    // reopens.
    gestion->Liste3->item(1)->setSelected(true);
    bilan = Ouvre();
    Clique(bilan->Commande1[6]);  // "&Quitter"
    // Widgets queued for deletion are destroyed now, before the loaded screens are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ui::Ecrans::EstCharge("resultat"));
    EXPECT_FALSE(ui::Ecrans::EstCharge("inscription"));
    EXPECT_TRUE(ui::Ecrans::EstCharge("Feuille1"));
    EXPECT_EQ(Etat().BilanOuvert, 0);
    // Quitting empties the pupil's first name and file path in the shared record.
    EXPECT_EQ(Etat().PrenomEleve, "");
    EXPECT_EQ(Etat().CheminFichierEleve, "");
    EXPECT_EQ(Etat().BilanEleve, 1);
}

TEST_F(BilanGestion, PrintsTheReportShown) {
    const auto fichiers = Fichiers({kAmelie, kBruno});
    test::ListeGroupe(fichiers, {0, 1});
    resultat* bilan = Ouvre();
    // The walk moves to Bruno first, so printing one report must print the one shown, not the
    // first chosen.
    Clique(bilan->Commande1[0]);
    ui::MessagesTest::Efface();
    // Commande1[4] prints the report shown into the PDF file.
    Clique(bilan->Commande1[4]);
    const std::string texte = Pdf();
    GardePdf("bilan-un");
    EXPECT_EQ(Pages(texte), 1);
    EXPECT_TRUE(Contient(texte, "QUOBEL (14/12/2026)")) << texte;
    EXPECT_TRUE(Contient(texte, "Groupe 07")) << texte;
    EXPECT_TRUE(Contient(texte, "Nom : Bruno Côté")) << texte;
    EXPECT_TRUE(Contient(texte, "92 %")) << texte;
    EXPECT_TRUE(Contient(texte, "Critère de réussite : 70 et +")) << texte;
    EXPECT_FALSE(Contient(texte, "Amélie")) << texte;
    // The single message names the PDF written, with the information icon.
    ASSERT_EQ(ui::MessagesTest::Montres().size(), 1u);
    EXPECT_EQ(ui::MessagesTest::Montres()[0].texte,
              Cp1252("Le document a été enregistré dans le fichier :\r\n") +
                  ui::VersCp1252(dossier_.chemin("bilan.pdf")));
    EXPECT_EQ(ui::MessagesTest::Montres()[0].icone, ui::Icone::Information);
}

// The table's lines are black on paper: 12 down the columns, 3560 twips
// long, and 4 across, 10090 twips long (at 200 dots per inch, 494 and 1401
// pixels).
TEST_F(BilanGestion, TheTableLinesPrintBlack) {
    const auto fichiers = Fichiers({kBruno});
    test::ListeGroupe(fichiers, {0});
    resultat* bilan = Ouvre();
    Clique(bilan->Commande1[4]);
    const QImage page = PageRendue(dossier_.chemin("bilan.pdf"), 1);
    ASSERT_FALSE(page.isNull()) << "pdftoppm (poppler-utils) could not render the PDF";
    // The thresholds sit under the expected 494 and 1401 pixels, so a rule a few pixels short
    // still counts.
    EXPECT_EQ(LignesSombres(page, false, 450), 12);
    EXPECT_EQ(LignesSombres(page, true, 1300), 4);
}

TEST_F(BilanGestion, AReportThatCannotBeWrittenNamesNoFile) {
    const auto fichiers = Fichiers({kAmelie, kBruno, kChloe});
    test::ListeGroupe(fichiers, {0, 1, 2});
    resultat* bilan = Ouvre();
    // The target is moved into a folder that does not exist, after the report has opened.
    ui::Imprimante::DefinitFichierPdf(dossier_.chemin("absent/bilan.pdf"));
    ui::MessagesTest::Efface();
    Clique(bilan->Commande1[4]);
    // Both printing buttons are tried; neither writes a file nor shows a message.
    Clique(bilan->Commande1[5]);
    EXPECT_FALSE(dossier_.Existe("absent/bilan.pdf"));
    EXPECT_TRUE(ui::MessagesTest::Montres().empty());
    // The report goes on as before.
    for (int i = 0; i <= 6; ++i) EXPECT_FALSE(bilan->Commande1[i]->isHidden()) << i;
    // The first chosen line is still shown.
    EXPECT_EQ(Nom(*bilan), "Amélie  Bélanger");
}

TEST_F(BilanGestion, PrintsEveryChosenReportTwoToAPage) {
    const auto fichiers = Fichiers({kAmelie, kDavid, kBruno, kChloe});
    test::ListeGroupe(fichiers, {0, 2, 3});
    resultat* bilan = Ouvre();
    ui::MessagesTest::Efface();
    // Commande1[5] prints every chosen line: three reports, two to a page, make two pages, David
    // left out.
    Clique(bilan->Commande1[5]);
    const std::string texte = Pdf();
    GardePdf("bilan-trois");
    ASSERT_EQ(Pages(texte), 2) << texte;
    const std::string page1 = texte.substr(0, texte.find('\f'));
    // page2 starts at the first form feed, so it holds the second page and its ending feed.
    const std::string page2 = texte.substr(texte.find('\f'));
    EXPECT_TRUE(Contient(page1, "Nom : Amélie Bélanger")) << page1;
    EXPECT_TRUE(Contient(page1, "Nom : Bruno Côté")) << page1;
    EXPECT_TRUE(Contient(page2, "Nom : Chloé Dubé")) << page2;
    EXPECT_FALSE(Contient(texte, "David")) << texte;
    // All four of Amélie's means are on the first page.
    for (const char* moyenne : {"95 %", "40 %", "76 %", "65 %"}) EXPECT_TRUE(Contient(page1, moyenne)) << moyenne;
    EXPECT_TRUE(Contient(page1, "92 %"));
    EXPECT_TRUE(Contient(page2, "75 %"));
    EXPECT_TRUE(Contient(page2, "Leçons terminées : 3")) << page2;
    // The progress panel is gone and the buttons back; the screen and the
    // shared record still hold the registration shown.
    EXPECT_TRUE(bilan->Etiquette3->isHidden());
    // The progress text keeps its count of chosen lines after the panel is hidden.
    EXPECT_EQ(bilan->Etiquette3->text(), "\nImpression du bilan\ndes 3 inscriptions choisies");
    for (int i = 0; i <= 6; ++i) EXPECT_FALSE(bilan->Commande1[i]->isHidden()) << i;
    EXPECT_EQ(Nom(*bilan), "Amélie  Bélanger");
    EXPECT_EQ(VersUtf8(Etat().PrenomEleve), "Amélie");
    // Only the one message naming the file follows the print.
    EXPECT_EQ(ui::MessagesTest::Montres().size(), 1u);
}

TEST_F(BilanGestion, AnUnreadableRegistrationTakesNoPlaceOnPaper) {
    auto fichiers = Fichiers({kAmelie, kChloe});
    // A missing file goes between the two pupils, and all three lines are chosen.
    fichiers.insert(fichiers.begin() + 1, dossier_.dossier() + "ABSENT.AAA");
    test::ListeGroupe(fichiers, {0, 1, 2});
    resultat* bilan = Ouvre();
    Clique(bilan->Commande1[5]);
    const std::string texte = Pdf();
    // The unreadable line takes no half page: the two readable reports fit on one.
    EXPECT_EQ(Pages(texte), 1) << texte;
    EXPECT_TRUE(Contient(texte, "Amélie")) << texte;
    EXPECT_TRUE(Contient(texte, "Chloé")) << texte;
}

TEST_F(BilanGestion, LooksRightAtBothSizes) {
    const auto fichiers = Fichiers({kAmelie, kBruno, kChloe});
    // Each pass sets the scale, then loads the manager and the report anew at it.
    for (const double echelle : {1.0, 2.25}) {
        test::EchelleBilan(echelle);
        test::ListeGroupe(fichiers, {0, 1, 2});
        resultat* bilan = Ouvre();
        ASSERT_NE(bilan, nullptr);
        EXPECT_EQ(bilan->width(), ui::Pixels(9500));
        for (QWidget* controle : bilan->findChildren<QWidget*>()) {
            // Hidden controls are skipped; every shown one must lie inside the report's rectangle.
            if (controle->isHidden()) continue;
            EXPECT_TRUE(bilan->rect().contains(controle->geometry())) << controle->objectName().toStdString();
        }
        // Every caption fits its button at the one design size.
        for (QPushButton* bouton : bilan->Commande1) {
            EXPECT_LE(QFontMetrics(bouton->font()).horizontalAdvance(bouton->text().remove('&')), bouton->width())
                << bouton->text().toStdString();
            // All buttons share the first button's font pixel size.
            EXPECT_EQ(bouton->font().pixelSize(), bilan->Commande1[0]->font().pixelSize()) << bouton->text().toStdString();
        }
        // The table is drawn under every control: the controls are checked among themselves.
        bilan->Dessin->hide();
        test::VerifieDisposition(bilan);
        // The table is shown again before the captures so they include it.
        bilan->Dessin->show();
        // The captures are named after the width each scale stands for, 640 or 1920.
        const QString taille = echelle == 1.0 ? "640" : "1920";
        test::Capture(bilan, "bilan-gestion-" + taille);
        test::Capture(&MDI1::Instance(), "bilan-gestion-fenetre-" + taille);
        // Both screens are unloaded so the next pass builds them at its scale; ListeGroupe loads
        // the manager again.
        ui::Ecrans::Decharge("resultat");
        ui::Ecrans::Decharge("inscription");
    }
}

}  // namespace
