// The guide screen: the shipped guide shown, printed to a PDF that the tests
// read back with poppler's pdftotext (page texts and word boxes).

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "app/MDI1.h"
#include "app/MessagesCommuns.h"
#include "app/ModuleCommun.h"
#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "records/document.h"
#include "tests/support/Support.h"
#include "ui/EcranEnfant.h"
#include "ui/Echelle.h"
#include "ui/Imprimante.h"
#include "ui/Messages.h"
#include "ui/Texte.h"

namespace {

// pdftotext's output, or an empty text when it failed.
QString Pdftotext(const QStringList& arguments) {
    QProcess processus;
    // A trailing "-" sends the text to standard output.
    processus.start("pdftotext", arguments + QStringList{"-"});
    // A failure or a run over 60 seconds records a test failure without stopping the test, and an
    // empty text comes back.
    if (!processus.waitForFinished(60000) || processus.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext (poppler-utils) could not read the PDF";
        return {};
    }
    return QString::fromUtf8(processus.readAllStandardOutput());
}

// The lines of each page of the PDF, trimmed, without the empty ones.
std::vector<QStringList> PagesPdf(const QString& pdf) {
    std::vector<QStringList> pages;
    QStringList feuilles = Pdftotext({"-layout", pdf}).split('\f');
    // pdftotext ends the last page with a form feed too, so the split leaves an empty piece after
    // it, dropped here: "A\fB\f" gives two pages, the lone "\f" of an empty page gives one page
    // with no line, and an empty output gives none.
    if (!feuilles.isEmpty() && feuilles.last().trimmed().isEmpty()) feuilles.removeLast();
    for (const QString& feuille : feuilles) {
        pages.emplace_back();
        // Lines are trimmed and blank ones dropped, so first() and last() of a page are its first
        // and last printed lines.
        for (const QString& ligne : feuille.split('\n'))
            if (!ligne.trimmed().isEmpty()) pages.back().push_back(ligne.trimmed());
    }
    return pages;
}

// A word of the PDF and its box in points.
struct Mot {
    int page = 0;
    double xMin = 0;
    double xMax = 0;
    QString texte;
};

std::vector<Mot> MotsPdf(const QString& pdf) {
    std::vector<Mot> mots;
    const QString html = Pdftotext({"-bbox", pdf});
    static const QRegularExpression page(R"(<page )");
    // Only the horizontal box and the word are kept, the word as it stands in the HTML output,
    // entities included.
    static const QRegularExpression mot(R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
    // Counting starts at 0 for the piece before the first "<page " tag, which holds no word, so
    // words of the first page get 1.
    int numero = 0;
    for (const QString& morceau : html.split(page)) {
        for (auto trouve = mot.globalMatch(morceau); trouve.hasNext();) {
            const auto m = trouve.next();
            mots.push_back({numero, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
        }
        ++numero;
    }
    return mots;
}

class Guide : public test::ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        // The tests read the guide from this folder, and one deletes the guide from it.
        donnees_ = std::make_unique<test::CopieDonnees>();
        ModuleCommun::InitialiseSession();
        Etat().EchelleTaille = 1;
        MDI1::Instance().Montre();
        // The main window is activated and events handled so the box can take the focus the tests
        // check.
        MDI1::Instance().activateWindow();
        QApplication::processEvents();
        // Without the temporary folder no PDF path can be given.
        ASSERT_TRUE(pdf_.isValid());
        ui::Imprimante::DefinitFichierPdf(Pdf());
    }
    void TearDown() override {
        ui::Imprimante::DefinitFichierPdf({});
        ProgrammeTest::TearDown();
        donnees_.reset();
    }
    QString Pdf() const { return pdf_.filePath("guide.pdf"); }
    // Null when the loaded screen is not a document or none loaded; the tests assert on it.
    document* Ouvre() { return dynamic_cast<document*>(ui::Ecrans::Charge("document")); }
    // Opened and tiled in a main window of that size, the screens scaled to it.
    document* OuvreSurEcran(QSize taille) {
        // The scales follow the main window's size; the screen is then loaded and tiled at them.
        ModuleCommun::CalculeEchelles(taille.width(), taille.height(), 15);
        test::MontreFenetre(taille.width(), taille.height());
        document* ecran = Ouvre();
        ui::Ecrans::Mosaique();
        return ecran;
    }
    QByteArray FichierGuide() const {
        QFile fichier(donnees_->chemin() + "/quobe.txt");
        // If the file is absent the open fails and the bytes read are empty.
        fichier.open(QIODevice::ReadOnly);
        return fichier.readAll();
    }
    // The usable width of the printed page, in points.
    static double LargeurUtilePoints() {
        QTemporaryDir essai;
        ui::Imprimante::DefinitFichierPdf(essai.filePath("essai.pdf"));
        double largeur = 0;
        {
            ui::Imprimante imprimante;
            // Page width less 3000 twips, in points at 20 twips per point: a width of 12240 twips
            // gives (12240 - 3000) / 20 = 462 points.
            largeur = (imprimante.LargeurPage() - 3000) / 20;
            imprimante.FinDocument();
        }
        return largeur;
    }

    // Held by pointer so TearDown removes the copy only after the base teardown.
    std::unique_ptr<test::CopieDonnees> donnees_;
    QTemporaryDir pdf_;
};

TEST_F(Guide, ShowsTheGuideInItsBox) {
    document* ecran = Ouvre();
    ASSERT_NE(ecran, nullptr);
    EXPECT_TRUE(ui::MessagesTest::Montres().empty());
    // Its non-breaking spaces too (toPlainText would show them as blanks).
    const QString texte =
        ui::SansJoncteurs(ecran->Texte1->document()->toRawText()).replace(QChar::ParagraphSeparator, '\n');
    // Compared with the file's bytes as ui::Q converts them, CRLF made LF as in the box.
    EXPECT_EQ(texte, ui::Q(FichierGuide().toStdString()).replace("\r\n", "\n"));
    EXPECT_TRUE(texte.contains(QChar(QChar::Nbsp)));
    EXPECT_TRUE(ecran->Texte1->isVisible());
    EXPECT_TRUE(ecran->Texte1->hasFocus());
    EXPECT_EQ(ecran->Texte1->font().family(), ui::FamilleLocale("Arial"));
    EXPECT_EQ(ecran->Texte1->font(), ui::Police("Arial", 11));
    EXPECT_EQ(ecran->Commande1[0]->text(), "Imprimer");
    EXPECT_EQ(ecran->Commande1[1]->text(), "Quitter");
    EXPECT_EQ(ecran->Texte1->geometry(), ui::RectTwips(120, 120, 6615, 6135));
}

TEST_F(Guide, AMissingGuideIsSaidThenTheEmptyBoxPrintsOneEmptyPage) {
    // The guide file is removed from the data copy before the screen opens.
    donnees_->Supprime("quobe.txt");
    document* ecran = Ouvre();
    ASSERT_NE(ecran, nullptr);
    ASSERT_EQ(ui::MessagesTest::Montres().size(), 1u);
    const auto& boite = ui::MessagesTest::Montres().front();
    // The message names the full path in the data folder and carries no icon.
    EXPECT_EQ(VersUtf8(boite.texte), "Le fichier « " + donnees_->dossier() + "quobe.txt » est absent ou défecteux.");
    EXPECT_EQ(boite.icone, ui::Icone::Aucune);
    EXPECT_TRUE(ecran->Texte1->toPlainText().isEmpty());
    EXPECT_TRUE(ecran->Texte1->isVisible());
    ecran->Commande1[0]->click();
    const auto pages = PagesPdf(Pdf());
    ASSERT_EQ(pages.size(), 1u);
    // The empty box still prints: one page, with no line on it.
    EXPECT_TRUE(pages[0].isEmpty());
}

TEST_F(Guide, TheShippedGuidePrintsWithItsPageBreaksNumbersAndMargins) {
    document* ecran = Ouvre();
    ASSERT_NE(ecran, nullptr);
    ecran->Commande1[0]->click();
    // Printing leaves the focus in the box.
    EXPECT_TRUE(ecran->Texte1->hasFocus());
    ASSERT_EQ(ui::MessagesTest::Montres().size(), 1u);
    EXPECT_EQ(ui::MessagesTest::Montres().front().texte, ModuleCommun::TexteFichierImprime(ui::VersCp1252(Pdf())))
        << "no printer: the message names the file";
    const auto pages = PagesPdf(Pdf());
    ASSERT_GE(pages.size(), 10u);

    // Numbers from the second page on, alone on the page's last line.
    EXPECT_NE(pages[0].last(), "1");
    // Page index p bears number p + 1: the third page, index 2, ends with "3".
    for (std::size_t p = 1; p < pages.size(); ++p) EXPECT_EQ(pages[p].last(), QString::number(p + 1)) << p;

    // Each line after a page-break line begins a page; no "_" line is printed.
    const QStringList lignes = ui::Q(FichierGuide().toStdString()).split("\r\n");
    // page is never reset, so each search starts where the last title was found and the titles
    // must come in the guide's order.
    std::size_t page = 0;
    for (int i = 0; i + 1 < lignes.size(); ++i) {
        // A page-break line is one whose trimmed text starts with "_"; the line after it, spaces
        // simplified, must open a page.
        if (!lignes[i].trimmed().startsWith('_')) continue;
        const QString titre = lignes[i + 1].simplified();
        while (page < pages.size() && pages[page].first().simplified() != titre) ++page;
        EXPECT_LT(page, pages.size()) << "no page begins with " << titre.toStdString();
    }
    for (const QStringList& feuille : pages)
        for (const QString& ligne : feuille) EXPECT_FALSE(ligne.startsWith('_')) << ligne.toStdString();

    // Every line starts at the left margin; none goes past the right one.
    const std::vector<Mot> mots = MotsPdf(Pdf());
    ASSERT_FALSE(mots.empty());
    // The leftmost word start over all pages is taken as the left margin.
    double gauche = mots.front().xMin;
    for (const Mot& m : mots) gauche = std::min(gauche, m.xMin);
    const double droite = gauche + LargeurUtilePoints();
    // A word may end at most half a point past the right edge.
    for (const Mot& m : mots) EXPECT_LE(m.xMax, droite + 0.5) << m.texte.toStdString() << " page " << m.page;
    test::Capture(ecran, "document-apres-impression");
    const QByteArray captures = qgetenv("QUOBEL_CAPTURES");
    // QFile::copy does not overwrite: an older guide.pdf there stays.
    if (!captures.isEmpty()) QFile::copy(Pdf(), QDir(QString::fromLocal8Bit(captures)).filePath("guide.pdf"));
}

TEST_F(Guide, ChangesTypedInTheBoxArePrintedAndNeverSaved) {
    document* ecran = Ouvre();
    ASSERT_NE(ecran, nullptr);
    const QByteArray avant = FichierGuide();
    // The text is changed in the box only, with tabs inside the second line.
    ecran->Texte1->setPlainText(QString::fromUtf8("Première ligne modifiée\n\tUn\tDeux"));
    ecran->Commande1[0]->click();
    const auto pages = PagesPdf(Pdf());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].value(0), QString::fromUtf8("Première ligne modifiée"));
    // Simplified, since the tabs come out of pdftotext as runs of blanks.
    EXPECT_EQ(pages[0].value(1).simplified(), "Un Deux");
    // The guide file's bytes are the same after printing.
    EXPECT_EQ(FichierGuide(), avant);
}

