#include "data/BanquesDessins.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

namespace BanquesDessins {

namespace {

// Picture numbers of each bank: dessins1 1 to 470, dessins2 471 to 940,
// dessins3 941 to 1164 and, in its last element, 1410.
constexpr int PremierNumero[4] = {0, 1, 471, 941};
constexpr int DernierNumeroBanque3 = 1164;
constexpr int NumeroPartenaire = 1410;
constexpr int ElementPartenaire = 469;
// Faces the activity player takes directly from dessins3, by element.
constexpr int PremierSpecial = 465;
constexpr int DernierSpecial = 468;

int NumeroDeElement(int banque, int element) {
    if (element < 0 || element >= NbElements) return 0;
    if (banque == 1 || banque == 2) return PremierNumero[banque] + element;
    if (banque != 3) return 0;
    if (element == ElementPartenaire) return NumeroPartenaire;
    const int numero = PremierNumero[3] + element;
    return numero <= DernierNumeroBanque3 ? numero : 0;
}

}  // namespace

Emplacement EmplacementDuNumero(int numero) {
    if (numero == NumeroPartenaire) return {3, ElementPartenaire};
    if (numero < 1 || numero > DernierNumeroBanque3) return {};
    for (int banque = 3; banque >= 1; --banque)
        if (numero >= PremierNumero[banque]) return {banque, numero - PremierNumero[banque]};
    return {};
}

QString Ressource(int banque, int element) {
    if (banque == 3 && element >= PremierSpecial && element <= DernierSpecial)
        return QStringLiteral(":/images/dessins3/%1.svg").arg(element);
    const int numero = NumeroDeElement(banque, element);
    return numero == 0 ? QString() : QStringLiteral(":/images/dessins/%1.svg").arg(numero);
}

Banque::Banque(int numero) : numero_(numero), elements_(NbElements) {}

Banque::~Banque() = default;

namespace {

void OublieAvecLApplication() {
    // The decoded pictures and the workers go with the application, not after it.
    static const bool inscrit = [] {
        qAddPostRoutine(&BanquesDessins::Oublie);
        return true;
    }();
    (void)inscrit;
}

}  // namespace

QSvgRenderer* Banque::image1(int element) {
    if (element < 0 || element >= NbElements) return nullptr;
    auto& rendu = elements_[static_cast<size_t>(element)];
    if (!rendu) {
        const QString ressource = Ressource(numero_, element);
        if (ressource.isEmpty()) return nullptr;
        OublieAvecLApplication();
        rendu = std::make_unique<QSvgRenderer>(ressource);
        if (!rendu->isValid()) {
            rendu.reset();
            return nullptr;
        }
    }
    return rendu.get();
}

bool Banque::Presente() const {
    for (int element = 0; element < NbElements; ++element) {
        const QString ressource = Ressource(numero_, element);
        if (!ressource.isEmpty() && !QFile::exists(ressource)) return false;
    }
    return true;
}

int Banque::NbDecodes() const {
    int n = 0;
    for (const auto& rendu : elements_) n += rendu ? 1 : 0;
    return n;
}

Banque& dessins1() {
    static Banque banque(1);
    return banque;
}

Banque& dessins2() {
    static Banque banque(2);
    return banque;
}

Banque& dessins3() {
    static Banque banque(3);
    return banque;
}

Banque& Numero(int banque) {
    return banque == 1 ? dessins1() : banque == 2 ? dessins2() : dessins3();
}

bool Charge() { return dessins1().Presente() && dessins2().Presente() && dessins3().Presente(); }

namespace {

QImage DessinDe(QSvgRenderer& rendu, QSize taille) {
    QImage image(taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    // Some pictures reach beyond their frame: only the frame is shown.
    peintre.setClipRect(image.rect());
    rendu.render(&peintre, QRectF(image.rect()));
    return image;
}

// A picture asked for at a size: drawn by a worker or by the one who asks.
struct Commande {
    enum Etat { Attente, EnCours, Pret };
    int numero = 0;
    QSize taille;
    Etat etat = Attente;
    QImage image;
};

// The pictures asked for, the latest at the back, and their workers. The
// GUI thread's decoded pictures are not shared: a worker decodes its own.
struct Avance {
    // Enough for a lesson's pictures and the next lesson's.
    static constexpr size_t Gardees = 96;

    std::mutex verrou;
    std::condition_variable termine;
    std::deque<std::shared_ptr<Commande>> commandes;
    QThreadPool ouvriers;

    // One core stays for the GUI thread, which draws too when it must wait.
    Avance() { ouvriers.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1)); }

    // Under verrou.
    std::shared_ptr<Commande> Trouve(int numero, QSize taille) const {
        for (const auto& commande : commandes)
            if (commande->numero == numero && commande->taille == taille) return commande;
        return nullptr;
    }

    // Under verrou: the first picture at that size that nobody has started.
    std::shared_ptr<Commande> EnAttente(QSize taille) const {
        for (const auto& commande : commandes)
            if (commande->etat == Commande::Attente && commande->taille == taille) return commande;
        return nullptr;
    }

