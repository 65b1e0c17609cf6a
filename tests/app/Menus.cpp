/*
 * Tests the menu bar of the main window MDI1 and what its items do to the shared state from
 * Etat(). The tests cover restarting and quitting with their BILAN summary, the help box chosen by
 * the current screen and activity, and the activity, lesson, report, manager and guide items. They
 * also cover the publisher box and the bar's pictures. Boxes are read back from ui::MessagesTest
 * through Boites(), and screens are loaded and found by name through ui::Ecrans. The mouse helpers
 * send real events to the bar, so that clicking an entry can be told apart from sliding over it.
 * EleveAuTravail puts a pupil in mid-session into the state before a test acts.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "commun/EtatCommun.h"
#include "app/MDI1.h"
#include "app/MenusMDI1.h"
#include "app/ModuleCommun.h"
#include "commun/Texte1252.h"
#include "data/FichierEleve.h"
#include "tests/support/Support.h"
#include "ui/EcranEnfant.h"
#include "ui/Horloge.h"
#include "ui/Messages.h"

namespace {

// Screens not built yet stand in as empty screens, so that loading and
// unloading them by name can be seen; a screen that exists is left as it is.
void EcranDisponible(const std::string& nom) {
    // A factory is registered only when the name has none; it builds an empty EcranEnfant of that
    // name, 9600 by 7200, and the lambda keeps its own copy of nom because it outlives this call.
    if (!ui::Ecrans::Existe(nom))
        ui::Ecrans::Enregistre(nom, [nom] { return new ui::EcranEnfant(nom, 9600, 7200); });
}

// The entry of the bar: a menu's own, or a plain action.
QAction* Entree(QMenu* menu) { return menu->menuAction(); }
// The two overloads let PlaceBarre take a menu or a plain action alike.
[[maybe_unused]] QAction* Entree(QAction* action) { return action; }

// Where an entry stands on the bar.
template <class E>
QPoint PlaceBarre(E* entree) {
    // This is the centre of the entry's rectangle, in the bar's own coordinates.
    return MDI1::Instance().menuBar()->actionGeometry(Entree(entree)).center();
}

// The mouse, with no button down, comes over a point of the bar; an open
// menu has the mouse and passes the move on to the bar.
void GlisseSur(QPoint pointBarre) {
    QWidget* barre = MDI1::Instance().menuBar();
    // While a menu is open it holds the mouse, so the move is sent to that popup rather than to
    // the bar.
    QWidget* cible = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : barre;
    // The point goes through global coordinates into the target's own, because the popup and the
    // bar have different origins.
    const QPointF global = barre->mapToGlobal(QPointF(pointBarre));
    QMouseEvent mouvement(QEvent::MouseMove, cible->mapFromGlobal(global), global, Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
    QApplication::sendEvent(cible, &mouvement);
    // Pending events are run so the bar's reaction to the move happens before the caller checks.
    QCoreApplication::processEvents();
}

// Clicks an entry of the bar the way the user does, and lets its handler run.
template <class E>
void CliqueBarre(E* entree) {
    // mouseClick sends a press and a release at that point; processEvents then runs whatever they
    // queued before the test checks.
    QTest::mouseClick(MDI1::Instance().menuBar(), Qt::LeftButton, {}, PlaceBarre(entree));
    QCoreApplication::processEvents();
}

// Paragraphs are separated by an empty line.
int Paragraphes(const std::string& texte) {
    int n = 0;
    // A trailing separator leaves an empty block, which is not counted: "a\r\n\r\nb\r\n\r\n"
    // splits into "a", "b" and "" and counts 2.
    for (const QString& bloc : QString::fromStdString(texte).split("\r\n\r\n"))
        if (!bloc.isEmpty()) ++n;
    return n;
}

const std::vector<ui::MessageMontre>& Boites() { return ui::MessagesTest::Montres(); }

// The pupil file on disk holds his names and today's results.
void FichierEcrit(const std::string& chemin) {
    // The shared state is wiped first, so every value checked comes from the file; callers keep
    // the path beforehand.
    RemetEtatAZero();
    ModuleCommun::LitFichierEleve(chemin, 0);
    EXPECT_EQ(Etat().CodeEtat, 0) << chemin;
    EXPECT_EQ(Etat().NomEleve, "MARTIN");
    EXPECT_EQ(Etat().PrenomEleve, "LEA");
    // The second result of Resultats[3] must equal the value EleveAuTravail stored there, showing
    // that today's results reached the file.
    EXPECT_EQ(Etat().Resultats[3][1], static_cast<char>(48 + 70));
}

class Menus : public test::ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        // The main window is shown before each test, so the bar has the geometry the mouse helpers
        // read.
        MDI1::Instance().Montre();
    }
    // A pupil on his lesson list who finished two lessons today; his group
    // folder lies in the private data folder.
    void EleveAuTravail() const {
        EtatCommun& e = Etat();
        // The group folder is created on disk, so the pupil file at CheminFichierEleve has a
        // folder to go in.
        QDir(donnees_.chemin()).mkpath("quobe#05");
        e.NumeroGroupe = 5;
        e.DossierGroupe = donnees_.dossier() + "quobe#05/";
        e.NomEleve = "MARTIN";
        e.PrenomEleve = "LEA";
        e.ActivitesChoisies = "34";
        e.EleveIdentifie = 1;
        e.CheminFichierEleve = e.DossierGroupe + "LEAMMART.QOB";
        // Results are stored as characters, the number added to 48; only the first two of
        // Resultats[3] are set.
        e.Resultats[3][0] = static_cast<char>(48 + 80);
        e.Resultats[3][1] = static_cast<char>(48 + 70);
        e.LeconsDuJour = 2;
        e.TotalNotesDuJour = 150;
        e.NiveauAccorde = 2;
    }
    // The data folder is a member, so it stays the same when SetUp runs again inside a test's
    // loop.
    test::CopieDonnees donnees_;
};

TEST_F(Menus, RestartSummarisesForgetsThePupilAndTheLevelAndShowsAFreshHomeScreen) {
    EcranDisponible("Feuille1");
    // The QPointer turns null if the old screen is deleted, so the comparison below holds whether
    // the old screen was deleted or only replaced.
    QPointer<ui::EcranEnfant> ancien = ui::Ecrans::Charge("Feuille1");
    EleveAuTravail();

    // The path is kept before the restart, which clears CheminFichierEleve.
    const std::string chemin = Etat().CheminFichierEleve;
    MDI1::Instance().quitter[0]->trigger();

    ASSERT_EQ(Boites().size(), 1u);
    EXPECT_EQ(Boites()[0].titre, "BILAN");
    EXPECT_EQ(Boites()[0].icone, ui::Icone::Exclamation);
    // rfind from position 0 tests a prefix; the 2 comes from LeconsDuJour.
    EXPECT_EQ(VersUtf8(Boites()[0].texte).rfind("Aujourd'hui, tu as terminé 2 leçons.", 0), 0u);
    const EtatCommun& e = Etat();
    EXPECT_EQ(e.EleveIdentifie, 0);
    EXPECT_EQ(e.NomEleve, "");
    EXPECT_EQ(e.CheminFichierEleve, "");
    EXPECT_EQ(e.ActivitesChoisies, "NUL");
    EXPECT_EQ(e.NiveauAccorde, 0);
    EXPECT_EQ(e.LeconsDuJour, 0);
    // The restart refills Resultats[3] with 100 '#' characters.
    EXPECT_EQ(e.Resultats[3], std::string(100, '#'));
    ui::EcranEnfant* accueil = ui::Ecrans::Trouve("Feuille1");
    ASSERT_NE(accueil, nullptr);
    EXPECT_NE(accueil, ancien.data());
    EXPECT_FALSE(ui::ProgrammeTermine());
    // The restart wrote the pupil file before forgetting the pupil.
    FichierEcrit(chemin);
}

TEST_F(Menus, RestartWithNoLessonToday_ShowsNoSummary) {
    EleveAuTravail();
    Etat().LeconsDuJour = 0;
    // With no lesson today the restart shows no box, yet still forgets the pupil.
    MDI1::Instance().quitter[0]->trigger();
    EXPECT_TRUE(Boites().empty());
    EXPECT_EQ(Etat().EleveIdentifie, 0);
}

TEST_F(Menus, QuittingAndClosingTheWindowShowOneSummaryAndEnd) {
    struct Cas {
        const char* comment;
        bool identifie;
        int leconsDuJour;
        std::size_t boites;
    };
    const Cas cas[] = {
        {"menu", true, 2, 1},
        {"fermeture", true, 2, 1},
        {"fermeture", false, 1, 1},  // no pupil: the summary still comes when lessons were done
        {"fermeture", false, 0, 0},
    };
    for (const Cas& c : cas) {
        // SetUp runs again for each case, since the previous case ended the program.
        SetUp();
        EleveAuTravail();
        Etat().EleveIdentifie = c.identifie ? 1 : 0;
        Etat().LeconsDuJour = c.leconsDuJour;
        const std::string chemin = Etat().CheminFichierEleve;
        // The pupil file is removed first, so whether it exists afterwards shows whether quitting
        // wrote it; only an identified pupil's file is written.
        QFile::remove(QString::fromStdString(chemin));
        if (std::string(c.comment) == "menu")
            MDI1::Instance().quitter[1]->trigger();
        else
            MDI1::Instance().close();
        EXPECT_EQ(Boites().size(), c.boites) << c.comment << " " << c.identifie;
        if (c.boites) {
            EXPECT_EQ(Boites()[0].titre, "BILAN");
        }
        // The day's lesson count is cleared in every case.
        EXPECT_EQ(Etat().LeconsDuJour, 0);
        EXPECT_TRUE(ui::ProgrammeTermine()) << c.comment;
        EXPECT_EQ(QFile::exists(QString::fromStdString(chemin)), c.identifie) << c.comment;
        if (c.identifie) FichierEcrit(chemin);
    }
}

TEST_F(Menus, AideShowsTheTextOfTheScreenInFront) {
    struct Cas {
        int ecran;
        int activite;
        const char* debut;  // "" = no box
        const char* fin;
        int paragraphes;
    };
    const Cas cas[] = {
        {1, 0, "Remplir la fiche en indiquant d'abord\r\nle numéro d'un groupe entre 0 et 99.\r\n\r\nÉcrire ensuite",
         "appuyer sur\r\nla touche TAB ou ENTER.\r\n", 3},
        {4, 1, "Un bon lecteur indique au jeune le son cherché.", "la leçon est terminée.", 3},
        {4, 2, "Cet apprentissage permet", "la leçon est terminée.", 5},
        {4, 3, "Neuf illustrations sont présentées à la gauche de l'écran.  Parmi",
         "une reprise sera proposée.\r\n\r\n", 4},
        {4, 4, "Cette activité présente deux tableaux", "la leçon est terminée.\r\n\r\n", 3},
        {4, 5, "Un des mots d'une phrase est remplacé par un carré.  Parmi", "la leçon est terminée.", 3},
        {4, 6, "Pour réaliser cette activité", "la leçon est terminée.", 3},
        {4, 7, "Une phrase a été coupée", "Chaque phrase reconstruite sans erreur ajoute une illustration au haut "
                                          "de l'écran.  Quand cette fiche d'évaluation contient neuf dessins, la "
                                          "leçon est terminée.", 3},
        {4, 8, "Les lettres de deux mots illustrés sont mélangées.",
         "CONTINUER.\r\n\r\nPour écrire une lettre accentuée, on peut cliquer sur un des petits carrés bleus."
         "\r\n\r\nChaque bonne réponse obtenue au premier essai ajoute une illustration au haut de l'écran.  "
         "Quand cette fiche d'évaluation contient neuf dessins, la leçon est terminée.", 4},
        {4, 9, "Un ou plusieurs mots d'une phrase", "la leçon est terminée.", 4},
        {3, 2, "Pour choisir une leçon, il faut cliquer", "bouton CONTINUE avec la souris.", 4},
        {0, 5, "", "", 0},
        {30, 0, "", "", 0},
        {40, 0, "", "", 0},
    };
    for (const Cas& c : cas) {
        ui::MessagesTest::Efface();
        Etat().EcranCourant = c.ecran;
        Etat().Activite = c.activite;
        CliqueBarre(MDI1::Instance().aide);
        const std::string debut = c.debut;
        // An empty start marks a screen for which Aide shows no box.
        if (debut.empty()) {
            EXPECT_TRUE(Boites().empty()) << c.ecran;
            continue;
        }
        ASSERT_EQ(Boites().size(), 1u) << c.ecran << " " << c.activite;
        const ui::MessageMontre& boite = Boites()[0];
        const std::string texte = VersUtf8(boite.texte);
        EXPECT_EQ(texte.substr(0, debut.size()), debut) << c.activite;
        const std::string fin = c.fin;
        // The size is asserted first: with a shorter text, size − fin.size() would wrap around and
        // substr would throw std::out_of_range.
        ASSERT_GE(texte.size(), fin.size());
        EXPECT_EQ(texte.substr(texte.size() - fin.size()), fin) << c.activite;
        EXPECT_EQ(Paragraphes(texte), c.paragraphes) << c.ecran << " " << c.activite;
        EXPECT_EQ(boite.titre, "Message");
        // The lesson grid's own help box is an information box.
        EXPECT_EQ(boite.icone, c.ecran == 3 ? ui::Icone::Information : ui::Icone::Exclamation);
    }
}

TEST_F(Menus, EachActivityItemNamesItsActivity) {
    const char* const noms[9] = {"Identifier un son dans un mot", "Découvrir le mot illustré",
                                 "Associer un mot à un dessin",    "Associer un dessin à un mot",
                                 "Trouver le mot qui manque",      "Choisir la meilleure phrase",
                                 "Ordonner les mots",              "Trouver l'orthographe d'un mot",
                                 "Écrire les mots illustrés"};
    MDI1& fenetre = MDI1::Instance();
    for (int i = 0; i < 9; ++i) {
        const QString nom = QString::fromUtf8(noms[i]);
        // The first lesson item keeps its own spacing before the colon.
        const QString lecons = QString::fromUtf8(i == 0 ? "Activité %1: %2" : "Activité %1 : %2").arg(i + 1).arg(nom);
        EXPECT_EQ(fenetre.activite[i]->text(), lecons);
        // Every task item uses "Activité N : name", with the space before the colon.
        EXPECT_EQ(fenetre.tache[i]->text(), QString::fromUtf8("Activité %1 : %2").arg(i + 1).arg(nom));
    }
}

TEST_F(Menus, DisabledMenusOfTheBarDoNothing) {
    Etat().EcranCourant = 1;
    // A disabled help entry does nothing when clicked.
    MDI1::Instance().aide->setEnabled(false);
    CliqueBarre(MDI1::Instance().aide);
    EXPECT_TRUE(Boites().empty());
}

TEST_F(Menus, AideAndBilanActOnlyWhenClickedNotWhenTheMouseSlidesOntoThem) {
    EcranDisponible("resultat");
    MDI1& fenetre = MDI1::Instance();
    Etat().EcranCourant = 1;
    fenetre.bilan->setEnabled(true);
    QMenuBar* barre = fenetre.menuBar();
    // Each pass opens one of two menus, quitte or info, by a click.
    for (QWidget* parcours : {static_cast<QWidget*>(fenetre.quitte), static_cast<QWidget*>(fenetre.info)}) {
        // Another menu of the bar is open; the mouse slides along the bar.
        QTest::mouseClick(barre, Qt::LeftButton, {}, PlaceBarre(static_cast<QMenu*>(parcours)));
        QCoreApplication::processEvents();
        ASSERT_TRUE(parcours->isVisible());
        // With a menu open, the mouse slides over Aide and then Bilan; neither acts on hover.
        GlisseSur(PlaceBarre(fenetre.aide));
        GlisseSur(PlaceBarre(fenetre.bilan));
        EXPECT_TRUE(Boites().empty());
        EXPECT_FALSE(ui::Ecrans::EstCharge("resultat"));
        // The open popup is closed so the next pass and the later clicks start from a closed bar.
        if (QWidget* ouvert = QApplication::activePopupWidget()) ouvert->close();
        QCoreApplication::processEvents();
    }
    CliqueBarre(fenetre.aide);
    // A real click on Aide shows its box.
    EXPECT_EQ(Boites().size(), 1u);
    CliqueBarre(fenetre.bilan);
    EXPECT_TRUE(ui::Ecrans::EstCharge("resultat"));
    // Their shortcuts, Alt and the underlined letter.
    ui::Ecrans::Decharge("resultat");
    // Shortcut keys reach only the active window.
    QApplication::setActiveWindow(&fenetre);
    QTest::keyClick(&fenetre, Qt::Key_A, Qt::AltModifier);
    QCoreApplication::processEvents();
    // Two boxes in all: one from the click, one from Alt+A.
    EXPECT_EQ(Boites().size(), 2u);
    QTest::keyClick(&fenetre, Qt::Key_B, Qt::AltModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ui::Ecrans::EstCharge("resultat"));
}

TEST_F(Menus, PublisherBoxNamesTheDistributorAndThePictures) {
    MDI1::Instance().infor[0]->trigger();
    ASSERT_EQ(Boites().size(), 1u);
    const ui::MessageMontre& boite = Boites()[0];
    EXPECT_EQ(VersUtf8(boite.titre), "Éditeur");
    EXPECT_EQ(boite.icone, ui::Icone::Aucune);
    // The text splits on "\r\n" into exactly 12 lines.
    const QStringList lignes = QString::fromStdString(VersUtf8(boite.texte)).split("\r\n");
    ASSERT_EQ(lignes.size(), 12);
    EXPECT_EQ(lignes[0], QString::fromUtf8("Ce logiciel est distribué par ..."));
    for (int vide : {1, 6, 8, 10}) EXPECT_TRUE(lignes[vide].isEmpty()) << vide;
    // The third line is written all in capitals.
    EXPECT_EQ(lignes[2], lignes[2].toUpper());
    // The last line credits the pictures and their licence.
    EXPECT_EQ(lignes[11], "Dessins : Noto Emoji de Google, licence Apache 2.0");
}

TEST_F(Menus, LessonItemOpensTheGridOfItsActivity) {
    EcranDisponible("Feuille1");
    EcranDisponible("Feuille3");
    ui::Ecrans::Charge("Feuille1");
    EleveAuTravail();
    MDI1& fenetre = MDI1::Instance();

    fenetre.activite[6]->trigger();

    // Item index 6 selects activity 7.
    EXPECT_EQ(Etat().Activite, 7);
    // Opening a lesson grid from the menu forgets a pupil who was on his assigned list, disables
    // the lessons, manager and second guide entries, and swaps Feuille1 for Feuille3.
    EXPECT_EQ(Etat().EleveIdentifie, 0);  // a pupil on an assigned list is forgotten
    EXPECT_FALSE(fenetre.lecons->isEnabled());
    EXPECT_FALSE(fenetre.gestionnaire->isEnabled());
    EXPECT_FALSE(fenetre.infor[1]->isEnabled());
    EXPECT_TRUE(ui::Ecrans::EstCharge("Feuille3"));
    EXPECT_FALSE(ui::Ecrans::EstCharge("Feuille1"));
}

TEST_F(Menus, BilanLoadsTheReportAfresh) {
    EcranDisponible("resultat");
    MDI1& fenetre = MDI1::Instance();
    QPointer<ui::EcranEnfant> ancien = ui::Ecrans::Charge("resultat");
    fenetre.bilan->setEnabled(true);
    // While Bilan is enabled, clicking it loads a new report in place of the one already loaded.
    CliqueBarre(fenetre.bilan);
    ui::EcranEnfant* rapport = ui::Ecrans::Trouve("resultat");
    ASSERT_NE(rapport, nullptr);
    EXPECT_NE(rapport, ancien.data());

    // While Bilan is disabled, clicking it leaves the loaded report untouched.
    fenetre.bilan->setEnabled(false);
    ancien = rapport;
    CliqueBarre(fenetre.bilan);
    EXPECT_EQ(ui::Ecrans::Trouve("resultat"), ancien.data());
}

TEST_F(Menus, ManagerAndGuideItemsForgetThePupilWithoutSummary) {
    struct Cas {
        bool guide;  // else a "&Gestionnaire" item
        int indice;
        int leconsApres;  // the guide keeps the day's counters
    };
    const Cas cas[] = {{false, 0, 0}, {false, 8, 0}, {true, 1, 2}};
    for (const Cas& c : cas) {
        // A tool that opens disables the menus: each item from a fresh start.
        SetUp();
        EcranDisponible("resultat");
        EleveAuTravail();
        ui::Ecrans::Charge("resultat");
        // A report is loaded and marked open; each item unloads it.
        Etat().BilanOuvert = 1;
        // The case picks either the guide array infor or the manager array gestion.
        QAction* item = (c.guide ? MDI1::Instance().infor : MDI1::Instance().gestion)[c.indice];
        item->trigger();
        EXPECT_TRUE(Boites().empty()) << item->objectName().toStdString();
        EXPECT_EQ(Etat().EleveIdentifie, 0);
        EXPECT_EQ(Etat().NomEleve, "");
        // The manager items clear the day's lesson count to 0; the guide item keeps it at 2.
        EXPECT_EQ(Etat().LeconsDuJour, c.leconsApres);
        EXPECT_FALSE(ui::Ecrans::EstCharge("resultat"));
        EXPECT_FALSE(ui::ProgrammeTermine());
    }
}

TEST_F(Menus, MarksAndExitIconHaveTheirPictures) {
    MDI1& fenetre = MDI1::Instance();
    // Each picture is loaded even though it is hidden, and is captured.
    for (ui::BoiteImage* boite : {fenetre.image2[0], fenetre.image2[1], fenetre.Image5}) {
        EXPECT_FALSE(boite->Picture().isNull()) << boite->objectName().toStdString();
        EXPECT_FALSE(boite->isVisible());
        test::Capture(boite, boite->objectName());
    }
    const QImage& juste = fenetre.image2[0]->Image();
    const QImage& fausse = fenetre.image2[1]->Image();
    // A green tick and a red cross at the centre; the exit face on blue-green.
    const QColor centreJuste = juste.pixelColor(juste.width() * 28 / 64, juste.height() * 43 / 64);
    EXPECT_GT(centreJuste.green(), centreJuste.red());
    const QColor centreFausse = fausse.pixelColor(fausse.width() / 2, fausse.height() / 2);
    EXPECT_GT(centreFausse.red(), centreFausse.green());
    // The pixel at (2, 2) of the exit picture must be exactly 0, 192, 192.
    EXPECT_EQ(fenetre.Image5->Image().pixelColor(2, 2), QColor(0, 192, 192));
    test::Capture(&fenetre, "MDI1");
}

}  // namespace
