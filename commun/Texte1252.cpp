/*
 * Converts text between Windows-1252 bytes and UTF-8, and changes the case of single bytes. Bytes
 * 0x80 to 0x9F go through a 32-entry table, and every other byte is its own code point. VersUtf8
 * maps each byte with CodePoint1252 and encodes the result with AjouteUtf8. Cp1252 decodes UTF-8
 * sequences and maps each one back with Octet1252.
 */
#include "commun/Texte1252.h"

namespace {

// Code points of bytes 0x80 to 0x9F; undefined bytes keep their own value.
constexpr char32_t kPlage80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes one, two or three bytes, depending on the size of the code point; for example, 0xE9 gives
// 0xC3 (0xC0 | 3) then 0xA9 (0x80 | 0x29).
void AjouteUtf8(std::string& sortie, char32_t c) {
    if (c < 0x80) {
        sortie += static_cast<char>(c);
    } else if (c < 0x800) {
        sortie += static_cast<char>(0xC0 | (c >> 6));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        sortie += static_cast<char>(0xE0 | (c >> 12));
        sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

char32_t CodePoint1252(unsigned char octet) {
    if (octet >= 0x80 && octet < 0xA0) return kPlage80[octet - 0x80];
    return octet;
}

int Octet1252(char32_t c) {
    // ASCII and 0xA0 to 0xFF are their own byte, and anything else is searched for in the table;
    // -1 when it is absent.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (kPlage80[i] == c) return 0x80 + i;
    return -1;
}

std::string VersUtf8(const std::string& cp1252) {
    std::string sortie;
    sortie.reserve(cp1252.size() + cp1252.size() / 4);
    for (unsigned char octet : cp1252) AjouteUtf8(sortie, CodePoint1252(octet));
    return sortie;
}

std::string Cp1252(const std::string& utf8) {
    std::string sortie;
    sortie.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto premier = static_cast<unsigned char>(utf8[i]);
        char32_t c = premier;
        std::size_t longueur = 1;
        // The lead byte sets the sequence length and keeps its payload bits; a byte below 0xC0 is
        // taken alone as its own value.
        if (premier >= 0xF0) { c = premier & 0x07; longueur = 4; }
        else if (premier >= 0xE0) { c = premier & 0x0F; longueur = 3; }
        else if (premier >= 0xC0) { c = premier & 0x1F; longueur = 2; }
        // Stops at the end of the text, so a truncated sequence ends the loop. For C3 A9: c starts
        // at 3, then (3 << 6) | 0x29 = 0xE9.
        for (std::size_t k = 1; k < longueur && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += longueur;
        const int octet = Octet1252(c);
        sortie += octet < 0 ? '?' : static_cast<char>(octet);
    }
    return sortie;
}

char Minuscule1252(char octet) {
    const auto c = static_cast<unsigned char>(octet);
    // Letters shift by 32 (0xC9 becomes 0xE9), except 0xD7, which stays; three bytes shift by 16,
    // and 0x9F pairs with 0xFF.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<char>(c + 32);
    if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<char>(c + 16);
    if (c == 0x9F) return static_cast<char>(0xFF);
    return octet;
}

char Majuscule1252(char octet) {
    const auto c = static_cast<unsigned char>(octet);
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return static_cast<char>(c - 32);
    if (c == 0x9A || c == 0x9C || c == 0x9E) return static_cast<char>(c - 16);
    if (c == 0xFF) return static_cast<char>(0x9F);
    return octet;
}
