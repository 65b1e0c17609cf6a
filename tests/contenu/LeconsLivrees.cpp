// The lessons, the sequence and the guide that come with the program.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "commun/Texte1252.h"
#include "commun/EtatCommun.h"
#include "data/Chargement.h"
#include "data/Dictionnaire.h"
#include "data/FichierLecons.h"
#include "data/Determinants.h"
#include "data/ValidationLecons.h"
#include "lessons/LignesLecon.h"
#include "lessons/PlanLecons.h"
#include "tests/contenu/Descriptions.h"
#include "tests/contenu/DessinsMontres.h"

namespace {

using namespace ModuleCommun;

// Joins QUOBEL_SOURCE_DIR and the relative path with one slash. Every lesson, sequence, image,
// manifest and guide file that these tests read goes through it.
std::string Source(const std::string& chemin) { return std::string(QUOBEL_SOURCE_DIR) + "/" + chemin; }

// Reads the whole file as raw bytes. Binary mode keeps the CRLF endings and the Windows-1252 bytes
// that the sequence and guide tests inspect byte by byte. A file that cannot be opened gives an
// empty string, and several callers test for that.
std::string LitFichier(const std::string& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    std::ostringstream contenu;
    contenu << fichier.rdbuf();
    return contenu.str();
}

std::string Donnees(const std::string& nom) { return LitFichier(Source("donnees/" + nom)); }

// For example, activity 3 reads donnees/activite.3QB.
std::string FichierLecons(int activite) { return Donnees("activite." + std::to_string(activite) + "QB"); }

// The lessons counted as the lesson list counts them: up to the first
// record that begins with a blank or a NUL, or the end of the file, 99 at most.
int CompteLecons(const std::string& fichier, int activite) {
    // Each activity has a fixed record length L, so lesson n starts at byte (n-1)·L. With L bytes
    // per record, the third lesson starts at 2L.
    const std::size_t longueur = static_cast<std::size_t>(LongueurEnregistrementActivite(activite));
    int nombre = 0;
    while (nombre < 99) {
        const std::size_t debut = static_cast<std::size_t>(nombre) * longueur;
        // The size check comes first, so fichier[debut] is never read past the end. A file of
        // exactly three records reaches debut = 3L and counts 3. Only the first byte of a record
        // is examined, so a truncated last record still counts.
        if (debut >= fichier.size() || fichier[debut] == ' ' || fichier[debut] == '\0') break;
        ++nombre;
    }
    return nombre;
}

// The boxes of the lesson editor, as a record fills them.
std::vector<std::string> Boites(const std::string& enregistrement, int activite) {
    std::vector<std::string> boites;
    // Items sit at fixed width from the start of the record, NbItemsActivite of them. Each becomes
    // one box after SansBlancs, except in activity 6.
    const std::size_t largeur = static_cast<std::size_t>(LargeurItemActivite(activite));
    for (int i = 0; i < NbItemsActivite(activite); ++i) {
        const std::string item = enregistrement.substr(static_cast<std::size_t>(i) * largeur, largeur);
        // An activity-6 item gives two boxes: its first 12 bytes and the rest. The boxes then
        // alternate between a row's word and its sentence, and there are twice as many boxes as
        // items. ItemsIllustres and PhrasesIllustrees rely on this order.
        if (activite == 6) {
            boites.push_back(SansBlancs(item.substr(0, 12)));
            boites.push_back(SansBlancs(item.substr(12)));
        } else {
            boites.push_back(SansBlancs(item));
        }
    }
    return boites;
}

// The program's own look-up over the shipped word list, as the lesson
// editor and the player use it.
ChercheDessin Cherche() {
    // The closure runs the program's one-word look-up through the shared state. The word and its
    // preference go into slot 1, TrouveDessinsMots runs with a count of one, and the picture
    // number comes back from NumerosDessins[1].
    return [](const std::string& mot, int prefereCategorie) {
        EtatCommun& e = Etat();
        const int activite = e.Activite;
        e.Activite = 9;  // an activity whose look-up keeps the preference
        e.MotsLecon[1] = mot;
        e.PrefereCategorie[1] = prefereCategorie;
        int nombreMots = 1;
        TrouveDessinsMots(nombreMots);
        // Restoring Activite gives the caller back its activity. Slot 1 of MotsLecon,
        // PrefereCategorie and NumerosDessins still holds the values of this look-up.
        e.Activite = activite;
        return e.NumerosDessins[1];
    };
}

bool ChargeDictionnairesLivres() {
    // ChargeDictionnaires is called only after DossierDonnees points at the shipped donnees
    // folder. Nothing examines enDefaut after the call, so the bool result alone tells the tests
    // whether loading worked.
    Etat().DossierDonnees = Source("donnees/");
    std::string enDefaut;
    return ChargeDictionnaires(enDefaut);
}

// Each activity gets two checks. The lesson list's count must equal LeconsFournies, and the file
// size must be exactly that many whole records. A partial record or an extra blank record after
// the last lesson therefore fails.
TEST(LeconsLivrees, EachFileHoldsItsLessonsWholeRecords) {
    for (int activite = 1; activite <= 9; ++activite) {
        const std::string fichier = FichierLecons(activite);
        EXPECT_EQ(CompteLecons(fichier, activite), LeconsFournies(activite)) << "activité " << activite;
        EXPECT_EQ(fichier.size(),
                  static_cast<std::size_t>(LeconsFournies(activite) * LongueurEnregistrementActivite(activite)))
            << "activité " << activite;
    }
}

// The program's own reader and plan builder over the shipped files.
TEST(LeconsLivrees, TheProgramCountsTheLessonsAndBuildsAPlanForEveryActivity) {
    // LitSequence reads from DossierDonnees, so the folder is set before it. The loop then sets
    // Activite before each LitLecon, which reads the lessons of the current activity.
    EtatCommun& e = Etat();
    e.DossierDonnees = Source("donnees/");
    LitSequence();
    ASSERT_FALSE(e.LigneSequence.empty());
    for (int activite = 1; activite <= 9; ++activite) {
        e.Activite = activite;
        int mode = 0, nombre = 0;
        LitLecon(mode, nombre);
        EXPECT_EQ(e.CodeEtat, 0) << "activité " << activite;
        EXPECT_EQ(nombre, LeconsFournies(activite)) << "activité " << activite;
        // The plan holds two characters per lesson. Its first two characters must be the ASCII
        // letter of the activity (64 + 1 gives 'A' for activity 1) followed by 'e' (code 101).
        const std::string plan = PlanDepuisSequence(std::to_string(activite), 1, e.LigneSequence);
        EXPECT_EQ(plan.size(), 2u * static_cast<std::size_t>(LeconsFournies(activite))) << "activité " << activite;
        EXPECT_EQ(plan.substr(0, 2), std::string({static_cast<char>(64 + activite), static_cast<char>(101)}));
    }
}

TEST(LeconsLivrees, EveryLessonPassesTheRulesOfItsActivity) {
    // The dictionaries must be loaded before the look-up closure runs, because TrouveDessinsMots
    // searches them.
    ASSERT_TRUE(ChargeDictionnairesLivres());
    const ChercheDessin chercheDessin = Cherche();
    for (int activite = 1; activite <= 9; ++activite) {
        const std::string fichier = FichierLecons(activite);
        const std::size_t longueur = static_cast<std::size_t>(LongueurEnregistrementActivite(activite));
        for (int lecon = 1; lecon <= CompteLecons(fichier, activite); ++lecon) {
            // Lesson n is the n-th fixed-length record. Its last six bytes are the description,
            // which is passed to ValideLecon apart from the boxes.
            const std::string enregistrement = fichier.substr(static_cast<std::size_t>(lecon - 1) * longueur, longueur);
            const auto verdict = ValideLecon(activite, lecon, enregistrement.substr(longueur - 6),
                                             Boites(enregistrement, activite), chercheDessin);
            EXPECT_TRUE(verdict.accepte) << "activité " << activite << ", leçon " << lecon << " : "
                                         << VersUtf8(verdict.message);
            // The validator must accept the lesson and also rebuild a record from its description
            // and boxes. That rebuilt record has to equal the shipped one byte for byte.
            EXPECT_EQ(verdict.enregistrement, enregistrement) << "activité " << activite << ", leçon " << lecon;
        }
    }
}

// What the picture bank's manifest says of a picture number.
struct EntreeManifeste {
    std::string fichier;  // its drawing
    std::string mot;      // the word it illustrates (UTF-8)
};

// The manifest is read as lines of the form "number TAB file TAB word". A line whose first field
// is not all digits, such as a header, is skipped. For a repeated number the last line wins. For
// example, "12", "x", "y" gives dessins[12] = {x, y}.
std::map<int, EntreeManifeste> Manifeste() {
    std::map<int, EntreeManifeste> dessins;
    std::istringstream lignes(LitFichier(Source("images/manifeste.tsv")));
    std::string numero, fichier, mot;
    while (std::getline(lignes, numero, '\t') && std::getline(lignes, fichier, '\t') && std::getline(lignes, mot))
        if (!numero.empty() && numero.find_first_not_of("0123456789") == std::string::npos)
            dessins[std::stoi(numero)] = {fichier, mot};
    return dessins;
}

// The manifest's word of a picture number; empty for a number it lacks.
std::string MotDuManifeste(const std::map<int, EntreeManifeste>& manifeste, int numero) {
    // Using find instead of operator[] leaves the const map untouched. A number the manifest lacks
    // gives an empty word.
    const auto entree = manifeste.find(numero);
    return entree == manifeste.end() ? std::string() : entree->second.mot;
}

// The noun of an item: its last word, after a blank or an apostrophe, without a final period.
std::string Nom(std::string item) {
    // Example: "le chat." first loses its period, then the last blank splits off "chat". "l'arbre"
    // splits at the apostrophe into "arbre". A single word with neither separator comes back
    // whole.
    if (!item.empty() && item.back() == '.') item.pop_back();
    const auto separateur = item.find_last_of(" '");
    return separateur == std::string::npos ? item : item.substr(separateur + 1);
}

// Drawings that a pupil takes for one another, each group named by words of
// the picture bank's manifest.
const std::vector<std::vector<std::string>> kDessinsSemblables = {
    {"terre", "globe", "monde"},   {"chat", "chaton"},        {"chien", "chiot"},
    {"cheval", "poney"},           {"cochon", "porcelet"},    {"vache", "veau"},
    {"singe", "ouistiti"},         {"ours", "nounours"},      {"écolier", "élève"},
    {"policier", "gendarme"},      {"roi", "prince"},         {"train", "tramway", "rame", "gare"},
    {"livre", "cahier", "carnet", "album"},                   {"maison", "jardin"},
    {"gâteau", "fraisier"},        {"glace", "sorbet"},       {"fleur", "cerisier"},
    {"poisson", "aquarium"},       {"étoile", "paillette"},   {"canoë", "barque"},
    {"garçon", "enfant", "homme"},
};

// The drawing of each picture number: the content of the file that the
// number resolves to, drawings that look alike made one.
std::map<int, std::string> DessinsDesNumeros() {
    // A drawing is identified by the SHA-1 of its file's bytes. Two numbers whose files have
    // identical content therefore get one drawing, even under different file names.
    std::map<int, std::string> dessins;
    std::map<std::string, std::string> dessinDuMot;
    for (const auto& [numero, entree] : Manifeste()) {
        const std::string contenu = LitFichier(Source("images/dessins/" + entree.fichier));
        EXPECT_FALSE(contenu.empty()) << entree.fichier;
        dessins[numero] =
            QCryptographicHash::hash(QByteArray::fromStdString(contenu), QCryptographicHash::Sha1).toStdString();
        // dessinDuMot keeps, for each manifest word, the hash of that word's highest-numbered
        // picture. The manifest map iterates in ascending number order, so later numbers overwrite
        // earlier ones.
        dessinDuMot[entree.mot] = dessins[numero];
    }
    // Look-alike groups are then merged. Every number whose current drawing is one of the group's
    // hashes takes the hash of the group's first word. For example, every number drawn like
    // "chaton" takes the drawing of "chat", so a lesson showing both shows one drawing twice.
    for (const auto& semblables : kDessinsSemblables) {
        std::set<std::string> groupe;
        for (const auto& mot : semblables) {
            // Every word of a group must be in the manifest. A count of 0 reports that word here
            // before the merge goes on.
            EXPECT_EQ(dessinDuMot.count(mot), 1u) << mot;
            groupe.insert(dessinDuMot[mot]);
        }
        for (auto& [numero, dessin] : dessins)
            if (groupe.count(dessin) != 0) dessin = dessinDuMot[semblables.front()];
    }
    return dessins;
}

// The items whose pictures the player shows: in activity 6 the rows' words.
std::vector<std::string> ItemsIllustres(const std::string& enregistrement, int activite) {
    // Activity-6 boxes alternate between row word and sentence, so the even indices 0, 2, 4… are
    // the words whose pictures are shown. Every other activity shows its boxes directly.
    const auto boites = Boites(enregistrement, activite);
    if (activite != 6) return boites;
    std::vector<std::string> mots;
    for (std::size_t b = 0; b < boites.size(); b += 2) mots.push_back(boites[b]);
    return mots;
}

// A shipped lesson and the words whose pictures it shows.
struct LeconMontree {
    int activite = 0;
    int lecon = 0;
    std::string description;  // UTF-8, without its trailing blanks
    std::vector<DessinsMontres::MotIllustre> mots;
};

// Every shipped lesson of the nine activities, looked up as the program does
// (the dictionaries loaded).
std::vector<LeconMontree> LeconsMontrees() {
    std::vector<LeconMontree> lecons;
    for (int activite = 1; activite <= 9; ++activite) {
        const std::string fichier = FichierLecons(activite);
        const std::size_t longueur = static_cast<std::size_t>(LongueurEnregistrementActivite(activite));
        for (int lecon = 1; lecon <= CompteLecons(fichier, activite); ++lecon) {
            const std::string enregistrement = fichier.substr(static_cast<std::size_t>(lecon - 1) * longueur, longueur);
            // The description is the last six bytes without blanks, in UTF-8. The words come from
            // MotsIllustres, so the caller must have loaded the dictionaries first.
            lecons.push_back({activite, lecon, VersUtf8(SansBlancs(enregistrement.substr(longueur - 6))),
                              DessinsMontres::MotsIllustres(activite, ItemsIllustres(enregistrement, activite))});
        }
    }
    return lecons;
}

// Several picture numbers share one drawing (synonyms of the bank): the
// pictures that a lesson may show at the same time never give one drawing
// to two words.
TEST(LeconsLivrees, PicturesShownTogetherShowDifferentDrawings) {
    // The shared state is reset before and after, so the look-ups here neither inherit values from
    // earlier tests nor leave values for later ones. The dictionaries and the determiner table are
    // set before LeconsMontrees looks any word up.
    RemetEtatAZero();
    ASSERT_TRUE(ChargeDictionnairesLivres());
    Etat().Determinants = TableDeterminants();
    const auto dessins = DessinsDesNumeros();
    // A number the manifest lacks gets the text "numéro N", which differs for each number. Two
    // such pictures then match only when their numbers are equal.
    const auto dessin = [&dessins](int numero) {
        const auto trouve = dessins.find(numero);
        return trouve == dessins.end() ? "numéro " + std::to_string(numero) : trouve->second;
    };
    // Each clashing pair is a separate failure that names the lesson, its description and both
    // words. One run therefore lists every clash instead of stopping at the first.
    for (const LeconMontree& l : LeconsMontrees())
        for (const auto& [a, b] : DessinsMontres::MemesDessins(l.activite, l.mots, dessin))
            ADD_FAILURE() << "activité " << l.activite << ", leçon " << l.lecon << " (" << l.description << ") : « "
                          << VersUtf8(a.mot) << " » et « " << VersUtf8(b.mot) << " » montrent le même dessin";
    RemetEtatAZero();
}

// Words that name one drawing, kept out of one lesson: a pupil who has just
// named the jar "bocal" would not know it again as "pot", nor the ball
// "ballon" as "foot", nor the pot of soup "marmite" as "soupe"; and he names
// the tulip "fleur" as well as the flower.
const std::vector<std::vector<std::string>> kNomsTenusAEcart = {
    {"bocal", "pot", "confiture"},
    {"ballon", "foot", "football"},
    {"marmite", "ragoût", "soupe"},
    {"fleur", "tulipe"},
};

TEST(LeconsLivrees, NamesOfOneDrawingKeptApartNeverMeetInALesson) {
    RemetEtatAZero();
    ASSERT_TRUE(ChargeDictionnairesLivres());
    Etat().Determinants = TableDeterminants();
    const auto manifeste = Manifeste();
    // One set is built per lesson from the manifest words of its pictures, so a picture shown
    // twice counts once. A number missing from the manifest adds the empty word.
    for (const LeconMontree& l : LeconsMontrees()) {
        std::set<std::string> nomsDeLaLecon;  // the manifest's words of its pictures
        for (const auto& mot : l.mots) nomsDeLaLecon.insert(MotDuManifeste(manifeste, mot.numero));
        for (const auto& noms : kNomsTenusAEcart) {
            // reunis collects the group's words that the lesson shows. A lesson with the pictures
            // of "bocal" and "confiture" fails with « bocal » « confiture »; a lesson with only
            // "bocal" passes.
            std::vector<std::string> reunis;
            for (const auto& nom : noms)
                if (nomsDeLaLecon.count(nom) != 0) reunis.push_back(nom);
            std::string liste;
            for (const auto& nom : reunis) liste += " « " + nom + " »";
            EXPECT_LE(reunis.size(), 1u) << "activité " << l.activite << ", leçon " << l.lecon << " :" << liste;
        }
    }
    RemetEtatAZero();
}

// Words whose drawing in the picture bank shows another object, with what it
// shows: no lesson shows them. A teacher's own lessons still find them.
const std::map<std::string, std::string> kDessinsDAutresChoses = {
    {"vis", "un boulon et son écrou"},
    {"canot", "un yacht à moteur"},
    {"élève", "un diplômé en toque"},
    {"écolier", "un diplômé en toque"},
    {"magicien", "le sorcier au chapeau pointu et au bâton"},
};

// Fails for every word of the lessons of those activities whose drawing is
// one of `dessins`, saying what the drawing shows.
void VerifieQuAucuneLeconNeMontre(const std::map<std::string, std::string>& dessins, const std::set<int>& activites) {
    // The helper matches each picture through its manifest word, not its written form. Any
    // spelling whose look-up lands on a listed drawing is therefore caught. The shared state is
    // reset around the look-ups, as in the tests above.
    RemetEtatAZero();
    ASSERT_TRUE(ChargeDictionnairesLivres());
    Etat().Determinants = TableDeterminants();
    const auto manifeste = Manifeste();
    for (const LeconMontree& l : LeconsMontrees()) {
        // Lessons of activities outside the given set are skipped entirely.
        if (activites.count(l.activite) == 0) continue;
        for (const auto& mot : l.mots) {
            const auto dessin = dessins.find(MotDuManifeste(manifeste, mot.numero));
            if (dessin != dessins.end())
                ADD_FAILURE() << "activité " << l.activite << ", leçon " << l.lecon << " : « " << VersUtf8(mot.mot)
                              << " » montre " << dessin->second;
        }
    }
    RemetEtatAZero();
}

TEST(LeconsLivrees, NoLessonShowsAWordWhoseDrawingIsOfAnotherObject) {
    // All nine activities are checked.
    VerifieQuAucuneLeconNeMontre(kDessinsDAutresChoses, {1, 2, 3, 4, 5, 6, 7, 8, 9});
}

// Words whose drawing a pupil names by another word, with what it shows: the
// activities where the pupil names, finds or writes a word from its picture
// (1 to 4, 8 and 9) never ask for them. In activities 5 and 6 the sentence
// around the picture names them.
const std::map<std::string, std::string> kDessinsNommesAutrement = {
    {"gare", "un tramway à son quai, le dessin presque de « tramway »"},
    {"brique", "le mur de briques de « mur »"},
    {"pigeon", "la colombe blanche au rameau d'olivier de « colombe »"},
    {"mer", "la vague de « vague »"},
    {"anneau", "la bague à diamant de « bague »"},
    {"eau", "une goutte, le dessin de « goutte »"},
};

TEST(LeconsLivrees, NoLessonAsksForAWordThatItsDrawingNamesOtherwise) {
    // Only activities 1 to 4, 8 and 9 are passed, so these words may still appear in activity-5
    // and activity-6 sentences.
    VerifieQuAucuneLeconNeMontre(kDessinsNommesAutrement, {1, 2, 3, 4, 8, 9});
}

// Drawings that a pupil may name by another word that lacks the sound of an
// activity-1 lesson: the crowned man is "prince" or "roi", the crowned woman
// "reine" or "princesse", the cloud that snows "neige" or "nuage". No lesson
// of that sound gives them among its words that hold it (its example is
// shown with its word).
const struct {
    // mot is compared with the manifest word of a lesson's picture and son with the lesson's
    // description. autreNom appears only in the failure message.
    std::string mot;
    std::string autreNom;
    std::string son;
} kAutresNomsSansLeSon[] = {
    {"prince", "roi", "in"},
    {"reine", "princesse", "n"},
    {"princesse", "reine", "in"},
    {"neige", "nuage", "è"},
};

TEST(LeconsLivrees, NoSoundLessonGivesADrawingWhoseOtherNameLacksTheSound) {
    RemetEtatAZero();
    ASSERT_TRUE(ChargeDictionnairesLivres());
    Etat().Determinants = TableDeterminants();
    const auto manifeste = Manifeste();
    for (const LeconMontree& l : LeconsMontrees()) {
        // Only activity-1 lessons are checked. Their description holds their sound and is compared
        // exactly, so "in" matches only a lesson whose description is "in".
        if (l.activite != 1) continue;
        for (const auto& mot : l.mots) {
            // Items 2 to 13 are checked, and item 1 is skipped. For example, a lesson of sound "è"
            // whose item 5 resolves to the manifest word "neige" fails, saying that it is also
            // called "nuage".
            if (mot.item < 2 || mot.item > 13) continue;
            for (const auto& c : kAutresNomsSansLeSon)
                if (l.description == c.son && MotDuManifeste(manifeste, mot.numero) == c.mot)
                    ADD_FAILURE() << "leçon " << l.lecon << " du son « " << c.son << " » : « " << c.mot
                                  << " » se nomme aussi « " << c.autreNom << " »";
        }
    }
    RemetEtatAZero();
}

// A shipped sentence shown with pictures: activity 5's sentence without the
// extra pictures after its period, activity 6's sentence with its row's
// word, activity 9's text.
struct PhraseIllustree {
    int activite = 0;
    int lecon = 0;
    std::string phrase;       // UTF-8, as written
    std::string motDuDessin;  // activity 6: the row's word (UTF-8)
    std::vector<DessinsMontres::MotIllustre> dessins;  // its pictures, in the order of the sentence
};

// Activity 5's sentence: up to the period that follows its word to find.
std::string SansDessinsSuperflus(const std::string& item) {
    // find(')') gives the end of the first word to find, and the next period after it ends the
    // sentence. "Le (chat) dort. X" becomes "Le (chat) dort.". An item without ')' searches from
    // npos, finds no period and stays whole, as does one with no period after its ')'.
    const auto point = item.find('.', item.find(')'));
    return point == std::string::npos ? item : item.substr(0, point + 1);
}

std::vector<PhraseIllustree> PhrasesIllustrees() {
    std::vector<PhraseIllustree> phrases;
    // Only activities 5, 6 and 9 are read, since these are the ones that show sentences with
    // pictures.
    for (const int activite : {5, 6, 9}) {
        const std::string fichier = FichierLecons(activite);
        const std::size_t longueur = static_cast<std::size_t>(LongueurEnregistrementActivite(activite));
        for (int lecon = 1; lecon <= CompteLecons(fichier, activite); ++lecon) {
            const std::string enregistrement = fichier.substr(static_cast<std::size_t>(lecon - 1) * longueur, longueur);
            const auto boites = Boites(enregistrement, activite);
            // Activity 6 steps over (word, sentence) pairs, so box b+pas-1 is the sentence: box b
            // in activities 5 and 9, box b+1 in activity 6. The bound b + pas <= size keeps an
            // unpaired last box out.
            const std::size_t pas = activite == 6 ? 2 : 1;
            for (std::size_t b = 0; b + pas <= boites.size(); b += pas) {
                // A row whose first box is empty is skipped, so empty item slots give no sentence.
                if (boites[b].empty()) continue;
                PhraseIllustree phrase{activite, lecon, VersUtf8(boites[b + pas - 1]), "", {}};
                // The pictures are those MotsIllustres finds for this one item. In activity 6 that
                // item is the row's word, so its picture is the row's.
                phrase.dessins = DessinsMontres::MotsIllustres(activite, {boites[b]});
                if (activite == 6) phrase.motDuDessin = VersUtf8(MinusculesCp1252(boites[b]));
                if (activite == 5) {
                    phrase.phrase = SansDessinsSuperflus(phrase.phrase);
                    // In activity 5 the sentence is cut at its period, and the pictures are cut to
                    // the number of '(' in it. For example, "Le (chat) et le (chien) jouent."
                    // keeps its first two pictures, and the distractors after them are dropped.
                    const auto aTrouver = std::count(phrase.phrase.begin(), phrase.phrase.end(), '(');
                    phrase.dessins.resize(static_cast<std::size_t>(aTrouver));
                }
                phrases.push_back(phrase);
            }
        }
    }
    return phrases;
}

// Reads the shipped lessons with the program's own look-up.
class PhrasesLivrees : public ::testing::Test {
protected:
    // An ASSERT failure in SetUp skips the test body. The sentences must not be empty, so that
    // tests looping over them cannot pass with nothing checked.
    void SetUp() override {
        RemetEtatAZero();
        ASSERT_TRUE(ChargeDictionnairesLivres());
        Etat().Determinants = TableDeterminants();
        phrases_ = PhrasesIllustrees();
        ASSERT_FALSE(phrases_.empty());
    }
    void TearDown() override { RemetEtatAZero(); }