TEST_F(Guide, QuitGoesBackToTheHomeScreen) {
    document* ecran = Ouvre();
    ASSERT_NE(ecran, nullptr);
    // Quitter unloads the guide and loads the home screen.
    ecran->Commande1[1]->click();
    EXPECT_TRUE(ui::Ecrans::EstCharge("Feuille1"));
    EXPECT_FALSE(ui::Ecrans::EstCharge("document"));
}

// A line as shown or printed, without the blanks at its ends.
bool GuillemetSeul(const QString& ligne) {
    // True when the trimmed line starts with a closing guillemet (U+00BB) or ends with an opening
    // one (U+00AB), one left alone at a line's edge.
    const QString texte = ligne.trimmed();
    return texte.startsWith(QChar(0xBB)) || texte.endsWith(QChar(0xAB));
}

// The lines of the box as its layout wraps them.
QStringList LignesAffichees(QPlainTextEdit& boite) {
    auto* disposition = qobject_cast<QPlainTextDocumentLayout*>(boite.document()->documentLayout());
    QStringList lignes;
    // Empty when the document uses another kind of layout.
    if (!disposition) return lignes;
    for (QTextBlock bloc = boite.document()->begin(); bloc.isValid(); bloc = bloc.next()) {
        // Blocks not yet laid out, such as those scrolled off screen, are laid out first so every
        // line is counted.
        disposition->ensureBlockLayout(bloc);
        const QTextLayout* mise = bloc.layout();
        // Each visual line is cut from the block's text by its start and length.
        for (int i = 0; i < mise->lineCount(); ++i)
            lignes << bloc.text().mid(mise->lineAt(i).textStart(), mise->lineAt(i).textLength());
    }
    return lignes;
}

