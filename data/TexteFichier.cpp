#include "data/TexteFichier.h"

#include <QFile>
#include <QSaveFile>
#include <QString>
#include <cfloat>
#include <cstdlib>

#include "data/FichiersDonnees.h"

bool LecteurLignes::Ligne(std::string& ligne) {
    std::streambuf* tampon = flux_.rdbuf();
    if (!flux_.good() || !tampon) return false;
    using Traits = std::char_traits<char>;
    int c = tampon->sbumpc();
    if (Traits::eq_int_type(c, Traits::eof())) {
        // No line left: what the caller read before stays as it was.
        flux_.setstate(std::ios::eofbit);
        return false;
    }
    std::string lue;
    while (!Traits::eq_int_type(c, Traits::eof())) {
        if (c == '\n') break;
        if (c == '\r') {
            if (tampon->sgetc() == '\n') tampon->sbumpc();
            break;
        }
        lue += Traits::to_char_type(c);
        c = tampon->sbumpc();
    }
    // The last line may lack its end.
    if (Traits::eq_int_type(c, Traits::eof())) flux_.setstate(std::ios::eofbit);
    ligne = std::move(lue);
    return true;
}

std::string TexteNombre(long long nombre) {
    return nombre < 0 ? std::to_string(nombre) + " " : " " + std::to_string(nombre) + " ";
}

std::string SansBlancsDebut(const std::string& texte) {
    const auto debut = texte.find_first_not_of(' ');
    return debut == std::string::npos ? std::string() : texte.substr(debut);
}

namespace {

// The number's characters between the blanks; empty when there is none.
std::string SansBlancs(const std::string& texte) {
    const auto debut = texte.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// Sign, digits and, when permitted, a decimal part: nothing else.
bool FormeNombre(const std::string& nombre, bool decimales) {
    std::size_t i = (!nombre.empty() && (nombre[0] == '-' || nombre[0] == '+')) ? 1 : 0;
    std::size_t chiffres = 0;
    while (i < nombre.size() && EstChiffre(nombre[i])) ++i, ++chiffres;
    if (decimales && i < nombre.size() && nombre[i] == '.') {
        ++i;
        while (i < nombre.size() && EstChiffre(nombre[i])) ++i, ++chiffres;
    }
    return chiffres > 0 && i == nombre.size();
}

}  // namespace

bool LitEntier16(const std::string& texte, int& nombre) {
    const std::string chiffres = SansBlancs(texte);
    if (!FormeNombre(chiffres, false)) return false;
    // More digits than any 16-bit value has (leading zeros aside) cannot fit.
    const std::size_t signe = (chiffres[0] == '-' || chiffres[0] == '+') ? 1 : 0;
    const auto significatif = chiffres.find_first_not_of('0', signe);
    if (significatif != std::string::npos && chiffres.size() - significatif > 5) return false;
    const long valeur = std::strtol(chiffres.c_str(), nullptr, 10);
    if (valeur < -32768 || valeur > 32767) return false;
    nombre = static_cast<int>(valeur);
    return true;
}

bool LitSimple(const std::string& texte, double& nombre) {
    const std::string chiffres = SansBlancs(texte);
    if (!FormeNombre(chiffres, true)) return false;
    const double valeur = std::strtod(chiffres.c_str(), nullptr);
    if (!(valeur >= -FLT_MAX && valeur <= FLT_MAX)) return false;
    nombre = static_cast<double>(static_cast<float>(valeur));
    return true;
}

bool RemplaceFichier(const std::string& chemin, const std::string& contenu) {
    QSaveFile fichier(QFile::decodeName(QByteArray::fromStdString(chemin)));
    if (!fichier.open(QIODevice::WriteOnly)) return false;
    const auto taille = static_cast<qint64>(contenu.size());
    if (fichier.write(contenu.data(), taille) != taille) {
        fichier.cancelWriting();
        return false;
    }
    // Flushes to the disk, then renames over the old file.
    return fichier.commit();
}

std::string CheminExistantSansCasse(const std::string& chemin) {
    const auto barre = chemin.rfind('/');
    if (barre == std::string::npos) return CheminSansCasse("", chemin);
    return CheminSansCasse(chemin.substr(0, barre + 1), chemin.substr(barre + 1));
}
