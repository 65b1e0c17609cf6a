#pragma once
// Windows-1252 is the program's text encoding; sources are UTF-8.
// Every byte maps to one code point and back, including the five bytes that
// Windows-1252 leaves undefined (kept as the C1 control of the same value),
// so any stored text survives a round trip through the screens.

#include <string>

// A UTF-8 text (a literal of the sources) as Windows-1252 bytes.
// Characters that Windows-1252 cannot hold become '?'.
std::string Cp1252(const std::string& utf8);

// Windows-1252 bytes as UTF-8.
std::string VersUtf8(const std::string& cp1252);

// One Windows-1252 byte as a Unicode code point, and back (-1 when none).
char32_t CodePoint1252(unsigned char octet);
int Octet1252(char32_t codePoint);

// The lower and the capital letter of one Windows-1252 byte (accented
// letters included); a byte without one comes back as it is.
char Minuscule1252(char octet);
char Majuscule1252(char octet);
