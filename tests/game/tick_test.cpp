#include <gtest/gtest.h>

#include "core/game.h"
#include "game/tick.h"
#include "game/windows.h"
#include "support/fake_platform.h"

namespace wl {
namespace {

// A running game at a given clock time, with the real clock one second on per tick.
struct TickFixture : ::testing::Test {
    test::FakePlatform platform;
    Game g{platform};

    void SetUp() override {
        programmStart(g);
        g.s.Spiel = 1;
        g.s.Pause = 0;
        g.s.SpeedNeu = 1;
        g.ui.frmVamo.visible = false;
        setClock(4, 0, 0);
        tickAfter(1.0);  // the first tick starts the real-time count
    }
    void setClock(int h, int m, int sec) {
        g.s.ZeitWert = h * 3600 + m * 60 + sec;
        uhrAbleiten(g);
    }
    void tickAfter(double realSeconds) {
        platform.advance(realSeconds);
        tick(g);
    }
};

TEST_F(TickFixture, AdvanceByFactor) {
    struct Case {
        int speed;
        int zeitraffer;
        int doppelt;
        int expected;
    } cases[] = {
        {1, 0, 0, 1},  {5, 0, 0, 5},
        {3, 0, 0, 3},  {5, 0, 1, 10},  // doubled while no train approaches a stop
        {1, 0, 1, 1},                  // the doubling needs a factor above 1
        {5, 1, 0, 60},                 // time lapse: a minute per second, whatever the bar says
        {1, 1, 1, 60},
    };
    for (const auto& c : cases) {
        g.s.SpeedNeu = static_cast<int16_t>(c.speed);
        // The helper window's boxes: the tick's first step sets the flags from them.
        g.ui.frmCheat.chkCheat[0].checked = c.zeitraffer == 1;
        g.ui.frmCheat.chkCheat[7].checked = c.doppelt == 1;
        int before = g.s.ZeitWert;
        tickAfter(1.0);
        EXPECT_EQ(g.s.ZeitWert - before, c.expected)
            << "speed " << c.speed << " lapse " << c.zeitraffer << " double " << c.doppelt;
    }
}

TEST_F(TickFixture, NoDoublingWhileATrainRunsTowardsAStop) {
    g.s.SpeedNeu = 5;
    g.ui.frmCheat.chkCheat[7].checked = true;
    g.s.ZugRicht[50] = 1;
    g.s.ZugStatus[50] = 6;
    g.s.ZugPos[50] = 5.0f;
    g.s.ZugZiel[50] = 6.5f;  // within 2 km of its stop
    int before = g.s.ZeitWert;
    tickAfter(1.0);
    EXPECT_EQ(g.s.ZeitWert - before, 5);
}

TEST_F(TickFixture, StallCountsOneSecond) {
    int before = g.s.ZeitWert;
    tickAfter(12.0);
    EXPECT_EQ(g.s.ZeitWert - before, 1);
    tickAfter(1.0);
    EXPECT_EQ(g.s.ZeitWert - before, 2);
}

// A timer that fires a little early or late around the half second must still give one game
// second per real second (rounding halves to even would alternate 0 and 1).
TEST_F(TickFixture, JitteryTimerKeepsFullSpeed) {
    platform.clock += 0.5;
    int before = g.s.ZeitWert;
    for (int i = 0; i < 100; ++i)
        tickAfter(i % 2 ? 0.98 : 1.02);
    EXPECT_EQ(g.s.ZeitWert - before, 100);
}

TEST_F(TickFixture, EarlyTickAdvancesNothingAndIsCaughtUp) {
    int before = g.s.ZeitWert;
    tickAfter(0.4);
    EXPECT_EQ(g.s.ZeitWert, before);
    tickAfter(1.6);
    tickAfter(0.0);
    EXPECT_EQ(g.s.ZeitWert - before, 2);
}

TEST_F(TickFixture, PauseHoldsTheClock) {
    g.s.Pause = 1;
    int before = g.s.ZeitWert;
    tickAfter(1.0);
    tickAfter(1.0);
    EXPECT_EQ(g.s.ZeitWert, before);
    onPauseWeiter(g);
    tickAfter(1.0);
    EXPECT_EQ(g.s.ZeitWert - before, 1);
}

TEST_F(TickFixture, ClockAfterMidnight) {
    setClock(24, 4, 59);
    tickAfter(1.0);
    EXPECT_EQ(g.s.ZeitWert, 86400 + 300);
    EXPECT_EQ(g.s.ZeitZeit, 1445);
    EXPECT_EQ(g.s.ZeitStd, 0);
    EXPECT_EQ(g.s.ZeitMin, 5);
    EXPECT_EQ(g.s.ZeitSek, 0);
}

TEST_F(TickFixture, ComputerMidnightDoesNotStopTheGame) {
    platform.clock = 86399.6;
    tickAfter(0.0);
    int before = g.s.ZeitWert;
    platform.clock = 0.6;  // the computer's clock wrapped
    tick(g);
    tickAfter(1.0);
    EXPECT_GE(g.s.ZeitWert - before, 1);
    EXPECT_LE(g.s.ZeitWert - before, 2);
}

TEST_F(TickFixture, EmergencyStopCountsDown) {
    g.s.Nothalt = 3;
    tickAfter(1.0);
    EXPECT_EQ(g.s.Nothalt, 4);
    tickAfter(1.0);
    EXPECT_EQ(g.s.Nothalt, 0);
    g.s.Nothalt = 2;      // values up to 2 belong to the emergency stop itself
    g.s.ZugRicht[5] = 1;  // a train still braking keeps it there
    g.s.ZugPos[5] = 5.0f;
    g.s.ZugStatus[5] = 8;
    g.s.ZugGeschw[5] = 30.0f;
    tickAfter(1.0);
    EXPECT_EQ(g.s.Nothalt, 2);
}

TEST_F(TickFixture, NoticeTagFreedOnTheNextTick) {
    g.ui.frmHinweis.tag = "0";
    zeigeHinweis(g, hinweis::Klein, "x");
    onNoticeOk(g);
    EXPECT_EQ(g.ui.frmHinweis.tag, "1");
    tickAfter(1.0);
    EXPECT_EQ(g.ui.frmHinweis.tag, "0");
}

TEST_F(TickFixture, ClockClickTogglesBetweenOneAndFive) {
    struct Case {
        int from;
        int to;
    } cases[] = {{1, 5}, {5, 1}, {3, 1}, {2, 1}};
    for (const auto& c : cases) {
        onSpeedChanged(g, c.from);
        onClockClicked(g);
        EXPECT_EQ(g.s.SpeedNeu, c.to) << c.from;
        EXPECT_EQ(g.s.SpeedAlt, c.from);
        EXPECT_EQ(g.ui.lblSpeed.caption, std::to_string(c.to) + "fache Geschwindigkeit");
    }
}

TEST_F(TickFixture, RestartQuestion) {
    onNeuStarten(g);
    tickAfter(1.0);
    EXPECT_TRUE(g.ui.frmFrage.visible);
    EXPECT_EQ(g.ui.frmFrage.height, 2055);
    onSpeedChanged(g, 5);
    onQuestionYes(g);
    tickAfter(1.0);
    EXPECT_EQ(g.s.Spiel, 2);
    EXPECT_EQ(g.s.SpeedNeu, 1);
    tickAfter(1.0);
    EXPECT_EQ(g.s.Spiel, 1);

    onNeuStarten(g);
    tickAfter(1.0);
    onQuestionNo(g);
    tickAfter(1.0);
    EXPECT_EQ(g.s.Spiel, 1);
}

TEST(ProgramStart, AboutWindowStartsTheGame) {
    test::FakePlatform platform;
    Game g{platform};
    programmStart(g);
    EXPECT_EQ(g.s.Pause, 1);
    EXPECT_TRUE(g.ui.frmVamo.visible);
    EXPECT_EQ(g.ui.frmVamo.tag, "2");
    onAboutOk(g);
    EXPECT_EQ(g.s.Spiel, 2);
    EXPECT_EQ(g.s.Pause, 0);
    EXPECT_EQ(g.ui.frmVamo.tag, "1");
    platform.advance(1);
    tick(g);
    EXPECT_EQ(g.s.Spiel, 1);
    EXPECT_EQ(g.s.ZeitWert, 14400);
    // Shown again from the menu it only pauses; the game goes on.
    onAboutMenu(g);
    onAboutOk(g);
    EXPECT_EQ(g.s.Spiel, 1);
}

}  // namespace
}  // namespace wl

