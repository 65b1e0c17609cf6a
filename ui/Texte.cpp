/*
 * Converts between Windows-1252 bytes and QString one unit at a time, with CodePoint1252 going in
 * and Octet1252 coming out. It also adds word joiners before every optional line break that
 * follows a non-blank, so wrapping falls only at blanks and mandatory breaks.
 */
#include "ui/Texte.h"

#include <QFile>
#include <QTextBoundaryFinder>

#include "commun/Texte1252.h"

namespace ui {

QString Q(const std::string& cp1252) {
    QString texte;
    texte.reserve(static_cast<qsizetype>(cp1252.size()));
    // Each byte gives exactly one UTF-16 unit, so the reserved size is exact.
    for (unsigned char octet : cp1252) texte += QChar(static_cast<char16_t>(CodePoint1252(octet)));
    return texte;
}

QString QLignes(const std::string& cp1252) {
    QString texte = Q(cp1252);
    // Only CR LF pairs are folded into LF; a lone CR stays as it is.
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return texte;
}

namespace {

constexpr char16_t kJoncteur = 0x2060;

}  // namespace

QString CoupeAuxBlancsSeulement(const QString& texte) {
    QString tenu;
    tenu.reserve(texte.size());
    QTextBoundaryFinder coupures(QTextBoundaryFinder::Line, texte);
    qsizetype debut = 0;
    // A boundary at the text's end is never joined, since the loop stops before it.
    for (qsizetype coupure = coupures.toNextBoundary(); coupure > 0 && coupure < texte.size();
         coupure = coupures.toNextBoundary()) {
        tenu += QStringView(texte).mid(debut, coupure - debut);
        debut = coupure;
        const QChar avant = texte[coupure - 1];
        const bool obligatoire = coupures.boundaryReasons() & QTextBoundaryFinder::MandatoryBreak;
        // For example, the optional break after the dot of "activite.9QB" gets a joiner, but a
        // break after "a " does not.
        if (!obligatoire && avant != u' ' && avant != u'\n') tenu += QChar(kJoncteur);
    }
    tenu += QStringView(texte).mid(debut);
    return tenu;
}

QString SansJoncteurs(QString texte) { return texte.remove(QChar(kJoncteur)); }

std::string VersCp1252(const QString& texte) {
    std::string sortie;
    sortie.reserve(static_cast<std::size_t>(texte.size()));
    for (QChar c : texte) {
        const int octet = Octet1252(c.unicode());
        // A negative result means Windows-1252 has no byte for the character.
        sortie += octet < 0 ? '?' : static_cast<char>(octet);
    }
    return sortie;
}

std::string TexteChemin(const std::string& chemin) {
    return VersCp1252(QFile::decodeName(QByteArray::fromStdString(chemin)));
}

}  // namespace ui
