/*
 * Checks the sentence and drawing helpers against tables of cases, and each failing row prints its
 * input. Decrits flattens the result of Qualificatifs into "drawn:word" pairs in sentence order,
 * which makes each expectation a single string. The drawing test reads SVG files from under
 * QUOBEL_SOURCE_DIR, so its expectations hold only for those files.
 */
#include <gtest/gtest.h>

#include "tests/contenu/Descriptions.h"

namespace {

using namespace Descriptions;

// Passes motDuDessin both as the word to match and as the sujet. That is why, in activity-6 rows,
// a riddle's "il est blanc" is given to the row's word.
std::string Decrits(const std::string& phrase, const std::string& motDuDessin = "") {
    std::string texte;
    for (const auto& [mot, dessine] : Qualificatifs(MotsDeLaPhrase(phrase, motDuDessin), motDuDessin))
        texte += (texte.empty() ? "" : " ") + dessine + ":" + mot;
    return texte;
}

// The empty expectations pin the words that must stay unlinked: a colour after an undrawn noun
// ("collier bleu"), a colour used as a noun ("dans le noir", "jus d'orange"), and "court", which
// TailleNommee does not know.
TEST(Descriptions, ColourAndSizeWordsDescribeTheDrawnWordTheyStandBy) {
    const struct {
        std::string phrase;
        // Empty for sentences that mark their drawn words with parentheses.
        std::string motDuDessin;  // activity 6
        std::string decrits;
    } cas[] = {
        {"Le (mouton) noir est perdu dans la (montagne).", "", "mouton:noir"},
        {"La sorcière a un (chat) tout noir.", "", "chat:noir"},
        {"Mon (chat) s'appelle Minou et il est noir.", "", "chat:noir"},
        {"Mon (ballon) est rouge et bleu.", "", "ballon:rouge ballon:bleu"},
        {"Le (lapin) blanc mange une (salade) verte.", "", "lapin:blanc salade:verte"},
        {"L'(ours) brun cherche du (miel) dans l'arbre.", "", "ours:brun"},
        {"Mon oncle conduit un gros (camion) rouge.", "", "camion:gros camion:rouge"},
        {"La petite (chèvre) a peur du grand (loup).", "", "chèvre:petite loup:grand"},
        {"Le (roi) a une longue (barbe).", "", "barbe:longue"},
        // colours of words without a picture, colour words used as nouns
        {"Le (chien) a un collier bleu.", "", ""},
        {"Le (tigre) a des rayures orange et noires.", "", ""},
        {"Le (hibou) voit dans le noir.", "", ""},
        {"Paul boit un (jus) d'orange.", "", ""},
        {"Lou cueille une (rose).", "", ""},
        {"Le (kangourou) porte son petit dans sa poche.", "", ""},
        {"Le (cheval) court dans le pré.", "", ""},
        // activity 6: the row's word, and the picture that a riddle calls "il" or "elle"
        {"Mon cheval s'appelle Éclair et il est blanc.", "cheval", "cheval:blanc"},
        {"Il est blanc ou gris et flotte dans le ciel.", "nuage", "nuage:blanc nuage:gris"},
        {"Elle est petite, grise et mange du fromage.", "souris", "souris:petite souris:grise"},
        {"Il est gros, brun et aime le miel.", "ours", "ours:gros ours:brun"},
        {"Le chat regarde le poisson rouge.", "chat", ""},
        {"Maman pèle une orange.", "orange", ""},
        {"Le clown a un très gros nez.", "nez", "nez:gros"},
    };
    for (const auto& c : cas) EXPECT_EQ(Decrits(c.phrase, c.motDuDessin), c.decrits) << c.phrase;
}

// Several of these values sit near thresholds in CouleurDuPixel: #474c4f is just dark enough for
// noir and #c8c8c8 just light enough for blanc. Moving a threshold therefore shows up here first.
TEST(Descriptions, PixelsAreNamedAsAChildNamesThem) {
    const struct {
        QColor pixel;
        std::string couleur;
    } cas[] = {
        {QColor("#171717"), "noir"},  {QColor("#474c4f"), "noir"},   {QColor("#ffffff"), "blanc"},
        {QColor("#c8c8c8"), "blanc"}, {QColor("#9e9e9e"), "gris"},   {QColor("#f44336"), "rouge"},
        {QColor("#ffd2b1"), "rose"},  {QColor("#e6508f"), "rose"},   {QColor("#ff9800"), "orange"},
        {QColor("#ffca28"), "jaune"}, {QColor("#b7d019"), "vert"},   {QColor("#1e88e5"), "bleu"},
        {QColor("#7e57c2"), "violet"}, {QColor("#795548"), "marron"},
    };
    for (const auto& c : cas) EXPECT_EQ(CouleurDuPixel(c.pixel), c.couleur) << c.pixel.name().toStdString();
}

TEST(Descriptions, PrincipalColoursOfADrawing) {
    // QUOBEL_SOURCE_DIR is pasted next to a string literal, so the build must define it as a
    // quoted path.
    const QString dessins = QStringLiteral(QUOBEL_SOURCE_DIR "/images/dessins/");
    const struct {
        const char* fichier;
        std::set<std::string> couleurs;
        const char* quoi;
    } cas[] = {
        {"135.svg", {"noir", "blanc"}, "the soccer ball"},
        {"127.svg", {"rouge"}, "the party balloon"},
        {"34.svg", {"blanc", "gris"}, "the sheep"},
        {"293.svg", {"orange", "marron"}, "the horse"},
    };
    for (const auto& c : cas) EXPECT_EQ(CouleursPrincipales(dessins + c.fichier), c.couleurs) << c.quoi;
}

// The false rows show that an entry's list replaces the word itself. For example, "argenté" is
// matched only by gris or blanc.
TEST(Descriptions, AColourWordFitsTheColoursItNames) {
    const struct {
        std::string couleurNommee;
        std::set<std::string> couleurs;
        bool montree;
    } cas[] = {
        {"noir", {"noir", "blanc"}, true},   {"rouge", {"noir", "blanc"}, false},
        {"brun", {"marron"}, true},          {"roux", {"jaune", "orange"}, true},
        {"roux", {"blanc", "rouge"}, false}, {"doré", {"jaune"}, true},
        {"argenté", {"bleu"}, false},        {"argenté", {"gris"}, true},
    };
    for (const auto& c : cas) EXPECT_EQ(CouleurMontree(c.couleurNommee, c.couleurs), c.montree) << c.couleurNommee;
}

TEST(Descriptions, SizesContradictTheirContraries) {
    const struct {
        std::string a, b;
        bool contraires;
    } cas[] = {
        {"petit", "grand", true}, {"grand", "petit", true}, {"long", "court", true},
        {"petit", "petit", false}, {"long", "petit", false}, {"", "court", false},
    };
    for (const auto& c : cas) EXPECT_EQ(TaillesContraires(c.a, c.b), c.contraires) << c.a << "/" << c.b;
    // "grosse" folds into "grand", which TaillesContraires then sets against "petit".
    EXPECT_EQ(TailleNommee("grosse"), "grand");
    EXPECT_EQ(TailleNommee("court"), "");  // the verb, far more often
    EXPECT_EQ(CouleurNommee("rousses"), "roux");
}

}  // namespace
