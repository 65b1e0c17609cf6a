#pragma once
// Program-wide Qt set-up shared by the program and its tests.

class QApplication;

namespace ui {

// French captions for Qt's own buttons and dialogs.
void InstalleFrancais(QApplication& application);

// The busy cursor over the whole program while the window's thread waits
// and takes no event (a save waiting for a lock that another copy holds),
// and given back when that wait ends; each FinitAttente ends one
// MontreAttente, and a call from another thread shows nothing.
void MontreAttente();
void FinitAttente();

// Tests run the program's code without ending the test process.
void ActiveModeTest(bool actif);
bool ModeTest();

// Ends the program at once: no further event, no closing handler. In test
// mode it only marks the end (ProgrammeTermine) and returns, so the test can
// look at what was left.
void TermineProgramme();

}  // namespace ui
