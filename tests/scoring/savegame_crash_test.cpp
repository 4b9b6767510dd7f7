#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

#include "core/files.h"
#include "game/windows.h"
#include "scoring/savegame.h"
#include "scoring/savegame_fixture.h"
#include "scoring/savegame_format.h"

namespace wl {
namespace {

using SaveCrash = test::NewGameFixture;

// A child process saves in a loop and is killed (SIGKILL) at a random moment, over and over.
// Whatever the moment, savegame.dat is afterwards a complete save that loads: the last one that
// was finished, never a mixture or a torn file.
//
// A fork of a sanitised test build costs some 40 ms, so the suite plays 100 rounds; set
// WENDLINIE_CRASH_ROUNDS=1000 for the long run.
TEST_F(SaveCrash, KilledWhileSavingLeavesALoadableSave) {
    int runden = 100;
    if (const char* r = std::getenv("WENDLINIE_CRASH_ROUNDS"))
        runden = std::max(1, std::atoi(r));
    SpielSpeichern(g);  // the three files exist from here on
    std::mt19937 wuerfel(17);
    std::uniform_int_distribution<int> warten(0, 1500);  // microseconds, a few saves' worth
    int16_t zuletzt = -1;
    int neue = 0;
    for (int runde = 0; runde < runden; ++runde) {
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            // Two cells that always change together: a file mixed from two saves would show it.
            for (int16_t k = 0;; k = static_cast<int16_t>((k + 1) % 30000)) {
                g.s.PktStrGl = k;
                g.s.PktStrPass = static_cast<int16_t>(-k);
                SpielSpeichern(g);
            }
        }
        ::usleep(static_cast<useconds_t>(warten(wuerfel)));
        ::kill(kind, SIGKILL);
        int status = 0;
        ::waitpid(kind, &status, 0);

        std::optional<std::string> text = dateiLesen(folder.path / "savegame.dat");
        ASSERT_TRUE(text) << "round " << runde;
        State s;
        SpielstandBild bild;
        Ladefehler fehler;
        ASSERT_TRUE(spielstandLesen(*text, s, bild, fehler))
            << "round " << runde << ": line " << fehler.zeile << " " << fehler.grund;
        EXPECT_EQ(s.PktStrPass, -s.PktStrGl) << "round " << runde;
        if (s.PktStrGl != zuletzt)
            ++neue;
        zuletzt = s.PktStrGl;
    }
    // Not every kill landed before the round's first save was done.
    EXPECT_GT(neue, 0);

    // The next start clears the temporary files the killed saves left behind.
    test::FakePlatform neu;
    neu.dataDir = folder.path;
    Game danach{neu};
    programmStart(danach);
    for (const auto& e : std::filesystem::directory_iterator(folder.path))
        EXPECT_NE(e.path().extension(), ".tmp") << e.path();
    EXPECT_TRUE(folder.has("savegame.dat"));
}

// Only the temporary files of copies that are gone are removed at the start; a running copy's
// and every other file stay.
TEST(Teildateien, OnlyThoseOfGoneCopiesAreRemoved) {
    test::TempFolder folder;
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0)
        ::_exit(0);
    ::waitpid(kind, nullptr, 0);
    const std::string tot = std::to_string(kind);
    const std::string selbst = std::to_string(::getpid());
    struct Case {
        std::string name;
        bool bleibt;
    } cases[] = {
        {"savegame.dat." + tot + ".tmp", false},
        {"ergebnis.dat." + tot + ".tmp", false},
        {"savegame.old." + tot + ".tmp", false},
        {"savegame.dat." + selbst + ".tmp", true},  // this copy may be writing it now
        {"savegame.dat.1.tmp", true},               // a process that runs
        {"savegame.dat", true},
        {"notizen.tmp", true},
        {"savegame.dat.12a.tmp", true},
        {"savegame.dat..tmp", true},
    };
    for (const auto& c : cases)
        folder.write(c.name.c_str(), "x");
    std::filesystem::create_directory(folder.path / ("ordner." + tot + ".tmp"));
    EXPECT_EQ(verwaisteTeildateienEntfernen(folder.path), 3);
    for (const auto& c : cases)
        EXPECT_EQ(folder.has(c.name.c_str()), c.bleibt) << c.name;
    EXPECT_TRUE(std::filesystem::is_directory(folder.path / ("ordner." + tot + ".tmp")));
}

}  // namespace
}  // namespace wl
