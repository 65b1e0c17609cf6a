/*
 * Never switches the display: every call returns false.
 */
#include "ui/ParametresAffichage.h"

namespace ui {

bool ChangeModeAffichage(int, int, bool) { return false; }

}  // namespace ui
