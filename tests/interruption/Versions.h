#pragma once
// The files that the killed writer rewrites, each in numbered versions
// that all differ: two pupil files, the settings, one lesson record and
// the password file, in a copy of the data folder.

#include <array>
#include <string>

namespace interruption {

enum Fichier { kEleveA, kEleveB, kParametres, kLecon, kMotsDePasse, kNombreFichiers };

const char* NomFichier(int fichier);

class Versions {
public:
    // dossierDonnees: the files' folder, ending with "/", holding the
    // shipped lesson file of activity 2; empreintes: two password hashes.
    Versions(const std::string& dossierDonnees, const std::array<std::string, 2>& empreintes);

    // Two hashes to build the versions of the password file from (slow to make).
    static std::array<std::string, 2> Empreintes();

    // Writes version `version` of the file with the program's own writer;
    // false when the writer failed.
    bool Ecrit(int fichier, int version) const;
    // Whether the file reads back whole, with the program's own reader, as
    // one of the versions from `premiere` to `derniere`.
    bool LuCommeUneVersion(int fichier, int premiere, int derniere) const;

    std::string DossierGroupe() const { return dossierDonnees_ + "eleves/quobe#01/"; }

private:
    void MetEleve(int fichier, int version) const;
    void MetParametres(int version) const;
    std::string Enregistrement(int version) const;
    void MetMotsDePasse(int version) const;
    std::string CheminEleve(int fichier) const;
    bool EleveLu(int fichier, int version) const;
    bool ParametresLus(int version) const;
    bool LeconLue(int version) const;
    bool MotsDePasseLus(int version) const;

    std::string dossierDonnees_;
    std::string lecons_;       // the lesson file as shipped
    std::string empreintes_[3];  // none, then two hashes
};

}  // namespace interruption
