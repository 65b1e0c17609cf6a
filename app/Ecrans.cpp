/*
 * Registers each working screen under a name, with a factory that builds a new instance on every
 * call, so ui::Ecrans can load a screen from its name alone.
 */
#include "app/Ecrans.h"

#include "admin/creerexercice.h"
#include "admin/motpasrep.h"
#include "admin/motpasse.h"
#include "admin/parametre.h"
#include "admin/sequence.h"
#include "lessons/Feuille4.h"
#include "lessons/felicite.h"
#include "pupil/Feuille1.h"
#include "pupil/Feuille3.h"
#include "records/document.h"
#include "records/inscription.h"
#include "records/messages.h"
#include "records/resultat.h"
#include "ui/EcranEnfant.h"

// One line per screen: its name and how to make it.
void EnregistreEcrans() {
    // Each name is the key that ui::Ecrans::Charge and Decharge take later, so it must match the
    // strings the handlers pass, such as "Feuille1" and "resultat" in the menu handlers.
    ui::Ecrans::Enregistre("Feuille1", [] { return new Feuille1(); });
    ui::Ecrans::Enregistre("Feuille3", [] { return new Feuille3(); });
    ui::Ecrans::Enregistre("Feuille4", [] { return new Feuille4(); });
    ui::Ecrans::Enregistre("felicite", [] { return new felicite(); });
    ui::Ecrans::Enregistre("messages", [] { return new messages(); });
    ui::Ecrans::Enregistre("resultat", [] { return new resultat(); });
    ui::Ecrans::Enregistre("inscription", [] { return new inscription(); });
    ui::Ecrans::Enregistre("motpasse", [] { return new motpasse(); });
    ui::Ecrans::Enregistre("motpasrep", [] { return new motpasrep(); });
    ui::Ecrans::Enregistre("creerexercice", [] { return new creerexercice(); });
    ui::Ecrans::Enregistre("parametre", [] { return new parametre(); });
    ui::Ecrans::Enregistre("sequence", [] { return new sequence(); });
    ui::Ecrans::Enregistre("document", [] { return new document(); });
}