    // A number that the manifest lacks gives an empty file name.
    std::string Fichier(int numero) const {
        const auto entree = manifeste_.find(numero);
        return entree == manifeste_.end() ? "" : entree->second.fichier;
    }
    // The search goes in ascending number order and returns the file of the first number with that
    // word, or an empty string.
    std::string FichierDuMot(const std::string& mot) const {
        for (const auto& [numero, entree] : manifeste_)
            if (entree.mot == mot) return entree.fichier;
        return "";
    }
    static std::string Lieu(const PhraseIllustree& p) {
        return "activité " + std::to_string(p.activite) + ", leçon " + std::to_string(p.lecon) + " : « " + p.phrase +
               " »";
    }

    // manifeste_ is built at construction, before SetUp runs. Manifeste reads only files, not the
    // shared state that SetUp resets.
    const std::map<int, EntreeManifeste> manifeste_ = Manifeste();
    std::vector<PhraseIllustree> phrases_;
};

// "ballon" is drawn as a ball, the soccer ball of "football"; the party
// balloon is drawn for "baudruche", the word that a row of activity 6 gives
// to its picture. Every sentence that shows either is listed here with the
// one it means.
TEST_F(PhrasesLivrees, EverySentenceShowsTheBallOrTheBalloonItMeans) {
    const struct {
        // A case is identified by activity and exact UTF-8 sentence as PhrasesIllustrees stores
        // it, with parentheses kept in activities 5 and 9. dessin is resolved to a file through
        // the manifest.
        int activite;
        std::string phrase;
        std::string dessin;  // the manifest's word of the drawing meant
    } cas[] = {
        {5, "Léo lance le (ballon).", "football"},
        {6, "Léo lance le ballon.", "football"},
        {9, "Léo lance le (ballon).", "football"},
        {5, "Sophie tape dans le (ballon).", "football"},
        {9, "Sophie tape dans le (ballon).", "football"},
        {5, "Mon (ballon) est noir et blanc.", "football"},
        {9, "Mon (ballon) est noir et blanc.", "football"},
        {5, "Papa gonfle mon (ballon) de foot.", "football"},
        {9, "Papa gonfle mon (ballon) de foot.", "football"},
        {5, "Mon frère joue au (ballon) avec ses amis.", "football"},
        {9, "Mon frère joue au (ballon) avec ses amis.", "football"},
        {9, "Le (singe) joue avec un (ballon).", "football"},
        {9, "Le (phoque) joue avec un (ballon).", "football"},
        {6, "Mon frère joue au foot avec ses copains.", "football"},
        {9, "Mon frère joue au (foot) avec ses copains.", "football"},
        {6, "Sophie a un ballon rouge.", "baudruche"},
        {6, "Mon ballon rouge s'envole dans le ciel.", "baudruche"},
        {6, "Papa gonfle le ballon de mon anniversaire.", "baudruche"},
        {6, "Mon frère tient un ballon rouge par sa ficelle.", "baudruche"},
        {6, "Il s'envole si on lâche sa ficelle.", "baudruche"},
        {6, "On souffle dedans pour le gonfler.", "baudruche"},
    };
    // The two drawings are recognised by file, found through their manifest words. They must
    // differ, or no sentence could be told to show one rather than the other.
    const std::string balle = FichierDuMot("football");
    const std::string baudruche = FichierDuMot("baudruche");
    ASSERT_NE(balle, baudruche);
    std::set<std::size_t> vus;
    // Every picture whose file is either drawing must belong to a listed case. An unlisted
    // sentence fails and asks to be added. vus records the index of each case that is met.
    for (const auto& p : phrases_) {
        for (const auto& mot : p.dessins) {
            const std::string fichier = Fichier(mot.numero);
            if (fichier != balle && fichier != baudruche) continue;
            const auto attendu = std::find_if(std::begin(cas), std::end(cas), [&p](const auto& c) {
                return c.activite == p.activite && c.phrase == p.phrase;
            });
            if (attendu == std::end(cas)) {
                ADD_FAILURE() << Lieu(p) << " montre un ballon ou une baudruche : dire lequel des deux ici";
                continue;
            }
            vus.insert(static_cast<std::size_t>(attendu - std::begin(cas)));
            EXPECT_EQ(fichier, FichierDuMot(attendu->dessin)) << Lieu(p) << " devrait montrer le dessin de « "
                                                             << attendu->dessin << " »";
        }
    }
    // Every case must be met at least once; the set holds each index only once, however often it
    // was met. A case whose sentence is no longer shipped, or no longer shows either drawing,
    // fails here.
    for (std::size_t i = 0; i < std::size(cas); ++i)
        EXPECT_EQ(vus.count(i), 1u) << "activité " << cas[i].activite << " : « " << cas[i].phrase
                                    << " » ne montre ni ballon ni baudruche";
}

// What a few drawings show of a size, by the manifest's word of their number.
const std::map<std::string, std::string> kTaillesMontrees = {
    {"barbe", "court"}, {"poussin", "petit"}, {"chiot", "petit"}, {"bébé", "petit"},
};

// Colour words that describe a picture, reviewed and kept although the
// drawing does not show that colour: (drawn word, colour word).
const std::set<std::pair<std::string, std::string>> kCouleursAdmises = {
    {"nuage", "gris"},  // "il est blanc ou gris": either will do
};

// A colour word that describes a picture names one of the drawing's
// principal colours; a size word is never the contrary of the size that a
// drawing shows.
TEST_F(PhrasesLivrees, ColourAndSizeWordsAgreeWithThePicturesTheyDescribe) {
    std::map<std::string, std::set<std::string>> couleursDesFichiers;
    // Each drawing file is analysed by CouleursPrincipales only once and cached by file name.
    // Later sentences showing the same drawing reuse the stored colours, and each call returns a
    // copy of the set.
    const auto couleurs = [&couleursDesFichiers](const std::string& fichier) {
        auto trouve = couleursDesFichiers.find(fichier);
        if (trouve == couleursDesFichiers.end())
            trouve = couleursDesFichiers
                         .emplace(fichier, Descriptions::CouleursPrincipales(
                                               QString::fromStdString(Source("images/dessins/" + fichier))))
                         .first;
        return trouve->second;
    };
    for (const auto& p : phrases_) {
        // Descriptions gives the sentence's words and then the pairs of describing word and the
        // word it describes. For activity 6, the row's word is passed along.
        const auto mots = Descriptions::MotsDeLaPhrase(p.phrase, p.motDuDessin);
        for (const auto& [qualificatif, dessine] : Descriptions::Qualificatifs(mots, p.motDuDessin)) {
            // In activity 6 the predicate holds for any picture, so the row's first picture is
            // taken. In activities 5 and 9 the picture taken is the one whose written word,
            // lowercased and in UTF-8, equals the described word.
            const auto illustre = std::find_if(p.dessins.begin(), p.dessins.end(), [&](const auto& m) {
                return p.activite == 6 || VersUtf8(MinusculesCp1252(m.mot)) == dessine;
            });
            // These ASSERTs stop the whole test at the first described word that has no picture,
            // or whose picture the manifest lacks.
            ASSERT_NE(illustre, p.dessins.end()) << Lieu(p) << " : " << dessine;
            const auto entree = manifeste_.find(illustre->numero);
            ASSERT_NE(entree, manifeste_.end()) << Lieu(p) << " : " << dessine;
            // A non-empty result means the describing word names a colour. That colour must be
            // among the drawing's principal colours, unless the pair of described word and
            // describing word is listed, as "nuage" with "gris" is.
            const std::string couleur = Descriptions::CouleurNommee(qualificatif);
            if (!couleur.empty()) {
                const auto montrees = couleurs(entree->second.fichier);
                std::string liste;
                for (const auto& c : montrees) liste += " " + c;
                EXPECT_TRUE(Descriptions::CouleurMontree(couleur, montrees) ||
                            kCouleursAdmises.count({dessine, qualificatif}) != 0)
                    << Lieu(p) << " : « " << dessine << " » est dit " << qualificatif << ", son dessin est" << liste;
            }
            // Size is checked only for drawings whose manifest word is in kTaillesMontrees. For
            // example, a "poussin" described by a word whose named size is contrary to "petit"
            // fails.
            const auto taille = kTaillesMontrees.find(entree->second.mot);
            if (taille != kTaillesMontrees.end()) {
                EXPECT_FALSE(Descriptions::TaillesContraires(Descriptions::TailleNommee(qualificatif), taille->second))
                    << Lieu(p) << " : « " << dessine << " » est dit " << qualificatif << ", son dessin le montre "
                    << taille->second;
            }
        }
    }
}

// What a sentence never says of a drawing, because the drawing shows
// otherwise: the manifest's word of the drawing, what it shows, and the
// wordings that it contradicts (lower case, as written without parentheses).
struct TournuresContredites {
    // dessin is turned into a file through the manifest, and sentences are matched by that file.
    // montre appears only in the message, and each wording is searched for as a substring.
    std::string dessin;
    std::string montre;
    std::vector<std::string> tournures;
};
const TournuresContredites kTournuresContredites[] = {
    {"chat", "un chat debout, l'œil ouvert, la gueule vide",
     {"yeux verts", "yeux fermés", "chat boit", "chat mange", "chat lèche", "chat se lèche", "chat saute",
      "chat grimpe", "chat attrape", "chat a attrapé", "chat poursuit", "chat griffe", "chat fait sa toilette",
      "chat fait ses griffes", "chat se cache dans", "chat roux se cache", "chat s'est caché", "chasse les papillons",
      "sur les genoux"}},
    {"chien", "un chiot debout, sans collier, la gueule vide",
     {"collier", "sur sa laisse", "os dans sa gueule", "roulé en boule", "court chercher", "dort sur son coussin",
      "chien boit", "chien mange", "chien lèche", "chien ronge", "chien attrape", "chien mordille", "chien court",
      "chien nage", "chien creuse", "chien rapporte", "chien ramène", "fait le beau", "aboie après", "aboie contre",
      "en aboyant", "chien a peur"}},
    {"coccinelle", "six points", {"sept points", "coccinelle mange"}},
    {"lapin", "un lapin assis, le nez noir, la bouche vide",
     {"nez rose", "lapin saute", "lapin court", "lapin mange", "lapin grignote", "lapin boit", "lapin se cache",
      "lapin creuse", "lapin se lave"}},
    {"licorne", "une corne de toutes les couleurs", {"corne dorée"}},
    {"lion", "une tête à crinière brune, la gueule fermée",
     {"dorée", "crocs", "lion mange", "rugit très fort", "rugit devant", "rugit et", "caché dans l'herbe"}},
    {"vache", "une vache seule, debout, sans cloche, à petites cornes",
     {"grandes cornes", "porte une cloche", "cloche autour", "couchée", "et son veau", "vache mange", "vache boit"}},
    {"papa", "un homme sans moustache qui donne le biberon",
     {"moustache", "porte une cravate", "joue de la guitare", "conduit"}},
    {"maman", "une femme qui donne le biberon", {"collier", "goûter", "gâteau", "vase"}},
    {"mamie", "une grand-mère sans lunettes", {"porte des lunettes"}},
    {"roi", "la tête d'un roi sans barbe, qui sourit", {"belle barbe", "roi boit", "trône", "lit une lettre"}},
    {"maçon", "un ouvrier au casque jaune, les mains vides", {"pose une brique"}},
    {"barbe", "une barbe", {"pas de barbe"}},
    {"renard", "la tête seule", {"queue"}},
    {"grenouille", "la tête seule", {"longues pattes", "avec sa langue"}},
    {"poule", "la tête seule, le bec fermé",
     {"sous ses ailes", "poule boit", "poule mange", "poule picore", "picorent"}},
    {"loup", "la gueule fermée", {"dents", "loup hurle", "boit", "boivent", "loup se cache", "loup souffle"}},
    {"hippopotame", "un hippopotame debout, la gueule fermée", {"bouche", "se baigne dans"}},
    {"singe", "un singe assis, les mains vides, sans dents visibles",
     {"dents", "par la queue", "singe mange", "singe saute", "singe grimpe", "singe attrape", "singe vole",
      "singe épluche", "singe lance", "se gratte"}},
    {"bébé", "la tête d'un bébé qui sourit, bouche fermée",
     {"pouce", "bonnet", "bavoir", "dents", "pleure", "tend les bras", "avec ses mains", "sous sa couverture", "coucou",
      "bébé boit", "bébé mange", "aux éclats", "éclate de rire"}},
    {"cheval", "un cheval seul qui galope, sans selle",
     {"selle", "cheval boit", "cheval mange", "cheval se roule", "cheval tire", "cheval porte", "monte son",
      "monte un cheval", "monte sur son cheval"}},
    {"âne", "un âne qui rue, sans charge", {"sac", "paniers", "âne mange"}},
    {"dromadaire", "un dromadaire sans charge", {"sacs"}},
    {"koala", "la tête seule, la bouche fermée", {"son bébé", "mâche"}},
    {"kangourou", "un kangourou seul qui saute", {"dans sa poche", "dans une poche", "boxe"}},
    {"parapluie", "un parapluie fermé, bleu-violet", {"parapluie bleu"}},
    {"cuisinier", "un cuisinier qui tient une cuillère en bois",
     {"couteau", "louche", "poêle", "épluche", "sort une tarte", "casse des œufs"}},
    {"canard", "un canard debout, la tête levée, le bec fermé",
     {"tête sous", "canard mange", "canard nage", "canard barbote", "canard vole", "canard s'envole",
      "coin-coin sur la mare"}},
    {"tortue", "une tortue qui marche, la tête sortie", {"tête sous", "rentre sa tête", "tortue mange", "tortue se cache"}},
    {"mouton", "un mouton debout, plein de laine, la tête levée", {"sans sa laine", "mouton mange", "broute l'herbe"}},
    {"hibou", "un hibou posé, les deux yeux ouverts", {"ferme un œil", "s'envole", "vole sans bruit"}},
    {"baleine", "une baleine sans jet d'eau", {"jet d'eau"}},
    {"gorille", "un gorille qui marche sur ses poings", {"poitrine"}},
    {"pizza", "une part", {"ronde"}},
    {"horloge", "une pendule posée sur son socle", {"accroché"}},
    {"lit", "un lit simple", {"du haut"}},
    {"papillon", "des ailes bleues", {"toutes les couleurs"}},
    {"ours", "la tête d'un ours brun (la peluche est « nounours »)", {"peluche"}},
    {"camion", "un camion de livraison", {"pompier", "sirène", "décharge du sable", "arbres coupés"}},
    {"omelette", "un œuf au plat", {"fait une omelette"}},
    {"poêle", "un œuf au plat", {"omelette"}},
    {"pot", "un bocal vide", {"peinture"}},
    {"coupe", "une coupe de champion", {"boit"}},
    {"roue", "une roue de voiture", {"vélo", "dans sa roue"}},
    {"sonnette", "une sonnette de comptoir", {"vélo"}},
    {"jus", "une brique de jus de fruits", {"orange"}},
    {"glace", "une glace à la vanille", {"fraise"}},
    {"chaussette", "des chaussettes sans trou", {"trou"}},
    {"cochon", "un cochon debout",
     {"cochon mange une", "cochon mange dans", "cochon mange des", "cochon rose mange", "cochon se roule"}},
    {"coq", "un coq debout, la tête levée", {"coq mange", "coq picore"}},
    {"chèvre", "une chèvre debout", {"chèvre mange", "chèvre saute"}},
    {"chameau", "un chameau qui marche", {"chameau boit"}},
    {"dragon", "un dragon qui tire une courte langue, sans flammes",
     {"flammes", "crache du feu", "en crachant", "longue langue"}},
    {"escargot", "un escargot qui avance", {"escargot mange", "escargot grimpe"}},
    {"fourmi", "une fourmi qui ne porte rien", {"fourmi porte", "fourmi transporte"}},
    {"girafe", "une girafe debout, la tête levée",
     {"girafe boit", "girafe mange", "girafe se penche", "pour boire"}},
    {"hérisson", "un hérisson qui marche à découvert",
     {"hérisson mange une", "hérisson boit", "se cache sous les feuilles"}},
    {"maîtresse", "une maîtresse qui tient des livres devant un tableau vide",
     {"écrit la date", "écrit avec une craie", "montre la date"}},
    {"oiseau", "un oiseau au bec vide", {"oiseau picore", "oiseau apporte"}},
    {"papi", "la tête d'un grand-père qui sourit", {"en buvant"}},
    {"perroquet", "un perroquet au bec vide", {"perroquet mange"}},
    {"pingouin", "un pingouin debout sur ses pattes",
     {"pingouin plonge", "pingouin nage", "sur le ventre", "pingouin nourrit"}},
    {"poisson", "un poisson seul qui nage", {"mord à l'hameçon", "poisson se cache"}},
    {"poussin", "un poussin debout, le bec vide", {"poussin boit"}},
    {"serpent", "un serpent enroulé, la tête dressée", {"serpent mange", "serpent glisse", "se faufile"}},
    {"souris", "une souris debout, la bouche vide",
     {"souris mange", "souris grignote", "souris court", "souris se cache"}},
    {"zèbre", "un zèbre debout, la tête levée", {"zèbre boit"}},
    {"écureuil", "un écureuil assis qui tient une noisette", {"écureuil saute", "écureuil grimpe"}},
    {"éléphant", "un éléphant debout, la trompe baissée",
     {"éléphant boit", "éléphant se douche", "éléphant arrose", "éléphant soulève"}},
    {"bonhomme", "un bonhomme de neige entier", {"fond au soleil"}},
    {"panda", "la tête d'un panda, la bouche fermée", {"panda mange", "panda grignote"}},
};

// Creatures drawn awake, their eyes open: no sentence that shows one of them
// says that it sleeps.
const char* const kDessinsEveilles[] = {
    "bébé", "chat", "chien", "cochon", "dragon", "grand-père", "hibou", "hérisson", "koala", "lapin", "lion",
    "mouton", "ours", "poule", "princesse", "renard", "serpent", "singe", "tigre", "tortue", "vache",
};
// The match is by substring, so "dort" also catches "s'endort".
const std::vector<std::string> kTournuresDuSommeil = {"dort", "dorment", "ronfle", "sieste", "dodo"};

std::vector<TournuresContredites> ToutesLesTournuresContredites() {
    std::vector<TournuresContredites> toutes(std::begin(kTournuresContredites), std::end(kTournuresContredites));
    // Each awake creature becomes its own row carrying all the sleep wordings, added after the
    // table's rows.
    for (const char* dessin : kDessinsEveilles) toutes.push_back({dessin, "les yeux ouverts", kTournuresDuSommeil});
    return toutes;
}

TEST_F(PhrasesLivrees, NoSentenceSaysWhatItsPictureContradicts) {
    const auto contredites = ToutesLesTournuresContredites();
    // fichiers[i] is the drawing file of contredites[i], so the two vectors stay aligned by index.
    std::vector<std::string> fichiers;  // the drawing of each row
    for (const auto& contredit : contredites) {
        fichiers.push_back(FichierDuMot(contredit.dessin));
        EXPECT_FALSE(fichiers.back().empty()) << contredit.dessin;
    }
    for (const auto& p : phrases_) {
        // Lowercasing goes through QString, so UTF-8 accented capitals are lowered as well. The
        // parentheses are removed, so "Le (chat) boit" reads "le chat boit" and matches "chat
        // boit".
        std::string texte = QString::fromStdString(p.phrase).toLower().toStdString();
        texte.erase(std::remove(texte.begin(), texte.end(), '('), texte.end());
        texte.erase(std::remove(texte.begin(), texte.end(), ')'), texte.end());
        // Matching is by drawing file, so any picture number whose file is a row's drawing is
        // checked, whatever word the sentence writes. A wording found anywhere in the sentence
        // fails, even where it speaks of another creature in that sentence.
        for (const auto& mot : p.dessins) {
            const std::string fichier = Fichier(mot.numero);
            for (std::size_t i = 0; i < fichiers.size(); ++i) {
                if (fichier != fichiers[i]) continue;
                for (const auto& tournure : contredites[i].tournures)
                    if (texte.find(tournure) != std::string::npos)
                        ADD_FAILURE() << Lieu(p) << " : « " << tournure << " », le dessin de « "
                                      << contredites[i].dessin << " » montre "
                                      << contredites[i].montre;
            }
        }
    }
}

// Activity 5 marks wrong every picture but the word to find: a picture that
// completes the sentence as well, by its sense if not by its grammar, marks a
// right answer wrong. Each row: a shipped sentence and pictures, by the
// manifest's word, that it never offers.
const struct {
    std::string phrase;
    std::vector<std::string> jamais;
} kSuperflusQuiConviennent[] = {
    {"Jean range son (vélo).", {"carotte"}},
    {"Rémi a une (trottinette).", {"croissant", "bonbon", "chocolat", "gâteau"}},
    {"Papa fait cuire un (œuf).", {"steak", "poulet", "saucisse", "viande", "crêpe"}},
    {"Le (tigre) a des rayures.", {"abeille", "zèbre", "accordéon"}},
    {"Le (lion) secoue la tête.", {"hibou"}},
    {"Le (chien) attend sa pâtée.", {"panda", "chat"}},
    {"Sophie tape dans le (ballon).", {"neige"}},
    {"Lili prend son (parapluie).", {"cheval", "tortue", "ver"}},
    {"Le (robot) marche tout seul.", {"coccinelle"}},
    {"Max colle une (étoile) dorée.", {"casquette", "chat", "dromadaire"}},
    {"Paul range son (parapluie).", {"lapin"}},
    {"Papa monte sur l'(échelle).", {"cabane"}},
    {"Le (lion) a une grosse voix.", {"accordéon"}},
    {"Mon ami a une (moto) rouge.", {"chausson", "steak"}},
    {"La (lune) monte dans le ciel.", {"balai"}},
    {"Le (chien) a des taches marron.", {"œuf"}},
    {"Mon oncle a un (tracteur) vert.", {"poire", "tomate"}},
    {"La (poupée) est sur le lit.", {"lézard", "nid", "oie"}},
    {"La (souris) a peur du chat.", {"poisson"}},
    {"Le roi a une belle (barbe).", {"croissant", "colis", "robe", "écharpe"}},
    {"La (neige) tombe sur le toit.", {"banane"}},
    {"Le (lapin) s'arrête dans le jardin.", {"trottinette"}},
    {"La (voiture) roule sur la route.", {"tomate", "casque"}},
    {"Adam fait du (vélo) avec sa sœur.", {"gâteau", "croissant"}},
    {"Le (chien) attend devant sa gamelle.", {"fermier"}},
    {"Tom prête son (vélo) à son copain.", {"casquette"}},
    {"Ce soir, la (lune) a la forme d'un croissant.", {"banane"}},
    {"Ma tante a un petit (chat) tigré.", {"manteau", "gant"}},
    {"Le (pingouin) glisse sur la glace.", {"poisson"}},
    {"Au cirque, l'(éléphant) fait des tours.", {"hibou"}},
    {"Je dessine un (soleil) avec des rayons.", {"zèbre"}},
    {"Le (chameau) peut boire beaucoup d'eau d'un coup.", {"poisson"}},
    {"Le pirate cherche son (trésor) sur l'île.", {"maison"}},
    {"Le magicien fait disparaître une (colombe) blanche.", {"œuf", "manteau", "pierre", "verre"}},
    {"Le (chien) rentre avant l'orage.", {"abeille"}},
    {"Mon ami Karim a un petit (chien).", {"pizza", "salade"}},
    {"Mon (chat) a fait tomber le vase.", {"parapluie", "tableau"}},
    {"Le (chat) sort du carton.", {"abeille", "manteau", "fraise"}},
    {"Le pilote pose son (avion) sur la piste.", {"casque"}},
    {"L'(escargot) avance au pied du mur du jardin.", {"castor"}},
    {"Ma tante m'a offert un (livre) pour Noël.", {"souris"}},
    {"Le (chat) se promène au soleil dans le jardin.", {"abeille"}},
    {"Mon (chien) m'attend au pied de mon lit.", {"tigre", "chaussette", "manteau"}},
    {"Le (chat) se promène sur le tapis.", {"abeille"}},
    {"Le (loup) fait peur au petit cochon.", {"couteau"}},
    {"Le petit (mouton) est perdu dans la montagne.", {"colis", "cabane", "roue"}},
    {"Le magicien sort un (lapin) de son chapeau.", {"œuf", "fraise"}},
    {"Le (chien) attend son maître devant la porte.", {"tortue"}},
    {"Nicolas prend un bain avant d'aller au (lit).", {"gare"}},
    {"Le (chat) attend l'heure de son repas.", {"oie"}},
    {"Mon petit frère dort avec son (nounours).", {"manteau"}},
    {"Le (lapin) sort du chapeau du magicien.", {"biscuit", "pierre"}},
    {"Le pêcheur met un (ver) au bout de sa ligne.", {"maïs", "pierre"}},
    {"Sur la rive, le pêcheur attend avec sa (canne).", {"ver"}},
    {"Pour son anniversaire, Léo a reçu un beau (vélo).", {"pomme", "sucette"}},
    {"Le jardinier cueille une (tomate) rouge dans son jardin.", {"salade"}},
    {"Le clown fait tomber son (chapeau).", {"trottinette"}},
    {"Le (dauphin) saute dans les vagues.", {"bébé"}},
    {"Le (koala) aime les feuilles.", {"papa"}},
    {"Lina croque un carré de (chocolat).", {"fromage", "biscuit"}},
    {"Mon (ballon) est noir et blanc.", {"requin", "panda", "zèbre"}},
    {"La (vache) est noire et blanche.", {"chaussette", "panda", "zèbre"}},
    {"Le (roi) sourit sous sa couronne.", {"barbe"}},
    {"Mon (nounours) est tout doux.", {"pomme"}},
    {"Le (chien) sort de son panier.", {"poire"}},
    {"La (poule) aime les graines de maïs.", {"poisson"}},
    {"Le (chien) a une tache autour de l'œil.", {"chameau"}},
    {"Le (cochon) aime les épluchures de légumes.", {"poisson"}},
    {"Le (cuisinier) prépare une salade de fruits.", {"barbe"}},
    {"Le (chat) sort d'un grand sac.", {"pomme", "guitare", "cuillère"}},
    {"Le (chat) a renversé le bol de lait.", {"chapeau", "miroir"}},
    {"Le (lapin) a un petit nez qui bouge.", {"chameau"}},
    {"Le (bébé) regarde sa maman en souriant.", {"barbe"}},
    {"Le (lion) boit à la rivière le soir.", {"poisson"}},
    {"Le (hérisson) a des piquants sur le dos.", {"poisson"}},
    {"Le (poussin) est tout jaune et tout doux.", {"glace"}},
    {"L'(avion) passe au-dessus de la maison.", {"chapeau"}},
    {"La (fée) exauce trois vœux de la princesse.", {"miroir"}},
    {"Le (zèbre) a des rayures noires et blanches.", {"chaussette"}},
    {"Le (dragon) vole au-dessus du château.", {"lanterne"}},
    {"Le (chien) a creusé un trou dans le jardin.", {"barbe"}},
    {"Ma sœur joue à la (poupée) avec son amie.", {"neige", "oie"}},
    {"Le marin attache le (bateau) avec une corde.", {"crocodile"}},
    {"L'(ours) brun pêche des saumons dans la rivière.", {"filet"}},
    {"Le magicien fait sortir des colombes de son (chapeau).", {"écharpe"}},
    {"Le (hérisson) se roule en boule quand il a peur.", {"poisson"}},
};

// Sentences whose verb takes any picture (one paints or draws anything):
// activity 5 never asks them.
const char* const kPhrasesOuToutConvient[] = {
    "Emma peint un (bateau).",
    "Nina dessine une (maison).",
};

TEST_F(PhrasesLivrees, NoSentenceOffersAPictureThatCompletesItAsWell) {
    // vus holds one flag per table row and is set when a shipped sentence matches that row.
    std::vector<bool> vus(std::size(kSuperflusQuiConviennent), false);
    const std::string fichier = FichierLecons(5);
    const std::size_t longueur = static_cast<std::size_t>(LongueurEnregistrementActivite(5));
    for (int lecon = 1; lecon <= CompteLecons(fichier, 5); ++lecon) {
        // Activity-5 records are read here box by box, not through PhrasesIllustrees, because this
        // test needs the offered pictures that PhrasesIllustrees drops.
        for (const auto& item : Boites(fichier.substr(static_cast<std::size_t>(lecon - 1) * longueur, longueur), 5)) {
            if (item.empty()) continue;
            // The sentence is cut at its period and converted to UTF-8, the same form as the
            // table's sentences. A sentence listed as one where any picture fits fails outright.
            const std::string phrase = VersUtf8(SansDessinsSuperflus(item));
            const std::string lieu = "leçon " + std::to_string(lecon) + " : « " + phrase + " »";
            for (const char* toutConvient : kPhrasesOuToutConvient)
                EXPECT_NE(phrase, toutConvient) << lieu << " : toute image la complète";
            // The pictures after its words to find, by the word written and the manifest's word.
            const auto dessins = DessinsMontres::MotsIllustres(5, {item});
            // Pictures before index aTrouver are the words to find, and the rest are offered
            // beside them. With one '(' and four pictures, indices 1 to 3 are offered.
            const auto aTrouver = static_cast<std::size_t>(std::count(phrase.begin(), phrase.end(), '('));
            std::set<std::string> offerts;
            for (std::size_t i = aTrouver; i < dessins.size(); ++i) {
                // Both the lowercase written word and the manifest word are collected, so a table
                // row may name a picture by either.
                offerts.insert(VersUtf8(MinusculesCp1252(dessins[i].mot)));
                offerts.insert(MotDuManifeste(manifeste_, dessins[i].numero));
            }
            for (std::size_t c = 0; c < std::size(kSuperflusQuiConviennent); ++c) {
                if (kSuperflusQuiConviennent[c].phrase != phrase) continue;
                vus[c] = true;
                for (const auto& mot : kSuperflusQuiConviennent[c].jamais)
                    EXPECT_EQ(offerts.count(mot), 0u) << lieu << " : « " << mot << " » la complète aussi";
            }
        }
    }
    // Every table row must still match a shipped sentence, so a row outlives its sentence only by
    // failing.
    for (std::size_t c = 0; c < vus.size(); ++c)
        EXPECT_TRUE(vus[c]) << "« " << kSuperflusQuiConviennent[c].phrase << " » n'est plus livrée";
}

// The player cuts every line of activities 4, 5, 8 and 9 as the lesson
// editor accepted it, and finds for each illustrated word its own picture.
class LeconsDecoupees : public ::testing::Test {
protected:
    void SetUp() override {
        RemetEtatAZero();
        ASSERT_TRUE(ChargeDictionnairesLivres());
        Etat().Determinants = TableDeterminants();
    }
    void TearDown() override { RemetEtatAZero(); }