TEST_F(Guide, NoLineStartsWithAClosingGuillemetOrEndsWithAnOpeningOne) {
    for (const QSize taille : {QSize(640, 480), QSize(1920, 1080)}) {
        SCOPED_TRACE(taille.width());
        document* ecran = OuvreSurEcran(taille);
        ASSERT_NE(ecran, nullptr);
        const QStringList lignes = LignesAffichees(*ecran->Texte1);
        // More than 200 lines shows the whole guide was laid out, not just the visible part.
        EXPECT_GT(lignes.size(), 200);
        for (const QString& ligne : lignes) EXPECT_FALSE(GuillemetSeul(ligne)) << ligne.toStdString();

        // The same text printed is checked line by line as pdftotext reads it.
        ecran->Commande1[0]->click();
        int imprimees = 0;
        for (const QStringList& page : PagesPdf(Pdf())) {
            for (const QString& ligne : page) EXPECT_FALSE(GuillemetSeul(ligne)) << ligne.toStdString();
            imprimees += static_cast<int>(page.size());
        }
        EXPECT_GT(imprimees, 200);
        // Unloaded so the next size opens a new screen.
        ui::Ecrans::Decharge("document");
    }
}

// "« activite." at a line's end and "9QB »" on the next told no file's name.
TEST_F(Guide, AFileNameIsNeverBrokenAcrossLines) {
    const QStringList noms = {"activite.1QB", "activite.9QB", "sequence.qob",
                              "quobe.txt", "defaut1", "/home/ecole/eleves"};
    // Each name must be in the guide, then appear as many times on screen and on paper as in the
    // guide; a name split by a line break is not found in the lines joined by '\n', so the counts
    // would differ.
    const QString guide = ui::Q(FichierGuide().toStdString());
    for (const QSize taille : {QSize(640, 480), QSize(1920, 1080)}) {
        SCOPED_TRACE(taille.width());
        document* ecran = OuvreSurEcran(taille);
        ASSERT_NE(ecran, nullptr);
        QStringList imprimees;
        ecran->Commande1[0]->click();
        for (const QStringList& page : PagesPdf(Pdf())) imprimees << page;
        // Joiners are removed from the shown lines before counting.
        const QString affichees = ui::SansJoncteurs(LignesAffichees(*ecran->Texte1).join('\n'));
        for (const QString& nom : noms) {
            ASSERT_TRUE(guide.contains(nom)) << nom.toStdString();
            EXPECT_EQ(affichees.count(nom), guide.count(nom)) << "on screen: " << nom.toStdString();
            EXPECT_EQ(imprimees.join('\n').count(nom), guide.count(nom)) << "on paper: " << nom.toStdString();
        }
        ui::Ecrans::Decharge("document");
    }
}

