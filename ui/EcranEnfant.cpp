#include "ui/EcranEnfant.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPointer>
#include <map>

#include "ui/Echelle.h"
#include "ui/EspaceTravail.h"

namespace ui {

namespace {

struct Registre {
    std::map<std::string, Ecrans::Fabrique> fabriques;
    std::vector<QPointer<EcranEnfant>> charges;
    QPointer<QWidget> zone;
};

Registre& LeRegistre() {
    static Registre registre;
    return registre;
}

void Oublie(EcranEnfant* ecran) {
    auto& charges = LeRegistre().charges;
    charges.erase(std::remove_if(charges.begin(), charges.end(),
                                 [ecran](const QPointer<EcranEnfant>& e) { return e.isNull() || e == ecran; }),
                  charges.end());
}

void Detruit(EcranEnfant* ecran) {
    Oublie(ecran);
    ecran->Form_Unload();
    ecran->hide();
    // Deferred: a screen often unloads itself from one of its own handlers.
    ecran->deleteLater();
}

}  // namespace

EcranEnfant::EcranEnfant(const std::string& nom, double largeurTwips, double hauteurTwips)
    : QWidget(Ecrans::Zone()), nom_(nom), largeurTwips_(largeurTwips), hauteurTwips_(hauteurTwips) {
    setObjectName(QString::fromStdString(nom));
    // The workspace draws in its dark role; a screen and its controls draw in
    // the window roles, not in colours derived from the workspace's.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    setAutoFillBackground(true);
    PlaceEnHautAGauche();
}

void EcranEnfant::PlaceEnHautAGauche() { PlaceDansZone(QRect(0, 0, Pixels(largeurTwips_), Pixels(hauteurTwips_))); }

void EcranEnfant::PlaceDansZone(const QRect& rect) { setGeometry(rect.translated(Ecrans::ZoneDessin().topLeft())); }

void EcranEnfant::mousePressEvent(QMouseEvent* evenement) { emit Form_MouseDown(evenement); }

void EcranEnfant::mouseReleaseEvent(QMouseEvent* evenement) {
    // The handler may unload the screen, and a wait inside it delete it.
    const QPointer<EcranEnfant> present(this);
    emit Form_MouseUp(evenement);
    if (present && rect().contains(evenement->position().toPoint())) emit Form_Click();
}

void EcranEnfant::closeEvent(QCloseEvent* evenement) {
    // A close asked by the window system unloads the screen like the program does.
    evenement->ignore();
    Detruit(this);
}

bool EcranEnfant::event(QEvent* evenement) {
    const bool traite = QWidget::event(evenement);
    switch (evenement->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::PaletteChange:
        if (Mosaiquable()) Ecrans::ColoreZone();
        break;
    default:
        break;
    }
    return traite;
}

namespace Ecrans {

void Enregistre(const std::string& nom, Fabrique fabrique) { LeRegistre().fabriques[nom] = std::move(fabrique); }

bool Existe(const std::string& nom) { return LeRegistre().fabriques.count(nom) > 0; }

void Retire(const std::string& nom) { LeRegistre().fabriques.erase(nom); }

void DefinitZone(QWidget* zone) { LeRegistre().zone = zone; }

QWidget* Zone() { return LeRegistre().zone; }

EcranEnfant* Trouve(const std::string& nom) {
    for (const auto& ecran : LeRegistre().charges)
        if (!ecran.isNull() && ecran->nom() == nom) return ecran;
    return nullptr;
}

bool EstCharge(const std::string& nom) { return Trouve(nom) != nullptr; }

EcranEnfant* Charge(const std::string& nom) {
    if (EcranEnfant* deja = Trouve(nom)) return deja;
    auto fabrique = LeRegistre().fabriques.find(nom);
    if (fabrique == LeRegistre().fabriques.end()) return nullptr;
    QPointer<EcranEnfant> ecran = fabrique->second();
    LeRegistre().charges.push_back(ecran);
    ecran->Form_Load();
    // The load may have unloaded the screen again, a newer screen of the same
    // name may have taken its place, and it may be gone already: a screen
    // unloaded during its own load is left alone.
    if (!ecran || Trouve(nom) != ecran) return nullptr;
    ecran->show();
    return ecran;
}

void Decharge(const std::string& nom) {
    if (EcranEnfant* ecran = Trouve(nom)) Detruit(ecran);
}

void DechargeTout() {
    while (!LeRegistre().charges.empty()) {
        EcranEnfant* ecran = LeRegistre().charges.back();
        if (ecran)
            Detruit(ecran);
        else
            LeRegistre().charges.pop_back();
    }
}

std::vector<EcranEnfant*> Charges() {
    std::vector<EcranEnfant*> liste;
    for (const auto& ecran : LeRegistre().charges)
        if (!ecran.isNull()) liste.push_back(ecran);
    return liste;
}

QRect ZoneDessin() {
    const QWidget* zone = Zone();
    return ZoneCentree(zone ? zone->size() : QSize());
}

void Mosaique() {
    if (!Zone()) return;
    // Screens are designed for the whole design area: sharing it in bands
    // would cut them, and the one being left is unloaded right after the tiling.
    for (EcranEnfant* ecran : Charges()) {
        if (!ecran->isVisible()) continue;
        if (ecran->Mosaiquable()) ecran->setGeometry(ZoneDessin());
        ecran->raise();
    }
    ColoreZone();
}

void ColoreZone() {
    auto* espace = qobject_cast<EspaceTravail*>(Zone());
    if (!espace) return;
    QColor fond;
    // The newest tiled screen on show is the one in front.
    for (EcranEnfant* ecran : Charges())
        if (ecran->Mosaiquable() && !ecran->isHidden()) fond = ecran->palette().color(ecran->backgroundRole());
    espace->DefinitFond(fond);
}

void SuitZoneDessin(const QSize& ancienneTaille) {
    const QPoint decalage = ZoneDessin().topLeft() - ZoneCentree(ancienneTaille.expandedTo(QSize(0, 0))).topLeft();
    for (EcranEnfant* ecran : Charges()) ecran->move(ecran->pos() + decalage);
}

}  // namespace Ecrans

}  // namespace ui
