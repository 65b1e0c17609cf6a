#include "app/Ecrans.h"

#include "ui/EcranEnfant.h"

// One line per screen: its name and how to make it.
void EnregistreEcrans() {}
