#pragma once
// The congratulation screen after every finished lesson: records the score,
// shows it out of 20, plays one of six picture animations, then goes on to
// the next lesson by itself eleven seconds later or when the pupil asks.

#include <QLabel>
#include <QPushButton>
#include <string>

#include "ui/BoiteImage.h"
#include "ui/Controles.h"
#include "ui/EcranEnfant.h"
#include "ui/Horloge.h"

class felicite : public ui::EcranEnfant {
    Q_OBJECT
public:
    felicite();

    void Form_Load() override;
    // However the screen closes, its timer stops with it.
    void Form_Unload() override;

    ui::TableauControles<ui::BoiteImage> Picture1;
    ui::BoiteImage* Image5 = nullptr;
    QPushButton* Commande1 = nullptr;
    QLabel* Label1 = nullptr;
    ui::Minuterie* Minuterie1 = nullptr;

    // Unloads the screen and starts the next lesson; once the screen is
    // unloaded, a later call does nothing.
    void FermeFelicite();
    // Waits while the event loop runs, then lets it run once more.
    void Attente(double secondes);

    void Commande1_Click();
    void Minuterie1_Timer();
    void Image5_MouseDown();
    void Image5_DblClick();
    void Image5_MouseUp();

    // --- Rules without the screen
    // Records Note (never below 0) in the result string of the activity and
    // counts it for the day.
    static void EnregistreNote();
    // The animation that follows the one played last (1..6).
    static int AnimationSuivante(int modeAnimation);
    // "17  sur  20".
    static std::string TexteNote(int note);
    // Puts the lesson state back to a new lesson's and moves the list on.
    static void PasseALaLeconSuivante();

    // The picture in the middle of the animations and its partner.
    static constexpr int kDessinCentre = 31;
    static constexpr int kDessinPartenaire = 1410;

protected:
    void keyPressEvent(QKeyEvent* evenement) override;

private:
    struct Interruption {};
    // Runs one step of the load: an error skips the step only.
    template <class Action>
    void Etape(Action&& action);

    void MiseAEchelle();
    void Joue(int animation);
    void Animation1();
    void Animation2();
    void Animation3();
    void Animation4();
    void Animation5();
    void Animation6();

    // Box b at (x, y) twips of the design, in front.
    void PlaceBoite(int b, double x, double y, double largeur = 1600, double hauteur = 1500);
    // Puts picture n into box b with its outline; returns the picture.
    QImage MetDessin(int b, int numero);
    void MetImage(int b, const QImage& image);
    void MontreBoite(int b);
    static int DessinAuHasard();

    double largeurCadre_ = 1600;
    double hauteurCadre_ = 1500;
};