    // Words 1..n of the shared lists have different pictures; a word after
    // its determiner shows its own drawing (the look-up prefers the noun).
    // Without a determiner a homograph may show another sense: "coupe" as
    // a distractor shows the scissors.
    void VerifieDessins(int n, const std::string& ligne) {
        // Words 1..n are read after the look-up, lowercased and stripped of a final period so they
        // compare with the manifest. Each picture number must be in the manifest and differ from
        // the others among 1..n. Only where PrefereCategorie is -1 must the manifest word equal
        // the written word.
        const EtatCommun& e = Etat();
        std::set<int> vus;
        for (int i = 1; i <= n; ++i) {
            const auto ii = static_cast<std::size_t>(i);
            std::string mot = MinusculesCp1252(e.MotsLecon[ii]);
            if (!mot.empty() && mot.back() == '.') mot.pop_back();
            const auto dessin = manifeste_.find(e.NumerosDessins[ii]);
            ASSERT_NE(dessin, manifeste_.end()) << VersUtf8(ligne) << " : " << VersUtf8(mot);
            EXPECT_TRUE(vus.insert(e.NumerosDessins[ii]).second) << VersUtf8(ligne) << " : " << VersUtf8(mot);
            if (e.PrefereCategorie[ii] == -1) {
                EXPECT_EQ(dessin->second.mot, VersUtf8(mot)) << VersUtf8(ligne);
            }
        }
    }

