#pragma once
// The pictures of the pupil's screens' icons (activities, Continue, Annule).

#include <QString>

namespace ui {
class BoiteImage;
}

// Clears the box to its background and draws the picture stretched over it.
void DessineIcone(ui::BoiteImage& icone, const QString& nom);
