#pragma once
// Pictures of the banks shown through the main window's holding box.

namespace ModuleCommun {

// Puts picture n into MDI1.image2(2), from which the screens take it
// (DefinitPicture(image2[2]->Picture()): transparent around the drawing, a
// square of 200 design pixels times the layout scale, to be stretched into
// the screen's box); numbers outside the banks leave the box as it is.
void PlaceDessin(int n);

// Starts drawing picture n on a worker thread at the holding box's size, for
// a PlaceDessin(n) to come.
void DessineDAvance(int n);

// Puts element `element` of the third bank, a face of the activity player's
// buttons (Continue 465, tortoise 467, hare 468), into MDI1.image2(2).
void PlaceImageDessins3(int element);

}  // namespace ModuleCommun