    // Plays fn for each shipped lesson of the activity, its items split as
    // the dispatcher splits them.
    template <class Fn>
    void PourChaqueLecon(int activite, Fn fn) {
        // ASSERT_GT makes an empty lesson file fail instead of passing with no lessons. An ASSERT
        // failure here returns from PourChaqueLecon, which ends the loop over lessons.
        const std::string fichier = FichierLecons(activite);
        const std::size_t longueur = static_cast<std::size_t>(LongueurEnregistrementActivite(activite));
        const int nombre = CompteLecons(fichier, activite);
        ASSERT_GT(nombre, 0);
        for (int lecon = 1; lecon <= nombre; ++lecon) {
            EtatCommun& e = Etat();
            e.Activite = activite;
            // DecoupeEnregistrement splits the record in EnregistrementLu for the activity in
            // Activite, so both are written before each call. fn then reads the split items from
            // the shared state.
            e.EnregistrementLu = fichier.substr(static_cast<std::size_t>(lecon - 1) * longueur, longueur);
            ASSERT_TRUE(DecoupeEnregistrement()) << "activité " << activite << ", leçon " << lecon;
            fn();
        }
    }

    const std::map<int, EntreeManifeste> manifeste_ = Manifeste();
};

TEST_F(LeconsDecoupees, Activity4GroupsOfWords) {
    PourChaqueLecon(4, [&] {
        // No TrouveDessinsMots call runs in this test, so the pictures that VerifieDessins checks
        // are those left in NumerosDessins after DernierMotGroupe.
        LignesLecon::DernierMotGroupe();
        for (int i = 1; i <= 30; ++i) {
            const std::string& item = Etat().ItemsLecon[static_cast<std::size_t>(i)];
            EXPECT_EQ(Etat().MotsLecon[static_cast<std::size_t>(i)], Nom(item));
            EXPECT_EQ(Etat().PrefereCategorie[static_cast<std::size_t>(i)], -1) << VersUtf8(item);
        }
        VerifieDessins(30, Etat().ItemsLecon[1]);
    });
}

TEST_F(LeconsDecoupees, Activity5SentencesOneWordToFindAndItsDistractors) {
    PourChaqueLecon(5, [&] {
        for (int phrase = 1; phrase <= 10; ++phrase) {
            const std::string ligne = Etat().ItemsLecon[static_cast<std::size_t>(phrase)];
            LignesLecon::EtiquettesMots etiquettes;
            // n is the count returned by AnalyseTexte, and the first n word slots are then
            // checked. The chosen index must lie in the range of labels, and the last label must
            // end with the period.
            const int n = LignesLecon::AnalyseTexte(ligne, LignesLecon::ModeAnalyse::Phrase, etiquettes);
            EXPECT_GE(n, 5) << VersUtf8(ligne);
            // Phrase mode is expected to leave CodeEtat at 1 for every sentence, whereas Texte
            // mode in activity 9 leaves it at 0.
            EXPECT_EQ(Etat().CodeEtat, 1) << VersUtf8(ligne);
            EXPECT_GE(Etat().NumerosChoix[1], 0) << VersUtf8(ligne);
            EXPECT_LE(Etat().NumerosChoix[1], etiquettes.derniere) << VersUtf8(ligne);
            EXPECT_EQ(etiquettes.textes[static_cast<std::size_t>(etiquettes.derniere)].back(), '.');
            VerifieDessins(n, ligne);
        }
    });
}

TEST_F(LeconsDecoupees, Activity8WordsToWrite) {
    PourChaqueLecon(8, [&] {
        for (int i = 1; i <= 30; ++i) {
            const std::string item = Etat().ItemsLecon[static_cast<std::size_t>(i)];
            std::string partie = item;
            int point = 0;
            // Each item is cut alone into slot 1, so the look-up and VerifieDessins see one word
            // at a time. point must be -1 when the item ends with a period and 0 otherwise.
            LignesLecon::DecoupeMotAEcrire(1, partie, point);
            EXPECT_EQ(Etat().MotsLecon[1], MinusculesCp1252(Nom(item)));
            EXPECT_EQ(point, item.back() == '.' ? -1 : 0);
            EXPECT_EQ(Etat().PrefereCategorie[1], -1) << VersUtf8(item);
            int un = 1;
            TrouveDessinsMots(un);
            VerifieDessins(1, item);
        }
    });
}

TEST_F(LeconsDecoupees, Activity9TextsEveryWordInItsPlace) {
    PourChaqueLecon(9, [&] {
        for (int texte = 1; texte <= 10; ++texte) {
            std::string ligne = Etat().ItemsLecon[static_cast<std::size_t>(texte)];
            // A text without a final period gets one before it is analysed.
            if (ligne.back() != '.') ligne += '.';
            LignesLecon::EtiquettesMots etiquettes;
            const int n = LignesLecon::AnalyseTexte(ligne, LignesLecon::ModeAnalyse::Texte, etiquettes);
            EXPECT_GE(n, 1) << VersUtf8(ligne);
            EXPECT_EQ(Etat().CodeEtat, 0);
            for (int j = 1; j <= n; ++j) {
                EXPECT_GE(Etat().NumerosChoix[static_cast<std::size_t>(j)], 0) << VersUtf8(ligne);
                EXPECT_LE(Etat().NumerosChoix[static_cast<std::size_t>(j)], etiquettes.derniere) << VersUtf8(ligne);
            }
            VerifieDessins(n, ligne);
        }
    });
}

TEST(LeconsLivrees, SequenceGivesEveryLessonOnce) {
    // The file is one line ending in CRLF, made of four-character entries: three digits and a
    // blank. "312 " gives number 312, which is activity 3, lesson 12. A repeated number fails.
    const std::string sequence = Donnees("sequence.qob");
    ASSERT_GE(sequence.size(), 2u);
    ASSERT_EQ(sequence.substr(sequence.size() - 2), "\r\n");
    const std::string ligne = sequence.substr(0, sequence.size() - 2);
    ASSERT_EQ(ligne.size() % 4, 0u);
    std::set<int> vues;
    for (std::size_t i = 0; i < ligne.size(); i += 4) {
        ASSERT_EQ(ligne[i + 3], ' ');
        const int nombre = std::stoi(ligne.substr(i, 3));
        const int activite = nombre / 100, lecon = nombre % 100;
        ASSERT_GE(activite, 1);
        EXPECT_GE(lecon, 1) << nombre;
        EXPECT_LE(lecon, LeconsFournies(activite)) << nombre;
        EXPECT_TRUE(vues.insert(nombre).second) << nombre << " deux fois";
    }
    // With no repeats and every lesson number in range, a total equal to the sum of LeconsFournies
    // means every shipped lesson appears exactly once.
    int total = 0;
    for (int activite = 1; activite <= 9; ++activite) total += LeconsFournies(activite);
    EXPECT_EQ(static_cast<int>(vues.size()), total);
}

TEST(LeconsLivrees, SequenceTakesLessonKOfEveryActivityBeforeLessonKPlusOne) {
    const std::string ligne = Donnees("sequence.qob");
    int rangPrecedent = 0;
    // This test does not strip the CRLF; the loop stops at '\r'. rang takes the entry's last two
    // digits, the lesson number. "101 201 102" gives 1, 1, 2 and passes, while "102 201" drops
    // from 2 to 1 and fails.
    for (std::size_t i = 0; i + 3 <= ligne.size() && ligne[i] != '\r'; i += 4) {
        const int rang = std::stoi(ligne.substr(i + 1, 2));
        EXPECT_GE(rang, rangPrecedent) << ligne.substr(i, 3);
        rangPrecedent = rang;
    }
}

// The pupil types the words of activities 8 and 9 on the keyboard and the
// accent squares: plain letters, "-" and the accented letters of the squares.
bool PeutSeTaper(const std::string& mot) {
    // The accented letters are converted to Windows-1252 once and kept. The word is lowercased
    // first, so capitals pass when their lowercase form can be typed. Digits, blanks and
    // apostrophes fail, and so does an empty word.
    static const std::string accents = Cp1252("àâéèêîôùûç");
    for (const char c : MinusculesCp1252(mot)) {
        if ((c >= 'a' && c <= 'z') || c == '-') continue;
        if (accents.find(c) == std::string::npos) return false;
    }
    return !mot.empty();
}

std::vector<std::string> ItemsLivres(int activite) {
    const std::string fichier = FichierLecons(activite);
    const std::size_t longueur = static_cast<std::size_t>(LongueurEnregistrementActivite(activite));
    std::vector<std::string> items;
    // The boxes of every lesson are concatenated in file order.
    for (int lecon = 0; lecon < CompteLecons(fichier, activite); ++lecon) {
        const auto boites = Boites(fichier.substr(static_cast<std::size_t>(lecon) * longueur, longueur), activite);
        items.insert(items.end(), boites.begin(), boites.end());
    }
    return items;
}

TEST(LeconsLivrees, WordsToWriteCanBeTyped) {
    for (const auto& item : ItemsLivres(8)) {
        // When there is no blank or apostrophe, npos + 1 wraps to 0, so a one-word item is checked
        // whole.
        const std::string nom = item.substr(item.find_last_of(" '") + 1);
        EXPECT_TRUE(PeutSeTaper(nom)) << VersUtf8(item);
    }
    for (const auto& phrase : ItemsLivres(9)) {
        int mots = 0;
        // Each '(' opens a word that runs to the next ')'. A text must hold between one and seven
        // such words.
        for (std::size_t debut = phrase.find('('); debut != std::string::npos; debut = phrase.find('(', debut + 1)) {
            const std::string mot = phrase.substr(debut + 1, phrase.find(')', debut) - debut - 1);
            EXPECT_TRUE(PeutSeTaper(mot)) << VersUtf8(phrase);
            ++mots;
        }
        EXPECT_GE(mots, 1) << VersUtf8(phrase);
        EXPECT_LE(mots, 7) << VersUtf8(phrase);  // the screen places seven words at most
    }
}

// A guillemet holds the word next to it by a non-breaking space (0xA0), so
// that no line of the guide starts with "»" or ends with "«".
TEST(GuideLivre, GuillemetsHoldTheirWordsByANonBreakingSpace) {
    const std::string guide = Donnees("quobe.txt");
    ASSERT_FALSE(guide.empty());
    int guillemets = 0;
    for (std::size_t i = 0; i < guide.size(); ++i) {
        // In Windows-1252, '\xAB' and '\xBB' are « and ». Each « must be followed by 0xA0 and each
        // » preceded by it. A guillemet at either end of the file fails through the bounds check.
        if (guide[i] == '\xAB') {
            ++guillemets;
            EXPECT_TRUE(i + 1 < guide.size() && guide[i + 1] == '\xA0') << "byte " << i;
        } else if (guide[i] == '\xBB') {
            ++guillemets;
            EXPECT_TRUE(i > 0 && guide[i - 1] == '\xA0') << "byte " << i;
        }
    }
    // At least one guillemet must be found, so a guide with none cannot pass with nothing checked.
    EXPECT_GT(guillemets, 0);
}

// The printed guide: Arial 11 on an A4 page, 1500 twips of margin each side;
// tab stops every 1200 twips from the left margin.
TEST(GuideLivre, EveryLineFitsThePrintedPage) {
    const std::string guide = Donnees("quobe.txt");
    ASSERT_FALSE(guide.empty());
    // The one-pixel image serves only as the paint device whose resolution the font metrics use.
    QImage page(1, 1, QImage::Format_RGB32);
    // There are 1440 twips per inch and 0.0254 m per inch, so 1440/0.0254 dots per meter makes one
    // device pixel one twip. horizontalAdvance then returns twips.
    page.setDotsPerMeterX(static_cast<int>(1440 / 0.0254));  // one pixel = one twip
    page.setDotsPerMeterY(static_cast<int>(1440 / 0.0254));
    QFont police("Arial");
    police.setPointSizeF(11);
    const QFontMetricsF mesure(police, &page);
    // The A4 width of 11906 twips, minus two margins of 1500, leaves 8906 twips.
    const double largeurUtile = 11906 - 3000;

    std::istringstream lignes(guide);
    std::string ligne;
    int numero = 0;
    // getline splits on '\n', so each line, the last included, must still end in '\r'. An empty
    // line means a bare '\n'.
    while (std::getline(lignes, ligne)) {
        ++numero;
        ASSERT_FALSE(ligne.empty()) << "ligne " << numero << " sans retour chariot";
        ASSERT_EQ(ligne.back(), '\r') << "ligne " << numero;
        ligne.pop_back();
        const QString texte = QString::fromStdString(VersUtf8(ligne));
        if (ligne.find('\t') != std::string::npos) {
            double x = 0;
            // In a line with tabs, x advances by each character's width, and a tab jumps to the
            // next multiple of 1200. At x = 1500 a tab goes to 2400, and at 2400 it goes to 3600.
            // The end of the line must fit.
            for (const QChar c : texte) x = c == '\t' ? 1200 * (static_cast<int>(x) / 1200 + 1) : x + mesure.horizontalAdvance(c);
            EXPECT_LE(x, largeurUtile) << "ligne " << numero << " : " << VersUtf8(ligne);
        }
        // Each word must fit on its own, since a word wider than the line could not be wrapped.
        for (const QString& mot : texte.split(' ', Qt::SkipEmptyParts))
            EXPECT_LE(mesure.horizontalAdvance(mot), largeurUtile) << "ligne " << numero;
    }
}

// A teacher locked out of the protected menus finds in the guide's password
// chapter how to get back in: the password file of the data folder.
TEST(GuideLivre, ThePasswordChapterSaysHowALockedOutTeacherGetsBackIn) {
    // The guide is converted to UTF-8 so the accented phrases compare as written here. The chapter
    // runs from its heading to the next "12. " after it, or to the end when none follows.
    const std::string guide = VersUtf8(Donnees("quobe.txt"));
    const std::size_t debut = guide.find("11. Les mots de passe");
    const std::size_t fin = guide.find("12. ", debut);
    ASSERT_NE(debut, std::string::npos);
    const std::string chapitre = guide.substr(debut, fin - debut);
    for (const char* attendu : {"fichier motpasse du dossier des données", "copie de sauvegarde", "le supprimer"})
        EXPECT_NE(chapitre.find(attendu), std::string::npos) << attendu;
}

}  // namespace
