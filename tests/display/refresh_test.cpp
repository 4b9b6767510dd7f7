/*
 * Tests that one `Anzeige` pass turns the game state into the main window's train list, the train
 * detail window, the track labels and the exit and announcement notices, and that menu handlers
 * flip their switches. Each test starts from `programmStart` with a game running and unpaused,
 * places trains in the day order through the fixture's `zug`, sets state fields directly, calls
 * `Anzeige` and reads captions and colours back from `g.ui`. `FakePlatform` stands in for the
 * clock, web pages and beeps, so results depend on `platform.clock`.
 */
#include <gtest/gtest.h>

#include "core/game.h"
#include "core/text.h"
#include "display/format.h"
#include "display/menu.h"
#include "display/refresh.h"
#include "display/train_list.h"
#include "game/windows.h"
#include "interlocking/layout.h"
#include "support/fake_platform.h"
#include "traffic/timetable.h"
#include "traffic/vormeldung.h"

namespace wl {
namespace {

// Colour values the expectations compare against `foreColour`; a colour outside this set is
// written out as a literal where it is checked.
constexpr Rgb Schwarz = 0x000000, Grau = 0x808080, Braun = 0x804000, Rot = 0xFF0000,
              Gruen = 0x008000, Orange = 0xFF8000, Magenta = 0xFF00FF;

// A running game whose day order holds the trains a test places with `zug`.
struct RefreshFixture : ::testing::Test {
    // Declared before `g` so that it exists when `g` is built from it.
    test::FakePlatform platform;
    Game g{platform};
    // Next free position in `ZugFolge`; each `zug` call takes one, so trains are listed in the
    // order they are placed.
    int naechstePos = 1;

