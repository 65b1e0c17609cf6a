/*
 * Splits a sentence into lower-case words, each marked as drawn or not. Each colour or size word
 * is then linked to the drawn word it describes by looking at its nearest neighbours, skipping
 * adverbs. Separately, it renders an SVG drawing at 48×48 and names each opaque pixel's colour
 * from hue, saturation and value thresholds. It keeps the colours that cover at least 15 % of the
 * opaque pixels. CouleurMontree and TaillesContraires then compare what a sentence says with what
 * a drawing shows. Qualificatifs expects words from MotsDeLaPhrase, because it relies on their
 * dessine and virgule flags.
 */
#include "tests/contenu/Descriptions.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <map>

namespace Descriptions {

namespace {

// Matches whole words only, after MotsDeLaPhrase has lower-cased them. Voisin skips these words,
// so in "un (chat) tout noir" the word "noir" still sits next to "chat".
bool EstAdverbe(const std::string& mot) {
    static const std::set<std::string> adverbes = {"tout", "toute", "toutes", "tous", "très"};
    return adverbes.count(mot) != 0;
}

// A word counts when either lookup gives a non-empty name, so "orange" or "rose" qualifies here
// even as a noun. Qualificatifs drops such a word only when it finds no drawn word to link it to.
bool EstQualificatif(const std::string& mot) { return !CouleurNommee(mot).empty() || !TailleNommee(mot).empty(); }

// The word before (pas -1) or after (pas 1) word i, "tout" and "très" passed over; -1 when none.
int Voisin(const std::vector<Mot>& mots, int i, int pas) {
    // Walks outward by pas until it leaves the vector. For "un (chat) tout noir" with i at "noir",
    // pas -1 skips "tout" and returns the index of "chat".
    for (int j = i + pas; j >= 0 && j < static_cast<int>(mots.size()); j += pas)
        if (!EstAdverbe(mots[static_cast<std::size_t>(j)].texte)) return j;
    return -1;
}

// The subject of "est" at position i: the last drawn word before it, else `sujet`.
std::string SujetDe(const std::vector<Mot>& mots, int i, const std::string& sujet) {
    // Scans back to the first word, not only to the nearest clause. In "mon (chat) s'appelle minou
    // et il est noir", the last drawn word before "est" is "chat".
    for (int j = i - 1; j >= 0; --j)
        if (mots[static_cast<std::size_t>(j)].dessine) return mots[static_cast<std::size_t>(j)].texte;
    return sujet;
}

Mot MotDe(const QString& brut, const std::string& motDuDessin) {
    static const QString ponctuation = QStringLiteral(".,;:!?\"«»() ");
    Mot mot;
    QString texte = brut;
    const int ouvrante = texte.indexOf('(');
    const int fermante = texte.indexOf(')');
    // Parentheses mark a drawn word only when no motDuDessin is given. The text between the first
    // '(' and the first ')' is kept, so "l'(ours)" arrives here as "(ours)" after the apostrophe
    // split and gives "ours".
    if (motDuDessin.empty() && ouvrante >= 0 && fermante > ouvrante) {
        texte = texte.mid(ouvrante + 1, fermante - ouvrante - 1);
        mot.dessine = true;
    }
    // Read from the raw piece, so a comma after a closing parenthesis, as in "(chat),", still
    // counts. Qualificatifs uses this flag to join the next qualifier to this one.
    mot.virgule = brut.trimmed().endsWith(',');
    while (!texte.isEmpty() && ponctuation.contains(texte.front())) texte.remove(0, 1);
    while (!texte.isEmpty() && ponctuation.contains(texte.back())) texte.chop(1);
    mot.texte = texte.toStdString();
    // In this mode the drawn flag comes only from matching the row's word, bare or with a final
    // "s" or "x": for "nuage", both "nuage" and "nuages" match.
    if (!motDuDessin.empty())
        mot.dessine = mot.texte == motDuDessin || mot.texte == motDuDessin + "s" || mot.texte == motDuDessin + "x";
    return mot;
}

}  // namespace

std::vector<Mot> MotsDeLaPhrase(const std::string& phrase, const std::string& motDuDessin) {
    std::vector<Mot> mots;
    // Lower-casing here makes every later lookup case-free. The typographic apostrophe U+2019
    // becomes a plain one, so both kinds split words the same way.
    const QString texte = QString::fromStdString(phrase).toLower().replace(QChar(0x2019), '\'');
    // Empty pieces from doubled separators are skipped. Pieces left empty once their punctuation
    // is stripped, such as a lone "«", are dropped on the next line.
    for (const QString& brut : texte.split(QRegularExpression(QStringLiteral("[ ']")), Qt::SkipEmptyParts)) {
        Mot mot = MotDe(brut, motDuDessin);
        if (!mot.texte.empty()) mots.push_back(mot);
    }
    return mots;
}

std::vector<Qualificatif> Qualificatifs(const std::vector<Mot>& mots, const std::string& sujet) {
    std::vector<Qualificatif> qualificatifs;
    // Indexed like mots and left empty for words that describe nothing. A qualifier joined by
    // "et", "ou" or a comma takes the target recorded here for its partner.
    std::vector<std::string> decrit(mots.size());  // the drawn word that each word describes
    for (int i = 0; i < static_cast<int>(mots.size()); ++i) {
        const Mot& mot = mots[static_cast<std::size_t>(i)];
        // Drawn words are never qualifiers, so in activity 6 a row word such as "orange" describes
        // nothing.
        if (mot.dessine || !EstQualificatif(mot.texte)) continue;
        std::string cible;
        const int avant = Voisin(mots, i, -1);
        if (avant >= 0) {
            const Mot& precedent = mots[static_cast<std::size_t>(avant)];
            // lie is the qualifier this one is chained to: the word before "et"/"ou", or the
            // previous word itself when a comma follows it. In "elle est petite, grise", "petite"
            // carries virgule, so "grise" takes the target of "petite", which is the sujet
            // "souris".
            const int lie = precedent.texte == "et" || precedent.texte == "ou" ? Voisin(mots, avant, -1)
                            : precedent.virgule                              ? avant
                                                                             : -1;
            if (lie >= 0 && EstQualificatif(mots[static_cast<std::size_t>(lie)].texte))
                cible = decrit[static_cast<std::size_t>(lie)];
            else if (precedent.dessine)
                cible = precedent.texte;
            else if (precedent.texte == "est" || precedent.texte == "sont")
                cible = SujetDe(mots, avant, sujet);
        }
        const int apres = Voisin(mots, i, 1);
        const bool devantUnDessin = apres >= 0 && mots[static_cast<std::size_t>(apres)].dessine;
        // Only size words may precede the drawn word they describe: "gros (camion)" links to
        // "camion", while a colour placed before a drawn word is not linked.
        if (cible.empty() && !TailleNommee(mot.texte).empty() && devantUnDessin)
            cible = mots[static_cast<std::size_t>(apres)].texte;
        // Stored even when empty, so a qualifier chained to an unlinked one also stays unlinked.
        // For example, "noires" in "rayures orange et noires" inherits the empty target of
        // "orange".
        decrit[static_cast<std::size_t>(i)] = cible;
        if (!cible.empty()) qualificatifs.push_back({mot.texte, cible});
    }
    return qualificatifs;
}

std::string CouleurNommee(const std::string& mot) {
    static const std::map<std::string, std::string> couleurs = {
        {"noir", "noir"},         {"noire", "noir"},        {"noirs", "noir"},         {"noires", "noir"},
        {"blanc", "blanc"},       {"blanche", "blanc"},     {"blancs", "blanc"},       {"blanches", "blanc"},
        {"gris", "gris"},         {"grise", "gris"},        {"grises", "gris"},        {"rouge", "rouge"},
        {"rouges", "rouge"},      {"rose", "rose"},         {"roses", "rose"},         {"orange", "orange"},
        {"oranges", "orange"},    {"jaune", "jaune"},       {"jaunes", "jaune"},       {"vert", "vert"},
        {"verte", "vert"},        {"verts", "vert"},        {"vertes", "vert"},        {"bleu", "bleu"},
        {"bleue", "bleu"},        {"bleus", "bleu"},        {"bleues", "bleu"},        {"violet", "violet"},
        {"violette", "violet"},   {"violets", "violet"},    {"violettes", "violet"},   {"marron", "marron"},
        {"marrons", "marron"},    {"brun", "brun"},         {"brune", "brun"},         {"bruns", "brun"},
        {"brunes", "brun"},       {"roux", "roux"},         {"rousse", "roux"},        {"rousses", "roux"},
        {"doré", "doré"},         {"dorée", "doré"},        {"dorés", "doré"},         {"dorées", "doré"},
        {"argenté", "argenté"},   {"argentée", "argenté"},  {"argentés", "argenté"},   {"argentées", "argenté"},
    };
    const auto trouve = couleurs.find(mot);
    // Returns the masculine singular form, which is the key CouleurMontree looks up.
    return trouve == couleurs.end() ? "" : trouve->second;
}

// "court" is left out: it is far more often the verb ("le cheval court").
std::string TailleNommee(const std::string& mot) {
    static const std::map<std::string, std::string> tailles = {
        {"petit", "petit"},     {"petite", "petit"},    {"petits", "petit"},   {"petites", "petit"},
        {"minuscule", "petit"}, {"minuscules", "petit"}, {"grand", "grand"},   {"grande", "grand"},
        {"grands", "grand"},    {"grandes", "grand"},   {"gros", "grand"},     {"grosse", "grand"},
        {"grosses", "grand"},   {"énorme", "grand"},    {"énormes", "grand"},  {"géant", "grand"},
        {"géante", "grand"},    {"géants", "grand"},    {"géantes", "grand"},  {"long", "long"},
        {"longue", "long"},     {"longs", "long"},      {"longues", "long"},
    };
    const auto trouve = tailles.find(mot);
    return trouve == tailles.end() ? "" : trouve->second;
}

std::string CouleurDuPixel(const QColor& pixel) {
    float teinte = 0, saturation = 0, valeur = 0;
    pixel.getHsvF(&teinte, &saturation, &valeur);
    const double degres = teinte * 360;
    // The tests run in order, so darkness wins first. #474c4f has a value of 79/255 ≈ 0.31, so it
    // is noir even though it looks grey.
    if (valeur < 0.33) return "noir";
    // Qt gives a hue of -1 for achromatic colours, so the negative hue is caught here. #c8c8c8 has
    // a value of 200/255 ≈ 0.78 and is blanc; #9e9e9e at ≈ 0.62 is gris.
    if (saturation < 0.2 || teinte < 0) return valeur > 0.75 ? "blanc" : "gris";
    // pale warm tints: a pig, a pink ribbon
    if (saturation < 0.45 && valeur > 0.85 && (degres < 30 || degres >= 300)) return "rose";
    if (degres < 12 || degres >= 345) return valeur < 0.55 ? "marron" : "rouge";
    // Dark reds, oranges and yellows become marron. #795548 has a hue of about 16° and a value of
    // 121/255 ≈ 0.47 < 0.7, so it is named here as marron.
    if (degres < 40) return valeur < 0.7 ? "marron" : "orange";
    if (degres < 62) return valeur < 0.5 ? "marron" : "jaune";
    if (degres < 165) return "vert";
    if (degres < 250) return "bleu";
    if (degres < 290) return "violet";
    return "rose";
}

std::set<std::string> CouleursPrincipales(const QString& cheminSvg) {
    constexpr int kCote = 48;
    QImage image(kCote, kCote, QImage::Format_ARGB32);
    // Starting transparent means every area the SVG leaves unpainted falls under the alpha cut in
    // the loop below.
    image.fill(Qt::transparent);
    QSvgRenderer dessin(cheminSvg);
    QPainter peintre(&image);
    dessin.render(&peintre);
    peintre.end();
    std::map<std::string, int> pixels;
    int opaques = 0;
    for (int y = 0; y < kCote; ++y) {
        for (int x = 0; x < kCote; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() < 200) continue;  // the see-through edges
            ++opaques;
            ++pixels[CouleurDuPixel(pixel)];
        }
    }
    std::set<std::string> principales;
    for (const auto& [couleur, nombre] : pixels)
        if (nombre * 100 >= opaques * 15) principales.insert(couleur);
    return principales;
}

bool CouleurMontree(const std::string& couleurNommee, const std::set<std::string>& couleurs) {
    // A colour word without an entry here is matched only by the pixel colour of the same name. A
    // word with an entry is matched by any colour in its list, and its own name is not in that
    // list.
    static const std::map<std::string, std::set<std::string>> teintes = {
        {"brun", {"marron"}},
        {"roux", {"orange", "marron", "jaune"}},
        {"doré", {"jaune", "orange"}},
        {"argenté", {"gris", "blanc"}},
    };
    const auto trouve = teintes.find(couleurNommee);
    const std::set<std::string> admises =
        trouve == teintes.end() ? std::set<std::string>{couleurNommee} : trouve->second;
    for (const auto& couleur : admises)
        if (couleurs.count(couleur) != 0) return true;
    return false;
}

bool TaillesContraires(const std::string& a, const std::string& b) {
    // Compared as sets, so the order of a and b does not matter. Two equal sizes give a
    // one-element set and never match a pair.
    const std::set<std::string> paire = {a, b};
    return paire == std::set<std::string>{"petit", "grand"} || paire == std::set<std::string>{"long", "court"};
}

}  // namespace Descriptions