    // Under verrou: the oldest drawn pictures make room.
    std::shared_ptr<Commande> Ajoute(int numero, QSize taille) {
        for (auto it = commandes.begin(); commandes.size() >= Gardees && it != commandes.end();)
            it = (*it)->etat == Commande::Pret ? commandes.erase(it) : it + 1;
        commandes.push_back(std::make_shared<Commande>(Commande{numero, taille, Commande::Attente, {}}));
        return commandes.back();
    }

    // Under verrou: false when someone else has started it.
    static bool Prend(Commande& commande) {
        if (commande.etat != Commande::Attente) return false;
        commande.etat = Commande::EnCours;
        return true;
    }

    void Termine(Commande& commande, const QImage& image) {
        {
            std::lock_guard<std::mutex> garde(verrou);
            commande.image = image;
            commande.etat = Commande::Pret;
        }
        termine.notify_all();
    }

    // A worker's task.
    void DessineEnFond(const std::shared_ptr<Commande>& commande) {
        {
            std::lock_guard<std::mutex> garde(verrou);
            if (!Prend(*commande)) return;
        }
        const Emplacement lieu = EmplacementDuNumero(commande->numero);
        QSvgRenderer rendu(Ressource(lieu.banque, lieu.element));
        Termine(*commande, rendu.isValid() ? DessinDe(rendu, commande->taille) : QImage());
    }
};

Avance& LAvance() {
    static Avance avance;
    return avance;
}

}  // namespace

QImage Dessin(int banque, int element, QSize taille) {
    if (banque < 1 || banque > 3 || taille.isEmpty()) return {};
    QSvgRenderer* rendu = Numero(banque).image1(element);
    return rendu ? DessinDe(*rendu, taille) : QImage();
}

QImage DessinDuNumero(int numero, QSize taille) {
    const Emplacement lieu = EmplacementDuNumero(numero);
    if (lieu.banque == 0 || taille.isEmpty()) return {};
    Avance& avance = LAvance();
    std::unique_lock<std::mutex> verrou(avance.verrou);
    std::shared_ptr<Commande> commande = avance.Trouve(numero, taille);
    if (!commande) commande = avance.Ajoute(numero, taille);
    auto dessineIci = [&](Commande& aDessiner) {
        verrou.unlock();
        const Emplacement ici = EmplacementDuNumero(aDessiner.numero);
        const QImage image = Dessin(ici.banque, ici.element, taille);
        avance.Termine(aDessiner, image);
        verrou.lock();
        return image;
    };
    // While a worker draws it, this thread draws the next picture waiting
    // rather than idle: a busy machine may keep the worker off its core.
    while (!Avance::Prend(*commande)) {
        if (commande->etat == Commande::Pret) return commande->image;
        std::shared_ptr<Commande> autre = avance.EnAttente(taille);
        if (!autre) {
            avance.termine.wait(verrou, [&commande] { return commande->etat == Commande::Pret; });
            return commande->image;
        }
        Avance::Prend(*autre);
        dessineIci(*autre);
    }
    return dessineIci(*commande);
}

void DessineDAvance(const std::vector<int>& numeros, QSize taille) {
    if (taille.isEmpty()) return;
    OublieAvecLApplication();
    Avance& avance = LAvance();
    std::vector<std::shared_ptr<Commande>> nouvelles;
    {
        std::lock_guard<std::mutex> garde(avance.verrou);
        for (int numero : numeros)
            if (EmplacementDuNumero(numero).banque != 0 && !avance.Trouve(numero, taille))
                nouvelles.push_back(avance.Ajoute(numero, taille));
    }
    for (const auto& commande : nouvelles)
        avance.ouvriers.start([&avance, commande] { avance.DessineEnFond(commande); });
}

int PremierNumeroDuDessin(int numero) {
    // Built once, from the drawings themselves: numbers whose pictures hold
    // the same bytes show the same drawing.
    static const std::map<int, int> premiers = [] {
        std::map<QByteArray, int> numeroDuContenu;
        std::map<int, int> table;
        for (int n = 1; n <= NumeroPartenaire; ++n) {
            const Emplacement lieu = EmplacementDuNumero(n);
            if (lieu.banque == 0) continue;
            QFile fichier(Ressource(lieu.banque, lieu.element));
            if (!fichier.open(QIODevice::ReadOnly)) continue;
            table[n] = numeroDuContenu.emplace(fichier.readAll(), n).first->second;
        }
        return table;
    }();
    const auto trouve = premiers.find(numero);
    return trouve == premiers.end() ? numero : trouve->second;
}

void Banque::Oublie() {
    for (auto& rendu : elements_) rendu.reset();
}

void Oublie() {
    Avance& avance = LAvance();
    avance.ouvriers.clear();
    avance.ouvriers.waitForDone();
    {
        std::lock_guard<std::mutex> garde(avance.verrou);
        avance.commandes.clear();
    }
    for (int banque = 1; banque <= 3; ++banque) Numero(banque).Oublie();
}

}  // namespace BanquesDessins
