// The sequence file: any bytes are read without fault; its first line,
// without its end, becomes the sequence; the sequence read is written
// again and reads back the same.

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
    const std::string sequence = e.LigneSequence;
    fuzz::Exige(fichier.compare(0, sequence.size(), sequence) == 0 && sequence.find_first_of("\r\n") == std::string::npos,
                "the sequence is the file's first line");

    ModuleCommun::EcritSequence(sequence);
    fuzz::Exige(e.CodeEtat == 0, "the sequence read is written again");
    const std::string octetsEcrits = fuzz::Lit(fuzz::Dossier() + "sequence.qob");
    ModuleCommun::LitSequence();
    fuzz::Exige(e.LigneSequence == sequence, "the sequence written reads back the same");
    ModuleCommun::EcritSequence(sequence);
    fuzz::Exige(fuzz::Lit(fuzz::Dossier() + "sequence.qob") == octetsEcrits, "the sequence read back is written the same");
    return 0;
}
