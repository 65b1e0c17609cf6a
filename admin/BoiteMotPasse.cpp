#include "admin/BoiteMotPasse.h"

#include <QLineEdit>

#include "admin/ReglesMotPasse.h"
#include "ui/SaisieFiltree.h"

namespace BoiteMotPasse {

void Prepare(QLineEdit* boite) {
    boite->setMaxLength(ReglesMotPasse::kLongueurMax);
    boite->setContextMenuPolicy(Qt::NoContextMenu);
    boite->setAcceptDrops(false);
    ui::FiltreSaisie(boite, [](const ui::EtatBoite&, char32_t caractere) {
        return ReglesMotPasse::CaractereAdmis(caractere);
    });
    // What the box shows that no key could type (the mask of a stored
    // password) goes at the first edit.
    QObject::connect(boite, &QLineEdit::textEdited, boite, [boite] {
        const QString admis = ReglesMotPasse::TexteAdmis(boite->text());
        if (admis != boite->text()) boite->setText(admis);
    });
}

}  // namespace BoiteMotPasse
