#pragma once
// What the editor's screen tests share: the program started on a copy of
// the shipped data folder, the editor opened as the manager's dispatch
// opens it, and the manager's keys and clicks.

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

#include "admin/creerexercice.h"
#include "app/MDI1.h"
#include "app/depart.h"
#include "commun/EtatCommun.h"
#include "commun/Texte1252.h"
#include "data/FichierLecons.h"
#include "data/ValidationLecons.h"
#include "pupil/Feuille1.h"
#include "tests/support/Support.h"
#include "ui/Echelle.h"
#include "ui/Horloge.h"
#include "ui/Messages.h"
#include "ui/Texte.h"

namespace testediteur {

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

class Editeur : public test::ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        donnees_ = std::make_unique<test::CopieDonnees>();
        auto* ecran = new depart();
        ASSERT_TRUE(ecran->Form_Load());
        ui::Horloge::Avance(1);     // the banks and the word list
        ui::Horloge::Avance(4000);  // the settings, then the home screen
        ASSERT_NE(ui::Ecrans::Trouve("Feuille1"), nullptr);
        ui::MessagesTest::Efface();
        Echelle(1);
    }
    void TearDown() override {
        ProgrammeTest::TearDown();
        donnees_.reset();
    }

    // The whole editor in the main window, at the layout scale.
    static void Echelle(double echelle) {
        EtatCommun& e = Etat();
        e.EchelleTaille = echelle;
        e.FacteurPolice = 1;
        e.EchellePosition = echelle;
        MDI1& fenetre = MDI1::Instance();
        fenetre.showNormal();
        fenetre.setGeometry(0, 0, ui::Pixels(9600), ui::Pixels(6645) + fenetre.menuBar()->sizeHint().height());
        fenetre.activateWindow();
        QApplication::processEvents();
    }

    // As the manager's dispatch opens the editor of an activity: the pupil
    // forgotten, the editor loaded and tiled, the home screen closed; then
    // the first tick shows the chooser.
    static creerexercice* Ouvre(int activite) {
        EtatCommun& e = Etat();
        e.RangListe = 0;
        e.ModeGestion = 0;
        e.EleveIdentifie = 0;
        e.CheminFichierEleve.clear();
        e.Activite = activite;
        ui::Ecrans::Charge("creerexercice");
        ui::Ecrans::Mosaique();
        ui::Ecrans::Decharge("Feuille1");
        ui::Horloge::Avance(1);
        return Ecran();
    }
    static creerexercice* Ecran() { return ui::Ecrans::Trouve<creerexercice>("creerexercice"); }

    // Types the text into the chooser's field, then Enter.
    static void Choisit(creerexercice& ecran, const char* texte) {
        ecran.Liste1->DefinitText(U(texte));
        QTest::keyClick(ecran.Liste1->Champ(), Qt::Key_Return);
    }
    // The editor opened on a lesson.
    static creerexercice* OuvreLecon(int activite, int lecon) {
        creerexercice* ecran = Ouvre(activite);
        if (ecran) Choisit(*ecran, std::to_string(lecon).c_str());
        return ecran;
    }
    static void Clique(QWidget* controle) { QTest::mouseClick(controle, Qt::LeftButton); }

    // What the boxes show, as Windows-1252.
    static std::vector<std::string> Boites(const creerexercice& ecran) {
        std::vector<std::string> boites;
        for (const QLineEdit* boite : ecran.Texte2) boites.push_back(ui::VersCp1252(boite->text()));
        return boites;
    }

    QString Chemin(int activite) const {
        return QDir(donnees_->chemin()).filePath(QStringLiteral("activite.%1QB").arg(activite));
    }
    std::string Fichier(int activite) const {
        std::ifstream fichier(Chemin(activite).toStdString(), std::ios::binary);
        std::ostringstream contenu;
        contenu << fichier.rdbuf();
        return contenu.str();
    }
    static std::string Record(const std::string& fichier, int activite, int lecon) {
        const auto longueur = static_cast<std::size_t>(ModuleCommun::LongueurEnregistrementActivite(activite));
        return fichier.substr(static_cast<std::size_t>(lecon - 1) * longueur, longueur);
    }
    // The lessons the program's reader counts in the file.
    static int CompteLecons(int activite) {
        Etat().Activite = activite;
        int mode = 0, nombre = -1;
        ModuleCommun::LitLecon(mode, nombre);
        return nombre;
    }

    static std::vector<std::string> MessagesMontres() {
        std::vector<std::string> textes;
        for (const auto& m : ui::MessagesTest::Montres()) textes.push_back(VersUtf8(m.texte));
        return textes;
    }

    std::unique_ptr<test::CopieDonnees> donnees_;
};

}  // namespace testediteur
