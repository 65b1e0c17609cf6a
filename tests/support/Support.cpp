/*
 * Shared test groundwork: a full reset of the program's screens, main window, state, message
 * boxes, clock and lock wait. It also provides a private copy of the shipped data folder, made the
 * current folder while it lives, and helpers that show the main window, type text, age a file,
 * save a capture and check a screen's layout. ProgrammeTest runs the reset before and after each
 * test, so each test starts from the same state whatever the previous one left.
 */
#include "tests/support/Support.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QFileInfo>
#include <QWidget>

#include "commun/EtatCommun.h"
#include "data/TexteFichier.h"
#include "app/MDI1.h"
#include "lessons/PlanLecons.h"
#include "ui/EcranEnfant.h"
#include "ui/Horloge.h"
#include "ui/Messages.h"

namespace test {

QString DossierDonneesLivre() { return QStringLiteral(QUOBEL_SOURCE_DIR "/donnees"); }

void RemetProgrammeAZero() {
    // Screens and the main window go first. Every remaining top-level window is then queued for
    // deletion and the deferred deletions run at once, so no widget of the previous test survives
    // into the state reset.
    ui::Ecrans::DechargeTout();
    MDI1::Detruit();
    for (QWidget* fenetre : QApplication::topLevelWidgets()) fenetre->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RemetEtatAZero();
    ui::MessagesTest::Efface();
    // A fixed clock, so every test sees the same date and time.
    ui::Horloge::ActiveHorlogeTest(QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
    ui::OublieFinProgramme();
    ModuleCommun::RemplaceLecteurLecons({});
    // Some tests lower the lock wait, so it goes back to kAttenteVerrou.
    FixeAttenteVerrou(kAttenteVerrou);
}

// dossier_ is declared before chemin_, so the temporary folder exists when chemin_ is built from
// its path. An empty sousDossier puts the copy in the temporary folder itself.
CopieDonnees::CopieDonnees(const QString& sousDossier)
    : chemin_(QDir::cleanPath(QDir(dossier_.path()).filePath(sousDossier))), ancien_(QDir::currentPath()) {
    // The whole folder, the empty pupils' folder included.
    const QDir source(DossierDonneesLivre());
    QDir().mkpath(chemin_);
    // Files only, hidden ones included, through every subfolder. Each file's folders are made from
    // its relative path before it is copied, so the copy keeps the source tree.
    QDirIterator entrees(source.path(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entrees.hasNext()) {
        entrees.next();
        const QString cible = QDir(chemin_).filePath(source.relativeFilePath(entrees.filePath()));
        QDir().mkpath(QFileInfo(cible).path());
        QFile::copy(entrees.filePath(), cible);
    }
    QDir::setCurrent(chemin_);
}

// The current folder is restored in the body, before the QTemporaryDir member is destroyed.
CopieDonnees::~CopieDonnees() { QDir::setCurrent(ancien_); }

// encodeName gives the local 8-bit spelling of the path, so a name with accents reads as the file
// system functions receive it.
std::string CopieDonnees::dossier() const { return QFile::encodeName(chemin_).toStdString() + "/"; }

void CopieDonnees::Supprime(const QString& nom) const { QFile::remove(QDir(chemin_).filePath(nom)); }

void MontreFenetre(int largeur, int hauteur) {
    MDI1& fenetre = MDI1::Instance();
    fenetre.Montre();
    // showNormal undoes any maximising before the size is set. The pending events are then
    // processed, so activation has been handled by the time it returns.
    fenetre.showNormal();
    fenetre.setGeometry(0, 0, largeur, hauteur);
    fenetre.activateWindow();
    QApplication::processEvents();
}

void Tape(QWidget* controle, const char* utf8) {
    for (QChar c : QString::fromUtf8(utf8)) {
        // The key code is the upper-case form of the character while the event text keeps it as
        // typed: 'é' is sent with the code of 'É'.
        const int touche = c.toUpper().unicode();
        QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, QString(c));
        QApplication::sendEvent(controle, &appui);
        QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, QString(c));
        QApplication::sendEvent(controle, &relache);
    }
}

void Vieillit(const QString& chemin, int secondes) {
    const std::time_t date = std::time(nullptr) - secondes;
    // Access and modification times are both set to now minus secondes. With AT_SYMLINK_NOFOLLOW a
    // link itself is dated, not its target. A failed ASSERT_EQ ends this helper and fails the
    // test.
    const struct timespec dates[2] = {{date, 0}, {date, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(chemin).constData(), dates, AT_SYMLINK_NOFOLLOW), 0)
        << chemin.toStdString();
}

void Capture(QWidget* widget, const QString& nom) {
    const QByteArray dossier = qgetenv("QUOBEL_CAPTURES");
    // Without QUOBEL_CAPTURES, nothing is saved.
    if (dossier.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dossier));
    // A tiled screen is shown whole, at its design size, whatever the test's
    // window; a floating one keeps the size its load gave it.
    if (auto* ecran = qobject_cast<ui::EcranEnfant*>(widget); ecran && ecran->Mosaiquable()) ecran->PlaceEnHautAGauche();
    widget->grab().save(QDir(QString::fromLocal8Bit(dossier)).filePath(nom + ".png"));
}

namespace {
// A control of the program (Qt's own parts of a control have no name or a "qt_" one).
bool ControleNomme(const QWidget* controle) {
    return !controle->objectName().isEmpty() && !controle->objectName().startsWith("qt_");
}
}  // namespace

void VerifieDisposition(QWidget* ecran) {
    for (QWidget* controle : ecran->findChildren<QWidget*>()) {
        // Hidden controls, separate windows, and Qt's own unnamed or qt_ parts are skipped, both
        // as the control checked and as its siblings.
        if (!controle->isVisibleTo(ecran) || controle->isWindow() || !ControleNomme(controle)) continue;
        const std::string nom = controle->objectName().toStdString();
        QWidget* parent = controle->parentWidget();
        EXPECT_TRUE(parent->rect().contains(controle->geometry())) << nom << " leaves its parent";
        // Only direct children of the same parent count as siblings, so each overlapping pair is
        // reported from both sides.
        for (QWidget* voisin : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (voisin == controle || !voisin->isVisibleTo(ecran) || !ControleNomme(voisin)) continue;
            EXPECT_FALSE(voisin->geometry().intersects(controle->geometry()))
                << nom << " overlaps " << voisin->objectName().toStdString();
        }
        if (auto* etiquette = qobject_cast<QLabel*>(controle)) {
            // A wrapping label needs the height its current width asks for; a single-line label
            // needs its preferred height and width.
            const int hauteur = etiquette->wordWrap() ? etiquette->heightForWidth(etiquette->width())
                                                      : etiquette->sizeHint().height();
            EXPECT_LE(hauteur, etiquette->height()) << nom << " cuts its text";
            if (!etiquette->wordWrap()) {
                EXPECT_LE(etiquette->sizeHint().width(), etiquette->width()) << nom << " cuts its text";
            }
        }
        if (auto* bouton = qobject_cast<QPushButton*>(controle)) {
            EXPECT_LE(bouton->sizeHint().width(), bouton->width()) << nom << " cuts its caption";
        }
    }
}

}  // namespace test
