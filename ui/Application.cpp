#include "ui/Application.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QThread>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

#include "ui/Horloge.h"

namespace ui {

namespace {
bool modeTest = false;

// The busy cursors set by MontreAttente and not yet given back.
int curseursAttente = 0;

// A cursor is the window's thread's: a wait elsewhere shows nothing.
bool SurFilFenetres() {
    const QCoreApplication* application = QCoreApplication::instance();
    return qobject_cast<const QGuiApplication*>(application) && QThread::currentThread() == application->thread();
}
}  // namespace

void InstalleFrancais(QApplication& application) {
    auto* traduction = new QTranslator(&application);
    if (traduction->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(traduction);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

void MontreAttente() {
    if (!SurFilFenetres()) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ++curseursAttente;
}

void FinitAttente() {
    if (!SurFilFenetres() || curseursAttente == 0) return;
    --curseursAttente;
    QGuiApplication::restoreOverrideCursor();
}

void ActiveModeTest(bool actif) { modeTest = actif; }
bool ModeTest() { return modeTest; }

void TermineProgramme() {
    SignaleFinProgramme();
    if (modeTest) return;
    // Every file is written whole before this point; nothing else may run.
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace ui
