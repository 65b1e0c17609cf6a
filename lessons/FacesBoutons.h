#pragma once
// The pictures of the third bank that are not word pictures: the faces of
// the activity player's buttons (Continue 465, tortoise 467, hare 468).

namespace ModuleCommun {

// Puts element `element` of the third bank into MDI1.image2(2).
void PlaceImageDessins3(int element);

}  // namespace ModuleCommun