// The box's text as it is seen, joiners left out.
QString Vu(const QString& brut) { return ui::SansJoncteurs(brut).replace(QChar::ParagraphSeparator, '\n'); }

// selectedText marks line breaks with paragraph separators, which Vu turns into '\n'.
QString SelectionVue(const QPlainTextEdit& boite) { return Vu(boite.textCursor().selectedText()); }

// Puts the caret before the first shown `quoi`, or after it: in the box's
// text, past the joiners there, as a key would leave it.
bool Place(QPlainTextEdit& boite, const QString& quoi, bool apres = false) {
    const QString brut = boite.document()->toRawText();
    // vise is an offset in the seen text; false when quoi is not seen.
    qsizetype vise = Vu(brut).indexOf(quoi);
    if (vise < 0) return false;
    if (apres) vise += quoi.size();
    qsizetype i = 0;
    for (qsizetype vus = 0; i < brut.size() && vus < vise; ++i)
        if (brut[i] != QChar(0x2060)) ++vus;
    while (i < brut.size() && brut[i] == QChar(0x2060)) ++i;
    QTextCursor curseur = boite.textCursor();
    // Setting the position moves the anchor too, so each placement starts a fresh selection.
    curseur.setPosition(static_cast<int>(i));
    boite.setTextCursor(curseur);
    return true;
}

