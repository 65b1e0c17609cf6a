/*
 * Keeps the single shared record; RemetEtatAZero overwrites it with a default-built one.
 */
#include "commun/EtatCommun.h"

namespace {
EtatCommun etat;
}

EtatCommun& Etat() { return etat; }

void RemetEtatAZero() { etat = EtatCommun{}; }
