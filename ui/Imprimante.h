#pragma once
// The printer as the program drives it: positions in twips from the top left
// of the printable page, a current font, text at the current position or
// from a character column, lines, pages. Output goes to the system's default
// printer, or to a PDF file when there is none (and always in tests).

#include <QColor>
#include <QString>
#include <memory>
#include <string>

class QPainter;
class QPrinter;

namespace ui {

class Imprimante {
public:
    Imprimante();
    ~Imprimante();
    Imprimante(const Imprimante&) = delete;
    Imprimante& operator=(const Imprimante&) = delete;

    // Where documents go when no printer exists; empty means a file in the
    // user's documents folder named after the moment.
    static void DefinitFichierPdf(const QString& chemin);
    // The file the last document went to ("" when it went to a printer).
    static QString DernierFichierPdf();

    // Whether the document could begin (a printer or a file to write).
    bool Prete() const;

    void Police(const std::string& famille, double points, bool gras = false);
    void Couleur(const QColor& couleur);

    double LargeurPage() const;  // twips
    double HauteurPage() const;

    double CurrentX = 0;
    double CurrentY = 0;

    // Prints at the current position; with a line end, goes to the next line.
    void Imprime(const std::string& texte, bool finDeLigne = true);
    // Prints from column n (1 = left edge), each as wide as an average character.
    void ImprimeColonne(int colonne, const std::string& texte, bool finDeLigne = true);
    double LargeurTexte(const std::string& texte) const;
    // A character column: an average character of the current font, in twips.
    double LargeurColonne() const;
    double HauteurTexte() const;
    // A line in the current colour, 15 twips wide, so that it prints whole.
    void Ligne(double x1, double y1, double x2, double y2);
    void NouvellePage();
    void FinDocument();

private:
    void Commence();
    double VersPixels(double twips) const;

    std::unique_ptr<QPrinter> imprimante_;
    std::unique_ptr<QPainter> peintre_;
    QString fichier_;
};

}  // namespace ui
