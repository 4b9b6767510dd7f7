#include <gtest/gtest.h>

#include "core/game.h"
#include "movement/movement.h"
#include "support/fake_platform.h"

namespace wl {
namespace {

struct LaufendeFixture : ::testing::Test {
    test::FakePlatform platform;
    Game g{platform};
    State& s = g.s;

    void SetUp() override {
        s.SpeedNeu = 1;
        s.ZuegeGesamt = 100;
    }
    void minute(int m) {
        s.ZeitZeit = m;
        s.ZeitWert = m * 60;
        s.ZeitAlt = s.ZeitWert - 1;
        s.ZeitStd = m / 60;
        Fahrdynamik(g);
    }
    void fertig(int slot, int richt, int status) {
        s.ZugRicht[slot] = static_cast<int16_t>(richt);
        s.ZugStatus[slot] = static_cast<int16_t>(status);
        s.ZugPos[slot] = richt == 1 ? 25.0f : -0.1f;
    }
};

TEST_F(LaufendeFixture, FinishedTrainLeavesTheListNineMinutesAfterItsDelayedArrival) {
    // RE arrived at Langenberg at 10:40 (timetable 10:40, 2 minutes late counted)
    fertig(30, 1, 10);
    s.ZugBf4[30] = 640;
    s.ZugVersp[30] = 2;
    s.ZugBem[30] = 1;
    minute(651);
    EXPECT_EQ(s.ZugStatus[30], 10);
    EXPECT_EQ(s.ZugErledigt[30], 1);
    EXPECT_EQ(s.ZugGleis[30], 10);
    EXPECT_EQ(s.ZugBem[30], 0);
    minute(652);
    EXPECT_EQ(s.ZugStatus[30], 15);

    // direction 2 ends at Röppisch
    fertig(31, 2, 10);
    s.ZugBf0[31] = 640;
    minute(650);
    EXPECT_EQ(s.ZugStatus[31], 15);
    EXPECT_EQ(s.ZugGleis[31], 40);

    // once every train is handled the list stays as it is
    fertig(32, 1, 10);
    s.ZugBf4[32] = 600;
    s.ZuegeFertig = s.ZuegeGesamt;
    minute(700);
    EXPECT_EQ(s.ZugStatus[32], 10);
}

TEST_F(LaufendeFixture, AfterMidnightFinishedTrainsBecomeFinal) {
    struct Fall {
        int slot;
        int status;
        int ende;
        int erwartet;
    } faelle[] = {
        {30, 15, 1470, 20}, {31, 15, 1400, 15}, {83, 15, 0, 20},
        {32, 16, 1470, 21}, {33, 16, 1400, 16},
    };
    for (const Fall& f : faelle) {
        fertig(f.slot, 1, f.status);
        s.ZugBf4[f.slot] = static_cast<int16_t>(f.ende);
        s.ZugAusfall[f.slot] = 7;  // drawn at the start of the day
    }
    minute(1475);
    for (const Fall& f : faelle) {
        EXPECT_EQ(s.ZugStatus[f.slot], f.erwartet) << "slot " << f.slot;
    }
    EXPECT_EQ(s.ZugErledigt[31], 1);
    EXPECT_EQ(s.ZugErledigt[33], 0) << "a cancellation drawn at the start is never handled";
}

TEST_F(LaufendeFixture, CancelledTrainPassesThroughItsStates) {
    fertig(50, 2, 11);
    s.ZugAusfall[50] = 600;  // cancelled by the player at 10:00
    s.ZugBf0[50] = 650;
    minute(609);
    EXPECT_EQ(s.ZugStatus[50], 11);
    EXPECT_EQ(s.ZugErledigt[50], 1);
    minute(610);
    EXPECT_EQ(s.ZugStatus[50], 14);
    minute(651);
    EXPECT_EQ(s.ZugStatus[50], 14);
    minute(652);
    EXPECT_EQ(s.ZugStatus[50], 16);
}

TEST_F(LaufendeFixture, TheLastTwoRbsEndInZwoetzen) {
    fertig(83, 2, 10);
    fertig(84, 1, 10);
    s.ZugBf2[83] = 1517;
    s.ZugBf2[84] = 1516;
    minute(1526);
    EXPECT_EQ(s.ZugStatus[83], 10);
    minute(1527);
    EXPECT_EQ(s.ZugStatus[83], 20);
    EXPECT_EQ(s.ZugStatus[84], 20);
}

// 6444 (slot 84) running late towards Zwötzen is not finished with 6443 (slot 83): taken off as
// finished on the line, it stood there with its routes set for the rest of the night.
TEST_F(LaufendeFixture, ALateSecondRbStillOnItsWayIsNotFinishedWithTheFirst) {
    fertig(83, 2, 10);
    fertig(84, 1, 6);
    s.ZugPos[84] = 5.4f;
    s.ZugGleis[84] = 2;
    s.ZugBf2[83] = 1517;
    s.ZugBf2[84] = 1516;
    minute(1560);
    EXPECT_LT(s.ZugStatus[84], 10);
    EXPECT_EQ(s.ZugStatus[83], 10);
    // once it has arrived, both end together
    s.ZugStatus[84] = 10;
    minute(1561);
    EXPECT_EQ(s.ZugStatus[83], 20);
    EXPECT_EQ(s.ZugStatus[84], 20);
}

// A direction-1 RB that has been running slowly arrives in Debschwitz track 12.
struct AnkunftFixture : LaufendeFixture {
    void SetUp() override {
        LaufendeFixture::SetUp();
        s.ZugRicht[50] = 1;
        s.ZugPos[50] = 7.3f;
        s.ZugGleis[50] = 12;
        s.ZugStatus[50] = 7;
        s.ZugGeschw[50] = 5;
        s.ZugSoll[50] = 5;
        s.ZugLaenge[50] = 150;
        s.ZugBem[50] = 1;
        s.GleisZug[3] = 60;  // an opposing train on track 3
    }
};

TEST_F(AnkunftFixture, SlowRunningEarnsABonusOnlyIfBegunEarlyEnough) {
    struct Fall {
        float merker;
        int signal;
        int gleis3;
        int bonus;
    } faelle[] = {
        {3.0f, 0, 60, 1},   // waited anyway: one point
        {5.0f, 0, 60, 0},   // began after 4.5
        {3.0f, 1, 60, 0},   // the exit was clear
        {3.0f, 0, 0, 0},    // nothing ahead
        {3.0f, 0, 150, 1},  // the block ahead reserved
    };
    for (const Fall& f : faelle) {
        s.PktBonLangs = 0;
        s.ZugBem[50] = 1;
        s.ZugMerker[50] = f.merker;
        s.SigFahrt[12] = static_cast<int16_t>(f.signal);
        s.GleisZug[3] = static_cast<int16_t>(f.gleis3);
        minute(600);
        EXPECT_EQ(s.PktBonLangs, f.bonus) << f.merker << " " << f.signal << " " << f.gleis3;
        EXPECT_EQ(s.ZugBem[50], 0) << "the remark is settled in any case";
        EXPECT_EQ(s.ZugMerker[50], 0);
        EXPECT_EQ(s.PktGesamt, f.bonus);
    }
    // an opposing train that has run onto track 3 from Zwötzen blocks it as well
    s.ZugBem[50] = 1;
    s.ZugMerker[50] = 3.0f;
    s.GleisZug[3] = 0;
    s.FahrStr[3] = 6;
    s.PktBonLangs = 0;
    minute(601);
    EXPECT_EQ(s.PktBonLangs, 1);
}

TEST_F(AnkunftFixture, OrderForTheDisturbedCrossingIsSettledWithPoints) {
    // IC with an order for the Lusan crossing, 4 minutes late, on time at entry
    s.ZugBem[50] = 0;
    for (int slot : {5, 50}) {
        s.ZugRicht[slot] = 1;
        s.ZugPos[slot] = 7.3f;
        s.ZugGleis[slot] = 12;
        s.ZugMerker[slot] = 3.6f;
        s.ZugBefehl[slot] = 1;
        s.ZugVersp[slot] = 4;
        s.ZugVerspEin[slot] = 0;
    }
    s.ZugVerspEin[50] = 1;  // the RB lost only 3 minutes: no second point
    s.Stoer[1] = 11;
    minute(600);
    EXPECT_EQ(s.ZugBefehl[5], 3);
    EXPECT_EQ(s.ZugBefehl[50], 3);
    EXPECT_EQ(s.PktErsStör, 2 + 1);
    EXPECT_EQ(s.PktGesamt, 3);
}

TEST_F(AnkunftFixture, MarksAreClearedAtTheNextStationExit) {
    s.ZugMerker[50] = 41;
    minute(600);
    EXPECT_EQ(s.ZugMerker[50], 41);
    s.ZugPos[50] = 7.7f;
    minute(601);
    EXPECT_EQ(s.ZugMerker[50], 0);
}

}  // namespace
}  // namespace wl
