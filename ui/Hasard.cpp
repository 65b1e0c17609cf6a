/*
 * Holds one shared Mersenne Twister that every draw goes through. It starts from a fixed seed
 * until Graine or RandomizeHorloge reseeds it.
 */
#include "ui/Hasard.h"

#include <random>

#include "ui/Horloge.h"

namespace ui {

namespace {
std::mt19937& Generateur() {
    static std::mt19937 generateur(12345u);
    return generateur;
}
}  // namespace

void RandomizeHorloge() {
    Graine(static_cast<std::uint32_t>(Horloge::SecondesDepuisMinuit() * 1000.0) ^
           static_cast<std::uint32_t>(Horloge::Millisecondes()));
}

void Graine(std::uint32_t graine) { Generateur().seed(graine); }

double Rnd() {
    // 32 random bits over 2^32: strictly below 1.
    return static_cast<double>(Generateur()()) / 4294967296.0;
}

int Tire(int n) {
    if (n <= 0) return 0;
    const int tirage = static_cast<int>(n * Rnd());
    // For example, with n = 3 and u = 0.9 the draw is 2. If n × u rounds up to n, the cap brings
    // it back to n − 1.
    return tirage < n ? tirage : n - 1;
}

int Tire1(int n) { return n <= 0 ? 1 : Tire(n) + 1; }

}  // namespace ui
