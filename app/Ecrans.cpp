#include "app/Ecrans.h"

#include "lessons/Feuille4.h"
#include "lessons/felicite.h"
#include "ui/EcranEnfant.h"

// One line per screen: its name and how to make it.
void EnregistreEcrans() {
    ui::Ecrans::Enregistre("Feuille4", [] { return new Feuille4(); });
    ui::Ecrans::Enregistre("felicite", [] { return new felicite(); });
}
