#pragma once
// The main window's menu handlers and the texts they show.

#include <string>

class MDI1;

// Connects the main window's menu items to their handlers.
void BrancheMenusMDI1(MDI1& fenetre);

// The "&Aide" text of a screen (EcranCourant) and activity; empty when the
// screen has no help of its own (the lesson grid shows AideChoixLecons).
std::string TexteAide(int ecranCourant, int activite);

// The lines of the publisher box.
std::string TexteEditeur();
