#include "data/TexteFichier.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cfloat>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "data/FichiersDonnees.h"

bool LecteurLignes::Ligne(std::string& ligne) {
    std::streambuf* tampon = flux_.rdbuf();
    if (!flux_.good() || !tampon) return false;
    using Traits = std::char_traits<char>;
    int c = tampon->sbumpc();
    if (Traits::eq_int_type(c, Traits::eof())) {
        // No line left: what the caller read before stays as it was.
        flux_.setstate(std::ios::eofbit);
        return false;
    }
    std::string lue;
    while (!Traits::eq_int_type(c, Traits::eof())) {
        if (c == '\n') break;
        if (c == '\r') {
            if (tampon->sgetc() == '\n') tampon->sbumpc();
            break;
        }
        lue += Traits::to_char_type(c);
        c = tampon->sbumpc();
    }
    // The last line may lack its end.
    if (Traits::eq_int_type(c, Traits::eof())) flux_.setstate(std::ios::eofbit);
    ligne = std::move(lue);
    return true;
}

std::string TexteNombre(long long nombre) {
    return nombre < 0 ? std::to_string(nombre) + " " : " " + std::to_string(nombre) + " ";
}

std::string SansBlancsDebut(const std::string& texte) {
    const auto debut = texte.find_first_not_of(' ');
    return debut == std::string::npos ? std::string() : texte.substr(debut);
}

