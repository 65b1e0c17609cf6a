/*
 * Turns a stream of seeded draws into a user's actions on the main window. Suivant picks a click,
 * a key, a menu item or a clock move, then lets Qt run what the action posted, deletions included.
 * Menu items are named by the path of their captions, built the same way for CheminsItems and
 * Choisit, so a test's path string and a drawn one match. Clicks and keys go to an open popup
 * first, as a user's would. RepondBoite answers each message box from its own buttons, and
 * per-kind counters feed Compte.
 */
#include "tests/hasard/Flux.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <utility>

#include "app/MDI1.h"
#include "ui/EcranEnfant.h"
#include "ui/Horloge.h"
#include "ui/Messages.h"

namespace hasard {

namespace {

// Each reachable item of the menu (or the bar) with its path of captions.
void ListeItems(const QList<QAction*>& actions, const QString& chemin, std::vector<std::pair<QString, QAction*>>& items) {
    // Separators and hidden or disabled actions are left out, so a path absent from the list is
    // one a user could not pick. A submenu's caption becomes the prefix of its items' paths.
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible() || !action->isEnabled()) continue;
        const QString nom = chemin.isEmpty() ? action->text() : chemin + "/" + action->text();
        if (action->menu())
            ListeItems(action->menu()->actions(), nom, items);
        else
            items.emplace_back(nom, action);
    }
}

// The list is rebuilt on each call, since screens enable and disable items as they go.
std::vector<std::pair<QString, QAction*>> Items(MDI1& fenetre) {
    std::vector<std::pair<QString, QAction*>> items;
    ListeItems(fenetre.menuBar()->actions(), {}, items);
    return items;
}

// Qt's own handling of what the event posted, deletions included.
void LaisseVivre() {
    QApplication::processEvents();
    // Objects queued for deletion are deleted here, so the next draw never aims at a widget that
    // is about to go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Where a user's hands go: an open popup has them, else the main window.
QWidget* Dessus(MDI1& fenetre) {
    // An open popup holds the input, so a click or key elsewhere would only close it.
    if (QWidget* menu = QApplication::activePopupWidget()) return menu;
    return &fenetre;
}

bool DansLaBarre(QWidget* widget, MDI1& fenetre) {
    return widget == fenetre.menuBar() || fenetre.menuBar()->isAncestorOf(widget);
}

struct Touche {
    Qt::Key code;
    const char* texte;  // UTF-8; empty for a named key
};

// Named keys, then the characters a pupil types (an accented letter comes
// with its capital's key code).
const Touche kTouches[] = {
    {Qt::Key_Return, ""},   {Qt::Key_Enter, ""},    {Qt::Key_Escape, ""},   {Qt::Key_Tab, ""},
    {Qt::Key_Backtab, ""},  {Qt::Key_Backspace, ""}, {Qt::Key_Delete, ""},  {Qt::Key_Left, ""},
    {Qt::Key_Right, ""},    {Qt::Key_Up, ""},       {Qt::Key_Down, ""},     {Qt::Key_Home, ""},
    {Qt::Key_End, ""},      {Qt::Key_PageUp, ""},   {Qt::Key_PageDown, ""}, {Qt::Key_F1, ""},
    {Qt::Key_Space, " "},   {Qt::Key_Apostrophe, "'"}, {Qt::Key_Minus, "-"}, {Qt::Key_Period, "."},
    {static_cast<Qt::Key>(0xC9), "é"}, {static_cast<Qt::Key>(0xC8), "è"}, {static_cast<Qt::Key>(0xCA), "ê"},
    {static_cast<Qt::Key>(0xC0), "à"}, {static_cast<Qt::Key>(0xC7), "ç"}, {static_cast<Qt::Key>(0xD9), "ù"},
};
// The first 16 entries of kTouches are the named keys with empty text; this count must stay in
// step with the table.
constexpr int kNombreTouchesNommees = 16;

}  // namespace

