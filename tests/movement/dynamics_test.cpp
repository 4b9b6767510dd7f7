#include <gtest/gtest.h>

#include <cmath>

#include "core/game.h"
#include "movement/movement.h"
#include "support/fake_platform.h"

namespace wl {
namespace {

// Dynamics passes one game second apart, from 10:00, on an otherwise empty line.
struct DynamikFixture : ::testing::Test {
    test::FakePlatform platform;
    Game g{platform};
    State& s = g.s;

    void SetUp() override {
        s.SpeedNeu = 1;
        s.ZuegeGesamt = 100;
        setZeit(36000);
    }
    void setZeit(int sekunden, int dt = 1) {
        s.ZeitWert = sekunden;
        s.ZeitZeit = sekunden / 60;
        s.ZeitStd = sekunden / 3600;
        s.ZeitAlt = sekunden - dt;
    }
    void weiter(int dt = 1) {
        setZeit(s.ZeitWert + dt, dt);
        Fahrdynamik(g);
    }
    void zug(int slot, int richt, float pos, int gleis, int status, float v, float soll,
             int laenge = 200, int gewicht = 400) {
        s.ZugRicht[slot] = static_cast<int16_t>(richt);
        s.ZugPos[slot] = pos;
        s.ZugGleis[slot] = static_cast<float>(gleis);
        s.ZugStatus[slot] = static_cast<int16_t>(status);
        s.ZugGeschw[slot] = v;
        s.ZugSoll[slot] = soll;
        s.ZugLaenge[slot] = static_cast<int16_t>(laenge);
        s.ZugGew[slot] = static_cast<int16_t>(gewicht);
        s.ZugZiel[slot] = richt == 1 ? 24.9f : 0.0f;
    }
};

TEST_F(DynamikFixture, GradientTermFollowsWeightSlopeAndDirection) {
    struct Fall {
        int richt;
        float pos;  // head; the 400 m train's middle lies 0.2 behind
        float erwartet;
    } faelle[] = {
        {1, 5.2f, -103 / 5000.0f},  // IC of 520 t climbing track 2: -0.0206
        {2, 4.8f, 102 / 5000.0f},   // rolling down it: +0.0204
        {1, 3.55f, -58 / 5000.0f},  // head on track 2, middle still on track 1
        {1, 3.7f, 0.0f},            // middle at 3.5: between the two slopes
        {1, 7.4f, 0.0f},            // Debschwitz is level
        {1, 10.0f, 268 / 5000.0f},  // down the bank to Zwötzen: floor(0.5158 * 520)
    };
    for (const Fall& f : faelle) {
        zug(5, f.richt, f.pos, 2, 6, 30, 30, 400, 520);
        weiter();
        EXPECT_FLOAT_EQ(s.ZugNeigung[5], f.erwartet) << f.richt << " at " << f.pos;
    }
}

TEST_F(DynamikFixture, AccelerationLimitsByCategory) {
    // On level ground in Zwötzen, one second per pass.
    struct Fall {
        int slot;
        int bem;
        float v;
        float soll;
        int gewicht;
        double erwartet;
    } faelle[] = {
        {50, 0, 0, 27.78f, 200, 0.75},    // RB: gentle start
        {50, 2, 0, 27.78f, 200, 1.0},     // making up time: 1 m/s²
        {50, 0, 27.0f, 27.3f, 200, 0.3},  // the gap closes in one pass
        {120, 0, 0, 16.67f, 1200, 400 / 3500.0 + 0.15},
        {120, 2, 0, 16.67f, 1200, 400 / 3500.0 + 0.25},   // far below its target: 0.1 more
        {120, 2, 15, 16.67f, 1200, 400 / 3500.0 + 0.15},  // close to it: no extra
        {86, 0, 10, 16.67f, 300, 0.21},                   // steam: 0.238 capped at 0.21
        {5, 0, 41.67f, 0, 520, -1.25},                    // IC service brake
        {30, 0, 30, 0, 400, -1.0},
        {60, 0, 30, 0, 200, -0.75},
        {86, 0, 15, 0, 300, -0.5},
        {120, 0, 20, 0, 1200, -0.4},
    };
    for (const Fall& f : faelle) {
        zug(f.slot, 1, 12.5f, 22, f.v > 0 ? 6 : 4, f.v, f.soll, 200, f.gewicht);
        s.ZugBem[f.slot] = static_cast<int16_t>(f.bem);
        weiter();
        EXPECT_NEAR(s.ZugBeschl[f.slot], f.erwartet, 1e-5) << "slot " << f.slot << " v " << f.v;
        EXPECT_NEAR(s.ZugGeschw[f.slot], std::max(0.0, f.v + f.erwartet), 1e-5);
        s.ZugStatus[f.slot] = 0;
    }
}

TEST_F(DynamikFixture, OnlyAnAcceleratingTrainIsHeldAtItsTarget) {
    // 60 s steps (time lapse): an accelerating train stops at its target ...
    zug(5, 1, 12.5f, 22, 5, 20, 30);
    weiter(60);
    EXPECT_FLOAT_EQ(s.ZugGeschw[5], 30);
    // ... a running one close to it overshoots, a braking one ends at 0, not below
    zug(5, 1, 12.5f, 22, 6, 29.95f, 30);
    weiter(60);
    EXPECT_GT(s.ZugGeschw[5], 32);
    zug(5, 1, 12.5f, 22, 7, 30, 0);
    weiter(60);
    EXPECT_EQ(s.ZugGeschw[5], 0);
}

TEST_F(DynamikFixture, StatusFollowsTheTrain) {
    // enters standing with status 5: rests (4) and starts again (5) in the same pass
    zug(50, 1, 12.5f, 22, 5, 0, 27.78f);
    weiter();
    EXPECT_EQ(s.ZugStatus[50], 5);
    // reaches its target: running
    zug(50, 1, 12.5f, 22, 5, 27.7f, 27.78f);
    weiter();
    EXPECT_EQ(s.ZugStatus[50], 6);
    // running, but within 1 km of its stopping point: braking
    zug(50, 1, 12.5f, 22, 6, 27.78f, 27.78f);
    s.ZugZiel[50] = 13.0f;
    weiter();
    EXPECT_EQ(s.ZugStatus[50], 7);
    // a freight train that comes to rest stamps the minute
    zug(120, 1, 12.5f, 22, 7, 0.1f, 0);
    weiter();
    weiter();
    EXPECT_EQ(s.ZugStatus[120], 4);
    EXPECT_EQ(s.ZugHaltZeit[120], s.ZeitZeit);
}

TEST_F(DynamikFixture, DwellWaitsForTheMinuteUnlessLate) {
    // RB at the Debschwitz platform of track 12, due at 10:01, exit signal 12 clear
    s.SigFahrt[12] = 1;
    s.ZugBf1[50] = 601;
    zug(50, 1, 7.55f, 12, 3, 0, 0);
    s.ZugZiel[50] = 7.55f;
    s.ZugHaltZeit[50] = 36030;  // arrived at 10:00:30, 30 s early
    setZeit(36050);
    Fahrdynamik(g);
    EXPECT_EQ(s.ZugStatus[50], 3) << "stood 20 s, but 10:00 is not past";
    setZeit(36059);
    Fahrdynamik(g);
    EXPECT_EQ(s.ZugStatus[50], 3);
    setZeit(36060);
    Fahrdynamik(g);
    EXPECT_EQ(s.ZugStatus[50], 4) << "ready at 10:01";
    EXPECT_EQ(s.ZugHaltZeit[50], 1);

    // five minutes late: 20 s are enough, but never against a signal at stop
    s.ZugBf1[50] = 596;
    zug(50, 1, 7.55f, 12, 3, 0, 0);
    s.ZugZiel[50] = 7.55f;
    s.ZugHaltZeit[50] = 36060;
    s.SigFahrt[12] = 0;
    setZeit(36080);
    Fahrdynamik(g);
    EXPECT_EQ(s.ZugStatus[50], 3);
    s.SigFahrt[12] = 1;
    setZeit(36079);
    Fahrdynamik(g);
    EXPECT_EQ(s.ZugStatus[50], 3) << "19 s only";
    setZeit(36080);
    Fahrdynamik(g);
    EXPECT_GE(s.ZugStatus[50], 4);

    // the Lusan halt needs only the 20 s
    zug(60, 1, 3.45f, 1, 3, 0, 0);
    s.ZugZiel[60] = 3.5f;
    s.ZugHaltZeit[60] = 36000;
    setZeit(36020);
    Fahrdynamik(g);
    EXPECT_GE(s.ZugStatus[60], 4);
}

TEST_F(DynamikFixture, SlowRunningOnlyWithTheHelper) {
    zug(50, 1, 4.2f, 2, 6, 30, 30);
    weiter();
    EXPECT_EQ(s.ZugBem[50], 0);
    s.Helfer[8] = 1;
    weiter();
    EXPECT_EQ(s.ZugBem[50], 1);
    EXPECT_FLOAT_EQ(s.ZugMerker[50], 4.2f);
    EXPECT_FLOAT_EQ(s.ZugSoll[50], 25.01f);  // capped at 90 km/h from the next pass on
}

TEST_F(DynamikFixture, CoastsTowardsAnUnsetEntry) {
    // IC on track 2 past 4.5 with no entry route into Debschwitz: it coasts on the slope
    zug(5, 1, 4.6f, 2, 6, 30, 38.89f, 400, 520);
    weiter();
    EXPECT_FLOAT_EQ(s.ZugBeschl[5], s.ZugNeigung[5]);
    s.FahrStr[2] = 1;
    s.FahrStr[3] = 1;
    weiter();
    EXPECT_NEAR(s.ZugBeschl[5], 0.75, 1e-6);
}

TEST_F(DynamikFixture, OnSightCapsTheTargetButKeepsAStop) {
    // Freight with the order to run on sight in line track 3 (vacancy detection failed), at
    // 10:00 in daylight: line speed is cut to 40 km/h, a stop at the entry signal stays a stop.
    s.Sonne1 = 5 * 60;
    s.Sonne2 = 21 * 60;
    s.Stoer[3] = 16;
    s.ZugBefehl[100] = 1;
    zug(100, 2, 9.0f, 3, 6, 10, 38.89f);
    weiter();
    EXPECT_FLOAT_EQ(s.ZugSoll[100], 11.12f);
    zug(100, 2, 8.1f, 3, 7, 5, 0);
    weiter();
    EXPECT_FLOAT_EQ(s.ZugSoll[100], 0);
}

TEST_F(DynamikFixture, EmergencyStopBrakesAllAndDropsUnusedRoutes) {
    s.Nothalt = 1;
    g.ui.frmFrage.cmdJa.tag = "2";  // declined
    zug(5, 1, 5.0f, 2, 6, 30, 30);
    weiter();
    EXPECT_EQ(s.Nothalt, 0);
    EXPECT_EQ(s.ZugStatus[5], 6);

    s.Nothalt = 1;
    g.ui.frmFrage.cmdJa.tag = "1";
    zug(120, 2, 9.0f, 3, 6, 0.5f, 10);
    s.FahrStr[2] = 1;                     // set, unused
    s.FahrStr[3] = 5;                     // in use
    s.GleisZug[3] = s.GleisZug[4] = 150;  // reserved block
    s.GleisRicht[3] = s.GleisRicht[4] = 1;
    weiter();
    EXPECT_EQ(s.Nothalt, 2);
    EXPECT_EQ(s.ZugStatus[5], 8);
    EXPECT_EQ(s.ZugBem[5], 4);
    EXPECT_FLOAT_EQ(s.ZugBeschl[5], -1.5f);
    EXPECT_EQ(s.ZugBem[120], 9) << "below 1 m/s it stands at once";
    EXPECT_FLOAT_EQ(s.ZugZiel[120], 9.0f);
    int n = 0;
    while (s.Nothalt == 2 && n++ < 100)
        weiter();
    EXPECT_EQ(s.Nothalt, 3);
    EXPECT_EQ(n, 20) << "30 m/s at 1.5 m/s²";
    EXPECT_EQ(s.FahrStr[2], 0);
    EXPECT_EQ(s.FahrStr[3], 5);
    EXPECT_EQ(s.GleisZug[3], 0);
    EXPECT_EQ(s.GleisRicht[4], 0);
    EXPECT_TRUE(g.ui.frmNothalt.visible);
}

TEST_F(DynamikFixture, ATrainThatHasLeftTheLineHoldsNoEmergencyStopUp) {
    // An IC ran out past Langenberg at 120 km/h a minute ago and keeps that speed in its slot;
    // the only train on the line stands. The stop must come to its end on this pass.
    zug(3, 1, 25.3f, 10, 10, 33.34f, 33.34f);
    zug(120, 2, 9.0f, 3, 6, 0, 0);
    s.Nothalt = 1;
    g.ui.frmFrage.cmdJa.tag = "1";
    weiter();
    EXPECT_EQ(s.Nothalt, 3);
    EXPECT_EQ(s.ZugStatus[3], 10) << "a train that has left is not braked again";
    EXPECT_TRUE(g.ui.frmNothalt.visible);
}

TEST_F(DynamikFixture, PushBackReturnsTheTrainIntoItsTrack) {
    // An RB overran exit signal 12 and stands on track 3 with the exit element recorded.
    zug(50, 1, 7.62f, 3, 9, 0, 0);
    s.ZugBem[50] = 6;
    s.ZugZiel[50] = 7.6f;
    s.FahrStr[17] = 3;
    s.FahrStr[3] = 5;
    weiter();
    EXPECT_FLOAT_EQ(s.ZugGeschw[50], -1);
    EXPECT_EQ(s.ZugStatus[50], 9);
    s.ZugPos[50] = 7.599f;
    weiter();
    EXPECT_EQ(s.ZugGeschw[50], 0);
    EXPECT_EQ(s.ZugStatus[50], 4);
    EXPECT_EQ(s.ZugBem[50], 0);
    EXPECT_EQ(s.ZugGleis[50], 12);
    EXPECT_EQ(s.FahrStr[17], 0);
    EXPECT_EQ(s.FahrStr[3], 0);
    EXPECT_NE(g.ui.frmHinweis.lblHinweis.caption.find("zurückgedrückt"), std::string::npos);
}

TEST_F(DynamikFixture, DrawForwardCreepsToTheSignal) {
    zug(120, 1, 6.40f, 2, 9, 0, 0);
    s.ZugBem[120] = 5;
    s.ZugZiel[120] = 6.5f;
    weiter();
    EXPECT_FLOAT_EQ(s.ZugGeschw[120], 1);
    EXPECT_FALSE(g.ui.frmHinweis.visible);
    s.ZugPos[120] = 6.4945f;
    weiter();
    EXPECT_EQ(s.ZugGeschw[120], 0);
    EXPECT_EQ(s.ZugStatus[120], 4);
    EXPECT_EQ(s.ZugBem[120], 0);
    EXPECT_TRUE(g.ui.frmHinweis.visible);
}

TEST_F(DynamikFixture, ContinueAfterEmergencyStop) {
    // An RB stopped at the Debschwitz platform, another over the east throat
    zug(50, 1, 7.3f, 12, 8, 0, 0);
    zug(60, 1, 7.7f, 3, 8, 0, 0);
    s.ZugBem[50] = s.ZugBem[60] = 10;
    weiter();
    EXPECT_EQ(s.ZugStatus[50], 3);
    EXPECT_FLOAT_EQ(s.ZugZiel[50], 7.6f);
    EXPECT_EQ(s.ZugStatus[60], 4);
    EXPECT_FLOAT_EQ(s.ZugZiel[60], 11.7f);
    EXPECT_FLOAT_EQ(s.ZugSoll[60], 11.12f);
    EXPECT_EQ(s.ZugBem[60], 0);
}

// A regional train let go after an emergency stop at a halt finishes its stop there, ready to go:
// the end of a halt's stop looks for the train's target at the halt, not at the next signal.
TEST_F(DynamikFixture, LetGoAtAHaltItFinishesItsStop) {
    struct Fall {
        int richt;
        float pos;
        int gleis;
        const char* wo;
    };
    for (const Fall& f : {Fall{1, 3.45f, 1, "Lusan, towards Langenberg"},
                          Fall{2, 3.55f, 1, "Lusan, towards Röppisch"},
                          Fall{1, 18.27f, 6, "Leumnitz, towards Langenberg"},
                          Fall{2, 18.15f, 6, "Leumnitz, towards Röppisch"}}) {
        zug(50, f.richt, f.pos, f.gleis, 8, 0, 0);
        s.ZugBem[50] = 10;
        s.ZugHaltZeit[50] = 0;
        weiter();
        EXPECT_EQ(s.ZugStatus[50], 3) << f.wo;
        for (int n = 0; n < 30 && s.ZugStatus[50] == 3; ++n)
            weiter();
        EXPECT_EQ(s.ZugStatus[50], 4) << f.wo << ": its stop never ended";
        EXPECT_EQ(s.ZugHaltZeit[50], 1) << f.wo;
    }
}

TEST_F(DynamikFixture, MeasuringTrainParksAndIsReleased) {
    // 88996 comes to rest in Zwötzen track 24, three minutes late
    zug(kMessZug, 1, 12.8f, 24, 7, 0.1f, 0, 150, 200);
    s.ZugBf2[kMessZug] = 610;
    s.ZugVersp[kMessZug] = 3;
    weiter();
    weiter();
    EXPECT_EQ(s.ZugStatus[kMessZug], 13);
    EXPECT_EQ(s.ZugBem[kMessZug], 11);
    s.SigFahrt[24] = 1;
    setZeit(625 * 60);
    Fahrdynamik(g);
    EXPECT_EQ(s.ZugStatus[kMessZug], 13) << "workers need at least 16 more minutes";
    EXPECT_EQ(s.ZugHinwZwoe[kMessZug], 1);
    EXPECT_NE(g.ui.frmHinweis.lblHinweis.caption.find("noch eine Weile"), std::string::npos);
    setZeit(630 * 60);
    Fahrdynamik(g);
    EXPECT_EQ(s.ZugStatus[kMessZug], 4);
    EXPECT_EQ(s.ZugBem[kMessZug], 0);
    EXPECT_NE(g.ui.frmHinweis.lblHinweis.caption.find("wieder abfahrbereit"), std::string::npos);
}

}  // namespace
}  // namespace wl
