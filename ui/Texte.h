#pragma once
// The edge between stored Windows-1252 text and what Qt shows or receives.

#include <QString>
#include <string>

namespace ui {

// Windows-1252 bytes to a shown text.
QString Q(const std::string& cp1252);
// The same for a label: the program's line breaks (CR LF) start new lines.
QString QLignes(const std::string& cp1252);

// A text that a box wraps only at its blanks, as a printed page does:
// word joiners (U+2060, not shown) hold together what the box would
// otherwise break elsewhere, such as a file name at its dot ("activite.9QB").
QString CoupeAuxBlancsSeulement(const QString& texte);
// The text without those joiners.
QString SansJoncteurs(QString texte);

// A typed or shown text back to Windows-1252 bytes ('?' where none fits).
std::string VersCp1252(const QString& texte);

// A path, held as the file system spells it, as a text to show ('?' where
// Windows-1252 has no character).
std::string TexteChemin(const std::string& chemin);

}  // namespace ui
