#pragma once
// What the program's text files share: lines ended by CR, LF or CR LF,
// numbers written between blanks, and files replaced whole through a
// temporary file so that a failure never leaves half a file.

#include <istream>
#include <string>

// Reads a file line by line; every byte but the line ends is kept as it is.
class LecteurLignes {
public:
    explicit LecteurLignes(std::istream& flux) : flux_(flux) {}
    // The next line without its end; false when the file has ended before it,
    // and then `ligne` is left untouched.
    bool Ligne(std::string& ligne);

private:
    std::istream& flux_;
};

// A number as the files hold it: a blank (or the minus sign) before, a blank after.
std::string TexteNombre(long long nombre);
// A 16-bit integer between optional blanks; false when the text holds anything else.
bool LitEntier16(const std::string& texte, int& nombre);
// A number that fits a single (digits, an optional sign and decimal part)
// between optional blanks.
bool LitSimple(const std::string& texte, double& nombre);
// The text without the blanks at its start.
std::string SansBlancsDebut(const std::string& texte);

// Writes contenu to a temporary file in the same folder, flushes it to the
// disk, renames it over chemin and flushes the folder; false when a step
// before the rename fails (the old file, if any, is then left as it was).
// The old file's permissions are kept.
bool RemplaceFichier(const std::string& chemin, const std::string& contenu);

// The temporary file RemplaceFichier writes first: chemin, a dot and six
// letters or digits drawn at random. A write stopped before its rename leaves it.
std::string CheminTemporaire(const std::string& chemin);
// Whether a file name is of that form; nomFinal is then the name it replaces.
bool NomTemporaire(const std::string& nom, std::string& nomFinal);

// chemin with its file name matched without regard to letter case in its folder.
std::string CheminExistantSansCasse(const std::string& chemin);