namespace wl {
namespace {

TEST(Autosave, OnceAtEveryTwentiethMinuteAfterFour) {
    struct Case {
        const char* what;
        int vorher;  // ZeitWert before the tick
        int nachher;
        int pause;
        int aus;  // Helfer(7)
        bool faellig;
    } cases[] = {
        {"04:00:00 is the start, not a mark", 14399, 14400, 0, 0, false},
        {"04:00:04", 14403, 14404, 0, 0, false},
        {"04:20:00 reached", 15599, 15600, 0, 0, true},
        {"04:20:01, already saved", 15600, 15601, 0, 0, false},
        {"04:20:04, already saved", 15603, 15604, 0, 0, false},
        {"04:40:00 reached", 16799, 16800, 0, 0, true},
        {"reached at 10x past the mark", 15595, 15605, 0, 0, true},
        {"time lapse jumps over it", 15580, 15640, 0, 0, true},
        {"paused", 15599, 15600, 1, 0, false},
        {"switched off", 15599, 15600, 0, 1, false},
        {"after midnight", 86399, 86400, 0, 0, true},
    };
    for (const auto& c : cases) {
        State s;
        s.Spiel = 1;
        s.ZeitWert = c.nachher;
        s.ZeitZeit = c.nachher / 60;
        s.Pause = static_cast<int16_t>(c.pause);
        s.Helfer[7] = static_cast<uint8_t>(c.aus);
        EXPECT_EQ(automatischSpeichernFaellig(s, c.vorher / 60), c.faellig) << c.what;
        // No save at the start screen, while a new game is set up, during the load question
        // (it would push the save to be loaded into the backup) or the restart question.
        for (int16_t spiel : {0, 2, 3, 4}) {
            s.Spiel = spiel;
            EXPECT_FALSE(automatischSpeichernFaellig(s, c.vorher / 60)) << c.what << " " << spiel;
        }
    }
}

// A restriction on a station track ends at a random minute of 05:31..06:30, at the latest on the
// first tick of 06:31, and never while a train stands in the track.
struct RestrictionFixture : TickFixture {
    void SetUp() override {
        TickFixture::SetUp();
        g.s.Stoer[22] = 4;
        g.s.Stoer[43] = 1;
        g.s.GleisZug[22] = kGesperrt;
    }
};

TEST_F(RestrictionFixture, NotBeforeHalfPastFive) {
    setClock(5, 30, 58);
    tickAfter(1.0);
    EXPECT_EQ(g.s.Stoer[22], 4);
}

TEST_F(RestrictionFixture, LiftedWithinTheHourAndNoticed) {
    setClock(5, 30, 59);
    while (g.s.Stoer[22] != 0 && g.s.ZeitZeit < 391)
        tickAfter(1.0);
    EXPECT_EQ(g.s.Stoer[22], 0);
    EXPECT_GE(g.s.ZeitZeit, 331);
    EXPECT_LE(g.s.ZeitZeit, 391);
    EXPECT_EQ(g.s.GleisZug[22], 0);
    EXPECT_EQ(g.s.Stoer[43], 0);
    EXPECT_TRUE(g.ui.frmHinweis.visible);
    EXPECT_EQ(g.ui.frmHinweis.height, hinweis::Mittel);
    EXPECT_NE(g.ui.frmHinweis.lblHinweis.caption.find("im Gleis 22 ist soeben aufgehoben wurden"),
              std::string::npos);
}

TEST_F(RestrictionFixture, AtTheLatestAtSixThirtyOne) {
    setClock(6, 30, 59);
    tickAfter(1.0);
    EXPECT_EQ(g.s.Stoer[22], 0);
}

TEST_F(RestrictionFixture, NeverUnderATrainThenTheEveningWindow) {
    g.s.GleisZug[22] = 60;
    setClock(6, 30, 59);
    tickAfter(1.0);
    EXPECT_EQ(g.s.Stoer[22], 4);
    g.s.GleisZug[22] = 0;
    setClock(8, 21, 0);  // the morning window is over
    tickAfter(1.0);
    EXPECT_EQ(g.s.Stoer[22], 4);
    setClock(18, 10, 59);
    tickAfter(1.0);
    EXPECT_EQ(g.s.Stoer[22], 0);
}

TEST_F(RestrictionFixture, FailedPointsComeBack) {
    g.s.WeicheLage[23] = 32;  // failed, free
    g.s.WeicheLage[22] = 51;  // failed and locked under a route
    g.s.FahrStr[22] = 3;      // the route into Zwötzen track 22, in use
    setClock(6, 30, 59);
    tickAfter(1.0);
    EXPECT_EQ(g.s.WeicheLage[23], 0);
    EXPECT_EQ(g.s.WeicheLage[22], 21);
}

TEST_F(RestrictionFixture, BieblachThirtyOneWaitsForPassengersInThirtyTwo) {
    g.s.Stoer[31] = 4;
    g.s.GleisZug[32] = 45;  // an RB at the platform beyond 31
    setClock(6, 30, 59);
    tickAfter(1.0);
    EXPECT_EQ(g.s.Stoer[31], 4);
    g.s.GleisZug[32] = 120;  // a freight train: nobody crosses
    tickAfter(1.0);
    EXPECT_EQ(g.s.Stoer[31], 0);
}

}  // namespace
}  // namespace wl
