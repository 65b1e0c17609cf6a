#include "data/TexteFichier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <cstdlib>
#include <random>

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

namespace {

constexpr char kCaracteresTemporaires[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kLongueurSuffixe = 6;

bool EstCaractereTemporaire(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool EcritTout(int fichier, const std::string& contenu) {
    std::size_t ecrits = 0;
    while (ecrits < contenu.size()) {
        const ssize_t n = ::write(fichier, contenu.data() + ecrits, contenu.size() - ecrits);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        ecrits += static_cast<std::size_t>(n);
    }
    return true;
}

// The rename reaches the disk only with its folder. Past the rename the new
// file is in place whatever happens here, so a folder that cannot be
// synchronised (some file systems refuse it) is no failure of the write.
void SynchroniseDossier(const std::string& chemin) {
    const auto barre = chemin.rfind('/');
    const std::string dossier = barre == std::string::npos ? "." : chemin.substr(0, barre == 0 ? 1 : barre);
    const int fichier = ::open(CheminSysteme(dossier).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fichier < 0) return;
    ::fsync(fichier);
    ::close(fichier);
}

// Writes the temporary file whole and renames it over chemin.
bool EcritPuisRenomme(int fichier, const std::string& temporaire, const std::string& chemin,
                      const std::string& contenu, const struct stat* ancien) {
    bool reussi = (!ancien || ::fchmod(fichier, ancien->st_mode & 07777) == 0) && EcritTout(fichier, contenu) &&
                  ::fsync(fichier) == 0;
    reussi = ::close(fichier) == 0 && reussi;
    reussi = reussi && ::rename(CheminSysteme(temporaire).c_str(), CheminSysteme(chemin).c_str()) == 0;
    if (!reussi) {
        ::unlink(CheminSysteme(temporaire).c_str());
        return false;
    }
    SynchroniseDossier(chemin);
    return true;
}

}  // namespace

std::string CheminTemporaire(const std::string& chemin) {
    // Not the program's one generator: the lessons' draws stay as they are.
    static std::mt19937 hasard{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> tirage(0, sizeof(kCaracteresTemporaires) - 2);
    std::string temporaire = chemin + ".";
    for (std::size_t i = 0; i < kLongueurSuffixe; ++i) temporaire += kCaracteresTemporaires[tirage(hasard)];
    return temporaire;
}

bool NomTemporaire(const std::string& nom, std::string& nomFinal) {
    if (nom.size() <= kLongueurSuffixe + 1) return false;
    const std::size_t point = nom.size() - kLongueurSuffixe - 1;
    if (nom[point] != '.') return false;
    for (std::size_t i = point + 1; i < nom.size(); ++i)
        if (!EstCaractereTemporaire(nom[i])) return false;
    nomFinal = nom.substr(0, point);
    return true;
}

bool RemplaceFichier(const std::string& chemin, const std::string& contenu) {
    struct stat ancien {};
    const bool existe = ::stat(CheminSysteme(chemin).c_str(), &ancien) == 0;
    // A name already taken is drawn again.
    for (int essai = 0; essai < 100; ++essai) {
        const std::string temporaire = CheminTemporaire(chemin);
        const int fichier = ::open(CheminSysteme(temporaire).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fichier >= 0) {
            return EcritPuisRenomme(fichier, temporaire, chemin, contenu, existe ? &ancien : nullptr);
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

std::string CheminExistantSansCasse(const std::string& chemin) {
    const auto barre = chemin.rfind('/');
    if (barre == std::string::npos) return CheminSansCasse("", chemin);
    return CheminSansCasse(chemin.substr(0, barre + 1), chemin.substr(barre + 1));
}
