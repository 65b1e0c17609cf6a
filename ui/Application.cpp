#include "ui/Application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

#include "ui/Horloge.h"

namespace ui {

namespace {
bool modeTest = false;
}

void InstalleFrancais(QApplication& application) {
    auto* traduction = new QTranslator(&application);
    if (traduction->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(traduction);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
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
