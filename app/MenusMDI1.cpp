#include "app/MenusMDI1.h"

#include "app/EtatCommun.h"
#include "app/MDI1.h"
#include "app/ModuleCommun.h"

void BrancheMenusMDI1(MDI1& fenetre) {
    QObject::connect(fenetre.quitter[1], &QAction::triggered, &fenetre, [] { ModuleCommun::QuitteLogiciel(); });
}

void MDI1::MDIForm_QueryUnload() {
    EtatCommun& e = Etat();
    if (!e.CheminFichierEleve.empty() && e.EleveIdentifie) {
        ModuleCommun::EcritFichierEleve(e.CheminFichierEleve);
        ModuleCommun::MessageBilan();
    }
    ModuleCommun::QuitteLogiciel();
}
