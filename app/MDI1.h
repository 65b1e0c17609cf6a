#pragma once
// The main window: the menu bar, the workspace where every working screen is
// a child, and the hidden picture boxes the screens share.

#include <QLabel>
#include <QMainWindow>
#include <QMenu>

#include "ui/BoiteImage.h"
#include "ui/Controles.h"

class MDI1 : public QMainWindow {
    Q_OBJECT
public:
    // The main window, created (hidden, its load run) the first time it is needed.
    static MDI1& Instance();
    static bool Existe();
    // Forgets the window (tests start each case from a fresh one).
    static void Detruit();

    // The user or the system closes the window: save, summary, quit.
    void MDIForm_QueryUnload();
    // Menu handlers: 0 restart, 1 quit; the lesson grid of activity index + 1;
    // the report afresh; the help of the screen in front; 0 publisher, 1 guide.
    void quitter_Click(int index);
    void activite_Click(int index);
    void bilan_Click();
    void aide_Click();
    void infor_Click(int index);
    // "&Gestionnaire" item index (6 is opening the lesson-content submenu)
    // and lesson-content item index: save and forget the pupil, then the
    // access check opens the tool.
    void gestion_Click(int index);
    void tache_Click(int index);

    // Shows the window maximised, as loading a child into it does.
    void Montre();
    // What a manager tool disables while it is open: "&Bilan", "&Quitter",
    // "&Leçons", "&Gestionnaire", "&Aide" and the guide.
    void DesactiveMenusOutil();
    QWidget* zone() const { return zone_; }

    // Menus and items, named as the program names them.
    QMenu* quitte = nullptr;
    ui::TableauControles<QAction> quitter;
    QMenu* lecons = nullptr;
    ui::TableauControles<QAction> activite;
    // "&Bilan" and "&Aide" are plain entries of the bar: they act on a click
    // or their shortcut only.
    QAction* bilan = nullptr;
    QMenu* gestionnaire = nullptr;
    ui::TableauControles<QAction> gestion;
    QMenu* sousMenuTaches = nullptr;
    ui::TableauControles<QAction> tache;
    QMenu* info = nullptr;
    ui::TableauControles<QAction> infor;
    QAction* aide = nullptr;
    // The lessons-done counter, at the right end of the menu bar (hidden
    // while no lesson is done).
    QLabel* total = nullptr;

    // Hidden picture boxes: right mark, wrong mark, holding box, working box.
    ui::TableauControles<ui::BoiteImage> image2;
    ui::BoiteImage* Image5 = nullptr;

signals:
    // Emitted by the menus; the handlers are connected where they are built.
    void MenuClique(QAction* item);

protected:
    void closeEvent(QCloseEvent* evenement) override;

private:
    MDI1();
    void MDIForm_Load();
    void CreeMenus();
    void CreeImagesCachees();

    QWidget* zone_ = nullptr;
};
