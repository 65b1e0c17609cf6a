#pragma once
// Program-wide Qt set-up shared by the program and its tests.

class QApplication;

namespace ui {

// French captions for Qt's own buttons and dialogs.
void InstalleFrancais(QApplication& application);

// The busy cursor over the whole program while a save waits for a lock
// that another copy of the program holds (the window takes no event
// meanwhile), and the cursor given back when that wait ends.
void InstalleCurseurAttenteVerrou();

// Tests run the program's code without ending the test process.
void ActiveModeTest(bool actif);
bool ModeTest();

// Ends the program at once: no further event, no closing handler. In test
// mode it only marks the end (ProgrammeTermine) and returns, so the test can
// look at what was left.
void TermineProgramme();

}  // namespace ui
