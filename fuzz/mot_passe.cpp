// The password file: any bytes are read without fault; a file cut short
// keeps the manager's password set, so its tools stay closed; a file that
// reads whole is written again, and what is written reads back the same.

#include <tuple>

#include "commun/EtatCommun.h"
#include "data/FichierMotPasse.h"
#include "fuzz/support/Fuzz.h"

namespace {

using namespace ModuleCommun;

auto Acces() {
    const EtatCommun& e = Etat();
    return std::make_tuple(e.AccesMenus, e.MotPasseEnseignant, e.MotPasseGestionnaire);
}

void Lit(const std::string& chemin) {
    RemetEtatAZero();
    Etat().CheminMotPasse = chemin;
    LitMotsDePasse();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    Lit(fuzz::Ecrit("motpasse", octets, taille));
    const EtatCommun& e = Etat();
    if (e.CodeEtat != 0) {
        fuzz::Exige(!e.MotPasseGestionnaire.empty(), "a file cut short has lost no password");
        return 0;
    }
    const auto acces = Acces();

    const std::string ecrit = fuzz::Dossier() + "motpasse-ecrit";
    fuzz::Supprime(ecrit);
    fuzz::Exige(EcritMotsDePasse(ecrit, e.AccesMenus, e.MotPasseEnseignant, e.MotPasseGestionnaire),
                "a password file read whole is written again");
    const std::string octetsEcrits = fuzz::Lit(ecrit);
    Lit(ecrit);
    fuzz::Exige(e.CodeEtat == 0, "the password file written reads whole");
    fuzz::Exige(Acces() == acces, "the password file written reads back the same");
    EcritMotsDePasse(ecrit, e.AccesMenus, e.MotPasseEnseignant, e.MotPasseGestionnaire);
    fuzz::Exige(fuzz::Lit(ecrit) == octetsEcrits, "the password file read back is written the same");
    return 0;
}
