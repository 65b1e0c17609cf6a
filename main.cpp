#include <QApplication>

#include "app/Ecrans.h"
#include "app/depart.h"
#include "ui/Application.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ui::InstalleFrancais(application);
    ui::InstalleCurseurAttenteVerrou();
    EnregistreEcrans();
    auto* ecranDepart = new depart();
    if (!ecranDepart->Form_Load()) return 0;
    return application.exec();
}
