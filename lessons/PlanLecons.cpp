#include "lessons/PlanLecons.h"

namespace ModuleCommun {
// Placeholders until the plan and the dispatcher exist.
void PrepareListeLecons() {}
void LeconSuivante() {}
}  // namespace ModuleCommun
