#include "data/MotsDePasse.h"

#include <sodium.h>

namespace MotsDePasse {

namespace {

// The costs of a password checked at a prompt: a fraction of a second.
const unsigned long long kPasses = crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE;
const std::size_t kMemoire = crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE;

bool SodiumPret() {
    static const bool pret = sodium_init() >= 0;
    return pret;
}

// libsodium's encoded string with this program's costs, its 16-byte salt
// and 32-byte hash in Base64 without padding.
const std::string& Prefixe() {
    static const std::string prefixe = std::string(crypto_pwhash_argon2id_STRPREFIX) + "v=19$m=" +
                                       std::to_string(kMemoire / 1024) + ",t=" + std::to_string(kPasses) + ",p=1$";
    return prefixe;
}
constexpr std::size_t kLongueurSel = 22;
constexpr std::size_t kLongueurHachage = 43;

bool EstBase64(const std::string& texte, std::size_t debut, std::size_t longueur) {
    if (texte.size() < debut + longueur) return false;
    for (std::size_t i = debut; i < debut + longueur; ++i) {
        const char c = texte[i];
        const bool admis = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                           c == '/';
        if (!admis) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> Empreinte(const std::string& motPasse) {
    if (!SodiumPret()) return std::nullopt;
    char empreinte[crypto_pwhash_argon2id_STRBYTES];
    if (crypto_pwhash_argon2id_str(empreinte, motPasse.data(), motPasse.size(), kPasses, kMemoire) != 0)
        return std::nullopt;
    return std::string(empreinte);
}

bool EstEmpreinte(const std::string& ligne) {
    // A hash with other costs could ask for any amount of memory at the
    // prompt: only this program's own are taken.
    const std::size_t sel = Prefixe().size();
    const std::size_t hachage = sel + kLongueurSel + 1;
    return ligne.size() == hachage + kLongueurHachage && ligne.compare(0, sel, Prefixe()) == 0 &&
           EstBase64(ligne, sel, kLongueurSel) && ligne[hachage - 1] == '$' &&
           EstBase64(ligne, hachage, kLongueurHachage);
}

bool Verifie(const std::string& empreinte, const std::string& motPasse) {
    return SodiumPret() && EstEmpreinte(empreinte) &&
           crypto_pwhash_argon2id_str_verify(empreinte.c_str(), motPasse.data(), motPasse.size()) == 0;
}

int NiveauDonne(const std::string& motPasse, const std::string& enseignant, const std::string& gestionnaire) {
    if (motPasse.empty()) return 0;
    // The manager's level wins when both passwords are the same.
    if (Verifie(gestionnaire, motPasse)) return 2;
    return Verifie(enseignant, motPasse) ? 1 : 0;
}

}  // namespace MotsDePasse
