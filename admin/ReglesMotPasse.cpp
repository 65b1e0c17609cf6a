/*
 * Applies the password screens' character and access rules to plain strings, so the widgets only
 * call into it. CaractereAdmis decides key by key, and TexteAdmis applies the same rule to a whole
 * text that arrived some other way.
 */
#include "admin/ReglesMotPasse.h"

#include <QList>
#include <algorithm>

namespace ReglesMotPasse {

namespace {
constexpr std::size_t kLongueurAcces = 15;
}

char32_t CaractereAdmis(char32_t tape) {
    if (tape == kRetourArriere) return tape;
    // Only ASCII lower-case letters are raised; an accented letter stays as it is and is then
    // refused.
    const char32_t majuscule = tape >= 'a' && tape <= 'z' ? tape - 'a' + 'A' : tape;
    const bool admis = (majuscule >= '0' && majuscule <= '9') || (majuscule >= 'A' && majuscule <= 'Z') ||
                       majuscule == ':' || majuscule == '\\';
    return admis ? majuscule : 0;
}

QString TexteAdmis(const QString& texte) {
    QString garde;
    for (char32_t c : texte.toUcs4()) {
        const char32_t admis = CaractereAdmis(c);
        if (admis != 0 && admis != kRetourArriere) garde += QChar(static_cast<char16_t>(admis));
    }
    // Refused characters and Backspace are dropped before the text is cut to twelve: "ab-c" gives
    // "ABC".
    return garde.left(kLongueurMax);
}

std::string AccesChoisi(std::string acces, const std::array<int, kRangees>& niveaux) {
    // The file holds 15 characters, whatever the length of the line it was read from.
    acces.resize(kLongueurAcces, '0');
    // Only the first seven characters are overwritten: levels {0,1,2,0,0,0,0} applied to "000"
    // give "012000000000000".
    for (int i = 0; i < kRangees; ++i) acces[static_cast<std::size_t>(i)] = static_cast<char>('0' + niveaux[i]);
    return acces;
}

int MotPasseManquant(const std::array<int, kRangees>& niveaux, bool enseignant, bool gestionnaire) {
    const auto choisi = [&niveaux](int niveau) { return std::find(niveaux.begin(), niveaux.end(), niveau) != niveaux.end(); };
    // When both passwords are missing, the teacher's is the one reported.
    if (choisi(1) && !enseignant) return 1;
    if (choisi(2) && !gestionnaire) return 2;
    return 0;
}

}  // namespace ReglesMotPasse
