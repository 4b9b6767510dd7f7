/*
 * Tests that `Statistik` counts finished, active and cancelled trains, rates the finished ones by
 * their balance, and fills the debrief window's three columns, the summary lines in `lblAusgabe`,
 * the list of restricted tracks and the markers in the graphic overview. The fixture starts a game
 * with 135 trains, marks every slot up to `kMessZug` as unrated (balance 4444), and `fertig` turns
 * a slot into a finished train with a given balance. Calling `Statistik` twice must not count a
 * run twice.
 */
#include <gtest/gtest.h>

#include "core/game.h"
#include "display/refresh.h"
#include "game/windows.h"
#include "support/fake_platform.h"

namespace wl {
namespace {

// `zahl`, `prozent` and `bem` read row r of the debrief window's count, percentage and remark
// columns.
struct StatistikFixture : ::testing::Test {
    test::FakePlatform platform;
    Game g{platform};

    void SetUp() override {
        programmStart(g);
        g.s.Spiel = 1;
        g.s.ZuegeGesamt = 135;
        // 4444 marks a balance that has not been rated yet, so no slot counts as rated until a
        // test sets one.
        for (int z = 1; z <= kMessZug; ++z)
            g.s.ZugBilanz[z] = 4444;
    }
    // Direction 1, status 10, done flag and a balance: the fields this file uses to make a slot
    // count as finished.
    void fertig(int z, int bilanz) {
        g.s.ZugRicht[z] = 1;
        g.s.ZugStatus[z] = 10;
        g.s.ZugErledigt[z] = 1;
        g.s.ZugBilanz[z] = static_cast<int16_t>(bilanz);
    }
    const std::string& zahl(int r) const { return g.ui.frmAuswertung.lbl03[r].caption; }
    const std::string& prozent(int r) const { return g.ui.frmAuswertung.lbl04[r].caption; }
    const std::string& bem(int r) const { return g.ui.frmAuswertung.lbl05[r].caption; }
};

// Balance -3 is a train 3 minutes early and 2222 an on-time one; slot 23 has no rating yet.
TEST_F(StatistikFixture, RunsAreCountedOnceAfterRating) {
    g.s.SonderZuege = 2;  // a special pair: passenger runs are taken of 84
    fertig(21, -3);
    fertig(22, 2222);
    fertig(23, 4444);  // not rated yet
    // A second run in a row must give the same counts as one.
    Statistik(g);
    Statistik(g);
    // Counting state per slot is kept in `ZugGezaehlt`; the unrated slot ends at a different value
    // than the rated one.
    EXPECT_EQ(g.s.ZugGezaehlt[21], 5);
    EXPECT_EQ(g.s.ZugGezaehlt[23], 1);
    // `StatProzent[10]` gathers the minutes: -3 from slot 21 alone.
    EXPECT_FLOAT_EQ(g.s.StatProzent[8], 1);
    EXPECT_FLOAT_EQ(g.s.StatProzent[10], -3);
    EXPECT_EQ(zahl(5), "1");
    EXPECT_EQ(prozent(5), "1,2 %");  // 1 of 84
    EXPECT_EQ(bem(5), "von 84 Zügen");
    EXPECT_EQ(zahl(8), "1");
    EXPECT_EQ(bem(7), "-3 Minuten");

    // Rating slot 23 late by 5 minutes adds it to the late row and moves the passenger sum from -3
    // to +2 minutes.
    g.s.ZugBilanz[23] = 5;
    Statistik(g);
    EXPECT_EQ(zahl(7), "1");
    EXPECT_EQ(bem(7), "+2 Minuten");

    // Freight columns, with the day's cancellations taken off the base.
    g.s.GzAusfallStart = 1;
    // A freight slot with balance 0 counts as on time and shows "+0 Minuten".
    fertig(111, 0);
    Statistik(g);
    EXPECT_EQ(zahl(10), "1");
    // 1 of 50 is exactly 2,0 %.
    EXPECT_EQ(prozent(10), "2,0 %");  // 1 of 50
    EXPECT_EQ(bem(9), "von 50 Zügen");
    EXPECT_EQ(bem(11), "+0 Minuten");
}

// Slot 21 finished, 22 running, 111 refused by the player and marked done, and 112 cancelled at
// the start of the day.
TEST_F(StatistikFixture, CountersAndSummary) {
    fertig(21, 2222);
    g.s.ZugRicht[22] = 1;
    g.s.ZugStatus[22] = 6;
    g.s.ZugRicht[111] = 1;
    g.s.ZugStatus[111] = 11;
    g.s.ZugAusfall[111] = 300;  // refused by the player
    g.s.ZugErledigt[111] = 1;
    g.s.ZugRicht[112] = 1;
    g.s.ZugStatus[112] = 11;
    g.s.ZugAusfall[112] = 7;  // drawn at the start of the day
    // With four trains in all, two done and one active, one is still to come.
    g.s.ZuegeGesamt = 4;
    g.s.PktRzVersp = 5;
    g.s.PktStrGl = -2;
    g.s.PktStrBü = -3;
    Statistik(g);
    // Finished counts both the finished slot 21 and the refused slot 111.
    EXPECT_EQ(g.s.ZuegeFertig, 2);
    EXPECT_EQ(g.s.ZuegeAktiv, 1);
    EXPECT_EQ(g.s.Stoer[35], 4);
    EXPECT_EQ(g.s.Stoer[36], 1);
    const auto& a = g.ui.lblAusgabe;
    EXPECT_EQ(a[0].caption, "derzeit 1 aktiver Zug");
    EXPECT_EQ(a[1].caption, "2 Züge abgehandelt");
    // 4 - 2 - 1 leaves one train still to come, in the singular.
    EXPECT_EQ(a[2].caption, "noch 1 Zug im Zulauf");
    EXPECT_EQ(a[3].caption, "Strafpunkte: -5");
    EXPECT_EQ(zahl(13), "5,00");  // one run counts: 5 points over 2 - 1
    EXPECT_EQ(zahl(0), "1");
    EXPECT_EQ(prozent(0), "25,0 %");
    EXPECT_EQ(bem(0), "von 4 Zügen");

    g.s.ZuegeGesamt = 3;
    Statistik(g);
    // With three trains in all, 3 - 2 - 1 leaves none, which has its own wording.
    EXPECT_EQ(a[2].caption, "kein Zug mehr im Zulauf");
}

// Six tracks with fault codes, listed in order in `StoerListe` entries 1 to 6; the debrief list
// has five rows, so track 31 is left out.
TEST_F(StatistikFixture, RestrictionListAndProfileMarkers) {
    const int tracks[] = {1, 3, 12, 22, 24, 31};
    const int codes[] = {12, 11, 8, 6, 7, 6};
    for (int i = 0; i < 6; ++i) {
        g.s.Stoer[tracks[i]] = static_cast<int16_t>(codes[i]);
        g.s.StoerListe[i + 1] = static_cast<int16_t>(tracks[i]);
    }
    Statistik(g);
    const Screen& ui = g.ui;
    // Each row shows the track as "Gleis" plus two digits, a speed or "BEFEHL", and a remark with
    // the km range.
    EXPECT_EQ(ui.lblGleisNr[1].caption, "Gleis 01");
    EXPECT_EQ(ui.lblGleisEin[1].caption, "50 km/h");
    EXPECT_EQ(ui.lblGleisBem[1].caption, "Oberbaumangel (km 24,5-24,7)");
    EXPECT_EQ(ui.lblGleisBem[2].caption, "BÜ-Störung (km 31,7)");
    EXPECT_EQ(ui.lblGleisEin[3].caption, "BEFEHL");
    EXPECT_EQ(ui.lblGleisNr[4].caption, "Gleis 22");
    EXPECT_EQ(ui.lblGleisEin[5].caption, "20 km/h");
    EXPECT_EQ(ui.lblGleisBem[5].caption, "Weichenschaden");

    const FrmGrafik& w = ui.frmGrafik;
    // `Line5`, `Line3` and `Line4` are marker rows in the graphic overview; the indices checked
    // are the ones the listed faults switch on.
    EXPECT_TRUE(w.Line5[0].visible && w.Line5[2].visible);
    EXPECT_FALSE(w.Line5[3].visible);
    EXPECT_TRUE(w.Line3[2].visible && w.Line3[3].visible);  // track 22
    // Track 31 is the sixth fault and not listed, but a listed 10 km/h row shows every track's.
    EXPECT_TRUE(w.Line3[6].visible);
    EXPECT_TRUE(w.Line4[0].visible && w.Line4[2].visible);  // track 24

    // Track 22 repaired: its 10 km/h markers go while another row is listed.
    g.s.Stoer[22] = 0;
    // Rewrites the list so that track 31 reaches row 5 and track 22 is still listed with code 0.
    g.s.StoerListe[4] = 24;
    g.s.StoerListe[5] = 31;
    Statistik(g);
    // With track 22 repaired its own 10 km/h marker goes, while the shared marker at index 6 stays
    // because another 10 km/h row is still listed.
    EXPECT_FALSE(w.Line3[2].visible);
    EXPECT_TRUE(w.Line3[6].visible);
    EXPECT_EQ(ui.lblGleisNr[5].caption, "Gleis 31");
    EXPECT_TRUE(w.Line5[0].visible);  // slow zones stay until they are lifted
}

}  // namespace
}  // namespace wl
