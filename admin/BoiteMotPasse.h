#pragma once
// A password box of the password screens: at most twelve characters, upper-
// cased and filtered however they come in.

class QLineEdit;

namespace BoiteMotPasse {

// Gives the box its limits and its rule.
void Prepare(QLineEdit* boite);

}  // namespace BoiteMotPasse
