/*
 * Builds the determiner table once, on its first call, and hands out that same string by
 * reference.
 */
#include "data/Determinants.h"

const std::string& TableDeterminants() {
    // A function-local static lives until the program ends, so callers may keep the returned
    // reference.
    static const std::string table =
        "au****aux***du****de****des***un****une***son***sa****leur**leurs*l*****le****la****les***"
        "son***sa****ses***mon***ma****mes***ton***ta****tes***ces***ce****cet***cette*nos***notre*"
        "vos***votre*";
    return table;
}
