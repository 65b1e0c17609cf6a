/*
 * Checks the printer output as it is written to PDF files: a column's width compared with real
 * text, and one separate file per document. The fixture's TearDown clears the PDF target that a
 * test has set.
 */
#include "ui/Imprimante.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "commun/Texte1252.h"
#include "tests/support/Support.h"

namespace {

class Imprimante : public test::ProgrammeTest {
protected:
    void TearDown() override {
        // Clears the target so that it does not outlive dossier_, which is removed with the
        // fixture.
        ui::Imprimante::DefinitFichierPdf({});
        ProgrammeTest::TearDown();
    }
    QTemporaryDir dossier_;
};

TEST_F(Imprimante, AColumnIsAnAverageCharacterOfText) {
    ui::Imprimante::DefinitFichierPdf(dossier_.filePath("colonnes.pdf"));
    ui::Imprimante imprimante;
    // Lines of French text take about as many columns as they have characters.
    const std::string lignes[] = {Cp1252("Leçons terminées : 30"), Cp1252("Critère de réussite : 70 et +"),
                                  "Identifier un son dans un mot.", Cp1252("Nom : Amélie  Bélanger")};
    for (double taille : {9.0, 11.0}) {
        imprimante.Police("Arial", taille);
        for (const std::string& ligne : lignes) {
            const double colonnes = imprimante.LargeurTexte(ligne) / imprimante.LargeurColonne();
            // For both sizes, the width of each line measured in columns must stay within 20% of
            // its character count.
            EXPECT_NEAR(colonnes / static_cast<double>(ligne.size()), 1.0, 0.2) << ligne << " " << taille;
        }
    }
    // Column 110 of the report's header leaves room for its group on the page.
    imprimante.Police("Arial", 9);
    // Column 110 begins after 109 column widths, and "Groupe 07" must still end before the page's
    // width.
    EXPECT_LT(109 * imprimante.LargeurColonne() + imprimante.LargeurTexte("Groupe 07"), imprimante.LargeurPage());
    imprimante.FinDocument();
}

TEST_F(Imprimante, DocumentsOfTheSameSecondKeepAFileEach) {
    // Without a printer, documents go to the user's documents folder.
    const QByteArray ancien = qgetenv("HOME");
    // HOME points at the temporary folder, so documents land in its Documents folder; it is
    // restored after the loop.
    qputenv("HOME", QFile::encodeName(dossier_.path()));
    QDir().mkpath(dossier_.filePath("Documents"));
    QStringList fichiers;
    for (int i = 0; i < 3; ++i) {
        ui::Imprimante imprimante;
        imprimante.Imprime("page " + std::to_string(i));
        imprimante.FinDocument();
        fichiers << ui::Imprimante::DernierFichierPdf();
    }
    qputenv("HOME", ancien);
    // Three names left after duplicates are removed means that each of the three documents, made
    // within moments of one another, got a file of its own.
    fichiers.removeDuplicates();
    ASSERT_EQ(fichiers.size(), 3);
    for (const QString& fichier : fichiers) {
        EXPECT_TRUE(fichier.startsWith(dossier_.path())) << fichier.toStdString();
        EXPECT_GT(QFileInfo(fichier).size(), 0) << fichier.toStdString();
    }
}

}  // namespace
