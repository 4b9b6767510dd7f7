/*
 * Tests `NeuesSpiel`, which sets up a game day from the timetable files and asks for the player's
 * name. `NewGameFixture` gives each test a fresh copy of those files, a fake platform that points
 * at them, a started program and one queued name answer. The tests edit the files and start one or
 * more games. They then check the day's train counts, delays, start positions and entry queues.
 * They also cover how the name is stored and asked for, how a damaged or missing file is handled,
 * and summer time and daylight.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/game.h"
#include "game/tick.h"
#include "game/windows.h"
#include "support/fake_platform.h"
#include "support/timetable_files.h"
#include "traffic/timetable.h"

namespace wl {
namespace {

// Slots 19, 20 and 85..88 run only on some days, so they count as running only when a direction is
// set.
bool sonderzug(int z) {
    return z == 19 || z == 20 || (z >= 85 && z <= 88);
}
// Every other occupied slot counts as running.
bool laeuft(const State& s, int z) {
    return istBelegterSlot(z) && (!sonderzug(z) || s.ZugRicht[z] > 0);
}

struct NewGameFixture : ::testing::Test {
    test::TimetableFiles files;
    test::FakePlatform platform;
    // Built with 7 as its second argument, while the other tests in this file construct `Game`
    // from the platform alone.
    Game g{platform, 7};

    void SetUp() override {
        platform.folder = files.dir;
        programmStart(g);
        // Only one answer is queued, because the fixture's tests expect the name to be asked for
        // once per program run.
        platform.inputAnswers.push_back(std::string("Erika"));
    }

    // Reads the player file as raw bytes, so that the quotes and the CRLF line end can be checked.
    std::string spielerDatei() {
        std::ifstream in(files.dir / "spieler.dat", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

TEST_F(NewGameFixture, DayStartFromFixedSeeds) {
    // Early freight and an early RB make the 04:01 bound bite; two trains swap list positions.
    files.replace("zug_guet.dat", "141, 141, 1, 800", "141, 141, 1, 245");
    files.replace("zug_guet.dat", "111, 111, 1, 500", "111, 111, 1, 250");
    files.replace("zug_guet.dat", "112, 112, 2, 540, 532, 524, 518, 510",
                  "112, 112, 2, 272, 264, 256, 250, 242");
    files.replace("zug_rei.dat", "43, 43, 1, 8", "43, 43, 1, 4");
    // Gives slot 3 list position 91 and slot 91 list position 3, so the two trains swap places in
    // the queue.
    files.replace("zug_rei.dat", "3, 3, 1, 8", "3, 91, 1, 8");
    files.replace("zug_guet.dat", "91, 91, 1,", "91, 3, 1,");

    int fruehe = 0;
    int sondertage = 0;
    for (int spiel = 0; spiel < 40; ++spiel) {
        SCOPED_TRACE("game " + std::to_string(spiel));
        // Each game starts at a later fake clock reading than the one before.
        platform.advance(37.25);
        NeuesSpiel(g);
        const State& s = g.s;

        // With every regular train running the day has 133 trains. Each cancelled one is
        // subtracted and each running special is added: for example, 2 specials and 3
        // cancellations give 132.
        EXPECT_EQ(s.ZuegeGesamt, s.SonderZuege - s.GzAusfallStart + 133);
        int laufendeSonderzuege = 0;
        for (int z : kSonderSlots)
            laufendeSonderzuege += s.ZugRicht[z] > 0;
        EXPECT_EQ(s.SonderZuege, laufendeSonderzuege);
        sondertage += s.SonderZuege > 0;
        int ausfaelle = 0;
        // Only freight slots 91..146 can carry status 12, and the number of them must equal
        // `GzAusfallStart`.
        for (int z = 91; z <= 146; ++z)
            ausfaelle += istBelegterSlot(z) && s.ZugStatus[z] == 12;
        EXPECT_EQ(s.GzAusfallStart, ausfaelle);

        std::vector<std::pair<int, int>> links, rechts;  // (list position, slot)
        for (int z = 1; z <= kMessZug; ++z) {
            if (!laeuft(s, z))
                continue;
            SCOPED_TRACE("slot " + std::to_string(z));
            int v = s.ZugVerspEin[z];
            EXPECT_EQ(s.ZugVersp[z], v);
            EXPECT_EQ(s.ZugNr[z], zugNummer(z));
            EXPECT_LE(s.ZugLaenge[z], 690);
            // Slots 41 and 42 already stand in tracks 21 and 23 at the start, so the entry-time
            // bound does not apply to them.
            if (z != 41 && z != 42) {
                // The entry time is read from the end the train enters at. Adding the delay must
                // give at least 241 minutes, which is 04:01.
                int grenze = s.ZugRicht[z] == 1 ? s.ZugBf0[z] : s.ZugBf4[z];
                EXPECT_GE(grenze + v, 241) << "due before 04:01";
            }
            // Passenger trains are never early; each freight category has its own bound, and
            // the trains with connections never wait long.
            int frueh = z <= 90 ? 0 : z <= 100 ? -60 : z <= 104 ? -30 : z <= 140 ? -45 : -60;
            EXPECT_GE(v, z == kMessZug ? 0 : frueh);  // the measuring train keeps to its path
            // The late bound is 89 minutes for most slots. It is 30 for slots 120 and 129, 60 for
            // slots 100, 103, 139 and 140, and 0 for the measuring train.
            int spaet = z == kMessZug                                    ? 0
                        : (z == 120 || z == 129)                         ? 30
                        : (z == 100 || z == 103 || z == 139 || z == 140) ? 60
                                                                         : 89;
            EXPECT_LE(v, spaet);
            if (z > 90 && v < 0)
                ++fruehe;
            int st = s.ZugStatus[z];
            EXPECT_TRUE(st == 0 || (st == 3 && (z == 41 || z == 42)) ||
                        (st == 12 && z >= 91 && z <= 146));
            // Slots 41 and 42 stand at their platforms. Otherwise direction 2 starts at 25 and
            // direction 1 at 0.
            EXPECT_FLOAT_EQ(s.ZugPos[z], z == 41              ? 12.41f
                                         : z == 42            ? 12.69f
                                         : s.ZugRicht[z] == 2 ? 25.0f
                                                              : 0.0f);
            // Only trains with a time at their entry end join a queue. Sorting by list position
            // gives the order the queue must have.
            if (s.ZugRicht[z] == 1 && s.ZugBf0[z] > 0)
                links.push_back({s.ZugFolgePos[z], z});
            if (s.ZugRicht[z] == 2 && s.ZugBf4[z] > 0)
                rechts.push_back({s.ZugFolgePos[z], z});
        }
        std::sort(links.begin(), links.end());
        std::sort(rechts.begin(), rechts.end());
        // Queue places beyond the number of trains must be 0. For example, with 4 trains in
        // `links`, `EinLi[5]` must be 0.
        for (int i = 1; i <= kQueue; ++i) {
            std::size_t k = static_cast<std::size_t>(i - 1);
            EXPECT_EQ(s.EinLi[i], k < links.size() ? links[k].second : 0) << "EinLi " << i;
            EXPECT_EQ(s.EinRe[i], k < rechts.size() ? rechts[k].second : 0) << "EinRe " << i;
        }
        EXPECT_EQ(s.EinLi[1], 1);
        // After the swap, slot 91 holds list position 3 and so comes second, behind slot 1.
        EXPECT_EQ(s.EinLi[2], 91) << "list position 3 comes before slot 5";

        EXPECT_EQ(s.GleisZug[21], 41);
        EXPECT_EQ(s.GleisZug[23], 42);
        EXPECT_EQ(s.ZugBf2[83], 1517);
        EXPECT_EQ(s.ZugBf4[84], 0);
        // 14400 seconds and 240 minutes are both 04:00.
        EXPECT_EQ(s.ZeitWert, 14400);
        EXPECT_EQ(s.ZeitZeit, 240);
        EXPECT_EQ(s.GleisLaenge[23], 690);
        EXPECT_EQ(s.Streckenband[0], 140);
    }
    EXPECT_GT(fruehe, 0) << "no freight train was early in 40 games";
    EXPECT_GT(sondertage, 0);
    EXPECT_EQ(platform.prompts.size(), 1u) << "the name is asked once per program run";
}

TEST_F(NewGameFixture, RestartAfterASteamSpecialDayLeavesNoTrace) {
    // Starts new games, each 11.5 fake seconds after the last, until the condition holds. It gives
    // up after 300 games.
    auto spielBis = [&](auto bedingung) {
        for (int i = 0; i < 300; ++i) {
            platform.advance(11.5);
            NeuesSpiel(g);
            if (bedingung())
                return true;
        }
        return false;
    };
    ASSERT_TRUE(spielBis([&] { return g.s.ZugRicht[85] == 1; }));
    auto inWarteschlange = [&](int z) {
        for (int i = 1; i <= kQueue; ++i) {
            if (g.s.EinLi[i] == z || g.s.EinRe[i] == z)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(inWarteschlange(85));
    EXPECT_TRUE(inWarteschlange(86));

    // A later day without specials must clear every trace of them: no direction set, no queue
    // place, and an empty entry at their list position.
    ASSERT_TRUE(spielBis([&] { return g.s.SonderZuege == 0; }));
    const State& s = g.s;
    for (int z : kSonderSlots) {
        EXPECT_EQ(s.ZugRicht[z], 0) << z;
        EXPECT_FALSE(inWarteschlange(z)) << z;
        EXPECT_EQ(s.ZugFolge[s.ZugFolgePos[z]], 0) << z;
    }
    // Only the regular trains remain, less the cancellations.
    EXPECT_EQ(s.ZuegeGesamt, 133 - s.GzAusfallStart);
}

TEST_F(NewGameFixture, NameIsStoredQuotedAndSurvivesACommaAndTheNextStart) {
    platform.inputAnswers.front() = std::string("Müller, Karl");
    NeuesSpiel(g);
    EXPECT_EQ(g.s.Spieler, "Müller, Karl");
    EXPECT_EQ(g.ui.lblName.caption, "Fahrdienstleiter: Müller, Karl");
    // The name is written in quotes so that its comma stays part of it, and the line ends in CRLF.
    EXPECT_EQ(spielerDatei(), "\"Müller, Karl\"\r\n");

    // "Neu starten" keeps the name without asking.
    NeuesSpiel(g);
    EXPECT_EQ(platform.prompts.size(), 1u);

    // The next program run offers the stored name; cancelling keeps it.
    test::FakePlatform naechster;
    naechster.folder = files.dir;
    // An empty optional stands for the box being cancelled.
    naechster.inputAnswers.push_back(std::nullopt);
    Game spiel{naechster};
    NeuesSpiel(spiel);
    ASSERT_EQ(naechster.prompts.size(), 1u);
    // Cancelling keeps the name read from the player file.
    EXPECT_EQ(spiel.s.Spieler, "Müller, Karl");
}

// The name box is modal: the window's timer keeps firing while it is open, and those ticks must
// neither move the clock nor run a pass while the next game is being set up.
TEST(NewGame, TheTimerDoesNotTickWhileTheNameBoxIsOpen) {
    // While its name box is open, this platform runs a tick, as a window timer would. It records
    // the clock before and after that tick.
    struct Plattform : test::FakePlatform {
        Game* g = nullptr;
        int32_t vorher = -1;
        int32_t nachher = -1;
        std::optional<std::string> inputBox(std::string_view, std::string_view,
                                            std::string_view) override {
            vorher = g->s.ZeitWert;
            advance(1);
            tick(*g);
            nachher = g->s.ZeitWert;
            return std::string("Erika");
        }
    };
    test::TimetableFiles files;
    Plattform platform;
    platform.folder = files.dir;
    Game g{platform};
    // Must be set before `programmStart`, since the name box can open during any tick that
    // follows.
    platform.g = &g;
    programmStart(g);
    onAboutOk(g);
    platform.advance(1);
    // This tick starts the first game, and the nested tick inside `inputBox` runs as part of it.
    tick(g);
    ASSERT_EQ(g.s.ZeitWert, 14400);

    // "Neu starten" while the name is still unknown: the running game's clock stands still.
    g.s.Spieler.clear();
    // With the name cleared, the next tick sets up a new game and asks for the name again.
    g.s.Spiel = 2;
    platform.advance(1);
    tick(g);
    // The nested tick must leave `ZeitWert` unchanged.
    EXPECT_EQ(platform.nachher, platform.vorher);
    EXPECT_EQ(g.s.ZeitWert, 14400);
    EXPECT_EQ(g.s.Spieler, "Erika");
}

TEST_F(NewGameFixture, MissingPlayerFileIsCreatedAndAnEmptyNameIsUnknown) {
    // An empty answer is still stored, as an empty quoted string.
    platform.inputAnswers.front() = std::string("");
    NeuesSpiel(g);
    EXPECT_EQ(spielerDatei(), "\"\"\r\n");
    EXPECT_EQ(g.s.Spieler, "");
    EXPECT_EQ(g.ui.lblName.caption, "Fahrdienstleiter: ..... (unbekannt)");
    EXPECT_EQ(platform.prompts[0],
              "Welcher Fahrdienstleiter tritt denn hier und jetzt seinen verantwortungsvollen "
              "Dienst auf dem Zentral-Stellwerk der schönen Wendlinie an?");
}

TEST_F(NewGameFixture, ADamagedFileLeavesTheRunningGameAsItWas) {
    NeuesSpiel(g);
    g.s.ZeitWert = 40000;
    g.s.GleisZug[5] = 77;
    // A full copy is taken, so the tables can be compared after the failed start.
    const State vorher = g.s;
    files.replace("zug_guet.dat", "93, 93, 1, 320", "93, 93, x, 320");
    platform.advance(5);
    NeuesSpiel(g);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("zug_guet.dat"), std::string::npos);
    EXPECT_NE(platform.messages[0].find("Zeile 3"), std::string::npos);
    // A game is already running, so the program only reports the error and keeps that game as it
    // was.
    EXPECT_FALSE(platform.quitCalled);
    EXPECT_EQ(g.s.ZeitWert, 40000);
    EXPECT_TRUE(g.s.GleisZug == vorher.GleisZug);
    EXPECT_TRUE(g.s.ZugBf0 == vorher.ZugBf0);
    EXPECT_TRUE(g.s.ZugVerspEin == vorher.ZugVerspEin);
    EXPECT_TRUE(g.s.EinLi == vorher.EinLi);
    EXPECT_TRUE(g.s.ZugLaenge == vorher.ZugLaenge);
}

TEST_F(NewGameFixture, ADamagedOrMissingFileAtTheFirstGameEndsTheProgram) {
    // A too-short timetable file fails the very first game. The program quits before asking for a
    // name, and the clock stays at 0.
    files.write("takt_re1.dat", "3, 11\n");
    NeuesSpiel(g);
    EXPECT_TRUE(platform.quitCalled);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("takt_re1.dat"), std::string::npos);
    EXPECT_EQ(g.s.ZeitWert, 0);
    EXPECT_TRUE(platform.prompts.empty());

    // A missing file gives its own fixed message, and no part of the day is set up.
    std::filesystem::remove(files.dir / "zug_sond.dat");
    platform.messages.clear();
    NeuesSpiel(g);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0],
              "Auf Deinem Computer fehlt eine der Fahrplan-Dateien! Abhilfe kann nur durch eine "
              "Neuinstallation erfolgen!");
    EXPECT_EQ(g.s.GleisZug[21], 0);
}

TEST_F(NewGameFixture, SummerTimeByTheCalendarAndDaylight) {
    struct Case {
        Date datum;
        int sommerzeit;
    } cases[] = {
        {{2026, 1, 15}, 0},  {{2026, 3, 28}, 0},  {{2026, 3, 29}, 1}, {{2026, 6, 21}, 1},
        {{2026, 10, 24}, 1}, {{2026, 10, 25}, 0}, {{2024, 3, 30}, 0}, {{2024, 3, 31}, 1},
        {{2024, 10, 26}, 1}, {{2024, 10, 27}, 0}, {{2027, 3, 28}, 1}, {{2027, 10, 30}, 1},
    };
    for (const auto& c : cases) {
        platform.date = c.datum;
        NeuesSpiel(g);
        EXPECT_EQ(g.s.Sonne3, c.sommerzeit)
            << c.datum.year << "-" << c.datum.month << "-" << c.datum.day;
    }
    // Midsummer and midwinter at the line: about 04:44 to 21:16 summer time, 08:02 to 15:58.
    platform.date = {2026, 6, 21};
    NeuesSpiel(g);
    // `Sonne1` and `Sonne2` are minutes after midnight: 284 is 04:44 and 1276 is 21:16, within 2
    // minutes.
    EXPECT_NEAR(g.s.Sonne1, 284, 2);
    EXPECT_NEAR(g.s.Sonne2, 1276, 2);
    platform.date = {2026, 12, 21};
    NeuesSpiel(g);
    // 482 is 08:02 and 958 is 15:58.
    EXPECT_NEAR(g.s.Sonne1, 482, 2);
    EXPECT_NEAR(g.s.Sonne2, 958, 2);
}

// A regular train the timetable lets rest today is not one of the day's trains: the shift must
// not wait for it. With every regular train running the day has 133 of them.
TEST_F(NewGameFixture, ARestingTrainIsNotWaitedFor) {
    // The third field is set to 0 for slot 5 and for slot 93.
    files.replace("zug_rei.dat", "5, 5, 1, 10\n", "5, 5, 0, 10\n");
    files.replace("zug_guet.dat", "93, 93, 1,", "93, 93, 0,");
    for (int spiel = 0; spiel < 20; ++spiel) {
        platform.advance(41.5);
        NeuesSpiel(g);
        const State& s = g.s;
        int ausfaelle = 0;
        for (int z = 91; z <= 146; ++z)
            ausfaelle += s.ZugStatus[z] == 12 && z != 93;
        EXPECT_EQ(s.GzAusfallStart, ausfaelle);
        // 131 is 133 less the two resting trains.
        EXPECT_EQ(s.ZuegeGesamt, 131 + s.SonderZuege - ausfaelle);
    }
}

}  // namespace
}  // namespace wl