namespace {

// The number's characters between the blanks; empty when there is none.
std::string SansBlancs(const std::string& texte) {
    const auto debut = texte.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// Sign, digits and, when permitted, a decimal part: nothing else.
bool FormeNombre(const std::string& nombre, bool decimales) {
    std::size_t i = (!nombre.empty() && (nombre[0] == '-' || nombre[0] == '+')) ? 1 : 0;
    std::size_t chiffres = 0;
    while (i < nombre.size() && EstChiffre(nombre[i])) ++i, ++chiffres;
    if (decimales && i < nombre.size() && nombre[i] == '.') {
        ++i;
        while (i < nombre.size() && EstChiffre(nombre[i])) ++i, ++chiffres;
    }
    return chiffres > 0 && i == nombre.size();
}

}  // namespace

bool LitEntier16(const std::string& texte, int& nombre) {
    const std::string chiffres = SansBlancs(texte);
    if (!FormeNombre(chiffres, false)) return false;
    // More digits than any 16-bit value has (leading zeros aside) cannot fit.
    const std::size_t signe = (chiffres[0] == '-' || chiffres[0] == '+') ? 1 : 0;
    const auto significatif = chiffres.find_first_not_of('0', signe);
    if (significatif != std::string::npos && chiffres.size() - significatif > 5) return false;
    const long valeur = std::strtol(chiffres.c_str(), nullptr, 10);
    if (valeur < -32768 || valeur > 32767) return false;
    nombre = static_cast<int>(valeur);
    return true;
}

bool LitSimple(const std::string& texte, double& nombre) {
    const std::string chiffres = SansBlancs(texte);
    if (!FormeNombre(chiffres, true)) return false;
    const double valeur = std::strtod(chiffres.c_str(), nullptr);
    if (!(valeur >= -FLT_MAX && valeur <= FLT_MAX)) return false;
    nombre = static_cast<double>(static_cast<float>(valeur));
    return true;
}

namespace {

constexpr char kCaracteresTemporaires[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kLongueurSuffixe = 6;

bool EstCaractereTemporaire(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// A path cut into its folder and its file name: "a/b/F" gives "a/b" and
// "F"; "F" gives "." and "F"; "/F" gives "/" and "F".
struct Emplacement {
    std::string dossier;
    std::string nom;
};

Emplacement Separe(const std::string& chemin) {
    const auto barre = chemin.rfind('/');
    if (barre == std::string::npos) return {".", chemin};
    return {barre == 0 ? "/" : chemin.substr(0, barre), chemin.substr(barre + 1)};
}

// The folder open for the *at calls. Without a final "/", so that a folder
// that is a link is seen as one and, when refused, not opened.
Descripteur OuvreDossier(const std::string& dossier, LienDossier lien) {
    const int sansLien = lien == LienDossier::Refuse ? O_NOFOLLOW : 0;
    return Descripteur(::open(CheminSysteme(dossier).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | sansLien));
}

// The permission bits the file gets: those a replaced regular file had;
// for a new file, reading and writing for the accounts its folder is open
// to, whatever the umask (several accounts share the folders). False when
// the folder cannot be looked at.
bool PermissionsFichier(int dossier, const std::string& nom, mode_t& permissions) {
    struct stat etat {};
    if (::fstatat(dossier, nom.c_str(), &etat, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(etat.st_mode)) {
        permissions = etat.st_mode & 0777;
        return true;
    }
    if (::fstat(dossier, &etat) != 0) return false;
    permissions = etat.st_mode & 0666;
    return true;
}

// A temporary file of `nom` in the folder, written whole and flushed to the
// disk, closed; its name in `temporaire`. False when any step fails (then
// nothing is left of it).
bool EcritTemporaire(int dossier, const std::string& nom, const std::string& contenu, std::string& temporaire) {
    mode_t permissions = 0;
    const bool fixe = PermissionsFichier(dossier, nom, permissions);
    // A name already taken is drawn again.
    for (int essai = 0; essai < 100; ++essai) {
        temporaire = CheminTemporaire(nom);
        Descripteur fichier(
            ::openat(dossier, temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
        if (!fichier.Ouvert()) {
            if (errno == EEXIST) continue;
            return false;
        }
        // A file system that keeps no mode (a FAT key) refuses it: the file is still saved.
        if (fixe) ::fchmod(fichier.get(), permissions);
        bool reussi = EcritTout(fichier.get(), contenu) && ::fsync(fichier.get()) == 0;
        reussi = fichier.Ferme() && reussi;
        if (!reussi) ::unlinkat(dossier, temporaire.c_str(), 0);
        return reussi;
    }
    return false;
}

// The rename reaches the disk only with its folder. Past the rename the new
// file is in place whatever happens here, so a folder that cannot be
// synchronised (some file systems refuse it) is no failure of the write.
void SynchroniseDossier(int dossier) { ::fsync(dossier); }

// Whether the temporary file has become a second name of the new file: a
// link reported failed on a network file system may have been made.
bool LienFait(int dossier, const std::string& temporaire) {
    struct stat etat {};
    return ::fstatat(dossier, temporaire.c_str(), &etat, AT_SYMLINK_NOFOLLOW) == 0 && etat.st_nlink > 1;
}

// Whether a call failed because the file system cannot make it at all.
bool NonPrisEnCharge(int erreur) {
    return erreur == EINVAL || erreur == ENOSYS || erreur == ENOTSUP || erreur == EOPNOTSUPP;
}

// Whether a file may be named so in the folder: Creee when no entry has
// the name, NomPris when one has, Echec when that cannot be told.
Creation NomLibre(int dossier, const std::string& nom) {
    struct stat etat {};
    if (::fstatat(dossier, nom.c_str(), &etat, AT_SYMLINK_NOFOLLOW) == 0) return Creation::NomPris;
    return errno == ENOENT ? Creation::Creee : Creation::Echec;
}

// Gives the temporary file the name unless an entry has it: renamed
// without replacing, or, where the file system cannot, linked (a link never
// replaces either) and unlinked. Echec with `sansLien` set where it can do
// neither (some network and FUSE mounts, FAT); errno tells an Echec.
Creation RenommeOuLieSansRemplacer(int dossier, const std::string& temporaire, const std::string& nom,
                                   bool& sansLien) {
    sansLien = false;
    if (::renameat2(dossier, temporaire.c_str(), dossier, nom.c_str(), RENAME_NOREPLACE) == 0) return Creation::Creee;
    if (errno == EEXIST) return Creation::NomPris;
    if (!NonPrisEnCharge(errno)) return Creation::Echec;
    const bool lie = ::linkat(dossier, temporaire.c_str(), dossier, nom.c_str(), 0) == 0;
    const int erreur = errno;
    if (lie || LienFait(dossier, temporaire)) {
        ::unlinkat(dossier, temporaire.c_str(), 0);
        return Creation::Creee;
    }
    // A file system without hard links refuses them with EPERM.
    sansLien = erreur == EPERM || NonPrisEnCharge(erreur);
    errno = erreur;
    return erreur == EEXIST ? Creation::NomPris : Creation::Echec;
}

// Gives the temporary file the final name (chemin) unless that name
// exists, as RenommeOuLieSansRemplacer does; where the file system can
// neither rename without replacing nor link, renamed while the name's lock
// is held, once the name is seen free: every copy that names a new file
// this way holds it, and one that stops meanwhile leaves no entry at the
// name, only its temporary file.
Creation NommeSansRemplacer(int dossier, const std::string& temporaire, const std::string& nom,
                            const std::string& chemin) {
    bool sansLien = false;
    const Creation creation = RenommeOuLieSansRemplacer(dossier, temporaire, nom, sansLien);
    if (!sansLien) return creation;
    // A name seen taken needs no lock: no lock file is left for it.
    Creation libre = NomLibre(dossier, nom);
    if (libre != Creation::Creee) return libre;
    const Verrou verrou(chemin);
    if (!verrou.Tenu()) return Creation::Echec;
    libre = NomLibre(dossier, nom);
    if (libre != Creation::Creee) return libre;
    return ::renameat(dossier, temporaire.c_str(), dossier, nom.c_str()) == 0 ? Creation::Creee : Creation::Echec;
}

}  // namespace

bool Descripteur::Ferme() {
    const int descripteur = descripteur_;
    descripteur_ = -1;
    return descripteur < 0 || ::close(descripteur) == 0;
}

bool EcritTout(int fichier, const std::string& contenu) {
    std::size_t ecrits = 0;
    while (ecrits < contenu.size()) {
        const ssize_t n = ::write(fichier, contenu.data() + ecrits, contenu.size() - ecrits);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        ecrits += static_cast<std::size_t>(n);
    }
    return true;
}

// ---- Reading

FichierOrdinaire::FichierOrdinaire(const std::string& chemin) {
    const std::string systeme = CheminSysteme(chemin).string();
    struct stat etat {};
    // Looked at before opening: opening a FIFO would wait for a writer, and
    // opening a device may act on it.
    const bool trouve = ::stat(systeme.c_str(), &etat) == 0;
    existe_ = trouve || (errno != ENOENT && errno != ENOTDIR);
    if (!trouve || !S_ISREG(etat.st_mode)) return;
    Descripteur fichier(::open(systeme.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    // Looked at again: the entry may have been replaced in between.
    if (!fichier.Ouvert() || ::fstat(fichier.get(), &etat) != 0 || !S_ISREG(etat.st_mode)) return;
    taille_ = static_cast<std::uint64_t>(etat.st_size);
    descripteur_.Remplace(fichier.Relache());
}

std::size_t FichierOrdinaire::LitA(std::uint64_t position, char* tampon, std::size_t longueur) {
    constexpr std::size_t kTailleBloc = 16 * 1024;
    if (longueur >= kTailleBloc) return LitDirect(position, tampon, longueur);
    const bool dansLeBloc = position >= debutBloc_ && position + longueur <= debutBloc_ + bloc_.size();
    if (!dansLeBloc) {
        bloc_.resize(kTailleBloc);
        bloc_.resize(LitDirect(position, bloc_.data(), kTailleBloc));
        debutBloc_ = position;
    }
    const std::size_t decalage = static_cast<std::size_t>(position - debutBloc_);
    const std::size_t lus = std::min(longueur, bloc_.size() - decalage);
    std::copy_n(bloc_.data() + decalage, lus, tampon);
    return lus;
}

std::size_t FichierOrdinaire::LitDirect(std::uint64_t position, char* tampon, std::size_t longueur) const {
    std::size_t lus = 0;
    while (descripteur_.Ouvert() && lus < longueur) {
        const ssize_t n = ::pread(descripteur_.get(), tampon + lus, longueur - lus, static_cast<off_t>(position + lus));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        lus += static_cast<std::size_t>(n);
    }
    return lus;
}

Lecture LitFichierBorne(const std::string& chemin, std::size_t tailleMax, std::string& contenu) {
    FichierOrdinaire fichier(chemin);
    if (!fichier.Ouvert()) return fichier.Existe() ? Lecture::Illisible : Lecture::Absente;
    if (fichier.Taille() > tailleMax) return Lecture::TropLongue;
    // One byte more than the bound tells a file that has grown since.
    std::string lu(static_cast<std::size_t>(fichier.Taille()) + 1, '\0');
    std::size_t lus = fichier.LitA(0, lu.data(), lu.size());
    while (lus == lu.size() && lu.size() <= tailleMax) {
        lu.resize(std::min(2 * lu.size(), tailleMax + 1));
        lus += fichier.LitA(lus, lu.data() + lus, lu.size() - lus);
    }
    // Short of its size: a read failed (files are replaced, never cut in place).
    if (lus > tailleMax || lus < fichier.Taille()) return Lecture::TropLongue;
    lu.resize(lus);
    contenu = std::move(lu);
    return Lecture::Lue;
}

// ---- Writing

std::string CheminTemporaire(const std::string& chemin) {
    // Not the program's one generator: the lessons' draws stay as they are.
    static std::mt19937 hasard{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> tirage(0, sizeof(kCaracteresTemporaires) - 2);
    std::string temporaire = chemin + ".";
    for (std::size_t i = 0; i < kLongueurSuffixe; ++i) temporaire += kCaracteresTemporaires[tirage(hasard)];
    return temporaire;
}

bool NomTemporaire(const std::string& nom, std::string& nomFinal) {
    if (nom.size() <= kLongueurSuffixe + 1) return false;
    const std::size_t point = nom.size() - kLongueurSuffixe - 1;
    if (nom[point] != '.') return false;
    for (std::size_t i = point + 1; i < nom.size(); ++i)
        if (!EstCaractereTemporaire(nom[i])) return false;
    nomFinal = nom.substr(0, point);
    return true;
}

bool RemplaceFichier(const std::string& chemin, const std::string& contenu, LienDossier lien) {
    const Emplacement emplacement = Separe(chemin);
    const Descripteur dossier = OuvreDossier(emplacement.dossier, lien);
    std::string temporaire;
    if (!dossier.Ouvert() || !EcritTemporaire(dossier.get(), emplacement.nom, contenu, temporaire)) return false;
    if (::renameat(dossier.get(), temporaire.c_str(), dossier.get(), emplacement.nom.c_str()) != 0) {
        ::unlinkat(dossier.get(), temporaire.c_str(), 0);
        return false;
    }
    SynchroniseDossier(dossier.get());
    return true;
}

Creation CreeFichierExclusif(const std::string& chemin, const std::string& contenu, LienDossier lien) {
    const Emplacement emplacement = Separe(chemin);
    const Descripteur dossier = OuvreDossier(emplacement.dossier, lien);
    std::string temporaire;
    if (!dossier.Ouvert() || !EcritTemporaire(dossier.get(), emplacement.nom, contenu, temporaire))
        return Creation::Echec;
    const Creation creation = NommeSansRemplacer(dossier.get(), temporaire, emplacement.nom, chemin);
    if (creation != Creation::Creee) ::unlinkat(dossier.get(), temporaire.c_str(), 0);
    else SynchroniseDossier(dossier.get());
    return creation;
}

bool CreeDossierPartage(const std::string& dossier) {
    const Emplacement emplacement = Separe(dossier);
    const Descripteur parent = OuvreDossier(emplacement.dossier, LienDossier::Suivi);
    struct stat etat {};
    if (!parent.Ouvert() || ::fstat(parent.get(), &etat) != 0) return false;
    const mode_t permissions = etat.st_mode & 0777;
    if (::mkdirat(parent.get(), emplacement.nom.c_str(), permissions) != 0) return false;
    // The umask has narrowed it; a folder that another copy put there meanwhile is left alone.
    const Descripteur cree(
        ::openat(parent.get(), emplacement.nom.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    // The set-group-ID bit a folder takes from its parent keeps its files in the parent's group.
    if (cree.Ouvert() && ::fstat(cree.get(), &etat) == 0 && etat.st_uid == ::geteuid())
        ::fchmod(cree.get(), permissions | (etat.st_mode & S_ISGID));
    return true;
}

void SupprimeTemporairesPerimes(const std::string& dossier, const std::function<bool(const std::string&)>& final) {
    namespace fs = std::filesystem;
    const std::time_t limite = std::time(nullptr) - kAgeTemporairePerime;
    std::vector<fs::path> perimes;
    std::error_code erreur;
    fs::directory_iterator entree(CheminSysteme(dossier), erreur);
    for (; !erreur && entree != fs::directory_iterator(); entree.increment(erreur)) {
        std::string nomFinal;
        const fs::path chemin = entree->path();
        struct stat etat {};
        if (NomTemporaire(chemin.filename().string(), nomFinal) && final(nomFinal) &&
            ::lstat(chemin.c_str(), &etat) == 0 && S_ISREG(etat.st_mode) && etat.st_mtime < limite)
            perimes.push_back(chemin);
    }
    for (const auto& chemin : perimes) ::unlink(chemin.c_str());
}

// ---- Read-modify-write shared between copies of the program

std::string CheminVerrou(const std::string& chemin) {
    const auto barre = chemin.rfind('/');
    const std::size_t debutNom = barre == std::string::npos ? 0 : barre + 1;
    return chemin.substr(0, debutNom) + "." + chemin.substr(debutNom) + "-verrou";
}

bool NomVerrou(const std::string& nom, std::string& nomFichier) {
    const std::string fin = "-verrou";
    if (nom.size() <= fin.size() + 1 || nom[0] != '.' || nom.compare(nom.size() - fin.size(), fin.size(), fin) != 0)
        return false;
    nomFichier = nom.substr(1, nom.size() - fin.size() - 1);
    return true;
}

namespace {

// A lock file holds no data: every account that can write the folder may
// open it for writing (a network file system locks only such files),
// whatever the umask of the account that made it.
constexpr mode_t kModeVerrou = 0666;

// The wait between two tries of a lock that another copy holds.
constexpr std::chrono::milliseconds kPasAttenteVerrou{20};

std::atomic<std::chrono::milliseconds::rep> attenteVerrou{kAttenteVerrou.count()};

// A new lock file, open: made under a temporary name and its mode set
// before it takes its name, and only where no entry has it, so that no
// account ever finds it at its maker's umask. -1 with errno EEXIST when
// another copy made it first.
int CreeFichierVerrou(const std::string& verrou, int options) {
    std::string temporaire;
    Descripteur fichier;
    // A name already taken is drawn again.
    for (int essai = 0; essai < 100 && !fichier.Ouvert(); ++essai) {
        temporaire = CheminTemporaire(verrou);
        fichier.Remplace(::open(temporaire.c_str(), O_RDWR | O_CREAT | O_EXCL | options, kModeVerrou));
        if (!fichier.Ouvert() && errno != EEXIST) return -1;
    }
    if (!fichier.Ouvert()) return -1;
    // A file system that keeps no modes (a FAT key) refuses it: no failure.
    ::fchmod(fichier.get(), kModeVerrou);
    bool sansLien = false;
    const Creation creation = RenommeOuLieSansRemplacer(AT_FDCWD, temporaire, verrou, sansLien);
    if (creation == Creation::Creee) return fichier.Relache();
    const int erreur = creation == Creation::NomPris ? EEXIST : errno;
    ::unlink(temporaire.c_str());
    if (sansLien) {
        // Neither can be done where files keep no mode of their own (FAT,
        // a share without Unix permissions): made at its name at once.
        fichier.Remplace(::open(verrou.c_str(), O_RDWR | O_CREAT | O_EXCL | options, kModeVerrou));
        if (fichier.Ouvert()) ::fchmod(fichier.get(), kModeVerrou);
        return fichier.Relache();
    }
    errno = erreur;
    return -1;
}

// The lock file open, made when missing; never through a link, never
// waiting on a FIFO planted there (the caller checks that it is a regular
// file). -1 when it cannot be opened.
int OuvreFichierVerrou(const std::string& verrou) {
    const int options = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    // One removed or made between two steps is looked for again.
    for (int essai = 0; essai < 3; ++essai) {
        Descripteur fichier(::open(verrou.c_str(), O_RDWR | options));
        // For reading where writing is refused, so that a lock file another
        // account left at a narrower mode still serves on this computer.
        if (!fichier.Ouvert() && (errno == EACCES || errno == EROFS))
            fichier.Remplace(::open(verrou.c_str(), O_RDONLY | options));
        if (fichier.Ouvert() || errno != ENOENT) return fichier.Relache();
        fichier.Remplace(CreeFichierVerrou(verrou, options));
        if (fichier.Ouvert() || errno != EEXIST) return fichier.Relache();
    }
    return -1;
}

// Where the wait of the save in course on this thread ends, when its
// writes share one (AttenteVerrouCommune).
thread_local std::optional<std::chrono::steady_clock::time_point> finAttenteCommune;

SignesAttenteVerrou signesAttente;

// The signs of a wait, each begun one ended whichever way the wait ends.
class AttenteSignalee {
public:
    ~AttenteSignalee() {
        if (commencee_ && signesAttente.fin) signesAttente.fin();
    }
    void Commence() {
        if (commencee_) return;
        commencee_ = true;
        if (signesAttente.debut) signesAttente.debut();
    }

private:
    bool commencee_ = false;
};

}  // namespace

void FixeAttenteVerrou(std::chrono::milliseconds attente) { attenteVerrou = attente.count(); }

SignesAttenteVerrou FixeSignesAttenteVerrou(SignesAttenteVerrou signes) {
    std::swap(signes, signesAttente);
    return signes;
}

AttenteVerrouCommune::AttenteVerrouCommune() : englobee_(finAttenteCommune.has_value()) {
    if (!englobee_)
        finAttenteCommune = std::chrono::steady_clock::now() + std::chrono::milliseconds(attenteVerrou.load());
}

AttenteVerrouCommune::~AttenteVerrouCommune() {
    if (!englobee_) finAttenteCommune.reset();
}

Verrou::Verrou(const std::string& chemin) {
    using Horloge = std::chrono::steady_clock;
    Descripteur fichier(OuvreFichierVerrou(CheminSysteme(CheminVerrou(chemin)).string()));
    struct stat etat {};
    if (!fichier.Ouvert() || ::fstat(fichier.get(), &etat) != 0 || !S_ISREG(etat.st_mode)) return;
    // One that an older copy of this account left narrower is widened; a
    // file with another name besides is some other file, left as it is.
    if (etat.st_uid == ::geteuid() && etat.st_nlink == 1 && (etat.st_mode & 07777) != kModeVerrou)
        ::fchmod(fichier.get(), kModeVerrou);
    // Tried again and again rather than waited for: a copy that has stopped
    // holding it must not stop this one.
    auto limite = Horloge::now() + std::chrono::milliseconds(attenteVerrou.load());
    if (finAttenteCommune) limite = std::min(limite, *finAttenteCommune);
    AttenteSignalee signes;
    for (;;) {
        if (::flock(fichier.get(), LOCK_EX | LOCK_NB) == 0) {
            // Closing the lock file releases the lock.
            descripteur_.Remplace(fichier.Relache());
            return;
        }
        if (errno == EINTR) continue;
        const auto maintenant = Horloge::now();
        if ((errno != EWOULDBLOCK && errno != EAGAIN) || maintenant >= limite) return;
        signes.Commence();
        std::this_thread::sleep_for(std::min<Horloge::duration>(kPasAttenteVerrou, limite - maintenant));
    }
}

bool RemplaceFichierVerrouille(const std::string& chemin, const std::string& contenu, std::size_t tailleMax) {
    if (contenu.size() > tailleMax) return false;
    const Verrou verrou(chemin);
    return verrou.Tenu() && RemplaceFichier(chemin, contenu);
}

std::string CheminExistantSansCasse(const std::string& chemin) {
    const auto barre = chemin.rfind('/');
    if (barre == std::string::npos) return CheminSansCasse("", chemin);
    return CheminSansCasse(chemin.substr(0, barre + 1), chemin.substr(barre + 1));
}
