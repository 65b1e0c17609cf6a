#pragma once
// A working screen: a child of the main window, designed in twips for the
// 640 x 480 display and laid out at the layout scale when it loads. Screens
// meet by loading and unloading each other through their names.

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace ui {

class EcranEnfant : public QWidget {
    Q_OBJECT
public:
    // nom: the screen's name ("Feuille1"); the design size in twips.
    EcranEnfant(const std::string& nom, double largeurTwips, double hauteurTwips);

    const std::string& nom() const { return nom_; }
    double largeurDesign() const { return largeurTwips_; }
    double hauteurDesign() const { return hauteurTwips_; }

    // Runs when the screen is loaded, before it is shown.
    virtual void Form_Load() {}
    // Runs when the screen is unloaded by the program or the user.
    virtual void Form_Unload() {}

    // Moves the screen to the top left of the design area with its design
    // size at the layout scale.
    void PlaceEnHautAGauche();
    // Places the screen at a rectangle of device pixels measured from the
    // top left of the design area.
    void PlaceDansZone(const QRect& rect);

    // Whether tiling gives the screen the workspace (a floating panel keeps
    // the place its load gave it).
    virtual bool Mosaiquable() const { return true; }

signals:
    void Form_MouseDown(QMouseEvent* evenement);
    void Form_MouseUp(QMouseEvent* evenement);
    void Form_Click();

protected:
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    // A screen shown, hidden or given another colour may change the
    // workspace's colour.
    bool event(QEvent* evenement) override;

private:
    std::string nom_;
    double largeurTwips_;
    double hauteurTwips_;
};

// The screens by name: load, find, unload, tile.
namespace Ecrans {

using Fabrique = std::function<EcranEnfant*()>;

// Makes a screen loadable by its name.
void Enregistre(const std::string& nom, Fabrique fabrique);
bool Existe(const std::string& nom);
// Makes the name unknown again (a test's way to run without a screen).
void Retire(const std::string& nom);

// Where the children live (the main window's workspace); null = top level.
void DefinitZone(QWidget* zone);
QWidget* Zone();

// Loads the screen when it is not loaded (its Form_Load runs, then it is
// shown) and returns it; null when no screen has that name.
EcranEnfant* Charge(const std::string& nom);
// The loaded screen of that name, or null.
EcranEnfant* Trouve(const std::string& nom);
template <class T>
T* Trouve(const std::string& nom) { return dynamic_cast<T*>(Trouve(nom)); }
bool EstCharge(const std::string& nom);
// Unloads the screen when it is loaded (its Form_Unload runs).
void Decharge(const std::string& nom);
void DechargeTout();
std::vector<EcranEnfant*> Charges();

// The design area of the workspace: the 640 x 480 design at the layout
// scale, centred in the workspace. Screens are placed from its top left.
QRect ZoneDessin();

// Tiles the children inside the workspace: every screen is laid out for
// the whole design area, the newest on top.
void Mosaique();

// The workspace takes the background colour of the screen in front (its
// own when no screen is on show).
void ColoreZone();

// The workspace has changed size: the screens follow the design area.
void SuitZoneDessin(const QSize& ancienneTaille);

}  // namespace Ecrans

}  // namespace ui