std::vector<QString> CheminsItems(MDI1& fenetre) {
    std::vector<QString> chemins;
    for (const auto& item : Items(fenetre)) chemins.push_back(item.first);
    return chemins;
}

// A path not found picks nothing, but the posted events are still run.
void Choisit(MDI1& fenetre, const QString& chemin) {
    // A click on the bar closes an open popup first.
    while (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    for (const auto& [nom, action] : Items(fenetre)) {
        if (nom != chemin) continue;
        // The lesson-content submenu acts as it opens.
        if (auto* sousMenu = qobject_cast<QMenu*>(action->parent()); sousMenu && sousMenu == fenetre.sousMenuTaches)
            emit sousMenu->aboutToShow();
        // Opening it may have disabled the item.
        QPointer<QAction> item(action);
        // The aboutToShow handlers may rebuild the submenu, so the QPointer guards against a
        // deleted action before it is triggered.
        if (item && item->isEnabled()) item->trigger();
        break;
    }
    LaisseVivre();
}

void Flux::Suivant(MDI1& fenetre) {
    // Draws below 45 click, 45 to 79 type, 80 to 82 pick a menu item, and the rest move the clock.
    const int tirage = Tirage(100);
    if (tirage < 45)
        Clique(fenetre);
    else if (tirage < 80)
        Tape();
    else if (tirage < 83)
        ChoisitMenu(fenetre);
    else
        AvanceHorloge();
    LaisseVivre();
}

// A point of the window or of one of its shown controls; the widget on top
// at that point gets the click.
void Flux::Clique(MDI1& fenetre) {
    QWidget* dessus = Dessus(fenetre);
    // The max(1, ...) keeps the draw's bound positive for a widget of zero width or height.
    QPoint point(Tirage(std::max(1, dessus->width())), Tirage(std::max(1, dessus->height())));
    // Half the draws aim inside a shown, enabled control, so small controls are hit more often
    // than their area alone would allow.
    if (Tirage(2) == 0) {
        std::vector<QWidget*> controles;
        for (QWidget* controle : dessus->findChildren<QWidget*>())
            if (controle->isVisible() && controle->isEnabled() && !DansLaBarre(controle, fenetre)) controles.push_back(controle);
        if (!controles.empty()) {
            QWidget* controle = controles[Tirage(static_cast<int>(controles.size()))];
            point = controle->mapTo(dessus, QPoint(Tirage(std::max(1, controle->width())),
                                                   Tirage(std::max(1, controle->height()))));
        }
    }
    QWidget* cible = dessus->childAt(point);
    if (!cible) cible = dessus;
    // A click landing on the menu bar is turned into a menu pick.
    if (DansLaBarre(cible, fenetre)) return ChoisitMenu(fenetre);
    // Eight draws in ten press the left button; the rest split between right and middle.
    const Qt::MouseButton bouton = Tirage(10) < 8 ? Qt::LeftButton : Tirage(2) ? Qt::RightButton : Qt::MiddleButton;
    const QPoint local = cible->mapFrom(dessus, point);
    const bool double_ = Tirage(10) == 0;
    ++clics_;
    // The press may close or delete the target, so the release and double-click are sent only
    // while it still exists.
    QPointer<QWidget> vivant(cible);
    QTest::mousePress(cible, bouton, {}, local);
    if (vivant) QTest::mouseRelease(cible, bouton, {}, local);
    if (double_ && vivant) QTest::mouseDClick(cible, bouton, {}, local);
}

// A key to the control with the focus (or to the screen in front).
void Flux::Tape() {
    // The target is the popup, else the focused widget, else the last loaded screen.
    QWidget* cible = QApplication::activePopupWidget();
    if (!cible) cible = QApplication::focusWidget();
    if (!cible) {
        const auto ecrans = ui::Ecrans::Charges();
        if (!ecrans.empty()) cible = ecrans.back();
    }
    if (!cible) return;
    Qt::KeyboardModifiers modificateurs;
    QString texte;
    Qt::Key code;
    const int tirage = Tirage(100);
    if (tirage < 30) {
        const Touche& touche = kTouches[Tirage(kNombreTouchesNommees)];
        code = touche.code;
    } else if (tirage < 45) {
        // The character keys are the entries after the named ones.
        const int nombre = sizeof kTouches / sizeof kTouches[0] - kNombreTouchesNommees;
        const Touche& touche = kTouches[kNombreTouchesNommees + Tirage(nombre)];
        code = touche.code;
        texte = QString::fromUtf8(touche.texte);
    } else if (tirage < 60) {
        const int chiffre = Tirage(10);
        // Qt's digit key codes follow one another, so digit 3 gives Key_3 with the text "3".
        code = static_cast<Qt::Key>(Qt::Key_0 + chiffre);
        texte = QString::number(chiffre);
    } else {
        const int lettre = Tirage(26);
        code = static_cast<Qt::Key>(Qt::Key_A + lettre);
        // One letter in four is a capital, sent with Shift.
        const bool majuscule = Tirage(4) == 0;
        texte = QChar((majuscule ? 'A' : 'a') + lettre);
        if (majuscule) modificateurs |= Qt::ShiftModifier;
        // Alt with a letter: a button's or a menu's accelerator.
        if (Tirage(8) == 0) {
            modificateurs |= Qt::AltModifier;
            // The text is cleared so that Alt with a letter types nothing into a box.
            texte.clear();
        }
    }
    ++touches_;
    QPointer<QWidget> vivant(cible);
    QTest::sendKeyEvent(QTest::Press, cible, code, texte, modificateurs);
    if (vivant) QTest::sendKeyEvent(QTest::Release, cible, code, texte, modificateurs);
}

void Flux::ChoisitMenu(MDI1& fenetre) {
    const std::vector<QString> chemins = CheminsItems(fenetre);
    if (chemins.empty()) return;
    ++menus_;
    Choisit(fenetre, chemins[Tirage(static_cast<int>(chemins.size()))]);
}

void Flux::AvanceHorloge() {
    // Durations run from a single tick up to 11000, so long timers also get to fire.
    static const int kDurees[] = {1, 20, 100, 500, 1000, 3000, 11000};
    ++attentes_;
    ui::Horloge::Avance(kDurees[Tirage(sizeof kDurees / sizeof kDurees[0])]);
}

void Flux::RepondBoite(const ui::MessageMontre& boite) {
    ++boites_;
    // A box with its own labels gets the index of one of them.
    if (!boite.libelles.empty()) {
        ui::MessagesTest::Reponses({Tirage(static_cast<int>(boite.libelles.size()))});
        return;
    }
    // Ok and Annuler stand as the pair for OkAnnuler. An Ok-only box gets Ok either way, and
    // ReessayerAnnuler swaps in Reessayer.
    std::pair<int, int> reponses{ui::Ok, ui::Annuler};
    switch (boite.boutons) {
        case ui::Boutons::Ok: reponses.second = ui::Ok; break;
        case ui::Boutons::OkAnnuler: break;
        case ui::Boutons::OuiNon:
        case ui::Boutons::OuiNonDefautNon: reponses = {ui::Oui, ui::Non}; break;
        case ui::Boutons::ReessayerAnnuler: reponses.first = ui::Reessayer; break;
    }
    ui::MessagesTest::Reponses({Tirage(2) ? reponses.first : reponses.second});
}

// The summary the test prints after its run.
std::string Flux::Compte() const {
    return std::to_string(clics_) + " clicks, " + std::to_string(touches_) + " keys, " + std::to_string(menus_) +
           " menu picks, " + std::to_string(attentes_) + " clock moves, " + std::to_string(boites_) + " boxes answered";
}

}  // namespace hasard
