#include <QApplication>

#include "app/Ecrans.h"
#include "app/depart.h"
#include "data/TexteFichier.h"
#include "ui/Application.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ui::InstalleFrancais(application);
    // A save that waits for a lock shows it with the busy cursor.
    FixeSignesAttenteVerrou({ui::MontreAttente, ui::FinitAttente});
    EnregistreEcrans();
    auto* ecranDepart = new depart();
    if (!ecranDepart->Form_Load()) return 0;
    return application.exec();
}
