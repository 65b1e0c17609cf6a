#pragma once
// What the program's text files share: lines ended by CR, LF or CR LF,
// numbers written between blanks; files read only when regular and never
// beyond a bound; files replaced whole through a temporary file so that a
// failure never leaves half a file; new files created only where no file
// is; a lock that the copies of the program sharing a folder respect.

#include <chrono>
#include <cstdint>
#include <functional>
#include <istream>
#include <string>

// Reads a file line by line; every byte but the line ends is kept as it is.
class LecteurLignes {
public:
    explicit LecteurLignes(std::istream& flux) : flux_(flux) {}
    // The next line without its end; false when the file has ended before it,
    // and then `ligne` is left untouched.
    bool Ligne(std::string& ligne);

private:
    std::istream& flux_;
};

// A number as the files hold it: a blank (or the minus sign) before, a blank after.
std::string TexteNombre(long long nombre);
// A 16-bit integer between optional blanks; false when the text holds anything else.
bool LitEntier16(const std::string& texte, int& nombre);
// A number that fits a single (digits, an optional sign and decimal part)
// between optional blanks.
bool LitSimple(const std::string& texte, double& nombre);
// The text without the blanks at its start.
std::string SansBlancsDebut(const std::string& texte);

// A file descriptor closed with its owner.
class Descripteur {
public:
    explicit Descripteur(int descripteur = -1) : descripteur_(descripteur) {}
    ~Descripteur() { Ferme(); }
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
    int get() const { return descripteur_; }
    bool Ouvert() const { return descripteur_ >= 0; }
    // Takes another descriptor in place of a closed one.
    void Remplace(int descripteur) {
        Ferme();
        descripteur_ = descripteur;
    }
    // Hands the descriptor over: it is no longer closed here.
    int Relache() {
        const int descripteur = descripteur_;
        descripteur_ = -1;
        return descripteur;
    }
    // Closes now; false when closing reports an error (a write lost).
    bool Ferme();

private:
    int descripteur_;
};

// Writes the whole text, again after a short write or a signal; false when
// a write fails.
bool EcritTout(int fichier, const std::string& contenu);

// ---- Reading

// The most a reader takes of a file: a pupil, settings, password or
// sequence file holds a few kilobytes; a lesson file, the word list or the
// guide a few hundred. A longer file is damaged.
constexpr std::size_t kTailleMaxPetitFichier = 256 * 1024;
constexpr std::size_t kTailleMaxGrandFichier = 4 * 1024 * 1024;

// A regular file open for reading. Links are followed, but a FIFO, a
// device or a folder is never opened, so nothing waits on one.
class FichierOrdinaire {
public:
    explicit FichierOrdinaire(const std::string& chemin);

    bool Ouvert() const { return descripteur_.Ouvert(); }
    // Whether any entry has that name (also when it could not be opened).
    bool Existe() const { return existe_; }
    // The file's size when it was opened.
    std::uint64_t Taille() const { return taille_; }
    // Up to `longueur` bytes from byte `position` (from 0) into `tampon`;
    // how many were read: fewer at the file's end or on a read error. Short
    // reads one after another are served from one block read ahead.
    std::size_t LitA(std::uint64_t position, char* tampon, std::size_t longueur);

private:
    std::size_t LitDirect(std::uint64_t position, char* tampon, std::size_t longueur) const;

    Descripteur descripteur_;
    bool existe_ = false;
    std::uint64_t taille_ = 0;
    std::string bloc_;  // the bytes from debutBloc_ on, read ahead
    std::uint64_t debutBloc_ = 0;
};

enum class Lecture {
    Lue,        // the whole file is in `contenu`
    Absente,    // no entry of that name
    Illisible,  // an entry that is no regular file, or that cannot be opened
    TropLongue  // longer than the bound, or a read failed: nothing kept
};
// Reads a regular file whole when it holds at most tailleMax bytes.
Lecture LitFichierBorne(const std::string& chemin, std::size_t tailleMax, std::string& contenu);

// ---- Writing

// Whether a write may reach its file through a folder that is a link: the
// data folder may be one; a group folder that is a link would lead out of
// the pupils' folder.
enum class LienDossier { Suivi, Refuse };

// Writes contenu to a temporary file in the same folder, flushes it to the
// disk, renames it over chemin and flushes the folder; false when a step
// before the rename fails (the old file, if any, is then left as it was).
// The old file's permission bits are kept (never set-user-ID, set-group-ID
// or sticky); a new file is open for reading and writing to the accounts its
// folder is open to, whatever the umask (0666 limited by the folder's
// bits). A file system that keeps no mode (a FAT key) never fails the write.
bool RemplaceFichier(const std::string& chemin, const std::string& contenu, LienDossier lien = LienDossier::Suivi);

