#pragma once
// The three picture banks dessins1, dessins2 and dessins3: vector pictures
// compiled into the program, each element of a bank's image1 array decoded on
// its first draw and kept.

#include <QImage>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

class QSvgRenderer;

namespace BanquesDessins {

// Elements per bank (image1(0) to image1(469)).
constexpr int NbElements = 470;

// Where a picture number lives: bank 1 to 3 and element of its image1.
struct Emplacement {
    int banque = 0;
    int element = 0;
};

// The bank and element of picture `numero`; banque 0 when the number has no
// picture (below 1, above 1164 other than 1410).
Emplacement EmplacementDuNumero(int numero);

// The resource of an element, empty when the element holds no picture.
QString Ressource(int banque, int element);

// One bank: its elements, each decoded when first asked for.
class Banque {
public:
    explicit Banque(int numero);
    ~Banque();
    Banque(const Banque&) = delete;
    Banque& operator=(const Banque&) = delete;

    // The decoded picture of the element, nullptr when it holds none.
    QSvgRenderer* image1(int element);
    // True when every picture of the bank is present (nothing is decoded).
    bool Presente() const;
    int NbDecodes() const;
    void Oublie();

private:
    int numero_;
    std::vector<std::unique_ptr<QSvgRenderer>> elements_;
};

Banque& dessins1();
Banque& dessins2();
Banque& dessins3();
Banque& Numero(int banque);

// Checks that the three banks are there; false when a picture is missing.
bool Charge();

// Draws the element stretched into an image of the given size, transparent
// around the picture; a null image when the element holds no picture.
QImage Dessin(int banque, int element, QSize taille);
// The same for a picture number. A picture drawn ahead at that size is
// taken as it is (waited for when a worker is drawing it).
QImage DessinDuNumero(int numero, QSize taille);

// Starts drawing pictures `numeros` at `taille` on worker threads, in that
// order, for the next DessinDuNumero: a picture nobody has started yet is
// drawn by the one who asks first. What is drawn is kept for the next asks
// (the last few dozen pictures).
void DessineDAvance(const std::vector<int>& numeros, QSize taille);

// Several numbers may show one drawing (synonyms): the first number whose
// drawing is the same as that of `numero`; `numero` itself when it has no
// picture.
int PremierNumeroDuDessin(int numero);

// Forgets every decoded and drawn picture, once the workers have stopped
// (tests and benchmarks start cold with it).
void Oublie();

}  // namespace BanquesDessins
