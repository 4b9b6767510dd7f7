#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "game/fault_window.h"
#include "operations/faults.h"
#include "support/fake_platform.h"

namespace wl {
namespace {

// The day's faults on a game at rest: no trains, no routes, the clock where each test puts it.
struct FaultFixture : ::testing::Test {
    test::FakePlatform platform;
    Game g{platform};
    State& s = g.s;
    FrmStoerung& w = g.ui.frmStörung;

    void SetUp() override { uhr(4, 0); }
    void uhr(int h, int m) {
        s.ZeitZeit = h * 60 + m;
        s.ZeitWert = s.ZeitZeit * 60;
    }
};

const std::string kWeg =
    "Bei Fahrten in das Gleis 11 ist zu beachten, daß wegen des Überweges für Reisende nach Gleis "
    "12 enorme Vorsicht geboten ist! Bei Kreuzung von Reisezügen ist deswegen immer zuerst nach "
    "Gleis 11 einzufahren.";

TEST_F(FaultFixture, StartOfDayAlwaysListsTheWalkway) {
    // Whatever the draws place, the walkway note heads the list and every listed track has a line.
    for (int tag = 0; tag < 20; ++tag) {
        platform.advance(0.37);
        s = State{};
        uhr(4, 0);
        Baustellen_1(g);
        Baustellen_2(g);
        Baustellen_3(g);
        Baustellen_5(g);
        EXPECT_EQ(s.Stoer[11], 1);
        EXPECT_EQ(s.Stoer[10], 1);
        EXPECT_TRUE(w.visible);
        EXPECT_EQ(w.caption, "Störungen & Besonderheiten");
        EXPECT_EQ(w.cmdOK.caption, "Damit muß ich heute wohl leben!");
        int gelistet = 0;
        for (int k = 1; k <= 5 && s.StoerListe[k] != 0; ++k)
            ++gelistet;
        EXPECT_EQ(w.height, 1575 + 720 * gelistet);
        EXPECT_EQ(w.cmdOK.top, 360 + 720 * gelistet);
        // The walkway is on track 11, the first station track; line tracks come before it.
        bool wegGesehen = false;
        for (int k = 0; k < gelistet; ++k) {
            EXPECT_TRUE(w.lblStör[k].visible);
            EXPECT_FALSE(w.lblStör[k].caption.empty()) << "label " << k;
            wegGesehen = wegGesehen || w.lblStör[k].caption == kWeg;
        }
        EXPECT_TRUE(wegGesehen);
        EXPECT_FALSE(w.lblStör[gelistet].visible);
        // Closures block their track; at most one station track has a fault.
        int stationsFehler = 0;
        for (int t : {12, 13, 21, 22, 23, 24, 31, 32}) {
            if (s.Stoer[t] == 0)
                continue;
            ++stationsFehler;
            EXPECT_EQ(s.GleisZug[t] == kGesperrt, s.Stoer[t] <= 5) << "track " << t;
        }
        EXPECT_LE(stationsFehler, 1);
    }
}

TEST_F(FaultFixture, WalkwayAloneGivesOneLine) {
    Baustellen_1(g);
    s.Stoer[11] = 1;
    Baustellen_5(g);
    EXPECT_EQ(w.height, 2295);
    EXPECT_EQ(w.cmdOK.top, 1080);
    EXPECT_EQ(w.lblStör[0].caption, kWeg);
}

TEST_F(FaultFixture, StationFaultsAndTheirEffects) {
    struct Fall {
        int gleis, code;
        bool erste;
        int weiche, lage;  // the failed points, 0 none
    } faelle[] = {
        {13, 5, true, 11, 32},  {13, 5, false, 14, 32}, {22, 5, true, 22, 31},
        {22, 5, false, 25, 31}, {24, 5, true, 23, 31},  {24, 5, false, 24, 31},
        {31, 5, true, 31, 32},  {31, 5, false, 32, 32}, {22, 3, true, 0, 0},
        {24, 4, true, 0, 0},    {22, 6, true, 0, 0},    {31, 7, true, 0, 0},
    };
    for (const Fall& f : faelle) {
        s = State{};
        EXPECT_TRUE(bahnhofsstoerungSetzen(s, f.gleis, f.code, f.erste));
        EXPECT_EQ(s.Stoer[f.gleis], f.code);
        EXPECT_EQ(s.GleisZug[f.gleis], f.code <= 5 ? kGesperrt : 0);
        if (f.weiche != 0) {
            EXPECT_EQ(s.WeicheLage[f.weiche], f.lage) << f.gleis << " " << f.erste;
        }
    }
}

TEST_F(FaultFixture, ClosingDamageOnlyOnAnEmptyTrack) {
    // The measuring train's findings: a closure would be listed while routes still use the track
    // and fail the points under the standing train's exit.
    s.GleisZug[13] = 120;
    EXPECT_FALSE(bahnhofsstoerungSetzen(s, 13, 5, true));
    EXPECT_EQ(s.Stoer[13], 0);
    EXPECT_EQ(s.GleisZug[13], 120);
    EXPECT_EQ(s.WeicheLage[11], 0);
    // A speed restriction does not close the track: it may go under a train.
    s.GleisZug[22] = 120;
    EXPECT_TRUE(bahnhofsstoerungSetzen(s, 22, 6, true));
    EXPECT_EQ(s.GleisZug[22], 120);
    // The trace of a disturbance keeps its track.
    s.Stoer[30] = 11;
    s.Stoer[24] = 8;
    EXPECT_FALSE(bahnhofsstoerungSetzen(s, 24, 4, true));
    EXPECT_EQ(s.Stoer[24], 8);
}

TEST_F(FaultFixture, SlowZonesGoOnlyOnEmptyTracksWithoutADisturbance) {
    // The late run at the measuring train: draw until every drawn zone has been tried.
    uhr(17, 30);
    s.GleisZug[1] = 55;  // a train on track 1
    s.Stoer[6] = 8;      // the Bieblach signal failure's mark
    s.Stoer[30] = 11;
    for (int i = 0; i < 200; ++i) {
        platform.advance(0.13);
        Baustellen_3(g);
    }
    EXPECT_EQ(s.Stoer[1], 0);
    EXPECT_EQ(s.Stoer[6], 8);
    int zonen = 0;
    for (int t = 1; t <= 7; ++t) {
        if (s.Stoer[t] >= 12 && s.Stoer[t] <= 14)
            ++zonen;
    }
    EXPECT_GT(zonen, 0);
    EXPECT_EQ(s.Stoer[3] == 0 || s.Stoer[3] == 12 || s.Stoer[3] == 14, true);
    EXPECT_EQ(s.Stoer[7] == 0 || s.Stoer[7] == 14, true);
}

TEST_F(FaultFixture, MeasuringTrainReportWithHeading) {
    uhr(17, 40);
    s.Stoer[11] = 1;
    s.Stoer[2] = 13;
    s.Stoer[22] = 4;
    s.Stoer[12] = 9;
    Baustellen_6(g);
    EXPECT_EQ(w.lblStör[0].caption.rfind("Wie du sicherlich gemerkt hast, ist ein Messzug", 0), 0u);
    EXPECT_EQ(w.lblStör[1].caption.rfind("Im Gleis 2 ist wegen einer Baustelle", 0), 0u);
    EXPECT_EQ(w.lblStör[2].caption, kWeg);
    EXPECT_EQ(w.lblStör[3].caption,
              "Das Gleis 12 wegen einer Gefahren-Situation im Nachbargleis vorrübergehend "
              "gesperrt. Sobald die Gefahr gebannt ist, wird die Sperrung natürlich wieder "
              "aufgehoben.");
    EXPECT_EQ(w.lblStör[4].caption,
              "Das Gleis 22 wegen eines Schienenbruches vorrübergehend gesperrt. Dieser Schaden "
              "wurde vom Messzuges entdeckt und dessen Beseitigung wird noch etwa bis gegen 19 Uhr "
              "dauern.");
    // four faults below the heading
    EXPECT_EQ(w.height, 1575 + 720 * 5);
    EXPECT_EQ(w.cmdOK.top, 360 + 720 * 5);
}

TEST_F(FaultFixture, AcknowledgingEndsAPause) {
    stoerungsMeldung(g, "Eine Meldung");
    EXPECT_EQ(w.height, 2415);
    EXPECT_EQ(w.cmdOK.top, 1080);
    EXPECT_FALSE(w.lblStör[1].visible);
    s.Pause = 1;
    s.ZeitPaus = 1;
    onStoerungOk(g);
    EXPECT_EQ(s.Pause, 0);
    EXPECT_EQ(s.ZeitPaus, 0);
    EXPECT_FALSE(w.visible);
}

TEST_F(FaultFixture, ClearedOnlyAtTheStartOfTheShift) {
    s.Stoer[22] = 4;
    s.WeicheLage[22] = 31;
    g.ui.frmGrafik.Line5[2].visible = true;
    uhr(4, 10);
    Baustellen_1(g);
    EXPECT_EQ(s.Stoer[22], 4);
    uhr(4, 9);
    Baustellen_1(g);
    EXPECT_EQ(s.Stoer[22], 0);
    EXPECT_EQ(s.WeicheLage[22], 0);
    EXPECT_FALSE(g.ui.frmGrafik.Line5[2].visible);
}

}  // namespace
}  // namespace wl
