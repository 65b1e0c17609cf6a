#pragma once
// A private folder for the file tests, made current while it lives.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "commun/EtatCommun.h"
#include "tests/support/Support.h"


namespace test {

class DossierTemporaire {
public:
    DossierTemporaire() : ancien_(QDir::currentPath()) { QDir::setCurrent(dossier_.path()); }
    ~DossierTemporaire() { QDir::setCurrent(ancien_); }
    // The folder as the program holds it: as the file system spells it, ending with "/".
    std::string dossier() const { return QFile::encodeName(dossier_.path()).toStdString() + "/"; }
    QString chemin(const QString& nom) const { return QDir(dossier_.path()).filePath(nom); }
    void Ecrit(const QString& nom, const std::string& octets) const {
        QDir().mkpath(QFileInfo(chemin(nom)).path());
        QFile fichier(chemin(nom));
        fichier.open(QIODevice::WriteOnly);
        fichier.write(octets.data(), static_cast<qint64>(octets.size()));
    }
    std::string Lit(const QString& nom) const {
        QFile fichier(chemin(nom));
        if (!fichier.open(QIODevice::ReadOnly)) return "<absent>";
        return fichier.readAll().toStdString();
    }
    bool Existe(const QString& nom) const { return QFileInfo::exists(chemin(nom)); }
    // The names in a sub-folder ("" = the folder itself), sorted.
    QStringList Noms(const QString& sousDossier = {}) const {
        return QDir(chemin(sousDossier)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

private:
    QString ancien_;
    QTemporaryDir dossier_;
};

// The program with its data folder, password file included, in a private folder.
class DonneesPrivees : public ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        Etat().DossierDonnees = dossier_.dossier();
        Etat().CheminMotPasse = dossier_.dossier() + "motpasse";
    }
    DossierTemporaire dossier_;
};

}  // namespace test
