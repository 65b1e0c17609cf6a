#include "app/Dessins.h"

#include <algorithm>
#include <cmath>

#include "commun/EtatCommun.h"
#include "app/MDI1.h"
#include "data/BanquesDessins.h"

namespace {

// The holding box is square; its side follows the layout scale so that the
// copies that the screens take from it stay crisp at the largest box they
// show (the congratulation screen's, about 200 pixels of the design).
constexpr int CoteDesign = 200;

int CoteBoite() {
    const double echelle = std::max(1.0, Etat().EchelleTaille);
    return static_cast<int>(std::lround(CoteDesign * echelle));
}

}  // namespace

namespace ModuleCommun {

namespace {

// The holding box, square at the current scale; null before the main window's load.
ui::BoiteImage* BoiteDeDepot() {
    auto& boites = MDI1::Instance().image2;
    if (boites.size() < 3) return nullptr;
    ui::BoiteImage* boite = boites[2];
    const int cote = CoteBoite();
    if (boite->size() != QSize(cote, cote)) boite->resize(cote, cote);
    return boite;
}

void Depose(ui::BoiteImage* boite, const QImage& dessin) {
    if (boite && !dessin.isNull()) boite->DefinitPicture(dessin);
}

}  // namespace

void PlaceDessin(int n) {
    if (BanquesDessins::EmplacementDuNumero(n).banque == 0) return;
    ui::BoiteImage* boite = BoiteDeDepot();
    if (boite) Depose(boite, BanquesDessins::DessinDuNumero(n, boite->size()));
}

void DessineDAvance(int n) {
    const int cote = CoteBoite();
    BanquesDessins::DessineDAvance({n}, QSize(cote, cote));
}

void PlaceImageDessins3(int element) {
    ui::BoiteImage* boite = BoiteDeDepot();
    if (boite) Depose(boite, BanquesDessins::Dessin(3, element, boite->size()));
}

}  // namespace ModuleCommun
