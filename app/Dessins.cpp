#include "app/Dessins.h"

namespace ModuleCommun {
// Placeholder until the picture banks exist.
void PlaceDessin(int) {}
}  // namespace ModuleCommun
