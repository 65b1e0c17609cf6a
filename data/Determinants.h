#pragma once
#include <string>

// The determiner table: 32 cells of six characters, each a determiner padded
// with "*"; it is searched as one string.
const std::string& TableDeterminants();
