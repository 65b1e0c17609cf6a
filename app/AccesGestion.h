#pragma once
// The way into the manager tools and the guide: after a menu handler has set
// the pending request (ModeGestion) and the level it needs (NiveauRequis),
// the password prompt is shown when the level granted is not enough, and
// OuvreOutilGestion checks the level and opens the tool.

namespace ModuleCommun {

// mode is ModeGestion itself; origine the menu item's index, the prompt's
// button index, or ModeGestion again for the guide opened from its menu.
// Refuses when the level granted is not enough: "Mot de passe inexact", or
// a box that names the password file when it was found damaged; else
// forgets the pupil, disables the main menus, loads the tool, tiles and
// closes the home screen. origine receives the action code. A tool that this
// build does not hold opens nothing and changes nothing.
void OuvreOutilGestion(int& mode, int& origine);

// A "&Gestionnaire" item or one of its lesson-content items (origine: its
// index): the prompt, or the tool at once.
void DemandeOutilGestion(int origine);
// The "&Guide" item: any level granted opens it without a prompt.
void DemandeGuide();

}  // namespace ModuleCommun
