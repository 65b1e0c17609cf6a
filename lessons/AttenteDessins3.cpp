#include "lessons/FacesBoutons.h"

namespace ModuleCommun {
// Placeholder until the picture banks exist.
void PlaceImageDessins3(int) {}
}  // namespace ModuleCommun
