/*
 * Drives the shared lesson reader for the fuzz targets. The input is first written into the fuzz
 * folder, which becomes the data folder. It is then read either as an index (the count and labels)
 * or as one lesson's record. Both readers set Activite before calling LitLecon, so they rely on
 * EcritFichierLecons having run first.
 */
#include "fuzz/support/Lecons.h"

#include <algorithm>

#include "commun/EtatCommun.h"
#include "data/FichierLecons.h"
#include "fuzz/support/Fuzz.h"

namespace fuzz {

int EcritFichierLecons(std::uint8_t choix, const std::uint8_t* octets, std::size_t taille) {
    // choix 0 gives activity 1, choix 8 gives 9, and choix 9 wraps back to 1.
    const int activite = 1 + choix % 9;
    Etat().DossierDonnees = Dossier();
    Ecrit("activite." + std::to_string(activite) + "QB", octets, taille);
    return activite;
}

Index LitIndex(int activite) {
    EtatCommun& e = Etat();
    e.Activite = activite;
    // The labels are cleared first, so labels from an earlier read cannot enter this index.
    std::fill(e.EtiquettesLecons.begin(), e.EtiquettesLecons.end(), std::string());
    Index index;
    int mode = 0;
    ModuleCommun::LitLecon(mode, index.nombre);
    std::copy_n(e.EtiquettesLecons.begin(), index.etiquettes.size(), index.etiquettes.begin());
    return index;
}

void LitEnregistrement(int activite, int numero) {
    EtatCommun& e = Etat();
    e.Activite = activite;
    e.NumeroLecon = numero;
    // The index is read with mode 0. A record is read with the activity number passed as the mode.
    int mode = activite;
    int nombre = 0;
    ModuleCommun::LitLecon(mode, nombre);
}

}  // namespace fuzz