    // `programmStart` runs first, because the fields set after it would otherwise be overwritten
    // by its own start-up values.
    void SetUp() override {
        programmStart(g);
        g.s.Spiel = 1;
        g.s.Pause = 0;
        g.s.ZuegeGesamt = 135;
    }
    // Appends slot z to the day order with a direction and a status.
    void zug(int z, int status, int richt = 1) {
        // `ZugFolge` and `ZugFolgePos` are kept as inverse maps: position to slot and slot to
        // position.
        g.s.ZugFolge[naechstePos] = static_cast<int16_t>(z);
        g.s.ZugFolgePos[z] = static_cast<int16_t>(naechstePos++);
        g.s.ZugNr[z] = zugNummer(z);
        g.s.ZugRicht[z] = static_cast<int16_t>(richt);
        g.s.ZugStatus[z] = static_cast<int16_t>(status);
        // Length 151 stays below both colour thresholds checked in `LengthColours`, and balance
        // 4444 gives no remark, so a placed train shows no colour or remark unless a test asks for
        // one.
        g.s.ZugLaenge[z] = 151;
        g.s.ZugBilanz[z] = 4444;
    }
    // Caption of list row `row` in the main window; rows run from 1 to 15.
    std::string nr(int row) const { return g.ui.lblZugNr[row].caption; }
};

// Slots 21 to 40 carry numbers 3051 to 3070, so slot 21 + i shows as 3051 + i.
TEST_F(RefreshFixture, ListShowsFirstFifteenUnfinishedInOrder) {
    // Twenty trains, every fourth one removed from the list (statuses 15..19).
    for (int i = 0; i < 20; ++i)
        zug(21 + i, i % 4 == 3 ? 15 + (i % 5) : 6);
    zug(91, 2, 0);  // not running today: never listed
    Anzeige(g);
    // Walks the same twenty trains, skipping every fourth as the list should, and expects each
    // kept one in the next row of both the main list and the detail window.
    int row = 1;
    for (int i = 0; i < 20 && row <= 15; ++i) {
        if (i % 4 == 3)
            continue;
        EXPECT_EQ(nr(row), std::to_string(3051 + i)) << "row " << row;
        EXPECT_EQ(g.ui.frmZugInfo.lblZugNr[row].caption, nr(row));
        ++row;
    }
    // Five of the twenty are hidden (i = 3, 7, 11, 15, 19), which leaves exactly fifteen, so rows
    // 1 to 15 are filled and `row` ends at 16.
    EXPECT_EQ(row, 16);
}

// Thirteen trains fill rows 1 to 13; rows 14 and 15 get a marker caption so it can be seen whether
// a pass writes them.
TEST_F(RefreshFixture, EndOfDayEmptiesTheLastRows) {
    for (int i = 0; i < 13; ++i)
        zug(21 + i, 6);
    for (int r = 14; r <= 15; ++r)
        g.ui.lblZugNr[r].caption = "alt";

    // Many trains still to come: the rows behind the last train are not touched.
    g.s.ZuegeFertig = 50;
    // With 135 trains in all and 50 done, 85 remain, more than fifteen, so rows 14 and 15 keep
    // "alt".
    Anzeige(g);
    EXPECT_EQ(nr(13), "3063");
    EXPECT_EQ(nr(14), "alt");

    // Fewer than fifteen left: they empty out.
    g.s.ZuegeFertig = 130;
    // With 130 done only 5 remain, so rows 14 and 15 are emptied in the main list and the detail
    // window alike.
    Anzeige(g);
    EXPECT_EQ(nr(13), "3063");
    EXPECT_EQ(nr(14), "");
    EXPECT_EQ(nr(15), "");
    EXPECT_EQ(g.ui.frmZugInfo.lblZugBf0[15].caption, "");
}

// Main-list and detail colours of the length cell react to different lengths: 648 m is already red
// in the main list but still black in the details, while 645 m is black in both and 660 m red in
// both. Status 0 greys both cells, and statuses 10 and 21 turn the main cell brown.
TEST_F(RefreshFixture, LengthColours) {
    struct Case {
        int laenge;
        int status;
        Rgb main;
        Rgb detail;
    } cases[] = {
        {660, 6, Rot, Rot},     {648, 6, Rot, Schwarz}, {645, 6, Schwarz, Schwarz},
        {660, 10, Braun, Rot},  {500, 0, Grau, Grau},   {500, 10, Braun, Braun},
        {500, 21, Braun, Grau},
    };
    // One train in row 1; every case rewrites its length and status before the next pass.
    zug(111, 6);
    for (const auto& c : cases) {
        g.s.ZugLaenge[111] = static_cast<int16_t>(c.laenge);
        g.s.ZugStatus[111] = static_cast<int16_t>(c.status);
        Anzeige(g);
        // The streamed length and status name the failing case.
        EXPECT_EQ(g.ui.lblZugLänge[1].foreColour, c.main) << c.laenge << " m, status " << c.status;
        EXPECT_EQ(g.ui.frmZugInfo.lblZugLänge[1].foreColour, c.detail)
            << c.laenge << " m, status " << c.status;
    }
}

// Expected colour of the delay cell for a status, a delay and the values in `ZugVerspEin` and
// `ZugVerspAus`, tried for slots 21 and 111. For example, slot 21 running with delay 5 is red, and
// running with delay 2 against 5 is green.
TEST_F(RefreshFixture, DelayCellColours) {
    struct Case {
        int slot, status, versp, ein, aus;
        Rgb colour;
    } cases[] = {
        {21, 6, 5, 0, 0, Rot},       {21, 6, 2, 5, 0, Gruen},      {21, 6, 3, 3, 0, Schwarz},
        {21, 0, 3, 3, 0, Grau},      {21, 12, 0, 0, 0, Grau},      {21, 10, 8, 0, 0, Braun},
        {111, 10, 0, 12, 20, Gruen}, {111, 20, 20, 30, 5, Orange}, {111, 6, 0, 12, 0, Gruen},
    };
    // Both trains are placed once; each case then hides the other one so that row 1 always holds
    // the case's train.
    zug(21, 6);
    zug(111, 6);
    for (const auto& c : cases) {
        g.s.ZugStatus[21] = g.s.ZugStatus[111] = 16;  // only the case's train is listed
        g.s.ZugStatus[c.slot] = static_cast<int16_t>(c.status);
        g.s.ZugVersp[c.slot] = static_cast<int16_t>(c.versp);
        g.s.ZugVerspEin[c.slot] = static_cast<int16_t>(c.ein);
        g.s.ZugVerspAus[c.slot] = static_cast<int16_t>(c.aus);
        // Row 1's delay cell must take the case's colour after one pass.
        Anzeige(g);
        EXPECT_EQ(g.ui.lblZugRel[1].foreColour, c.colour)
            << "slot " << c.slot << " status " << c.status << " delay " << c.versp;
    }
}

// Status text and remark text for combinations of status, remark code, order state, cancellation
// reason and balance. A balance of 4444 gives no remark, 2222 and 3333 give fixed words, and any
// other balance is shown as minutes saved or added, so -4 reads "4 Min weniger".
TEST_F(RefreshFixture, StatusAndRemarkTexts) {
    struct Case {
        int status, bem, befehl, ausfall, bilanz;
        const char* statusText;
        const char* bemerkung;
    } cases[] = {
        {0, 0, 0, 0, 4444, "im Zulauf", ""},
        {1, 0, 0, 0, 4444, "vorgemeldet", ""},
        {2, 1, 0, 0, 4444, "angenommen", "(langsam fahren)"},
        {4, 3, 0, 0, 4444, "stehend", "(Fahrzeit kürzen)"},
        {5, 1, 0, 0, 4444, "beschleunigend", "langsam fahrend"},
        {7, 2, 0, 0, 4444, "bremsend", "Fahrzeit kürzend"},
        {8, 4, 0, 0, 4444, "Nothalt", "noch Nothalt"},
        {6, 7, 0, 0, 4444, "fahrend", "Signal verfehlt"},
        {4, 11, 0, 0, 4444, "stehend", "Halt bis Widerruf"},
        {13, 11, 0, 0, 4444, "parkend", "arbeitend"},
        {4, 13, 1, 0, 4444, "stehend", "Befehl erhalten"},
        {6, 0, 6, 0, 4444, "fahrend", "Befehl erledigt"},
        {11, 0, 0, 300, 4444, "AUSFALL", "selbstverschuldet"},
        {12, 0, 0, 7, 4444, "AUSFALL", "fehlende Lok"},
        {10, 0, 0, 0, -4, "fertig", "4 Min weniger"},
        {20, 0, 0, 0, 7, "fertig", "7 Min dazu"},
        {10, 0, 0, 0, 0, "fertig", "nicht zugesetzt"},
        {10, 0, 0, 0, 2222, "fertig", "planmäßig"},
        {20, 0, 0, 0, 3333, "fertig", "verfrüht"},
        {10, 0, 0, 0, 4444, "fertig", ""},
    };
    platform.clock = 36000.0;  // an even second: written orders show
    zug(21, 0);
    for (const auto& c : cases) {
        // All five fields are rewritten for each case, so nothing carries over from the one
        // before.
        g.s.ZugStatus[21] = static_cast<int16_t>(c.status);
        g.s.ZugBem[21] = static_cast<int16_t>(c.bem);
        g.s.ZugBefehl[21] = static_cast<int16_t>(c.befehl);
        g.s.ZugAusfall[21] = c.ausfall;
        g.s.ZugBilanz[21] = static_cast<int16_t>(c.bilanz);
        Anzeige(g);
        // Both captions are compared for each case, so a wrong status text and a wrong remark are
        // reported separately.
        EXPECT_EQ(g.ui.lblZugStatus[1].caption, c.statusText) << "status " << c.status;
        EXPECT_EQ(g.ui.lblZugBem[1].caption, c.bemerkung) << "status " << c.status;
    }
    // Cancelled trains lose their numbers; unknown codes keep the last text.
    g.s.ZugStatus[21] = 11;
    // Status 11 empties the delay cell and the detail weight cell and colours the status text red.
    Anzeige(g);
    EXPECT_EQ(g.ui.lblZugRel[1].caption, "");
    EXPECT_EQ(g.ui.frmZugInfo.lblZugGew[1].caption, "");
    EXPECT_EQ(g.ui.lblZugStatus[1].foreColour, Rot);
    // Neither status 14 nor status 22 replaces the text, so "AUSFALL" from status 11 is still
    // shown after both passes.
    g.s.ZugStatus[21] = 14;
    Anzeige(g);
    g.s.ZugStatus[21] = 22;
    Anzeige(g);
    EXPECT_EQ(g.ui.lblZugStatus[1].caption, "AUSFALL");
}

// A train holding a written order: on an odd second the remark shows the underlying remark code
// (13 reads "Halt wg. Störung"), and on an even second it shows "Befehl erhalten" in green.
TEST_F(RefreshFixture, WrittenOrdersBlinkAndSettle) {
    zug(21, 4);
    g.s.ZugBem[21] = 13;
    g.s.ZugBefehl[21] = 1;
    // 36001 is odd, 36002 even.
    platform.clock = 36001.0;
    Anzeige(g);
    EXPECT_EQ(g.ui.lblZugBem[1].caption, "Halt wg. Störung");
    platform.clock = 36002.0;
    Anzeige(g);
    EXPECT_EQ(g.ui.lblZugBem[1].caption, "Befehl erhalten");
    EXPECT_EQ(g.ui.lblZugBem[1].foreColour, Gruen);

    // An order that is done (3) is forgotten on the next even second, unless the overhead line
    // damage still needs it.
    g.s.ZugBefehl[21] = 3;
    // With this fault entry set, the finished order survives a pass at the even second 36002.
    g.s.Stoer[30] = 9;
    Anzeige(g);
    EXPECT_EQ(g.s.ZugBefehl[21], 3);
    g.s.Stoer[30] = 0;
    // An odd second never clears the order, even with the fault entry gone.
    platform.clock = 36003.0;
    Anzeige(g);
    EXPECT_EQ(g.s.ZugBefehl[21], 3);
    // The next even second with the fault entry at zero resets `ZugBefehl` to 0.
    platform.clock = 36004.0;
    Anzeige(g);
    EXPECT_EQ(g.s.ZugBefehl[21], 0);
}

// Detail captions for one running train in direction 2.
TEST_F(RefreshFixture, DetailTexts) {
    zug(21, 6, 2);
    g.s.ZugGeschw[21] = 33.3f;  // 119.88 km/h
    g.s.ZugHG[21] = 140;
    g.s.ZugGew[21] = 235;
    g.s.ZugGleis[21] = 12;
    g.s.ZugPos[21] = 7.3f;
    // A delay of 120 shows in full in the list ("+120"); the track label in `TrackLabels` caps the
    // same value at two digits.
    g.s.ZugVersp[21] = 120;
    g.s.ZugBf0[21] = 1517;
    g.s.ZugBf1[21] = 264;
    g.s.ZugGleisBf1[21] = 12;
    g.s.ZugBf2[21] = 302;
    g.s.ZugBf3[21] = 0;
    // Stops at 0 show an empty caption; other minute values go through `fahrplanZeit`, so 1517
    // wraps past midnight to "1:17".
    g.s.ZugBf4[21] = 250;
    Anzeige(g);
    const FrmZugInfo& d = g.ui.frmZugInfo;
    EXPECT_EQ(d.lblZugArt[1].caption, "RE");
    EXPECT_EQ(d.lblZugGeschw[1].caption, "120 km/h");
    EXPECT_EQ(d.lblZugHG[1].caption, "140");
    EXPECT_EQ(g.ui.lblZugHG[1].caption, "140 km/h");
    EXPECT_EQ(d.lblZugGew[1].caption, "235 t");
    EXPECT_EQ(d.lblZugRicht[1].caption, "<----");
    // Position is shown as track and line km, where km is `ZugPos` + 21.6 to one decimal: 7.3
    // gives 28,9.
    EXPECT_EQ(d.lblZugPos[1].caption, "Gl. 12 - km 28,9");
    EXPECT_EQ(g.ui.lblZugWeg[1].caption, "Lang - Röpp");
    // The list shows the delay with a sign.
    EXPECT_EQ(g.ui.lblZugRel[1].caption, "+120");
    EXPECT_EQ(d.lblZugBf0[1].caption, "1:17");
    EXPECT_EQ(d.lblZugBf1[1].caption, "04:24 (2)");
    EXPECT_EQ(d.lblZugBf2[1].caption, "05:02 (--)");
    EXPECT_EQ(d.lblZugBf3[1].caption, "");
    EXPECT_EQ(d.lblZugBf4[1].caption, "04:10");

    // Waiting in front of the line, and trains that start in Zwötzen.
    g.s.ZugGleis[21] = 8;
    // On track 8 at position 25 the detail reads track 07 at km 46,6 (25 + 21.6).
    g.s.ZugPos[21] = 25;
    Anzeige(g);
    EXPECT_EQ(d.lblZugPos[1].caption, "Gl. 07 - km 46,6");
    // Once the train is announced, the position cell turns into a magenta status word and the
    // speed into dashes.
    g.s.ZugStatus[21] = 1;
    Anzeige(g);
    EXPECT_EQ(d.lblZugPos[1].caption, "vorgemeldet");
    EXPECT_EQ(d.lblZugPos[1].foreColour, Magenta);
    EXPECT_EQ(d.lblZugGeschw[1].caption, "-----");
    // Slot 41 is an RB (6401), and its route starts at "Zwöt" instead of "Lang".
    zug(41, 6, 2);
    Anzeige(g);
    EXPECT_EQ(g.ui.lblZugWeg[2].caption, "Zwöt - Röpp");
}

// `Ausfahrt` at 1 shows the exit notice for one pass; the next pass hides it and resets the flag
// to 0.
TEST_F(RefreshFixture, ExitNoticeStaysTwoPasses) {
    g.s.Ausfahrt = 1;
    Anzeige(g);
    EXPECT_TRUE(g.ui.frmAusfahrt.visible);
    Anzeige(g);
    EXPECT_FALSE(g.ui.frmAusfahrt.visible);
    EXPECT_EQ(g.s.Ausfahrt, 0);

    // After the menu switch is off, a raised flag is moved to 2 without showing the notice.
    onAusfahrtFenster(g);  // switched off
    g.s.Ausfahrt = 1;
    Anzeige(g);
    EXPECT_FALSE(g.ui.frmAusfahrt.visible);
    EXPECT_EQ(g.s.Ausfahrt, 2);
}

// `Vormeld` at 1 keeps the notice up for two passes; the third hides it and clears the flag.
TEST_F(RefreshFixture, AnnouncementNoticeLifetime) {
    g.s.Vormeld = 1;
    for (int pass = 0; pass < 2; ++pass) {
        Anzeige(g);
        EXPECT_TRUE(g.ui.frmVormeldung.visible) << pass;
    }
    Anzeige(g);
    EXPECT_FALSE(g.ui.frmVormeldung.visible);
    EXPECT_EQ(g.s.Vormeld, 0);

    // Never while paused.
    g.s.Vormeld = 1;
    // While paused the flag does not bring up the notice.
    g.s.Pause = 1;
    Anzeige(g);
    EXPECT_FALSE(g.ui.frmVormeldung.visible);
    g.s.Pause = 0;

    // Ticked "not again": the notice stays away until the menu switches it on again.
    onVormeldungNichtMehrTextClicked(g);
    // With "not again" ticked the notice stays hidden, the flag is cleared, and `telefonErlaubt`
    // reports true.
    Anzeige(g);
    EXPECT_FALSE(g.ui.frmVormeldung.visible);
    EXPECT_EQ(g.s.Vormeld, 0);
    EXPECT_TRUE(telefonErlaubt(g));
    // Switching the notice back on through the menu lets the next raised flag show it, and
    // `telefonErlaubt` is then false while it is up.
    onVormeldungsAnzeige(g);
    g.s.Vormeld = 1;
    Anzeige(g);
    EXPECT_TRUE(g.ui.frmVormeldung.visible);
    EXPECT_FALSE(telefonErlaubt(g));
}

// Without a handler for the help page the game says where the page lies; it pauses all the same.
TEST_F(RefreshFixture, HelpPageThatDoesNotOpenGivesANotice) {
    // Makes the platform's attempt to open the page fail.
    platform.webPageOpens = false;
    onOnlineHilfe(g);
    EXPECT_EQ(g.s.Pause, 1);
    EXPECT_TRUE(g.ui.frmPause.visible);
    EXPECT_TRUE(g.ui.frmHinweis.visible);
    const std::string& text = g.ui.frmHinweis.lblHinweis.caption;
    // `rfind(..., 0)` returning 0 means the text begins with that sentence; the page's file name
    // must appear somewhere after it.
    EXPECT_EQ(text.rfind("Die Hilfeseite konnte nicht geöffnet werden.", 0), 0u) << text;
    EXPECT_NE(text.find("hilfe.html"), std::string::npos) << text;
}

// `onZugMarkierung` flips `Helfer[5]` between 1 and 0.
TEST_F(RefreshFixture, MenuSwitchesToggle) {
    g.s.Helfer[5] = 1;
    onZugMarkierung(g);
    EXPECT_EQ(g.s.Helfer[5], 0);
    onZugMarkierung(g);
    EXPECT_EQ(g.s.Helfer[5], 1);

    // A page that opens pauses the game and is requested exactly once, as a file URL in the game
    // folder, with no notice.
    onOnlineHilfe(g);
    EXPECT_EQ(g.s.Pause, 1);
    EXPECT_TRUE(g.ui.frmPause.visible);
    ASSERT_EQ(platform.webPages.size(), 1u);
    EXPECT_EQ(platform.webPages[0], dateiUrl(platform.folder / "hilfe.html"));
    EXPECT_FALSE(g.ui.frmHinweis.visible);

    // The graphic overview opens and is closed again by its OK handler.
    onGrafischeUebersicht(g);
    EXPECT_TRUE(g.ui.frmGrafik.visible);
    onGrafikOk(g);
    EXPECT_FALSE(g.ui.frmGrafik.visible);
}

}  // namespace
}  // namespace wl

