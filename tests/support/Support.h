#pragma once
// What every test shares: a fresh program state, the test clock, scripted
// message boxes and a private copy of the shipped data folder.

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace test {

// The shipped data folder of the sources.
QString DossierDonneesLivre();

// Puts the whole program back to its start: state, screens, main window,
// clock (at 10:00 on a school day), boxes, the end marker, the lesson
// reader, the wait for a lock.
void RemetProgrammeAZero();

// A private copy of the shipped data folder, made current while it lives;
// placed in sousDossier (any name, several levels) of a temporary folder.
class CopieDonnees {
public:
    explicit CopieDonnees(const QString& sousDossier = {});
    ~CopieDonnees();
    QString chemin() const { return chemin_; }
    // The folder with the program's trailing slash, as the file system spells it.
    std::string dossier() const;
    void Supprime(const QString& nom) const;

private:
    QTemporaryDir dossier_;
    QString chemin_;
    QString ancien_;
};

// Base fixture: resets the program before and after each test.
class ProgrammeTest : public ::testing::Test {
protected:
    void SetUp() override { RemetProgrammeAZero(); }
    void TearDown() override { RemetProgrammeAZero(); }
};

// The main window shown with that size rather than maximised, active, with
// its pending events handled (so that focus moves can be seen).
void MontreFenetre(int largeur, int hauteur);

// Types the text key by key as a pupil does (an accented letter comes with
// its capital's key code), through the control's own key handlers.
void Tape(class QWidget* controle, const char* utf8);

// Dates the file's last change that many seconds back (a file left behind
// long ago), without following a link.
void Vieillit(const QString& chemin, int secondes);

// Saves a widget as a PNG for a person to look at (QUOBEL_CAPTURES names the folder).
void Capture(class QWidget* widget, const QString& nom);

// Fails the test where a shown control of the screen leaves its parent,
// overlaps a sibling, or is too small for its text (labels, buttons).
void VerifieDisposition(class QWidget* ecran);

}  // namespace test
