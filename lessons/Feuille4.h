#pragma once
// The activity player: one screen on which the nine activities are played,
// with the evaluation card at the top left, the picture buttons at the top
// right, the busy flag, the blinking and the pauses they all share. Each
// group of activities has its own source file (Activites12.cpp, ...).

#include <QLabel>
#include <QLineEdit>
#include <array>
#include <string>
#include <vector>

#include "lessons/ReglesActivites67.h"
#include "ui/BoiteImage.h"
#include "ui/Controles.h"
#include "ui/EcranEnfant.h"
#include "ui/Horloge.h"
#include "ui/SaisieFiltree.h"

// A rectangle shape: filled, with a border drawn inside its edges.
class FormePleine : public QWidget {
    Q_OBJECT
public:
    explicit FormePleine(QWidget* parent = nullptr);
    void DefinitRemplissage(const QColor& couleur);
    void DefinitBordure(const QColor& couleur, int largeur);
    // A rounded rectangle instead of a square-cornered one.
    void DefinitArrondi(bool arrondi);
    QColor Remplissage() const { return remplissage_; }

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    QColor remplissage_ = Qt::gray;
    QColor bordure_ = Qt::black;
    int largeurBordure_ = 0;
    bool arrondi_ = false;
};

class Feuille4 : public ui::EcranEnfant {
    Q_OBJECT
public:
    Feuille4();

    void Form_Load() override;
    void Form_Unload() override;

    // Design size in pixels.
    static constexpr int kLargeur = 638;
    static constexpr int kHauteur = 460;

    // --- Controls (element 0 designed, the others made at the load)
    FormePleine* Shape1 = nullptr;
    ui::TableauControles<ui::BoiteImage> Image2;
    ui::TableauControles<FormePleine> Line1;
    ui::TableauControles<ui::BoiteImage> Image5;
    ui::TableauControles<QLabel> Label2;
    ui::TableauControles<QLabel> Label1;
    ui::TableauControles<ui::BoiteImage> Picture1;
    ui::TableauControles<ui::BoiteImage> Image1;
    ui::TableauControles<FormePleine> Shape2;
    ui::TableauControles<FormePleine> Line2;
    ui::TableauControles<QLineEdit> Text1;
    ui::Minuterie* Timer1 = nullptr;

    // --- Variables of the screen
    int Occupe = 0;
    int ErreursItem = 0;
    int Cible = 0;
    int Reponse = 0;
    int ItemPrecedent1 = 0;
    int ItemPrecedent2 = 0;
    int ItemPrecedent3 = 0;
    int ItemCourant = 0;
    int PhraseCourante = 0;
    int NbZones = 0;
    std::string MarquesErreurs;
    int ZoneActive = 0;
    std::string LettresAccents;
    std::array<int, 21> CarresX{};
    std::array<int, 21> CarresY{};
    // Pen width, in design pixels, of what is drawn on the screen itself
    // (activities 4 and 5 set 7 for their squares).
    int LargeurTrait = 2;
    // Whether the card's cells hold the reward picture yet.
    bool FicheDessinee = false;

    // Outlines a rectangle on the screen itself, under the controls
    // (design pixels, no fill).
    void RectangleEcran(double x1, double y1, double x2, double y2, const QColor& couleur);
    // Erases what was drawn on the screen itself.
    void EffaceEcran();

    // Presents the next item of the current activity.
    void ProchainExercice(int mode);
    // Blinks the card cell of a gain (0) or of a loss (any other value).
    void ClignoteFiche(int perte);
    // Waits while the event loop runs; the restart item is off meanwhile.
    void Pause(double secondes);
    // An item answered with errors: a 3-second pause after one error or
    // with an empty card, else a picture of the card lost.
    void PauseOuPerte(bool uneErreur);

    // --- Handlers
    void Image5_MouseDown(int index);
    // bouton: -99 when the keyboard acts as the button (no pressed look).
    void Image5_MouseUp(int index, int bouton);
    void Image5_DblClick(int index);
    void Picture1_MouseUp(int index);
    void Label1_MouseUp(int index);
    // touche: Qt's key value, read through ui::ToucheNommee. True when the
    // key is used up (discarded or acted on).
    bool Text1_KeyDown(int index, int touche);
    // The rule of box index: what it keeps of a character that reaches it
    // (typed, composed, pasted or dropped), 0 when it does not get it.
    char32_t Text1_KeyPress(int index, const ui::EtatBoite& boite, char32_t tape);
    void Text1_GotFocus(int index);
    void Text1_LostFocus(int index);
    void Form_Click();
    // The screen comes to the front again (a press anywhere on it).
    void Form_Activate();
    void Form_MouseUp(double x, double y);
    void Form_MouseMove();
    void Label1_MouseMove(int index);
    void Timer1_Timer();

