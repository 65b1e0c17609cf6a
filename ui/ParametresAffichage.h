#pragma once
// The display-mode switch. This platform offers no portable way to change
// the display mode, so the layer keeps the calls and changes nothing.

namespace ui {

// Asks for a display of largeur x hauteur pixels; true when it was switched.
// With enregistrer, the system would keep the mode in its settings.
bool ChangeModeAffichage(int largeur, int hauteur, bool enregistrer);

}  // namespace ui
