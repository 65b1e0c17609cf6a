/*
 * Builds and draws a fixed help panel as a list of positioned text pieces. Compose picks a panel
 * from AideMessages: value 2 gives the start-lesson panel, which reads a lesson file for its
 * labels, and any other value gives the activity list. Form_Load measures one font line in design
 * twips, composes the panel, sizes the screen to it, and paints every piece once onto Dessin. A
 * piece marked apresPrecedent is drawn on the same line, right after the previous piece's text.
 */
#include "records/messages.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "data/FichierLecons.h"
#include "ui/Controles.h"
#include "ui/Echelle.h"
#include "ui/Texte.h"

namespace {

const QColor kGris(192, 192, 192);
const QColor kJaune(255, 255, 0);
const QColor kBlanc(255, 255, 255);
const QColor kBleu(0, 0, 255);
// Used both when measuring the line height and when drawing, so the measured spacing matches the
// drawn text.
constexpr double kPoints = 10;

using Morceau = messages::Morceau;

// Converts the UTF-8 literal with Cp1252 and places the piece at an absolute position.
Morceau Texte(double x, double y, const char* utf8, const QColor& couleur) {
    return Morceau{x, y, Cp1252(utf8), couleur, false};
}

messages::Panneau PanneauActivites(double hauteurLigne) {
    const EtatCommun& e = Etat();
    messages::Panneau p{8500, 2950, {}};
    p.morceaux.push_back(
        Texte(100, 60, "Parmi les neuf activités, écrire les numéros de celles que l'élève devra faire.", kGris));
    p.morceaux.push_back(Texte(100, 400, " 0 : L'élève choisira lui-même ses leçons", kGris));
    // Activity k goes to column k/5 and row k%5: k=1 gives (100, 670), k=4 gives (100, 1480), k=5
    // gives (4700, 400) and k=9 gives (4700, 1480). Row 0 of the first column is left for the " 0
    // :" line.
    for (int k = 1; k <= 9; ++k)
        p.morceaux.push_back(Morceau{(k / 5) * 4600.0 + 100, (k % 5) * 270.0 + 400,
                                     " " + std::to_string(k) + " : " + e.NomsActivites[k - 1], kGris, false});
    const char* const conseils[3] = {"Les activités 1 à 7 enseignent à lire. ",
                                     "Les activités 8 et 9 enseignent l'orthographe des mots.",
                                     "Les activités 1 et 2 exigent la présence d'un bon lecteur avec l'élève."};
    // The tips step down by the measured line height from 1870, and the white line lands right
    // after the third tip, at 1870 + 3 × hauteurLigne.
    double y = 1870;
    for (const char* conseil : conseils) {
        p.morceaux.push_back(Texte(800, y, conseil, kJaune));
        y += hauteurLigne;
    }
    p.morceaux.push_back(Texte(800, y, "Pour que l'élève choisisse ses leçons, écrire seulement zéro « 0 ».", kBlanc));
    return p;
}

// Lessons of the activity's file, at most kLeconsMax; Activite is kept.
int LitEtiquettes(int activite) {
    EtatCommun& e = Etat();
    // LitLecon runs with Activite set to the requested activity, which is restored right after the
    // call and before CodeEtat is checked.
    const int activiteGardee = e.Activite;
    e.Activite = activite;
    int modeIndex = 0;
    int nombre = 0;
    ModuleCommun::LitLecon(modeIndex, nombre);
    e.Activite = activiteGardee;
    // A failed read gives no lessons, and a count outside 0..kLeconsMax is clamped.
    if (e.CodeEtat != 0) return 0;
    return std::clamp(nombre, 0, messages::kLeconsMax);
}

messages::Panneau PanneauLecons() {
    const EtatCommun& e = Etat();
    // True when every typed character is '8' or above (for example "89"); "138" gives false and
    // reads activity 3. An empty entry also gives true.
    const bool orthographe = std::all_of(e.SaisieActivites.begin(), e.SaisieActivites.end(),
                                         [](char c) { return c >= '8'; });
    const int nombre = LitEtiquettes(orthographe ? 8 : 3);
    messages::Panneau p{9400, 3500, {}};
    p.morceaux.push_back(Morceau{100, 60,
                                 Cp1252("Écrire le numéro de la leçon de départ en ") +
                                     (orthographe ? "orthographe." : "lecture."),
                                 kGris, false});
    for (int k = 0; k < nombre; ++k) {
        // Numbers below 10 get two leading spaces so their dots line up with two-digit numbers.
        const std::string numero = (k + 1 < 10 ? "  " : "") + std::to_string(k + 1) + ". ";
        // Twelve rows per column, 1170 twips apart: k=0 is at (60, 380), k=11 at (60, 3130), and
        // k=12 starts the next column at (1230, 380).
        p.morceaux.push_back(Morceau{(k / 12) * 1170.0 + 60, (k % 12) * 250.0 + 380, numero, kBlanc, false});
        // The label follows its number on the same line, so its own x and y are ignored.
        p.morceaux.push_back(Morceau{0, 0, e.EtiquettesLecons[static_cast<std::size_t>(k)], kGris, true});
    }
    return p;
}

}  // namespace

messages::messages() : ui::EcranEnfant("messages", 8500, 2950) {
    // Dessin is inset by one pixel on each side in Form_Load, so this black background shows only
    // as a one-pixel frame.
    ui::CouleurFond(this, Qt::black);  // the single border
    Dessin = new ui::BoiteImage(this, "Dessin");
    Dessin->DefinitCouleurFond(kBleu);
    setFocusPolicy(Qt::NoFocus);
    setEnabled(false);
}

messages::Panneau messages::Compose(double hauteurLigne) {
    return Etat().AideMessages == 2 ? PanneauLecons() : PanneauActivites(hauteurLigne);
}

void messages::Form_Load() {
    const QFont police = ui::Police("Arial", kPoints, true);
    // A scale of zero or below is treated as 1, so the division below never uses it.
    const double echelle = Etat().EchelleTaille > 0 ? Etat().EchelleTaille : 1.0;
    // The font's pixel height is turned into design twips and divided by EchelleTaille, giving the
    // step the activity panel uses between its tip lines.
    const double hauteurLigne = QFontMetrics(police).height() * ui::kTwipsParPixelDesign / echelle;
    const Panneau panneau = Compose(hauteurLigne);
    // The screen is sized from the composed panel, so the two panels get different sizes.
    PlaceDansZone(ui::RectTwips(100, 100, panneau.largeur, panneau.hauteur));
    Dessin->setGeometry(1, 1, width() - 2, height() - 2);
    Dessin->Cls();
    Dessine(panneau);
    raise();
}

void messages::Dessine(const Panneau& panneau) {
    Dessin->Dessine([&panneau](QPainter& peintre) {
        const QFont police = ui::Police("Arial", kPoints, true);
        peintre.setFont(police);
        const QFontMetrics mesure(police);
        // x and y carry over between pieces, which is how an apresPrecedent piece continues after
        // the previous one.
        int x = 0;
        int y = 0;
        for (const Morceau& m : panneau.morceaux) {
            if (!m.apresPrecedent) {
                x = ui::Pixels(m.x);
                y = ui::Pixels(m.y);
            }
            const QString texte = ui::Q(m.texte);
            peintre.setPen(m.couleur);
            // drawText takes a baseline, so the ascent is added to make the stored y the top of
            // the text.
            peintre.drawText(x, y + mesure.ascent(), texte);
            x += mesure.horizontalAdvance(texte);
        }
    });
}
