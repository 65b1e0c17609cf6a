/*
 * Tests the shared module's field checks, help and refusal boxes, name sorting and printer setup.
 * The fixture starts every test from a fresh session. Message boxes are not shown on screen but
 * recorded by ui::MessagesTest. Each case clears that record with Efface and then reads it back
 * through Boites.
 */
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "commun/EtatCommun.h"
#include "app/MessagesCommuns.h"
#include "app/ModuleCommun.h"
#include "commun/Texte1252.h"
#include "tests/support/Support.h"
#include "ui/EcranEnfant.h"
#include "ui/Imprimante.h"
#include "ui/Messages.h"

namespace {

using namespace ModuleCommun;

class MessagesCommuns : public test::ProgrammeTest {
protected:
    // Runs the base setup first, then resets the session so that no state from an earlier test
    // reaches the checks.
    void SetUp() override {
        ProgrammeTest::SetUp();
        InitialiseSession();
        // The instruction panel stands in as an empty screen until it exists.
        if (!ui::Ecrans::Existe("messages"))
            ui::Ecrans::Enregistre("messages", [] { return new ui::EcranEnfant("messages", 8500, 2950); });
    }
    // Returns a reference to the recorded boxes, so each call sees what was recorded since the
    // last Efface.
    static const std::vector<ui::MessageMontre>& Boites() { return ui::MessagesTest::Montres(); }
};

TEST_F(MessagesCommuns, VerifieChampAcceptsOrSaysWhy) {
    // The field index runs from 0 to 4. AideMessages moves the accepted lesson range of field 4:
    // at 2, 87 passes and 88 is refused; at 1, 92 passes; at 0, 93 is refused.
    struct Cas {
        int champ;
        const char* texte;
        int aideMessages;
        const char* message;  // "" = acceptable
    };
    const Cas cas[] = {
        {0, "", 0, "Écrire le numéro du groupe."},
        {0, "7", 0, ""},
        {1, "A", 0, "Écrire le prénom de l'élève."},
        {1, "AL", 0, ""},
        {2, "B", 0, "Écrire le nom de l'élève."},
        {2, "BO", 0, ""},
        {3, "0", 1, ""},
        {3, " 139 ", 1, ""},
        {3, "10", 1, "Le numéro zéro « 0 » doit être seul.\r\nEffacer les autres numéros."},
        {3, "11", 1, "Le numéro « 1 » est écrit plus d'une fois."},
        {3, "1a", 1, "Écrire seulement des chiffres."},
        {3, "1a1", 1, "Écrire seulement des chiffres."},  // stops at the first failure
        {3, "   ", 1, "Écrire un ou plusieurs des numéros ci-dessus."},
        {4, "87", 2, ""},
        {4, "88", 2, "Écrire un des numéros de leçon ci-dessus."},
        {4, "92", 1, ""},
        {4, "93", 0, "Écrire un des numéros de leçon ci-dessus."},
        {4, "0", 1, "Écrire un des numéros de leçon ci-dessus."},
        {4, " 12b ", 1, ""},  // the digits at its start
        {4, "b12", 1, "Écrire un des numéros de leçon ci-dessus."},
        {4, "99999999999999999999", 1, "Écrire un des numéros de leçon ci-dessus."},
        {4, "  ", 2, "Écrire le numéro de la leçon de départ."},
    };
    for (const Cas& c : cas) {
        ui::MessagesTest::Efface();
        Etat().AideMessages = c.aideMessages;
        // ChampValide is preset to the opposite of the expected outcome: 0 when the case should
        // pass, 1 when it should be refused. The check below can then only succeed if VerifieChamp
        // wrote the value itself.
        Etat().ChampValide = 1 - (c.message[0] == '\0');
        // The literals are UTF-8 and Cp1252 converts them to the program's text, so "É" arrives as
        // one byte. VersUtf8 converts back before comparing.
        VerifieChamp(c.champ, Cp1252(c.texte));
        const std::string message = c.message;
        const std::string cas_ = std::to_string(c.champ) + " '" + c.texte + "'";
        EXPECT_EQ(Etat().ChampValide, message.empty() ? 1 : 0) << cas_;
        if (message.empty()) {
            EXPECT_TRUE(Boites().empty()) << cas_;
            continue;
        }
        // Every refusal shows exactly one box. Asserting the count first keeps the index [0] below
        // in range.
        ASSERT_EQ(Boites().size(), 1u) << cas_;
        EXPECT_EQ(VersUtf8(Boites()[0].texte), message) << cas_;
        EXPECT_EQ(Boites()[0].titre, "Message");
        EXPECT_EQ(Boites()[0].icone, ui::Icone::Information);
        EXPECT_EQ(Boites()[0].boutons, ui::Boutons::Ok);
    }
}

TEST_F(MessagesCommuns, AnAcceptedListOrStartLessonClosesTheInstructionPanel) {
    struct Cas {
        int champ;
        const char* texte;
        bool ferme;
    };
    // Accepted values in fields 3 and 4 unload the panel. A refused "11", an empty lesson and any
    // value in field 1 leave it loaded.
    const Cas cas[] = {{3, "12", true}, {3, "11", false}, {4, "5", true}, {4, "", false}, {1, "LEA", false}};
    for (const Cas& c : cas) {
        // The panel is loaded again before each case, so each outcome comes from that case alone.
        ui::Ecrans::Charge("messages");
        VerifieChamp(c.champ, c.texte);
        EXPECT_EQ(ui::Ecrans::EstCharge("messages"), !c.ferme) << c.champ << " " << c.texte;
    }
}

TEST_F(MessagesCommuns, HelpAndRefusalBoxes) {
    // The group number set here is the 5 that appears in the group-full text.
    Etat().NumeroGroupe = 5;
    struct Cas {
        std::function<void()> montre;
        const char* texte;
    };
    // AideChoixListe builds its text from four parts: the noun after "un", the pronoun, an ending
    // for "choisi", and an optional closing sentence. For example, "e inscription" gives "une
    // inscription", "e" gives "choisie", and an empty last part adds no closing paragraph.
    const Cas cas[] = {
        {[] { AideChoixListe(Cp1252("e inscription"), "la", "e", "On peut effectuer plusieurs choix."); },
         "Pour choisir une inscription, la pointer avec la souris ou la placer dans la fenêtre et appuyer sur la "
         "barre d'espacement.\r\n\r\nPour annuler une inscription déjà choisie, la sélectionner une seconde "
         "fois.\r\n\r\nOn peut effectuer plusieurs choix."},
        {[] { AideChoixListe(" nom", "le", "", ""); },
         "Pour choisir un nom, le pointer avec la souris ou le placer dans la fenêtre et appuyer sur la barre "
         "d'espacement.\r\n\r\nPour annuler un nom déjà choisi, le sélectionner une seconde fois."},
        {[] { AideChoixLecons(); },
         "Pour choisir une leçon, il faut cliquer sur son numéro avec la souris.\r\n\r\nPour annuler une leçon "
         "déjà choisie, il suffit de la sélectionner une seconde fois.\r\n\r\nOn peut effectuer plusieurs "
         "choix.\r\n\r\nPour faire les exercices choisis, cliquer sur le bouton CONTINUE avec la souris."},
        {[] { MessageHomonyme(); },
         "Dans ce groupe, un autre élève\r\na le même prénom et le même nom.\r\n\r\nAjouter un nombre au prénom "
         "ou au nom\r\npour distinguer ces deux élèves."},
        {[] { MessageGroupePlein(); }, "Le groupe 5 contient 40 utilisateurs.\r\nChoisir un autre groupe."},
    };
    for (const Cas& c : cas) {
        ui::MessagesTest::Efface();
        c.montre();
        ASSERT_EQ(Boites().size(), 1u);
        EXPECT_EQ(VersUtf8(Boites()[0].texte), c.texte);
        EXPECT_EQ(Boites()[0].titre, "Message");
        EXPECT_EQ(Boites()[0].icone, ui::Icone::Information);
    }
}

TEST_F(MessagesCommuns, TrieNomsPutsAccentedCapitalsAfterZAndKeepsEachPathWithItsName) {
    EtatCommun& e = Etat();
    const char* noms[] = {"MARTIN ZOE", "ÉMOND JADE", "ANDRE LEA", "ZOLA EMILE"};
    for (int i = 0; i < 4; ++i) {
        e.NomsGroupe[i] = Cp1252(noms[i]);
        // Each name gets its own path, so the check shows each path moved with its name: "ANDRE
        // LEA", at index 2, ends first with "/g/2".
        e.FichiersGroupe[i] = "/g/" + std::to_string(i);
    }
    e.NomsGroupe[4] = "AAA";  // beyond the count: left where it is
    TrieNoms(4);
    // "ÉMOND" sorts after "ZOLA", so the accented capital ranks above 'Z'.
    const char* attendus[] = {"ANDRE LEA", "MARTIN ZOE", "ZOLA EMILE", "ÉMOND JADE"};
    const char* chemins[] = {"/g/2", "/g/0", "/g/3", "/g/1"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(VersUtf8(e.NomsGroupe[i]), attendus[i]) << i;
        EXPECT_EQ(e.FichiersGroupe[i], chemins[i]) << i;
    }
    EXPECT_EQ(e.NomsGroupe[4], "AAA");
    // A count of 0 must leave the list as it is.
    TrieNoms(0);
    // Entries 5 to 50 are empty and sort first, and "AAA" from index 4 is now included. "ÉMOND
    // JADE" therefore ends at index 50, still with "/g/1".
    TrieNoms(51);  // the whole list, empty entries first
    EXPECT_EQ(e.NomsGroupe[0], "");
    EXPECT_EQ(VersUtf8(e.NomsGroupe[50]), "ÉMOND JADE");
    EXPECT_EQ(e.FichiersGroupe[50], "/g/1");
}

TEST_F(MessagesCommuns, PrepareImprimanteSetsSizeAndWeight) {
    QTemporaryDir dossier;
    ui::Imprimante::DefinitFichierPdf(dossier.filePath("essai.pdf"));
    {
        // The printer lives in its own block, so it is destroyed after FinDocument and before the
        // PDF's size is read.
        ui::Imprimante imprimante;
        const std::string echantillon = "bilan du groupe";
        // The second argument is the point size and the third is the weight: 8 and 16 give text
        // widths in a ratio of about 2 (tolerance 0.2), and -1 gives bold, which is wider than 16
        // at weight 0.
        PrepareImprimante(imprimante, 8, 0);
        const double petit = imprimante.LargeurTexte(echantillon);
        PrepareImprimante(imprimante, 16, 0);
        const double grand = imprimante.LargeurTexte(echantillon);
        PrepareImprimante(imprimante, 16, -1);
        const double gras = imprimante.LargeurTexte(echantillon);
        EXPECT_NEAR(grand / petit, 2.0, 0.2);
        EXPECT_GT(gras, grand);
        imprimante.Imprime("Bilan");
        imprimante.FinDocument();
    }
    EXPECT_TRUE(QFileInfo(dossier.filePath("essai.pdf")).size() > 0);
    // Clears the PDF target so later tests do not write into a folder that is about to be deleted.
    ui::Imprimante::DefinitFichierPdf({});
}

}  // namespace
