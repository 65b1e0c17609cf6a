#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>
#include <map>
#include <set>
#include <string>

#include "tests/support/Support.h"

namespace {

struct Ligne {
    QString fichier;
    QString mot;
};

QString DossierImages() { return QStringLiteral(QUOBEL_SOURCE_DIR "/images/"); }

// number -> (file, word), as written in the manifest; fails the test on a
// malformed or repeated line.
std::map<int, Ligne> LitManifeste() {
    std::map<int, Ligne> lignes;
    QFile fichier(DossierImages() + "manifeste.tsv");
    EXPECT_TRUE(fichier.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream flux(&fichier);
    flux.setEncoding(QStringConverter::Utf8);
    while (!flux.atEnd()) {
        const QStringList champs = flux.readLine().split('\t');
        EXPECT_EQ(champs.size(), 3) << champs.join('|').toStdString();
        if (champs.size() != 3) continue;
        bool ok = false;
        const int numero = champs[0].toInt(&ok);
        EXPECT_TRUE(ok) << champs[0].toStdString();
        EXPECT_EQ(lignes.count(numero), 0u) << numero;
        lignes[numero] = {champs[1], champs[2]};
    }
    return lignes;
}

std::set<int> NumerosAttendus() {
    std::set<int> numeros;
    for (int n = 1; n <= 1164; ++n) numeros.insert(n);
    numeros.insert(1410);
    return numeros;
}

TEST(Manifeste, HoldsEveryPictureNumberOnce) {
    const auto lignes = LitManifeste();
    std::set<int> numeros;
    for (const auto& [numero, ligne] : lignes) numeros.insert(numero);
    EXPECT_EQ(numeros, NumerosAttendus());
}

TEST(Manifeste, EachNumberHasAWordOfItsOwnAndAFile) {
    std::set<QString> mots;
    for (const auto& [numero, ligne] : LitManifeste()) {
        EXPECT_TRUE(mots.insert(ligne.mot).second) << "twice: " << ligne.mot.toStdString();
        // Words of one or two letters have no picture in the look-up.
        EXPECT_GE(ligne.mot.size(), 3) << numero;
        EXPECT_EQ(ligne.mot, ligne.mot.toLower()) << numero;
        EXPECT_FALSE(ligne.mot.contains(' ') || ligne.mot.contains('\'')) << numero;
        // Lessons are Windows-1252 text: every word must be written in it.
        for (const QChar c : ligne.mot)
            EXPECT_TRUE(c.unicode() < 0x100 || QStringLiteral("œŒ").contains(c))
                << numero << " " << ligne.mot.toStdString();
        EXPECT_TRUE(QFile::exists(DossierImages() + "dessins/" + ligne.fichier))
            << ligne.fichier.toStdString();
    }
}

TEST(Manifeste, FixedPicturesHold) {
    const auto lignes = LitManifeste();
    const struct {
        int numero;
        const char* mot;
    } fixes[] = {{731, "nez"}, {31, "soleil"}, {1410, "étoile"}};
    for (const auto& fixe : fixes)
        EXPECT_EQ(lignes.at(fixe.numero).mot, QString::fromUtf8(fixe.mot)) << fixe.numero;
}

TEST(Manifeste, RewardListPicturesAreTreatsToysAndAnimals) {
    const auto lignes = LitManifeste();
    // The evaluation card's reward list and what each of its pictures shows.
    const std::map<int, const char*> recompenses = {
        {1, "cadeau"},      {24, "nounours"},   {66, "coupe"},       {73, "médaille"},
        {127, "baudruche"}, {152, "bonbon"},    {156, "sucette"},    {168, "gâteau"},
        {171, "muffin"},    {175, "glace"},     {176, "cornet"},     {186, "beignet"},
        {192, "biscuit"},   {220, "chocolat"},  {224, "football"},   {238, "yoyo"},
        {262, "minou"},     {267, "chiot"},     {274, "lapin"},      {298, "licorne"},
        {308, "papillon"},  {376, "panda"},     {405, "koala"},      {411, "dauphin"},
        {425, "pingouin"},  {437, "arc-en-ciel"}, {458, "manège"},   {460, "couronne"},
        {507, "baguette-magique"},     {539, "piñata"},    {554, "diamant"},    {555, "fête"},
        {589, "confetti"},  {592, "fraise"},    {624, "cerise"},     {628, "pastèque"},
        {639, "pop-corn"},  {653, "console"},   {697, "puzzle"},     {716, "tambour"},
        {750, "fusée"},     {831, "cerf-volant"}, {873, "coccinelle"}, {881, "toboggan"},
        {951, "crêpe"}};
    for (const auto& [numero, mot] : recompenses)
        EXPECT_EQ(lignes.at(numero).mot, QString::fromUtf8(mot)) << numero;
}

// Words whose listed picture shows another object are drawn with the picture
// of a word that names their own: the soup with the pot of "marmite", not the
// bowl of noodles and chopsticks of "potage"; the calendar with the page of
// days of "agenda", not a page that reads a month in English; the ball with
// the soccer ball of "football", not the party balloon of "baudruche"; the
// king with the crowned man of "prince", not the crowned face with long hair
// of "reine".
TEST(Manifeste, WordsDrawnByThePictureOfTheirOwnObject) {
    std::map<std::string, std::string> fichierDuMot;
    for (const auto& [numero, ligne] : LitManifeste())
        fichierDuMot[ligne.mot.toStdString()] = ligne.fichier.toStdString();
    const struct {
        std::string mot;
        std::string memeDessin;
        std::string autreDessin;  // a word of the drawing it had, if one is left
    } cas[] = {
        {"soupe", "marmite", "potage"},
        {"calendrier", "agenda", ""},
        {"ballon", "football", "baudruche"},
        {"roi", "prince", "reine"},
    };
    for (const auto& c : cas) {
        ASSERT_EQ(fichierDuMot.count(c.mot), 1u) << c.mot;
        EXPECT_EQ(fichierDuMot[c.mot], fichierDuMot[c.memeDessin]) << c.mot;
        if (!c.autreDessin.empty()) {
            EXPECT_NE(fichierDuMot[c.mot], fichierDuMot[c.autreDessin]) << c.mot;
        }
    }
}

TEST(Manifeste, ResourcesListEveryNumberAndTheFourFaces) {
    QFile fichier(DossierImages() + "images.qrc");
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString qrc = QString::fromUtf8(fichier.readAll());
    for (int n : NumerosAttendus())
        EXPECT_TRUE(qrc.contains(QStringLiteral("alias=\"dessins/%1.svg\"").arg(n))) << n;
    for (int element = 465; element <= 468; ++element)
        EXPECT_TRUE(qrc.contains(QStringLiteral("alias=\"dessins3/%1.svg\"").arg(element))) << element;
}

}  // namespace
