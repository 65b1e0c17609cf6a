// The lesson file in index mode: any bytes are counted without fault; the
// count stays within 99, each label is a record's description, and the
// record mode reads the same lessons.

#include <string>

#include "commun/EtatCommun.h"
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/Lecons.h"

namespace {

std::string Description(const std::string& enregistrement) {
    std::string description = enregistrement.substr(enregistrement.size() - 6);
    description.erase(description.find_last_not_of(' ') + 1);
    return description;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    if (taille < 1) return 0;
    RemetEtatAZero();
    const int activite = fuzz::EcritFichierLecons(octets[0], octets + 1, taille - 1);
    const fuzz::Index index = fuzz::LitIndex(activite);
    const EtatCommun& e = Etat();
    fuzz::Exige(e.CodeEtat == 0, "an existing lesson file is read");
    fuzz::Exige(index.nombre >= 0 && index.nombre <= 99, "at most 99 lessons are counted");
    for (int lecon : {1, index.nombre, index.nombre + 1}) {
        if (lecon < 1 || lecon > 99) continue;
        fuzz::LitEnregistrement(activite, lecon);
        fuzz::Exige(e.CodeEtat == 0, "any lesson of an existing file is read");
        const bool comptee = lecon <= index.nombre;
        fuzz::Exige(comptee == (e.EnregistrementLu[0] != ' '), "the lessons counted are those the record mode reads");
        if (comptee)
            fuzz::Exige(Description(e.EnregistrementLu) == index.etiquettes[static_cast<std::size_t>(lecon - 1)],
                        "a lesson's label is its description");
    }
    return 0;
}
