// The pupil file: any bytes are read without fault; a file that reads whole
// is written again, and what is written reads back the same.

#include <cmath>
#include <tuple>

#include "commun/EtatCommun.h"
#include "data/FichierEleve.h"
#include "fuzz/support/Fuzz.h"

namespace {

using namespace ModuleCommun;

// The fields the file holds; the delay as it is written (whole seconds).
auto Fiche() {
    const EtatCommun& e = Etat();
    return std::make_tuple(e.PrenomEleve, e.NomEleve, e.RangListe, e.Activite, e.ListeLecons, e.ActivitesChoisies,
                           e.RangItem, e.ModeAnimation, e.Note, e.DessinsFiche, std::nearbyint(e.DelaiExposition),
                           e.LeconDepart, e.RepriseEleve, e.HistoriqueItems, e.Resultats);
}

// A pupil between lessons who keeps his list: the writer then changes nothing it read.
void EleveEntreLecons() {
    RemetEtatAZero();
    Etat().Conservation = -1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    EleveEntreLecons();
    const std::string lu = fuzz::Ecrit("LU.AAA", octets, taille);
    LitFichierEleve(lu, 1);
    EleveEntreLecons();
    LitFichierEleve(lu, 0);
    if (Etat().CodeEtat != 0) return 0;
    const auto fiche = Fiche();

    const std::string ecrit = fuzz::Dossier() + "ECRIT.AAA";
    fuzz::Supprime(ecrit);
    fuzz::Exige(EcritFichierEleveSansMessage(ecrit) && fuzz::Existe(ecrit), "a pupil file read whole is written again");
    const std::string octetsEcrits = fuzz::Lit(ecrit);
    EleveEntreLecons();
    LitFichierEleve(ecrit, 0);
    fuzz::Exige(Etat().CodeEtat == 0, "the pupil file written reads whole");
    fuzz::Exige(Fiche() == fiche, "the pupil file written reads back the same");
    fuzz::Exige(EcritFichierEleveSansMessage(ecrit) && fuzz::Lit(ecrit) == octetsEcrits,
                "the pupil file read back is written the same");

    // The write that records a finished lesson, for any lesson number.
    Etat().NumeroLecon = 1 + static_cast<int>(taille % 120);
    EcritFichierEleveSansMessage(ecrit);
    return 0;
}
