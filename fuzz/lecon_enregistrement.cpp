// The lesson file in record mode: any bytes and any lesson number are read
// without fault; a record read is written again in place, reads back the
// same and leaves the other lessons as they were.

#include "commun/EtatCommun.h"
#include "data/FichierLecons.h"
#include "data/ValidationLecons.h"
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/Lecons.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    if (taille < 2) return 0;
    RemetEtatAZero();
    const int activite = fuzz::EcritFichierLecons(octets[0], octets + 2, taille - 2);
    const int lecon = octets[1];
    const EtatCommun& e = Etat();
    fuzz::LitEnregistrement(activite, lecon);
    if (lecon < 1) return 0;
    fuzz::Exige(e.CodeEtat == 0, "any lesson of an existing file is read");
    const std::string enregistrement = e.EnregistrementLu;
    fuzz::Exige(enregistrement.size() == static_cast<std::size_t>(ModuleCommun::LongueurEnregistrementActivite(activite)) &&
                    enregistrement.find('\0') == std::string::npos,
                "a record read has the activity's length and no NUL");
    if (lecon > 99) return 0;

    const fuzz::Index avant = fuzz::LitIndex(activite);
    fuzz::Exige(ModuleCommun::EcritLecon(activite, lecon, enregistrement), "a record read is written again");
    fuzz::LitEnregistrement(activite, lecon);
    fuzz::Exige(e.EnregistrementLu == enregistrement, "the record written reads back the same");
    fuzz::Exige(fuzz::LitIndex(activite) == avant, "writing a record read back leaves the lessons as they were");
    return 0;
}