namespace wl {
namespace {

// A track label shows the train number, `>` or `<` by `GleisRicht`, and the delay as two digits:
// delay 5 on direction 1 reads "3051>+05" in red, and delay 120 is capped at "+99".
TEST_F(RefreshFixture, TrackLabels) {
    zug(21, 6);
    // `GleisZug` holds the occupying slot; the pass copies that slot's train number into
    // `GleisZugNr`.
    g.s.GleisZug[12] = 21;
    g.s.GleisRicht[12] = 1;
    g.s.ZugVersp[21] = 5;
    Anzeige(g);
    EXPECT_EQ(g.s.GleisZugNr[12], 3051);
    EXPECT_EQ(g.ui.Gleis12.caption, "3051>+05");
    EXPECT_EQ(g.ui.Gleis12.foreColour, Rot);
    g.s.ZugVersp[21] = 0;
    Anzeige(g);
    EXPECT_EQ(g.ui.Gleis12.caption, "3051>+00");
    // A delay of 0 gives a colour other than red.
    EXPECT_EQ(g.ui.Gleis12.foreColour, 0x0000FFu);
    g.s.ZugVersp[21] = 120;
    g.s.GleisRicht[12] = 2;
    Anzeige(g);
    EXPECT_EQ(g.ui.Gleis12.caption, "3051<+99");

    // Cases run one after another without resetting, so each sees the tracks left by the ones
    // before. The occupancy values 148, 149 and 150 are not slots here: they give "BEFEHL",
    // "GESPERRT" and the arrows, and a fault entry on the track turns the label magenta.
    struct Case {
        int gleis, belegung, richt, stoer;
        const char* caption;
        Rgb colour;
    } cases[] = {
        {13, 0, 2, 0, "<<<", Schwarz},         // station track reserved by an entry route
        {3, 0, 2, 0, "Gleis 03", Schwarz},     // a line track needs the block's reservation
        {3, 150, 2, 0, "<<<", Schwarz},        //
        {4, 150, 1, 0, ">>>", Schwarz},        //
        {22, 0, 0, 6, "Gleis 22", Magenta},    // slow zone
        {5, 148, 0, 0, "BEFEHL", Schwarz},     //
        {31, 149, 1, 7, "GESPERRT", Magenta},  //
    };
    for (const auto& c : cases) {
        g.s.GleisZug[c.gleis] = static_cast<int16_t>(c.belegung);
        g.s.GleisRicht[c.gleis] = static_cast<int16_t>(c.richt);
        g.s.Stoer[c.gleis] = static_cast<int16_t>(c.stoer);
        Anzeige(g);
        // `gleisLabel` maps a track number to its label.
        const Label* l = gleisLabel(g.ui, c.gleis);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->caption, c.caption) << "track " << c.gleis;
        EXPECT_EQ(l->foreColour, c.colour) << "track " << c.gleis;
    }
}

// With marking on, a train in direction 1 at position 23.95 on track 7 turns the label brown.
TEST_F(RefreshFixture, LeavingTrainsAreMarkedBrown) {
    zug(111, 6, 1);
    g.s.GleisZug[7] = 111;
    g.s.GleisRicht[7] = 1;
    g.s.ZugPos[111] = 23.95f;
    g.s.Helfer[5] = 1;
    Anzeige(g);
    EXPECT_EQ(g.ui.Gleis07.foreColour, Braun);
    // Marking off: the label takes the normal occupied colour.
    onZugMarkierung(g);
    Anzeige(g);
    EXPECT_EQ(g.ui.Gleis07.foreColour, 0x0000FFu);
    // At 23.85 the label stays in the normal colour even with marking on again, so the brown mark
    // starts somewhere between 23.85 and 23.95.
    g.s.ZugPos[111] = 23.85f;
    onZugMarkierung(g);
    Anzeige(g);
    EXPECT_EQ(g.ui.Gleis07.foreColour, 0x0000FFu);
}

}  // namespace
}  // namespace wl
