#pragma once
// The shared procedures of the session: resets, the main window's caption
// and counter, the day's summary, the one way out of the program.

#include <string>

#include "data/TexteFichier.h"

namespace ModuleCommun {

void InitialiseSession();
void RemiseAZeroLecon();
// Unloads the report, the lesson grid, the player and the congratulation screen.
void FermeEcransLecon();
void ActiveMenuBilan();
void TitreFenetre();
void AfficheTotal();
void MessageBilan();
// Saves the identified pupil, shows the day's summary, restores the display
// and ends the program (on the test clock it returns with the end marked).
void QuitteLogiciel();

// Chooses the display font (see the font list); returns in indice the
// position reached.
void ChoisitPolice(int& indice, bool suivreGraphie);

// The layout scale and the font factor of a display of that size in pixels
// and that many twips per pixel. The scale also keeps the 4:3 design inside
// the display's height, so a wide display never cuts a screen's bottom off.
void CalculeEchelles(double largeurPixels, double hauteurPixels, double twipsParPixel);

// Lessons done: positions 1 to 99 of the ten result strings that are not "#".
int NombreLeconsFaites();
// The two texts of the session the captions and the summary are built of.
std::string TexteTitreFenetre();
std::string TexteBilan();
std::string TexteTotal();

// Writes the pupil file at chemin (with its Retry/Cancel box on failure).
void EcritFichierEleve(const std::string& chemin);
// Writes a new pupil's file at chemin only where no entry of that name
// exists at that moment, with the same box on failure: Creee (CodeEtat 0),
// NomPris when a file of that name is there, also one that another
// computer made meanwhile (nothing written, no box), Echec when the user
// gave up (CodeEtat 1).
Creation EcritNouveauFichierEleve(const std::string& chemin);

}  // namespace ModuleCommun

namespace ModuleResolution {
// Switches the display when the marker file allows it (Ecran640 tells).
void ChangeResolution(int largeur, int hauteur);
}  // namespace ModuleResolution