    // The picture buttons' faces from the third bank.
    static constexpr int kFaceContinue = 465;
    static constexpr int kFaceTortue = 467;
    static constexpr int kFaceLievre = 468;

protected:
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // Thrown when a pause finds the screen unloaded or the program ended:
    // the handler that waited stops there.
    struct Interruption {};
    // Runs a handler: an interruption ends it quietly, any error ends the program.
    template <class Action>
    void Protege(Action&& action);
    // Runs a handler once the event that called it is over (the handler may
    // unload the screen).
    template <class Action>
    void Differe(Action&& action);

    // The load, step by step.
    void MiseAEchelle();
    void PrepareMenus();
    void BoutonsImages();
    void CreeElements();
    // Label1 up to `derniere`, made like element 0 (for the activities that
    // show many words).
    void AjouteEtiquettes(int derniere);
    void DisposeFiche();
    void ChargeActivite();

    // Card: the picture of this lesson in every cell; cells shown by count.
    void DessineFiche();
    // The reward picture into the cells, the first time one is shown.
    void PoseDessinFiche();
    void MontreFiche();
    // End of the lesson: the player goes, the congratulation screen comes.
    [[noreturn]] void FinLecon();

    // Picture n as the main window's holding box gets it (null for 0).
    QImage DessinTenu(int numero);
    // Puts picture n (0 = none) into a box, with the black frame of the
    // pictures the pupil clicks (its size in twips of the design).
    void MetDessin(ui::BoiteImage* boite, int numero, bool cadre, double largeurCadre = 1650,
                   double hauteurCadre = 1530);
    // Starts drawing pictures numeros[premier..dernier] ahead, on worker
    // threads, at the size that MetDessin gives them in a frame of that size.
    void DessinsDAvance(const std::array<int, 31>& numeros, int premier, int dernier, double largeurCadre = 1650,
                        double hauteurCadre = 1530);
    // The same for the lesson's pictures NumerosDessins[1..dernier], once the
    // item on screen is painted: the workers do not slow it down.
    void DessinsDeLaLeconDAvance(int dernier, double largeurCadre = 1650, double hauteurCadre = 1530);
    // The wrong mark in mark box i, or none.
    void MetMarque(int i, bool erreur);
    // Blinks a control: shown on odd steps, hidden on even ones.
    void Clignote(QWidget* controle, int etapes, double secondes);
    // Sizes a label to its text and centres it on x at top y (left at least 4).
    void CentreEtiquette(QLabel* etiquette, double x, double y);

    // Activities 1 and 2 (Activites12.cpp).
    void ChargeActivite1();
    void ChargeActivite2();
    void PresenteActivite1();
    void PresenteActivite2();
    void MontreMotExpose(int k, int etapes);
    void JugeActivite1(int index);
    void JugeActivite2(int index);

    // Activities 3, 4 and 5 (Activites345.cpp).
    void ChargeActivite3();
    void ChargeActivite4();
    void ChargeActivite5();
    void PresenteActivite3();
    void PresenteActivite4(int mode);
    void PresenteActivite5();
    void JugeActivite3(int index);
    void JugeActivite4(int index);
    void JugeActivite5(int index);
    void ListeMots3();
    void FinGrille3();
    void TextesTableaux4();
    void FinTableau4();
    void CoulePhrase5(int derniere);
    void FinPhrase5();

    // Activities 6 and 7 (Activites67.cpp).
    void ChargeActivite6();
    void ChargeActivite7();
    void PresenteActivite6();
    void PresenteActivite7();
    void AjustePhrases6();
    void JugePhrase(int rang);
    void JugePartie7(int index);
    // The instruction at the top right: two lines at (x, 6).
    void PoseConsigne(double x, const char* ligne1, const char* ligne2);
    // Shape2(indice), made with the design's look.
    FormePleine* NouvelleForme(int indice);
    // What the card does once an item is answered, then the next item.
    void SuiteCarte(ReglesFeuille4::SuiteItem suite);

    // Activities 8 and 9 (Activites89.cpp).
    void ChargeActivite8();
    void ChargeActivite9();
    void PresenteActivite8();
    void PresenteActivite9();
    void PresenteMot8(int j, const std::string& partieAffichee, int pointFinal);
    void CouleTexte9(int nbEtiquettes);
    // Continue: the typed words checked, a hint for the first wrong one, the
    // presentation scored once all are right.
    void VerifieMots();
    void MarqueMotJuste(int j);
    void MontreIndice(int j);
    void CarreAccent(int index);
    // The length limit of each answer box, which an accent square may pass.
    std::array<int, 9> limitesZones_{};

    // Blink steps of the targets of activities 3, 4 and 5.
    void ClignoteCellule();
    void ClignoteTableau();
    void ClignoteCarres();
    // The target blinks again, its first step after `intervalle` ms.
    void RelanceCible(int intervalle);
    // The blink pen: red, or the colour that hides the target.
    QColor PlumeClignotement(const QColor& cachee);

    // The screen's own drawing takes the screen's size, keeping what it holds.
    void AgranditDessinEcran();
    std::array<bool, 3> enfonce_{};
    QImage dessinEcran_;
};