enum class Creation {
    Creee,   // the new file is in place, whole
    NomPris, // an entry of that name exists (also one that appeared meanwhile): left as it was
    Echec    // nothing was written
};
// Writes a new file as RemplaceFichier does, but puts it in place only
// where no entry of that name exists at that moment: what another copy of
// the program created meanwhile is never replaced. On a file system that
// can neither rename without replacing nor link, it holds the name's lock
// (Verrou) meanwhile, which leaves the lock file beside the name.
Creation CreeFichierExclusif(const std::string& chemin, const std::string& contenu, LienDossier lien);

// Makes the folder (a path without a final "/"), open to the accounts its
// parent folder is open to whatever the umask (its parent's permission
// bits). False when it cannot be made, also when an entry of that name is
// there already.
bool CreeDossierPartage(const std::string& dossier);

// The temporary file the writers write first: chemin, a dot and six
// letters or digits drawn at random. A write stopped before its rename leaves it.
std::string CheminTemporaire(const std::string& chemin);
// Whether a file name is of that form; nomFinal is then the name it replaces.
bool NomTemporaire(const std::string& nom, std::string& nomFinal);

// A temporary file this old cannot belong to a write still in course, on
// this computer or on another sharing the folder.
constexpr std::int64_t kAgeTemporairePerime = 3600;  // seconds

// Removes from the folder (ending with "/") the temporary files of the
// names that `final` takes, once they are older than kAgeTemporairePerime:
// regular files only, never a link.
void SupprimeTemporairesPerimes(const std::string& dossier, const std::function<bool(const std::string&)>& final);

// ---- Read-modify-write shared between copies of the program

// How long a writer waits for the lock that another copy holds before its
// save fails: a copy that holds it longer has stopped (a computer hung on
// the network), and the saving screen must not stop with it.
constexpr std::chrono::milliseconds kAttenteVerrou{5000};
// Sets that wait for the locks taken from then on (the tests shorten it).
void FixeAttenteVerrou(std::chrono::milliseconds attente);

// What the window shows while a save waits for a lock that another copy
// holds: `debut` when the wait begins, `fin` when it ends, whichever way.
// None until set: data/ has no window of its own.
struct SignesAttenteVerrou {
    std::function<void()> debut;
    std::function<void()> fin;
};
// Sets them for the locks taken from then on; gives back those set before.
SignesAttenteVerrou FixeSignesAttenteVerrou(SignesAttenteVerrou signes);

// One wait for the locks of the writes that make one save (the settings
// file and its copy): while it lives, the locks taken on this thread wait
// at most the wait of FixeAttenteVerrou in all, not that wait each.
class AttenteVerrouCommune {
public:
    AttenteVerrouCommune();
    ~AttenteVerrouCommune();
    AttenteVerrouCommune(const AttenteVerrouCommune&) = delete;
    AttenteVerrouCommune& operator=(const AttenteVerrouCommune&) = delete;

private:
    bool englobee_;  // one made before holds the wait
};

// An exclusive lock on the file at chemin, held while the object lives:
// every copy of the program that writes the file takes it first, so that
// what one reads is not replaced by another before it has written. It lies
// on a lock file beside the file (".NAME-verrou", made when missing and
// kept, since removing it would let two writers hold two locks), which
// every account that can write the folder may open for writing from the
// moment it has its name.
class Verrou {
public:
    explicit Verrou(const std::string& chemin);
    // False when the lock file cannot be opened, or another copy held the
    // lock for the whole wait: the write must not go on.
    bool Tenu() const { return descripteur_.Ouvert(); }

private:
    Descripteur descripteur_;
};

// The lock file of the file at chemin.
std::string CheminVerrou(const std::string& chemin);
// Whether a file name is a lock file's name; nomFichier is then the name of
// the file it locks.
bool NomVerrou(const std::string& nom, std::string& nomFichier);

// Replaces the file at chemin, holding its lock meanwhile. A content longer
// than tailleMax, the bound its reader takes, is refused and nothing is
// written: saved, it would read back as damaged.
bool RemplaceFichierVerrouille(const std::string& chemin, const std::string& contenu, std::size_t tailleMax);

// chemin with its file name matched without regard to letter case in its folder.
std::string CheminExistantSansCasse(const std::string& chemin);
