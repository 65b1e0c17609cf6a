#pragma once

namespace ModuleCommun {

// The password file: access string and the two passwords.

// Reads the password file at CheminMotPasse into ControleAcces;
// CodeEtat 0 read, 1 failed (a missing file leaves every menu open).
void LitMotsDePasse();

}  // namespace ModuleCommun
