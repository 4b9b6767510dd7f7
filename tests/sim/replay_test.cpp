/*
 * Records a shift through a recording platform that writes down ticks, commands and answers to
 * dialogs, then reads the file back, replays it on a replay platform and compares state and screen
 * as JSON. The fixture gives each test its own temporary folder; the recorder lives in its own
 * block, so it is gone before the file is read back. The tests cover scripted and random inputs, a
 * message box during which ticks run, files the game does not follow, damaged files, keeping the
 * previous recording, and answers that contain line breaks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "core/game.h"
#include "game/aufzeichnung.h"
#include "game/dump.h"
#include "game/tick.h"
#include "game/windows.h"
#include "sim/fake_platform.h"
#include "sim/script.h"
#include "sim/wiedergabe.h"

namespace wl {
namespace {

namespace fs = std::filesystem;

// A player command as the window or a script gives it; refused ones are simply not carried out.
bool befehl(Game& g, const std::string& verb, const std::string& args) {
    // Only verb and args are set; the time and typed text keep their defaults. An empty string
    // from perform means the command was carried out, so the result is true exactly then.
    sim::Action a;
    a.verb = verb;
    a.args = args;
    return sim::perform(g, a).empty();
}

struct ReplayFixture : ::testing::Test {
    fs::path ordner;
    fs::path datei;

    void SetUp() override {
        // The gtest random seed and the test's name together keep each test's folder apart from
        // the others.
        ordner = fs::temp_directory_path() /
                 ("wendlinie-replay-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(ordner);
        // The previous recording, kAufzeichnungAlt, sits in the same folder;
        // AStartKeepsThePreviousReplay relies on that.
        datei = ordner / kAufzeichnungDatei;
    }
    void TearDown() override { fs::remove_all(ordner); }

    // Plays `ticks` seconds of a shift on a recording platform; the ticks and the commands write
    // themselves down, as they do under the window.
    std::string aufnehmen(uint64_t seed, int ticks,
                          const std::function<void(int, Game&)>& spieler) {
        test::FakePlatform fake;
        fake.dataDir = ordner;
        std::string zustand;
        {
            // The recorder wraps the fake platform, so the game's ticks and commands pass through
            // it and are written to datei.
            AufzeichnendePlattform rec(fake, datei, ordner / kAufzeichnungAlt, seed);
            Game g(rec, seed);
            programmStart(g);
            // The about box's OK comes before the first tick and is written as a command; the
            // random test counts it as the one extra.
            befehl(g, "press", "Ein Hoch auf den Programmierer!");
            for (int i = 0; i < ticks; ++i) {
                // Ticks 0, 7, 14 and so on advance 1.25 s, the others 1 s, so the replay must
                // reproduce uneven timing and not just count seconds.
                fake.advance(i % 7 == 0 ? 1.25 : 1.0);  // a timer that is sometimes late
                tick(g);
                spieler(i, g);
            }
            // Taken inside the block while the game still exists.
            zustand = zustandAlsJson(g.s) + screenAlsJson(g.ui);
        }
        return zustand;
    }

    std::string abspielen(sim::WiedergabeErgebnis& r) {
        std::string fehler;
        auto a = aufzeichnungLesen(datei, fehler);
        EXPECT_TRUE(a) << fehler;
        if (!a)
            return {};
        test::FakePlatform ordnerQuelle;
        // The replay platform serves the recorded events; its data folder is the test's own, so a
        // load in the replay sees the same files as the recording did.
        sim::WiedergabePlattform p(*a, ordnerQuelle.folder);
        p.datenOrdner = ordner;
        Game h(p, a->seed);
        // Fills r with ok, the error text and the number of ticks played.
        r = sim::wiedergeben(p, h);
        return zustandAlsJson(h.s) + screenAlsJson(h.ui);
    }
};

TEST_F(ReplayFixture, AScriptedShiftReplaysToTheSameState) {
    // Commands at fixed ticks: speed 5, a checkbox, a click on track 02 followed by option 2 and
    // OK.
    std::string vorher = aufnehmen(11, 1500, [](int i, Game& g) {
        if (i == 5)
            befehl(g, "speed", "5");
        if (i == 40)
            befehl(g, "check", "Li 1");
        if (i == 60)
            befehl(g, "click", "Gleis02");
        if (i == 61)
            befehl(g, "option", "2");
        if (i == 62)
            befehl(g, "press", "OK");
    });
    sim::WiedergabeErgebnis r;
    std::string nachher = abspielen(r);
    EXPECT_TRUE(r.ok) << r.fehler;
    // Every recorded tick must be replayed, no more and no fewer.
    EXPECT_EQ(r.ticks, 1500);
    EXPECT_EQ(nachher, vorher);
}

TEST_F(ReplayFixture, RandomPlayerActionsReplayToTheSameState) {
    // The fixed seed makes the inputs the same on every run; about one tick in nine issues a
    // command.
    std::mt19937 w(5);
    long ausgefuehrt = 0;
    long abgelehnt = 0;
    const std::vector<std::pair<std::string, std::string>> moeglich = {
        {"click", "Gleis01"},
        {"click", "Gleis02"},
        {"click", "Gleis12"},
        {"click", "Gleis03"},
        {"click", "lblUhr"},
        {"check", "Li 1"},
        {"check", "Re 1"},
        {"option", "1"},
        {"option", "3"},
        {"press", "OK"},
        {"menu", "Pause"},
        {"press", "Weiter geht's!"},
        {"click", "Gleis_Vorm_Li2"},
        {"speed", "3"},
    };
    std::string vorher = aufnehmen(23, 1200, [&](int, Game& g) {
        if (w() % 9 == 0) {
            const auto& [verb, args] = moeglich[w() % moeglich.size()];
            // Refused commands are counted apart, as they are expected not to be written.
            if (befehl(g, verb, args))
                ++ausgefuehrt;
            else
                ++abgelehnt;
        }
    });
    sim::WiedergabeErgebnis r;
    EXPECT_EQ(abspielen(r), vorher);
    EXPECT_TRUE(r.ok) << r.fehler;
    // Only what was carried out is written: a refused command changed nothing.
    std::string fehler;
    auto a = aufzeichnungLesen(datei, fehler);
    ASSERT_TRUE(a) << fehler;
    long befehle = 0;
    for (const Ereignis& e : a->ereignisse)
        befehle += e.art == 'b';
    EXPECT_GT(abgelehnt, 0);
    EXPECT_EQ(befehle, ausgefuehrt + 1);  // and the about box's OK before the first tick
}

// Under the window the timer goes on while a message box waits for the player; a box shown while
// the clock moved on replays to the same state.
TEST_F(ReplayFixture, AMessageBoxWhileTheClockRunsReplays) {
    // Three ticks run inside messageBox before it returns, as the timer keeps going while a box
    // waits for the player.
    struct WartenderSpieler : test::FakePlatform {
        Game* g = nullptr;
        void messageBox(std::string_view text) override {
            FakePlatform::messageBox(text);
            for (int i = 0; i < 3; ++i) {
                advance(1.0);
                tick(*g);
            }
        }
    };
    WartenderSpieler fake;
    fake.dataDir = ordner;  // no save game here: loading shows a message
    std::string vorher;
    {
        AufzeichnendePlattform rec(fake, datei, ordner / kAufzeichnungAlt, 4);
        Game g(rec, 4);
        fake.g = &g;
        programmStart(g);
        befehl(g, "press", "Ein Hoch auf den Programmierer!");
        for (int i = 0; i < 120; ++i) {
            fake.advance(1.0);
            tick(g);
            // The load command is accepted; its message box then runs three ticks inside the
            // command itself.
            if (i == 60) {
                EXPECT_TRUE(befehl(g, "menu", "Spiel laden"));
            }
        }
        vorher = zustandAlsJson(g.s) + screenAlsJson(g.ui);
    }
    // Without a box shown the test would not reach the case it is about.
    ASSERT_FALSE(fake.messages.empty());
    sim::WiedergabeErgebnis r;
    EXPECT_EQ(abspielen(r), vorher);
    EXPECT_TRUE(r.ok) << r.fehler;
}

// A replay the game no longer follows (another game's file, an edited one) says so and where,
// instead of playing on with the wrong input.
TEST_F(ReplayFixture, AReplayTheGameDoesNotFollowIsOutOfStep) {
    struct Fall {
        const char* inhalt;
        const char* meldung;
    };
    // Each file pairs with a fragment that the error text must contain.
    const Fall faelle[] = {
        {"wendlinie-aufzeichnung 1\ns 3\nb 0 gibtEsNicht\n", "gibtEsNicht"},
        {"wendlinie-aufzeichnung 1\ns 3\nt\nt\n", "where the replay has"},
        {"wendlinie-aufzeichnung 1\ns 3\nc 10\nq\n", "not taken"},
    };
    for (const Fall& f : faelle) {
        // Truncating replaces the previous case's file entirely.
        std::ofstream(datei, std::ios::trunc) << f.inhalt;
        sim::WiedergabeErgebnis r;
        abspielen(r);
        EXPECT_FALSE(r.ok) << f.inhalt;
        EXPECT_NE(r.fehler.find(f.meldung), std::string::npos) << r.fehler;
    }
}

TEST_F(ReplayFixture, AStartKeepsThePreviousReplay) {
    // The second start, with seed 2, must leave the first recording, seed 1, under
    // kAufzeichnungAlt.
    aufnehmen(1, 3, [](int, Game&) {});
    aufnehmen(2, 3, [](int, Game&) {});
    std::string fehler;
    auto neu = aufzeichnungLesen(datei, fehler);
    auto alt = aufzeichnungLesen(ordner / kAufzeichnungAlt, fehler);
    ASSERT_TRUE(neu && alt) << fehler;
    EXPECT_EQ(neu->seed, 2u);
    EXPECT_EQ(alt->seed, 1u);
}

TEST_F(ReplayFixture, ADamagedFileIsRefusedWithItsLine) {
    struct Fall {
        const char* inhalt;
        const char* meldung;
    };
    // Each damaged file must be refused with the number of the bad line, or "empty" for an empty
    // file.
    const Fall faelle[] = {
        {"", "empty"},
        {"etwas anderes\n", "line 1"},
        {"wendlinie-aufzeichnung 1\ns 4\nt\nc zehn\n", "line 4"},
        {"wendlinie-aufzeichnung 1\nt\nx 1\n", "line 3"},
        {"wendlinie-aufzeichnung 1\nd 2026 6\n", "line 2"},
        {"wendlinie-aufzeichnung 1\nb frmEinfahrt.cmdOK\n", "line 2"},
        {"wendlinie-aufzeichnung 1\nb 1\n", "line 2"},
    };
    for (const Fall& f : faelle) {
        std::ofstream(datei, std::ios::trunc) << f.inhalt;
        std::string fehler;
        EXPECT_FALSE(aufzeichnungLesen(datei, fehler)) << f.inhalt;
        EXPECT_NE(fehler.find(f.meldung), std::string::npos) << fehler;
    }
}

TEST_F(ReplayFixture, AnswersWithLineBreaksSurvive) {
    test::FakePlatform fake;
    // A backslash and a newline in one answer, then no answer at all; both must be read back
    // unchanged.
    fake.inputAnswers.push_back(std::string("Anna\\Berta\nZeile 2"));
    fake.inputAnswers.push_back(std::nullopt);
    {
        AufzeichnendePlattform rec(fake, datei, ordner / kAufzeichnungAlt, 9);
        rec.inputBox("t", "p", "d");
        rec.inputBox("t", "p", "d");
    }
    std::string fehler;
    auto a = aufzeichnungLesen(datei, fehler);
    ASSERT_TRUE(a) << fehler;
    ASSERT_EQ(a->ereignisse.size(), 2u);
    // The escapes round-trip: the text comes back with its backslash and newline, and the missing
    // answer stays nullopt.
    EXPECT_EQ(a->ereignisse[0].text, std::optional<std::string>("Anna\\Berta\nZeile 2"));
    EXPECT_EQ(a->ereignisse[1].text, std::nullopt);
}

}  // namespace
}  // namespace wl