// Copied out of the box, "activite.9QB" pasted in a terminal named no file.
TEST_F(Guide, WhatLeavesTheBoxIsTheGuideWithoutJoiners) {
    document* ecran = Ouvre();
    ASSERT_NE(ecran, nullptr);
    QPlainTextEdit* boite = ecran->Texte1;
    const QString guide = ui::Q(FichierGuide().toStdString()).replace("\r\n", "\n");
    ASSERT_TRUE(guide.contains("activite.9QB"));
    ASSERT_TRUE(guide.contains("/home/ecole/eleves"));
    // The raw text must hold joiners, or the checks below would prove nothing.
    ASSERT_TRUE(boite->document()->toRawText().contains(QChar(0x2060))) << "the box holds its names together";
    // Ctrl+A selects the whole text once; each way of copying below copies that selection.
    QTest::keyClick(boite, Qt::Key_A, Qt::ControlModifier);
    const std::vector<std::pair<const char*, std::function<void()>>> copies = {
        {"Ctrl+C", [boite] { QTest::keyClick(boite, Qt::Key_C, Qt::ControlModifier); }},
        {"Ctrl+Insert", [boite] { QTest::keyClick(boite, Qt::Key_Insert, Qt::ControlModifier); }},
        {"menu", [boite] {
             std::unique_ptr<QMenu> menu(boite->createStandardContextMenu());
             QAction* copier = menu->findChild<QAction*>("edit-copy");
             // An ASSERT here leaves only the lambda; the failure is still recorded.
             ASSERT_NE(copier, nullptr);
             copier->trigger();
         }},
    };
    for (const auto& [nom, copie] : copies) {
        // The clipboard is cleared first so a way that copies nothing cannot pass on the last
        // one's text.
        QGuiApplication::clipboard()->clear();
        copie();
        const QString copiee = QGuiApplication::clipboard()->text();
        EXPECT_EQ(copiee.count(QChar(0x2060)), 0) << nom;
        EXPECT_EQ(copiee, guide) << nom;
    }
    // A drag takes what a copy takes; the printer takes the whole text.
    std::unique_ptr<QMimeData> tiree(ecran->Texte1->createMimeDataFromSelection());
    EXPECT_EQ(tiree->text(), guide);
    for (const QString& format : tiree->formats()) EXPECT_EQ(format, "text/plain") << "no other copy of the text";
    EXPECT_EQ(ecran->Texte1->Texte(), guide);

    // Pasted back (or dropped) into the box, a name is held as before.
    ASSERT_TRUE(Place(*boite, "activite.9QB"));
    // Twelve presses, one for each character of "activite.9QB", select the name whatever joiners
    // lie inside it.
    for (int i = 0; i < 12; ++i) QTest::keyClick(boite, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(boite, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "activite.9QB");
    QTest::keyClick(boite, Qt::Key_End, Qt::ControlModifier);
    // Pasted at the text's end, the name gets its joiners back: the raw text ends with the form
    // CoupeAuxBlancsSeulement gives it.
    QTest::keyClick(boite, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(boite->document()->toRawText().endsWith(ui::CoupeAuxBlancsSeulement("activite.9QB")));
}

// One press of a key that moves the caret moves it by one shown character
// (or word, or to the line's end), whatever joiners the box holds there.
TEST_F(Guide, TheCaretMovesByShownCharacters) {
    document* ecran = OuvreSurEcran(QSize(640, 480));
    ASSERT_NE(ecran, nullptr);
    QPlainTextEdit* boite = ecran->Texte1;
    struct Touche {
        Qt::Key touche;
        Qt::KeyboardModifiers modificateurs;
        int fois;
    };
    struct Cas {
        const char* depart;
        bool apres;
        std::vector<Touche> touches;
        const char* selection;
    };
    const Qt::KeyboardModifiers maj = Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrlMaj = Qt::ControlModifier | Qt::ShiftModifier;
    // Each case: the shown text the caret is placed at, before or after it, the keys pressed and
    // how many times, and the selection expected as seen; "activite.9QB" takes 12 presses to
    // select, and 11 stop before its "B".
    const Cas cas[] = {
        {"activite.9QB", false, {{Qt::Key_Right, maj, 11}}, "activite.9Q"},
        {"activite.9QB", false, {{Qt::Key_Right, maj, 12}}, "activite.9QB"},
        {"activite.9QB", true, {{Qt::Key_Left, maj, 4}}, ".9QB"},
        {"activite.9QB", false, {{Qt::Key_Right, {}, 10}, {Qt::Key_Right, maj, 1}}, "Q"},
        {"activite.9QB", true, {{Qt::Key_Left, {}, 4}, {Qt::Key_Left, maj, 1}}, "e"},
        {"/home/ecole/eleves", false, {{Qt::Key_Right, maj, 12}}, "/home/ecole/"},
        {"/home/ecole/eleves", true, {{Qt::Key_Left, maj, 7}}, "/eleves"},
        {"pourra-t-il", false, {{Qt::Key_Right, maj, 8}}, "pourra-t"},
        {"\t1.\tD", false, {{Qt::Key_Right, maj, 3}}, "\t1."},
        // Words as in the same text without joiners.
        {"activite.9QB", false, {{Qt::Key_Right, ctrlMaj, 2}, {Qt::Key_Right, maj, 1}}, "activite.9"},
        {"activite.9QB", false, {{Qt::Key_Right, ctrlMaj, 3}}, "activite.9QB\u00a0"},
        {"activite.9QB", true, {{Qt::Key_Left, ctrlMaj, 2}}, ".9QB"},
        {"/home/ecole/eleves", true, {{Qt::Key_Left, ctrlMaj, 3}, {Qt::Key_Left, maj, 1}}, "/ecole/eleves"},
        // The line's ends.
        {"Démarrer le logiciel", false, {{Qt::Key_Home, maj, 1}}, "\t1.\t"},
        {"Démarrer le logiciel", false, {{Qt::Key_End, {}, 1}, {Qt::Key_Home, maj, 1}}, "\t1.\tDémarrer le logiciel"},
        {"\t1.\tD", false, {{Qt::Key_End, maj, 1}}, "\t1.\tDémarrer le logiciel"},
    };
    // Each case places the caret afresh, so the cases do not depend on one another.
    for (const Cas& c : cas) {
        const QString depart = QString::fromUtf8(c.depart);
        SCOPED_TRACE(depart.toStdString() + (c.apres ? " (after)" : ""));
        ASSERT_TRUE(Place(*boite, depart, c.apres));
        for (const Touche& t : c.touches)
            for (int i = 0; i < t.fois; ++i) QTest::keyClick(boite, t.touche, t.modificateurs);
        EXPECT_EQ(SelectionVue(*boite), QString::fromUtf8(c.selection));
    }

    // Backspace takes away the shown character before the caret.
    ASSERT_TRUE(Place(*boite, "9QB"));
    // Backspace before "9QB" removes the dot, leaving "activite9QB" as seen.
    QTest::keyClick(boite, Qt::Key_Backspace);
    EXPECT_TRUE(Vu(boite->document()->toRawText()).contains("activite9QB"));
}

// A click between the dot and the "9" of "activite.9QB" may fall on either
// side of the joiner there: the next key moves from what is seen.
TEST_F(Guide, AClickInAHeldNameIsWhereItIsSeen) {
    document* ecran = OuvreSurEcran(QSize(640, 480));
    ASSERT_NE(ecran, nullptr);
    QPlainTextEdit* boite = ecran->Texte1;
    // After the click, Right must select the "9" and Left the dot, whichever side of the joiner
    // the click landed on.
    for (const auto& [touche, selection] : {std::pair{Qt::Key_Right, "9"}, std::pair{Qt::Key_Left, "."}}) {
        ASSERT_TRUE(Place(*boite, "9QB"));
        // The caret is scrolled into view so its rectangle lies inside the viewport the click goes
        // to.
        boite->ensureCursorVisible();
        // The click lands on the caret's own spot, between the dot and the "9".
        QTest::mouseClick(boite->viewport(), Qt::LeftButton, {}, boite->cursorRect().center());
        QTest::keyClick(boite, touche, Qt::ShiftModifier);
        EXPECT_EQ(SelectionVue(*boite), selection);
    }
}

// At each size the layout is checked and the main window captured, then the screen is unloaded for
// the next size.
TEST_F(Guide, NothingIsCutOrOverlapsAtEitherScale) {
    for (const QSize taille : {QSize(640, 480), QSize(1920, 1080)}) {
        document* ecran = OuvreSurEcran(taille);
        ASSERT_NE(ecran, nullptr);
        test::VerifieDisposition(ecran);
        test::Capture(&MDI1::Instance(), QString("document-%1x%2").arg(taille.width()).arg(taille.height()));
        ui::Ecrans::Decharge("document");
    }
}

}  // namespace
