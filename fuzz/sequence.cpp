// The sequence file: any bytes are read without fault; its first line,
// without its end, becomes the sequence.

#include "commun/EtatCommun.h"
#include "data/FichierLecons.h"
#include "fuzz/support/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    RemetEtatAZero();
    EtatCommun& e = Etat();
    e.DossierDonnees = fuzz::Dossier();
    fuzz::Ecrit("sequence.qob", octets, taille);
    ModuleCommun::LitSequence();
    const std::string fichier(reinterpret_cast<const char*>(octets), taille);
    fuzz::Exige(fichier.compare(0, e.LigneSequence.size(), e.LigneSequence) == 0 &&
                    e.LigneSequence.find_first_of("\r\n") == std::string::npos,
                "the sequence is the file's first line");
    return 0;
}
