/*
 * Renders a named SVG of the pupil's resources over a cleared picture box.
 */
#include "pupil/Icones.h"

#include <QSvgRenderer>

#include "ui/BoiteImage.h"

void DessineIcone(ui::BoiteImage& icone, const QString& nom) {
    QSvgRenderer rendu(QStringLiteral(":/pupil/%1.svg").arg(nom));
    icone.Cls();
    icone.DessineSvg(rendu);
}
