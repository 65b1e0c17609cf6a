// The settings file: any bytes are read without fault; settings that read
// whole are written again, and what is written reads back the same.

#include <tuple>

#include "commun/EtatCommun.h"
#include "data/FichierParametres.h"
#include "fuzz/support/Fuzz.h"

namespace {

using namespace ModuleCommun;

// The settings fields compared before and after the round trip through the file.
auto Parametres() {
    const EtatCommun& e = Etat();
    return std::make_tuple(e.DossierEleves, e.MenuLecons, e.SansInscription, e.Conservation, e.Critere, e.Reprise,
                           e.Graphie);
}

// Each read starts from a zeroed state with defaults applied, so the read after writing begins
// from the same state as the first read.
void Defaut() {
    RemetEtatAZero();
    ParametresParDefaut();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    Defaut();
    LitParametres(fuzz::Ecrit("defaut", octets, taille));
    // Only settings that read without error go on to the round trip.
    if (Etat().CodeEtat != 0) return 0;
    const auto parametres = Parametres();

    const std::string ecrit = fuzz::Dossier() + "defaut1";
    // The file is removed beforehand, so its existence afterwards shows that the write created it.
    fuzz::Supprime(ecrit);
    EcritParametres(ecrit);
    fuzz::Exige(Etat().CodeEtat == 0 && fuzz::Existe(ecrit), "settings read whole are written again");
    const std::string octetsEcrits = fuzz::Lit(ecrit);
    Defaut();
    LitParametres(ecrit);
    fuzz::Exige(Etat().CodeEtat == 0, "the settings written read whole");
    fuzz::Exige(Parametres() == parametres, "the settings written read back the same");
    // Writing the read-back settings again must produce the same bytes.
    EcritParametres(ecrit);
    fuzz::Exige(fuzz::Lit(ecrit) == octetsEcrits, "the settings read back are written the same");
    return 0;
}
