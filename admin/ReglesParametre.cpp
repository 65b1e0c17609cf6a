/*
 * Checks the pupils' folder typed on the settings screen, and maps its typed characters and its
 * stored criterion to what the screen shows. VerifieDossierEleves touches the disk only for
 * absolute paths. It creates each missing level from the root down and records it, so that a
 * failure removes exactly the folders this check made.
 */
#include "admin/ReglesParametre.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "commun/Texte1252.h"
#include "data/FichiersDonnees.h"

namespace ReglesParametre {

namespace {

constexpr char32_t kRetourArriere = 8;

bool LecteurDisquette(char lecteur) { return lecteur == 'A' || lecteur == 'B' || lecteur == 'a' || lecteur == 'b'; }

// Removes the folders made by a check that failed, the deepest first.
void RetireDossiers(const std::vector<std::filesystem::path>& crees) {
    for (auto dossier = crees.rbegin(); dossier != crees.rend(); ++dossier) {
        std::error_code erreur;
        std::filesystem::remove(*dossier, erreur);
    }
}

}  // namespace

DossierVerifie VerifieDossierEleves(const std::string& texte) {
    // Any other drive letter before ":" is refused. The drive letter is raised to upper case by
    // clearing bit 0x20, so "a:x" gives "A:/".
    if (texte.size() >= 2 && texte[1] == ':') {
        if (!LecteurDisquette(texte[0])) return {};
        const char lecteur = static_cast<char>(texte[0] & ~0x20);
        return {true, std::string(1, lecteur) + ":/"};
    }
    if (texte.empty() || texte[0] != '/') return {};
    std::string dossier = texte;
    if (dossier.back() != '/') dossier += '/';
    if (dossier.find("//") != std::string::npos) return {};  // an empty name
    std::vector<std::filesystem::path> crees;
    // Each slash after the first ends one level: "/home/eleves" becomes "/home/eleves/", and the
    // levels "/home" and then "/home/eleves" are checked in that order.
    for (auto barre = dossier.find('/', 1); barre != std::string::npos; barre = dossier.find('/', barre + 1)) {
        const std::filesystem::path niveau = CheminSysteme(dossier.substr(0, barre));
        std::error_code erreur;
        if (std::filesystem::is_directory(niveau, erreur)) continue;
        if (!std::filesystem::create_directory(niveau, erreur) || !std::filesystem::is_directory(niveau, erreur)) {
            RetireDossiers(crees);
            return {};
        }
        crees.push_back(niveau);
    }
    return {true, dossier};
}

char32_t CaractereDossier(char32_t tape) {
    if (tape == kRetourArriere) return tape;
    // The range 127 to 160 covers DEL, the C1 control characters and the no-break space.
    const bool blancOuControle = tape <= U' ' || (tape >= 127 && tape <= 160);
    if (blancOuControle || Octet1252(tape) < 0) return 0;
    if (tape == U'\\') return U'/';
    return tape;
}

// Criteria 0 to 3 map to options 2 to 5; any other value maps to option 4.
int OptionCritere(int critere) { return 2 + (critere >= 0 && critere <= 3 ? critere : 2); }

}  // namespace ReglesParametre
