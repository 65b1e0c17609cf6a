// The registration manager as it looks: each mode with a full group of 40
// pupils, at 640 x 480 and at 1920 x 1080 (QUOBEL_CAPTURES saves them).

#include "tests/records/Inscription.h"

namespace {

using test::EcranInscription;

class VuesInscription : public EcranInscription, public ::testing::WithParamInterface<double> {
protected:
    // Every caption shown whole: the grey rectangles stand behind the
    // controls by design, so only the texts are checked.
    void VerifieTextes() const {
        for (QPushButton* bouton : ecran_->findChildren<QPushButton*>()) {
            if (!bouton->isVisibleTo(ecran_)) continue;
            // Qt's smallest button is wider than a short caption needs: the caption itself is measured.
            const int texte = bouton->fontMetrics().horizontalAdvance(QString(bouton->text()).remove('&'));
            EXPECT_LE(texte + 6, bouton->width()) << bouton->objectName().toStdString();
        }
        for (QLabel* etiquette : ecran_->findChildren<QLabel*>()) {
            if (!etiquette->isVisibleTo(ecran_)) continue;
            EXPECT_LE(etiquette->sizeHint().width(), etiquette->width()) << etiquette->objectName().toStdString();
            EXPECT_LE(etiquette->sizeHint().height(), etiquette->height()) << etiquette->objectName().toStdString();
            EXPECT_TRUE(etiquette->parentWidget()->rect().contains(etiquette->geometry()))
                << etiquette->objectName().toStdString();
        }
    }
    // A pupil whose names fill their boxes: 24 characters each.
    void AjouteNomsLongs(int numero) const {
        EtatCommun& e = Etat();
        e.DossierGroupe = ModuleCommun::CheminDossierGroupe(numero);
        e.PrenomEleve = "MARIE-CHRISTINE-GWENDOLY";
        e.NomEleve = Cp1252("DE LA ROCHEFOUCAULD-FÉRAUD");
        e.NomEleve.resize(24);
        e.ActivitesChoisies = "13";
        ModuleCommun::NomFichierEleve();
        EXPECT_TRUE(ModuleCommun::EcritFichierEleveSansMessage(e.CheminFichierEleve));
        e.PrenomEleve.clear();
        e.NomEleve.clear();
    }
};

TEST_P(VuesInscription, EveryModeWithAFullGroup) {
    const double echelle = GetParam();
    RemplitGroupe(7, 39);
    AjouteNomsLongs(7);
    ASSERT_EQ(QDir(Groupe(7)).entryList(QDir::Files).size(), 40);
    // Register mode refuses a full group: one place left.
    RemplitGroupe(12, 38);
    AjouteNomsLongs(12);
    const QString taille = echelle > 1 ? "1920" : "640";
    const Item items[4] = {kInscrire, kModifier, kSupprimer, kResultats};
    const char* const noms[4] = {"inscrire", "modifier", "supprimer", "resultats"};
    for (int mode = 0; mode < 4; ++mode) {
        Demarre(echelle);
        Etat().NiveauAccorde = 2;
        Ouvre(items[mode]);
        test::Capture(ecran_, QString("inscription-%1-%2-groupes").arg(noms[mode], taille));
        ChoisitGroupe(mode == 0 ? "12" : "7");
        if (mode == 1) {
            test::Capture(ecran_, QString("inscription-%1-%2-choix").arg(noms[mode], taille));
            ecran_->Liste2->setCurrentRow(3);
            Entree(ecran_->Liste2);
        }
        if (mode >= 2) {
            for (int i : {1, 5, 20, 39}) ecran_->Liste3->item(i)->setSelected(true);
            // Every name whole in its column.
            const QFontMetrics mesure(ecran_->Liste3->font());
            for (int i = 0; i < ecran_->Liste3->count(); ++i) {
                QListWidgetItem* ligne = ecran_->Liste3->item(i);
                EXPECT_LE(mesure.horizontalAdvance(ligne->text()), ecran_->Liste3->visualItemRect(ligne).width())
                    << ligne->text().toStdString();
            }
        }
        test::Capture(ecran_, QString("inscription-%1-%2-liste").arg(noms[mode], taille));
        VerifieTextes();
        if (mode == 0) {
            Tape(Boite(1), "Raphaël-Jean");
            Entree(Boite(1));
            Tape(Boite(2), "Lefèvre");
            Entree(Boite(2));
            Tape(Boite(3), "13");
            Entree(Boite(3));
            test::Capture(ecran_, QString("inscription-%1-%2-fiche").arg(noms[mode], taille));
            // With the panel of the start lessons beside the boxes.
            test::Capture(MDI1::Instance().zone(), QString("inscription-%1-%2-panneau").arg(noms[mode], taille));
        }
        {
            ecran_->Liste1->scrollToBottom();
            ecran_->Liste2->scrollToBottom();
            ecran_->Liste3->scrollToItem(ecran_->Liste3->item(39));
            test::Capture(ecran_, QString("inscription-%1-%2-fin").arg(noms[mode], taille));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Echelles, VuesInscription, ::testing::Values(1.0, 2.25));

}  // namespace
