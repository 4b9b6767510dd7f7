#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game.h"
#include "movement/movement.h"
#include "support/fake_platform.h"

namespace wl {
namespace {

// Occupancy passes one game second apart. Trains run at a fixed speed (no dynamics), and the
// cells the target speed and the interlocking would produce are arranged by each test.
struct BelegungFixture : ::testing::Test {
    test::FakePlatform platform;
    Game g{platform};
    State& s = g.s;

    void SetUp() override {
        s.SpeedNeu = 1;
        s.ZuegeGesamt = 10;
        for (int t = 1; t <= kTracks; ++t)
            s.GleisLaenge[t] = 0;
        s.GleisLaenge[11] = s.GleisLaenge[12] = 660;
        s.GleisLaenge[13] = 700;
        s.GleisLaenge[21] = s.GleisLaenge[22] = 580;
        s.GleisLaenge[23] = s.GleisLaenge[24] = 690;
        s.GleisLaenge[31] = s.GleisLaenge[32] = 710;
        setZeit(36000);
    }
    void setZeit(int sekunden) {
        s.ZeitWert = sekunden;
        s.ZeitZeit = sekunden / 60;
        s.ZeitAlt = sekunden - 1;
    }
    void schritt() {
        setZeit(s.ZeitWert + 1);
        Belegung(g);
    }
    // Runs until the condition holds; false after `max` passes.
    template <class F>
    bool bis(F bedingung, int max = 3000) {
        for (int n = 0; n < max; ++n) {
            if (bedingung())
                return true;
            schritt();
        }
        return bedingung();
    }
    void zug(int slot, int richt, float pos, int gleis, float v, int laenge) {
        s.ZugRicht[slot] = static_cast<int16_t>(richt);
        s.ZugPos[slot] = pos;
        s.ZugGleis[slot] = static_cast<float>(gleis);
        s.ZugStatus[slot] = 6;
        s.ZugGeschw[slot] = v;
        s.ZugSoll[slot] = v;
        s.ZugLaenge[slot] = static_cast<int16_t>(laenge);
        s.ZugZiel[slot] = richt == 1 ? 25.0f : 0.0f;
        s.ZugNr[slot] = 2000 + slot;
        s.GleisZug[gleis] = static_cast<int16_t>(slot);
        s.GleisRicht[gleis] = static_cast<int16_t>(richt);
    }
};

TEST_F(BelegungFixture, AcceptedIcReservesTheBlockAndEnters) {
    // IC slot 5 due at Röppisch at 05:00, accepted, far down the entry queue: the queue is walked
    // to its last filled cell, not just over its first few positions.
    s.ZugRicht[5] = 1;
    s.ZugStatus[5] = 2;
    s.ZugBf0[5] = 300;
    s.ZugLaenge[5] = 400;
    s.EinLi[20] = 5;
    s.VormLi[2] = 5;
    g.ui.chkVorm_Li[2].checked = true;
    g.ui.chkVorm_Li[2].enabled = true;
    g.ui.Gleis_Vorm_Li[2].caption = "IC 2005";

    setZeit(294 * 60 + 59);
    Belegung(g);
    EXPECT_EQ(s.GleisZug[1], 0) << "04:54 is not yet six minutes before";
    setZeit(295 * 60);
    Belegung(g);
    EXPECT_EQ(s.GleisZug[1], kReserviert);
    EXPECT_EQ(s.GleisZug[2], kReserviert);
    EXPECT_EQ(s.GleisRicht[1], 1);
    EXPECT_EQ(s.GleisRicht[2], 1);

    setZeit(299 * 60 + 59);
    Belegung(g);
    EXPECT_EQ(s.ZugStatus[5], 2);
    setZeit(300 * 60);
    Belegung(g);
    EXPECT_EQ(s.ZugStatus[5], 6);
    EXPECT_FLOAT_EQ(s.ZugGeschw[5], 27.7f);
    EXPECT_FLOAT_EQ(s.ZugSoll[5], 27.7f);
    EXPECT_NEAR(s.ZugPos[5], 0.1 + 0.0277, 1e-5) << "entered at 0.1 and moved in the same pass";
    EXPECT_EQ(s.ZugGleis[5], 9);
    EXPECT_EQ(s.GleisZug[9], 5);
    EXPECT_EQ(s.VormLi[2], 0);
    EXPECT_FALSE(g.ui.chkVorm_Li[2].checked);
    EXPECT_FALSE(g.ui.chkVorm_Li[2].enabled);
    EXPECT_EQ(g.ui.Gleis_Vorm_Li[2].caption, "");

    // on the line: the entry stretch is free again and track 1 is the train's
    s.FahrStr[1] = 1;
    ASSERT_TRUE(bis([&] { return s.ZugPos[5] > 0.8; }));
    EXPECT_EQ(s.ZugGleis[5], 1);
    EXPECT_EQ(s.GleisZug[9], 0);
    EXPECT_EQ(s.GleisZug[1], 5);
    EXPECT_EQ(s.GleisZug[2], kReserviert);
    EXPECT_EQ(s.FahrStr[1], 0);
}

TEST_F(BelegungFixture, FreightEntersStandingAndOnlyWhenTheStretchIsEmpty) {
    s.ZugRicht[120] = 2;
    s.ZugStatus[120] = 2;
    s.ZugBf4[120] = 600;
    s.ZugVersp[120] = 3;
    s.ZugGleis[120] = 40;
    s.EinRe[1] = 120;
    s.GleisZug[8] = 33;  // another train still waits on the Langenberg entry stretch
    setZeit(603 * 60);
    Belegung(g);
    EXPECT_EQ(s.GleisZug[7], kReserviert);
    EXPECT_EQ(s.GleisRicht[7], 2);
    EXPECT_EQ(s.ZugStatus[120], 2);
    s.GleisZug[8] = 0;
    s.Stoer[7] = 16;   // vacancy detection failed: on sight
    s.ZeitZeit = 603;  // 10:03, daylight
    s.Sonne1 = 300;
    s.Sonne2 = 1200;
    Belegung(g);
    EXPECT_EQ(s.ZugStatus[120], 5);
    EXPECT_FLOAT_EQ(s.ZugPos[120], 24.5f);
    EXPECT_EQ(s.ZugGeschw[120], 0);
    EXPECT_FLOAT_EQ(s.ZugSoll[120], 11.12f);
    EXPECT_EQ(s.GleisZug[8], 120);
}

TEST_F(BelegungFixture, NoBlockForAnEntryWhileAnExitOntoItIsAsked) {
    // The line from Röppisch has just become free; the player asks for the exit of a train in
    // Debschwitz 12 towards Röppisch. The accepted train waiting at Röppisch must not take the
    // block in the same pass.
    s.ZugRicht[30] = 1;
    s.ZugStatus[30] = 2;
    s.ZugBf0[30] = 590;
    s.EinLi[1] = 30;
    s.FahrStr[0] = 12;
    setZeit(600 * 60);
    Belegung(g);
    EXPECT_EQ(s.GleisZug[1], 0);
    EXPECT_EQ(s.ZugStatus[30], 2);
    s.FahrStr[0] = 0;  // the request was served elsewhere or dropped
    Belegung(g);
    EXPECT_EQ(s.GleisZug[1], kReserviert);
    EXPECT_EQ(s.ZugStatus[30], 5);
}

TEST_F(BelegungFixture, ReservationWithdrawnWhenNoTrainInThePanelIsAccepted) {
    // The block was reserved for a train that has been unticked again; the track keeps the
    // written-order code of the catenary damage on track 2, whichever row the train stands in.
    for (int zeile = 1; zeile <= kPanelRows; ++zeile) {
        s.VormLi.fill(0);
        s.ZugStatus[30] = 1;
        s.EinLi[1] = 30;
        s.VormLi[zeile] = 30;
        s.GleisZug[1] = s.GleisZug[2] = kReserviert;
        s.GleisRicht[1] = s.GleisRicht[2] = 1;
        s.Stoer[2] = 15;
        Belegung(g);
        EXPECT_EQ(s.GleisZug[1], kNurMitBefehl) << "row " << zeile;
        EXPECT_EQ(s.GleisZug[2], kNurMitBefehl);
        EXPECT_EQ(s.GleisRicht[1], 0);
    }
    // while another train of the panel is accepted the block stays
    s.GleisZug[1] = s.GleisZug[2] = kReserviert;
    s.GleisRicht[1] = s.GleisRicht[2] = 1;
    s.VormLi[4] = 31;
    s.ZugStatus[31] = 2;
    s.ZugBf0[31] = 900;
    Belegung(g);
    EXPECT_EQ(s.GleisZug[1], kReserviert);
}

TEST_F(BelegungFixture, ThroughDebschwitzElementsAndSignalsFollowTheTrain) {
    // A 200 m IC on track 2 at 30 m/s, entry route into track 12 and exit onto track 3 set.
    zug(5, 1, 6.0f, 2, 30, 200);
    s.GleisZug[1] = kReserviert;
    s.FahrStr[2] = 1;
    s.FahrStr[12] = 1;
    s.SigFahrt[2] = 1;
    s.GleisZug[12] = kReserviert;
    s.GleisRicht[12] = 1;
    s.FahrStr[17] = 1;
    s.FahrStr[3] = 1;
    s.SigFahrt[12] = 1;
    s.GleisZug[3] = s.GleisZug[4] = kReserviert;

    // The moments in the order the train makes them; each is recorded at the first pass it holds.
    struct Ereignis {
        const char* name;
        std::function<bool()> gilt;
        int pass = -1;
    };
    std::vector<Ereignis> ereignisse = {
        {"enters track 12",
         [&] { return s.FahrStr[12] == 3 && s.FahrStr[2] == 5 && s.GleisZug[12] == 5; }},
        {"block 1+2 free, signal 2 at stop",
         [&] { return s.GleisZug[1] == 0 && s.GleisZug[2] == 0 && s.SigFahrt[2] == 0; }},
        {"entry route released", [&] { return s.FahrStr[2] == 0 && s.FahrStr[12] == 0; }},
        {"exit taken up", [&] { return s.FahrStr[17] == 3 && s.FahrStr[3] == 5; }},
        {"track 12 free, signal 12 at stop",
         [&] { return s.GleisZug[12] == 0 && s.SigFahrt[12] == 0 && s.GleisRicht[12] == 0; }},
        {"exit released", [&] { return s.FahrStr[17] == 0 && s.FahrStr[3] == 0; }},
    };
    for (int n = 0; n < 100; ++n) {
        schritt();
        for (Ereignis& e : ereignisse) {
            if (e.pass < 0 && e.gilt())
                e.pass = n;
        }
    }
    int vorher = -1;
    for (const Ereignis& e : ereignisse) {
        EXPECT_GT(e.pass, vorher) << e.name;
        vorher = e.pass;
    }
    EXPECT_EQ(s.GleisZug[3], 5);
    EXPECT_EQ(s.ZugGleis[5], 3);
    // the tail left track 3 for track 4: track 3 goes back to the block reservation
    ASSERT_TRUE(bis([&] { return s.ZugPos[5] - 0.2 > 10.1; }));
    EXPECT_EQ(s.GleisZug[3], kReserviert);
    EXPECT_EQ(s.GleisZug[4], 5);
}

TEST_F(BelegungFixture, ATrainStandingInTheStationLeavesTheNextEntryRouteAlone) {
    // An RB waits in Debschwitz 13 at its exit signal; another comes in to track 11 behind it.
    zug(60, 1, 7.55f, 13, 0, 150);
    s.ZugStatus[60] = 4;
    zug(50, 1, 6.45f, 2, 10, 150);
    s.FahrStr[2] = 1;
    s.FahrStr[11] = 1;
    ASSERT_TRUE(bis([&] { return s.FahrStr[11] == 3; }));
    ASSERT_TRUE(bis([&] { return s.ZugPos[50] - 0.15 > 6.9 || s.FahrStr[2] != 5; }));
    EXPECT_GT(s.ZugPos[50] - 0.15, 6.9) << "element 2 stays with the entering train";
    schritt();
    EXPECT_EQ(s.FahrStr[2], 0);
    EXPECT_EQ(s.FahrStr[11], 0);
}

TEST_F(BelegungFixture, LineBlockKeptForOrdersAfterCatenaryDamage) {
    zug(5, 1, 6.6f, 2, 30, 200);
    s.GleisZug[1] = kReserviert;
    s.Stoer[2] = 15;
    s.FahrStr[2] = 1;
    s.FahrStr[11] = 1;
    ASSERT_TRUE(bis([&] { return s.ZugPos[5] - 0.2 > 6.5; }));
    schritt();
    EXPECT_EQ(s.GleisZug[1], kNurMitBefehl);
    EXPECT_EQ(s.GleisZug[2], kNurMitBefehl);
}

TEST_F(BelegungFixture, LongFreightInZwoetzen23KeepsItsEntryRouteUntilTheExitSignal) {
    for (int laenge : {690, 600}) {
        SCOPED_TRACE(laenge);
        s.FahrStr.fill(0);
        s.GleisZug.fill(0);
        zug(120, 1, 11.65f, 4, 5, laenge);
        s.GleisZug[3] = kReserviert;
        s.FahrStr[4] = 1;
        s.FahrStr[23] = 1;
        s.FahrStr[28] = 1;
        s.FahrStr[5] = 1;
        ASSERT_TRUE(bis([&] { return s.FahrStr[23] == 3; }));
        ASSERT_TRUE(bis([&] { return s.FahrStr[23] == 0; }));
        EXPECT_EQ(s.FahrStr[4], 0);
        if (laenge == 690) {
            EXPECT_GT(s.ZugPos[120], 12.9) << "690 m is not below 690 - 5";
        } else {
            EXPECT_LT(s.ZugPos[120], 12.81) << "released as soon as the tail passed 12.2";
        }
    }
}

// A loaded save can put a train into Zwötzen whose track reads as the waiting place beyond
// Langenberg (40), a number outside the track tables: the entry route's length test must not read
// a track length for it, and a train in no track fits none, so its entry route stays in use.
TEST_F(BelegungFixture, ATrainInNoTrackOfTheTablesKeepsItsEntryRoute) {
    zug(120, 1, 12.3f, 23, 5, 200);
    s.ZugGleis[120] = 40;
    s.GleisZug[3] = kReserviert;
    s.FahrStr[4] = 1;
    s.FahrStr[23] = 3;
    for (int n = 0; n < 20; ++n)
        schritt();
    EXPECT_EQ(s.FahrStr[23], 3);
}

TEST_F(BelegungFixture, LongFreightTowardsRoeppischFreesItsEntryRouteAtTheExitSignal) {
    // The same 690 m train in Zwötzen 23 in the other direction: its entry route (5, 28) goes
    // when its head passes exit signal 28, so the east end of Zwötzen does not stay blocked.
    zug(120, 2, 13.35f, 5, 5, 690);
    s.GleisZug[6] = kReserviert;
    s.FahrStr[5] = 2;
    s.FahrStr[28] = 2;
    s.FahrStr[23] = 2;
    s.FahrStr[4] = 2;
    ASSERT_TRUE(bis([&] { return s.FahrStr[28] == 4; }));
    ASSERT_TRUE(bis([&] { return s.ZugPos[120] < 12.2; }));
    EXPECT_EQ(s.FahrStr[28], 0);
    EXPECT_EQ(s.FahrStr[5], 0);
    EXPECT_EQ(s.FahrStr[23], 4);
    EXPECT_EQ(s.FahrStr[4], 6);
    EXPECT_EQ(s.ZugGleis[120], 4);
}

// At 5x with the clock doubled a pass is ten game seconds: a fast train passes the few hundred
// metres from a station's exit signal to its end within one pass. Its exit route is still taken
// into use and released behind it; left set, the station's points at that end stayed locked.
TEST_F(BelegungFixture, AFastTrainTakesItsExitRouteAlongWhenItSkipsTheExitStretch) {
    struct Fall {
        const char* bahnhof;
        int richt, gleis, kehle, linie;
        float kopf;  // just before the exit signal; 550 m later the head is past the station
    } faelle[] = {
        {"Debschwitz towards Langenberg", 1, 12, 17, 3, 7.59f},
        {"Zwötzen towards Langenberg", 1, 22, 27, 5, 12.89f},
        {"Bieblach towards Langenberg", 1, 32, 37, 7, 21.19f},
        {"Bieblach towards Röppisch", 2, 31, 31, 6, 20.51f},
        {"Zwötzen towards Röppisch", 2, 21, 21, 4, 12.21f},
        {"Debschwitz towards Röppisch", 2, 11, 11, 2, 6.91f},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.bahnhof);
        s.FahrStr.fill(0);
        s.GleisZug.fill(0);
        s.GleisRicht.fill(0);
        zug(5, f.richt, f.kopf, f.gleis, 55, 150);
        s.FahrStr[f.kehle] = static_cast<int16_t>(f.richt);
        s.FahrStr[f.linie] = static_cast<int16_t>(f.richt);
        s.GleisZug[f.linie] = kReserviert;
        s.GleisRicht[f.linie] = static_cast<int16_t>(f.richt);
        for (int n = 0; n < 2; ++n) {
            const int32_t vorher = s.ZeitWert;
            setZeit(vorher + 10);
            s.ZeitAlt = vorher;
            Belegung(g);
        }
        EXPECT_EQ(s.ZugGleis[5], f.linie);
        EXPECT_EQ(s.GleisZug[f.gleis], 0);
        EXPECT_EQ(s.FahrStr[f.kehle], 0);
        EXPECT_EQ(s.FahrStr[f.linie], 0);
    }
}

TEST_F(BelegungFixture, LusanCrossingClosesInTimeAndOpensBehindTheTail) {
    zug(50, 1, 1.4f, 1, 10, 150);
    Line& bue = g.ui.LineBü01;
    ASSERT_TRUE(bis([&] { return bue.colour != farbe::Rot; }));
    EXPECT_GT(s.ZugPos[50], 1.6);
    EXPECT_EQ(bue.colour, farbe::Gelb);
    const int gelb = s.ZeitWert;
    ASSERT_TRUE(bis([&] { return bue.colour == farbe::Gruen; }));
    EXPECT_EQ(s.ZeitWert - gelb, 13);
    ASSERT_TRUE(bis([&] { return bue.colour == farbe::Rot; }));
    EXPECT_GT(s.ZugPos[50] - 0.15, 3.7);
    EXPECT_LT(s.ZugPos[50] - 0.15, 3.72);
    EXPECT_EQ(s.ZugBueZeit[50], 0);
}

TEST_F(BelegungFixture, OverrunOfASignalButNotOfAPlatform) {
    // Signal 4 at stop (Ziel 11.7): at 11.71 braking the train has overrun it.
    zug(5, 1, 11.70f, 4, 10, 200);
    s.ZugStatus[5] = 7;
    s.ZugZiel[5] = 11.7f;
    schritt();
    EXPECT_EQ(s.ZugStatus[5], 9);
    EXPECT_EQ(s.ZugBem[5], 7);
    EXPECT_EQ(s.ZugSoll[5], 0);
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_TRUE(g.ui.frmHinweis.visible);
    EXPECT_EQ(g.ui.frmHinweis.lblHinweis.caption,
              "Der Zug 2005 ist über das Signal gerutscht! Alle Züge in diesem Bereich wurden per "
              "Nothalt gestoppt. Du mußt den betroffenen Zug hinter das Signal zurückdrücken "
              "lassen!");
    schritt();
    EXPECT_EQ(platform.beeps, 1) << "only once";

    // a platform stop at 12.7 is no signal
    zug(50, 1, 12.70f, 22, 10, 150);
    s.ZugStatus[50] = 7;
    s.ZugZiel[50] = 12.7f;
    schritt();
    EXPECT_EQ(s.ZugStatus[50], 7);
    EXPECT_EQ(platform.beeps, 1);
}

TEST_F(BelegungFixture, OverrunInAStationStopsTheOpposingTrains) {
    // A direction-2 train overruns at the Debschwitz west end; an RB runs towards it on track 2.
    zug(120, 2, 7.01f, 12, 10, 300);
    s.ZugZiel[120] = 8.0f;
    zug(50, 1, 6.0f, 2, 20, 150);
    zug(60, 1, 4.0f, 2, 20, 150);  // still far off
    s.SigFahrt[2] = 1;
    s.FahrStr[2] = 1;
    s.FahrStr[11] = 1;
    s.GleisZug[11] = kReserviert;
    s.GleisRicht[11] = 1;
    schritt();
    EXPECT_EQ(s.ZugStatus[120], 9);
    EXPECT_EQ(s.ZugStatus[50], 8);
    EXPECT_EQ(s.ZugBem[50], 4);
    EXPECT_EQ(s.ZugSoll[50], 0);
    EXPECT_EQ(s.ZugStatus[60], 6);
    EXPECT_EQ(s.SigFahrt[2], 0);
    EXPECT_EQ(s.FahrStr[11], 0);
    EXPECT_EQ(s.FahrStr[12], 3) << "the throat of the overrunning train's own track";
    EXPECT_EQ(s.GleisZug[11], 0);
}

TEST_F(BelegungFixture, EndOfTheLine) {
    zug(5, 1, 24.0f, 7, 40, 400);
    s.Stoer[7] = 15;
    ASSERT_TRUE(bis([&] { return s.ZugStatus[5] == 10; }));
    EXPECT_GT(s.ZugPos[5] - 0.4, 24.0);
    EXPECT_EQ(s.GleisZug[7], kNurMitBefehl);
    EXPECT_EQ(s.GleisZug[18], 5);

    zug(50, 2, 1.0f, 1, 40, 150);
    s.GleisZug[2] = kReserviert;
    ASSERT_TRUE(bis([&] { return s.ZugStatus[50] == 10; }));
    EXPECT_EQ(s.GleisZug[1], 0);
    EXPECT_EQ(s.GleisZug[2], 0);
    EXPECT_EQ(s.GleisZug[19], 50);
    EXPECT_EQ(s.ZeitAlt, s.ZeitWert);
}

}  // namespace
}  // namespace wl
