#include "app/Dessins.h"

#include <algorithm>
#include <cmath>

#include "app/EtatCommun.h"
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

void PlaceDessin(int n) {
    if (BanquesDessins::EmplacementDuNumero(n).banque == 0) return;
    auto& boites = MDI1::Instance().image2;
    if (boites.size() < 3) return;
    ui::BoiteImage* boite = boites[2];
    const int cote = CoteBoite();
    if (boite->size() != QSize(cote, cote)) boite->resize(cote, cote);
    const QImage dessin = BanquesDessins::DessinDuNumero(n, boite->size());
    if (!dessin.isNull()) boite->DefinitPicture(dessin);
}

}  // namespace ModuleCommun
