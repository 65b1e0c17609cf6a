#include "app/Ecrans.h"

#include <QtGlobal>

#include "pupil/Feuille1.h"
#include "pupil/Feuille3.h"
#include "records/messages.h"
#include "ui/EcranEnfant.h"

// Resources compiled into a static library must be registered by hand,
// from outside any namespace.
static void InitialiseRessources() {
    Q_INIT_RESOURCE(app);
    Q_INIT_RESOURCE(images);
    Q_INIT_RESOURCE(pupil);
}

// One line per screen: its name and how to make it.
void EnregistreEcrans() {
    InitialiseRessources();
    ui::Ecrans::Enregistre("Feuille1", [] { return new Feuille1(); });
    ui::Ecrans::Enregistre("Feuille3", [] { return new Feuille3(); });
    ui::Ecrans::Enregistre("messages", [] { return new messages(); });
}
