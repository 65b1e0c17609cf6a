#include "app/Ecrans.h"

#include <QtGlobal>

#include "records/messages.h"
#include "ui/EcranEnfant.h"

// Resources compiled into a static library must be registered by hand,
// from outside any namespace.
static void InitialiseRessources() {
    Q_INIT_RESOURCE(app);
    Q_INIT_RESOURCE(images);
}

// One line per screen: its name and how to make it.
void EnregistreEcrans() {
    InitialiseRessources();
    ui::Ecrans::Enregistre("messages", [] { return new messages(); });
}
