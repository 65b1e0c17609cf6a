// A save that waits for a lock another copy of the program holds takes no
// event meanwhile: the busy cursor says so over the whole program, and the
// cursor is given back however the wait ends.

#include <QCursor>
#include <QGuiApplication>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "data/TexteFichier.h"
#include "tests/support/Processus.h"
#include "tests/support/Support.h"

namespace {

// The cursor forced over the whole program; the arrow when none is.
Qt::CursorShape Curseur() {
    const QCursor* force = QGuiApplication::overrideCursor();
    return force ? force->shape() : Qt::ArrowCursor;
}

class CurseurAttenteVerrou : public test::ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        // The signs that the program installed at its start.
        installes_ = FixeSignesAttenteVerrou({});
    }
    void TearDown() override {
        FixeSignesAttenteVerrou(installes_);
        ProgrammeTest::TearDown();
    }
    // The installed signs, with the cursor looked at when the wait begins
    // and just before it ends; apresDebut runs once it has begun.
    void Observe(std::function<void()> apresDebut) {
        FixeSignesAttenteVerrou({[this, apresDebut] {
                                     if (installes_.debut) installes_.debut();
                                     vus_.push_back(Curseur());
                                     apresDebut();
                                 },
                                 [this] {
                                     vus_.push_back(Curseur());
                                     if (installes_.fin) installes_.fin();
                                 }});
    }
    SignesAttenteVerrou installes_;
    std::vector<Qt::CursorShape> vus_;
};

TEST_F(CurseurAttenteVerrou, TheBusyCursorShowsWhileALockIsWaitedForAndNoLonger) {
    struct Cas {
        const char* quoi;
        bool ailleurs;      // another copy holds the lock
        bool lacheAuDebut;  // and lets go once the wait has begun
        std::chrono::milliseconds attente;
        bool tenu;
        std::vector<Qt::CursorShape> vus;  // when the wait begins, before it ends
    };
    const std::vector<Qt::CursorShape> occupe = {Qt::WaitCursor, Qt::WaitCursor};
    const Cas cas[] = {
        {"free: no wait", false, false, std::chrono::seconds(20), true, {}},
        {"let go during the wait", true, true, std::chrono::seconds(20), true, occupe},
        {"held past the wait", true, false, std::chrono::milliseconds(200), false, occupe},
    };
    QTemporaryDir dossier;
    int rang = 0;
    for (const Cas& c : cas) {
        const std::string chemin = QFile::encodeName(dossier.path()).toStdString() + "/fichier" + std::to_string(rang++);
        std::unique_ptr<test::VerrouAilleurs> ailleurs;
        if (c.ailleurs) {
            ailleurs = std::make_unique<test::VerrouAilleurs>(chemin);
            ASSERT_TRUE(ailleurs->Tenu()) << c.quoi;
        }
        vus_.clear();
        Observe([&] {
            if (c.lacheAuDebut) ailleurs.reset();
        });
        FixeAttenteVerrou(c.attente);
        {
            const Verrou verrou(chemin);
            EXPECT_EQ(verrou.Tenu(), c.tenu) << c.quoi;
            EXPECT_EQ(vus_, c.vus) << c.quoi;
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << c.quoi << ": the busy cursor stays";
        }
    }
}

}  // namespace
