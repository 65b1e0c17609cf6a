#include "pupil/Icones.h"

#include <QSvgRenderer>

#include "ui/BoiteImage.h"

void DessineIcone(ui::BoiteImage& icone, const QString& nom) {
    // The pictures live in a static library: make sure they are linked in.
    Q_INIT_RESOURCE(pupil);
    QSvgRenderer rendu(QStringLiteral(":/pupil/%1.svg").arg(nom));
    icone.Cls();
    icone.DessineSvg(rendu);
}
