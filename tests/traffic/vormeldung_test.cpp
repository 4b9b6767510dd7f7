/*
 * Checks Vormeldung, which moves trains waiting beyond Röppisch or Langenberg from the entry
 * queues EinLi and EinRe onto five panel rows per side, VormLi and VormRe, once they are due in
 * less than six minutes. It then keeps each row's caption, colour, check box and train status up
 * to date. When rows run out or a train is not accepted, it holds back or gives up trains, and it
 * raises notices for the day's cancellations, special trains and slow freight. The fixture starts
 * the program, marks a game as running and unpaused at 05:00, and each test places its trains by
 * hand.
 */
#include "traffic/vormeldung.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "game/windows.h"
#include "scoring/bewertung.h"
#include "support/fake_platform.h"

namespace wl {
namespace {

// A running game at a set clock with the trains waiting outside that a test places.
struct VormeldungTest : ::testing::Test {
    test::FakePlatform platform;
    Game g{platform};

    // Spiel, Pause and the clock are set after programmStart, so the test's values are the ones in
    // force.
    void SetUp() override {
        programmStart(g);
        g.s.Spiel = 1;
        g.s.Pause = 0;
        g.ui.frmVamo.visible = false;
        um(5, 0);
    }
    // Keeps the minute clock ZeitZeit and the second clock ZeitWert in step: um(5, 1) gives 301
    // and 18060.
    void um(int stunde, int minute) {
        g.s.ZeitZeit = stunde * 60 + minute;
        g.s.ZeitWert = g.s.ZeitZeit * 60;
    }
    // A train waiting beyond Röppisch (left) or Langenberg (right), at queue position pos.
    void zug(int slot, Seite seite, int minute, int pos = 0) {
        // The number 1000 + slot makes captions and notice texts predictable, for example 1041 for
        // slot 41.
        State& s = g.s;
        s.ZugNr[slot] = 1000 + slot;
        s.ZugRicht[slot] = seite == Seite::Links ? 1 : 2;
        // A left train has direction 1 and ZugGleis 0, a right one direction 2 and ZugGleis 40;
        // the due minute goes to the first point on the left and to the last point on the right.
        s.ZugGleis[slot] = seite == Seite::Links ? 0.0F : 40.0F;
        (seite == Seite::Links ? s.ZugBf0 : s.ZugBf4)[slot] = static_cast<int16_t>(minute);
        // With pos 0 no queue entry is written; tests that set a panel row themselves use this.
        if (pos > 0)
            (seite == Seite::Links ? s.EinLi : s.EinRe)[pos] = static_cast<int16_t>(slot);
    }
    std::string hinweis() const { return g.ui.frmHinweis.lblHinweis.caption; }
};

constexpr const char* kRueckstauLinks =
    "Falls Du nicht bald ein paar Züge von Röppisch annimmst, kommt es zum Rückstau auf der "
    "zuführenden Stecke. Also entwirre schnell den Knoten auf Deiner Strecke und sieh zu, daß Du "
    "alle Züge duchbringst!";

TEST_F(VormeldungTest, AnnouncesSixMinutesAhead) {
    // A train is announced once its due minute is less than six minutes ahead: 306 − 301 = 5
    // qualifies.
    zug(41, Seite::Links, 306, 1);
    Vormeldung(g);
    EXPECT_EQ(g.s.VormLi[1], 0) << "05:06 is not yet within six minutes at 05:00";
    um(5, 1);
    Vormeldung(g);
    EXPECT_EQ(g.s.VormLi[1], 41);
    EXPECT_EQ(g.s.ZugStatus[41], 1);
    EXPECT_EQ(g.s.Vormeld, 1);
    EXPECT_TRUE(g.ui.chkVorm_Li[1].enabled);
    // The caption holds the number, '>' for a train from the left, and the delay as a sign and two
    // digits.
    EXPECT_EQ(g.ui.Gleis_Vorm_Li[1].caption, "1041>+00");
}

TEST_F(VormeldungTest, FullPanelHoldsBackAndCancelsFreight) {
    // Four left trains due at 303 take rows 1 to 4 in queue order.
    for (int i = 1; i <= 4; ++i)
        zug(40 + i, Seite::Links, 303, i);
    Vormeldung(g);
    ASSERT_EQ(g.s.VormLi[4], 44);

    // Rows 1..4 taken: row 5 is kept for the passenger train, the freight train must wait.
    zug(120, Seite::Links, 304, 5);
    // Queue positions 5 and 6 put the freight train ahead of the passenger train, so the passenger
    // train reaches row 5 only because that row is kept from freight.
    zug(45, Seite::Links, 304, 6);
    Vormeldung(g);
    EXPECT_EQ(g.s.VormLi[5], 45);
    EXPECT_EQ(g.s.ZugStatus[45], 1);
    EXPECT_EQ(g.s.ZugStatus[120], 0);
    // Instead of being shown, the freight train is pushed back 60 minutes and marked with
    // ZugAusfall 2.
    EXPECT_EQ(g.s.ZugVersp[120], 60);
    EXPECT_EQ(g.s.ZugAusfall[120], 2);
    EXPECT_TRUE(g.ui.frmHinweis.visible);
    EXPECT_EQ(hinweis(), kRueckstauLinks);
    EXPECT_EQ(g.ui.frmHinweis.height, hinweis::Mittel);

    // Due again an hour later with the panel still full: given up, at the dispatcher's cost.
    um(6, 0);
    // At 06:00 the freight train is due again (303 + 60 = 363 is three minutes ahead) and the rows
    // are still full, so it is given up.
    Vormeldung(g);
    EXPECT_EQ(g.s.ZugStatus[120], 11);
    EXPECT_EQ(g.s.ZugAusfall[120], 360) << "the minute of the loss marks it as self-inflicted";
    EXPECT_EQ(g.s.PktStrAnnehm, 5);
    EXPECT_EQ(hinweis(),
              "Der bestehende Knoten auf Deiner Strecke hat nun dafür gesorgt, daß der Lokführer "
              "des 1120 wegen Überschreitung der maximal zulässigen Arbeitszeit den Zug nicht mehr "
              "weiterfahren konnte und dieser nun ausfällt.");

    // A passenger train finding all five rows taken waits 10 minutes, then 15 each time.
    zug(46, Seite::Links, 363, 7);
    // All five rows are taken, so slot 46, due at 363, gets 10 minutes of delay.
    Vormeldung(g);
    EXPECT_EQ(g.s.ZugVersp[46], 10);
    EXPECT_EQ(g.s.ZugAusfall[46], 2);
    // A second call in the same minute changes nothing, because 363 + 10 = 373 is now 13 minutes
    // ahead.
    Vormeldung(g);
    EXPECT_EQ(g.s.ZugVersp[46], 10) << "no longer due";
    // At 06:08, 373 is five minutes ahead and the rows are still full, so the delay rises by 15 to
    // 25, and no points are taken for holding back a passenger train.
    um(6, 8);
    Vormeldung(g);
    EXPECT_EQ(g.s.ZugVersp[46], 25);
    EXPECT_EQ(g.s.ZugStatus[46], 0);
    EXPECT_EQ(g.s.PktStrAnnehm, 5);
}

// The delay of a train left waiting grows with the clock; an hour beyond its due delay it is lost.
TEST_F(VormeldungTest, UnacceptedTrainIsGivenUpAfterAnHour) {
    // One rating and announcement call per minute from 05:01 to 06:06 lets the delay grow with the
    // clock while the train stays unaccepted on row 1.
    zug(50, Seite::Links, 306, 1);
    for (int minute = 301; minute <= 366; ++minute) {
        g.s.ZeitZeit = minute;
        g.s.ZeitWert = minute * 60;
        ZugBewertung(g);
        Vormeldung(g);
        if (minute == 365) {
            EXPECT_EQ(g.s.ZugStatus[50], 1);
            // At 06:05 the delay shown is 365 − 306 = 59 and the train is still announced; a
            // minute later, 60 minutes late, it is given up.
            EXPECT_EQ(g.ui.Gleis_Vorm_Li[1].caption, "1050>+59");
        }
    }
    EXPECT_EQ(g.s.ZugStatus[50], 11);
    ZugBewertung(g);
    // The rating call after the loss books −5 on the total.
    EXPECT_EQ(g.s.PktGesamt, -5);
}

// The cancellations of the day stay in the queues, so the walk must reach beyond the day's count.
TEST_F(VormeldungTest, TrainAtTheEndOfALongQueueIsAnnounced) {
    // Queue position 40 lies beyond the day's count of 20, yet the train is still found and
    // announced on the right, marked '<'.
    g.s.ZuegeGesamt = 20;
    zug(60, Seite::Rechts, 303, 40);
    Vormeldung(g);
    EXPECT_EQ(g.s.VormRe[1], 60);
    EXPECT_EQ(g.ui.Gleis_Vorm_Re[1].caption, "1060<+00");
}

TEST_F(VormeldungTest, CheckBoxesDecideAcceptance) {
    zug(41, Seite::Links, 303, 1);
    Vormeldung(g);
    // Ticking the box accepts the train, which shows as status 2 only after the next Vormeldung
    // call.
    onVormCheckClicked(g, Seite::Links, 1);
    Vormeldung(g);
    EXPECT_EQ(g.s.ZugStatus[41], 2);

    onVormLabelClicked(g, Seite::Links, 1);  // the label toggles the box, too
    EXPECT_FALSE(g.ui.chkVorm_Li[1].checked);
    Vormeldung(g);
    EXPECT_EQ(g.s.ZugStatus[41], 1) << "unticked before entry: back to announced";

    // An emergency stop takes every acceptance back.
    onVormLabelClicked(g, Seite::Links, 1);
    // With Nothalt set, the next call unticks every box, and only the call after that puts the
    // train back to status 1, so two calls are needed.
    g.s.Nothalt = 3;
    Vormeldung(g);
    EXPECT_FALSE(g.ui.chkVorm_Li[1].checked);
    Vormeldung(g);
    EXPECT_EQ(g.s.ZugStatus[41], 1);
}

TEST_F(VormeldungTest, DisabledRowsIgnoreClicks) {
    onVormLabelClicked(g, Seite::Rechts, 2);
    onVormCheckClicked(g, Seite::Rechts, 2);
    EXPECT_FALSE(g.ui.chkVorm_Re[2].checked);
    // Rows run from 1 to 5; clicks on 0 and 6 must be ignored without touching any row.
    onVormLabelClicked(g, Seite::Rechts, 0);  // no such row
    onVormLabelClicked(g, Seite::Rechts, 6);

    // A train rolling onto the line can no longer be refused.
    zug(41, Seite::Links, 303, 1);
    Vormeldung(g);
    // ZugGleis 9 puts the train past its starting value 0 and onto the line, so the row is locked
    // and a later label click no longer ticks it.
    g.s.ZugGleis[41] = 9.0F;
    Vormeldung(g);
    EXPECT_FALSE(g.ui.chkVorm_Li[1].enabled);
    EXPECT_FALSE(g.ui.Gleis_Vorm_Li[1].enabled);
    onVormLabelClicked(g, Seite::Links, 1);
    EXPECT_FALSE(g.ui.chkVorm_Li[1].checked);
}

TEST_F(VormeldungTest, LabelShowsNumberDirectionAndDelay) {
    zug(7, Seite::Links, 303);
    g.s.ZugNr[7] = 3051;
    g.s.ZugVersp[7] = 5;
    // Rows are set directly, without queue positions, so only the caption drawing is checked: 5
    // shows as "+05" and −12 as "-12".
    g.s.VormLi[2] = 7;
    zug(130, Seite::Rechts, 303);
    g.s.ZugNr[130] = 45071;
    g.s.ZugVersp[130] = -12;
    g.s.VormRe[5] = 130;
    Vormeldung(g);
    EXPECT_EQ(g.ui.Gleis_Vorm_Li[2].caption, "3051>+05");
    EXPECT_EQ(g.ui.Gleis_Vorm_Re[5].caption, "45071<-12");
    EXPECT_TRUE(g.ui.Gleis_Vorm_Re[5].enabled);
}

TEST_F(VormeldungTest, LabelColourByExpectedMinute) {
    struct Case {
        int verspEin;
        int minute;
        Rgb farbe;
    } cases[] = {
        // expected at 05:10
        {0, 305, farbe::Blau},
        {0, 308, farbe::Blau},
        {0, 309, farbe::Magenta},
        {0, 310, farbe::Magenta},
        {0, 311, farbe::Rot},
        {0, 340, farbe::Rot},
        // due three minutes late: expected at 05:13
        {3, 311, farbe::Blau},
        {3, 312, farbe::Magenta},
        {3, 313, farbe::Magenta},
        {3, 314, farbe::Rot},
        // a freight train due five minutes early stays magenta up to its timetable minute
        {-5, 303, farbe::Blau},
        {-5, 304, farbe::Magenta},
        {-5, 310, farbe::Magenta},
        {-5, 311, farbe::Rot},
    };
    // Due at 310 and already announced on row 1; each case sets ZugVerspEin and ZugVersp together,
    // so the expected minute is 310 plus the entry delay.
    zug(120, Seite::Links, 310);
    g.s.VormLi[1] = 120;
    g.s.ZugStatus[120] = 1;
    for (const auto& c : cases) {
        // With the expected minute 313, minute 311 is blue, 312 and 313 are magenta and 314 is
        // red. For the early train, magenta starts one minute before its expected 305 and lasts up
        // to the timetable minute 310.
        g.s.ZugVerspEin[120] = static_cast<int16_t>(c.verspEin);
        g.s.ZugVersp[120] = static_cast<int16_t>(c.verspEin);
        g.s.ZeitZeit = c.minute;
        // Only ZeitZeit moves here, so the colour follows the minute clock alone.
        Vormeldung(g);
        EXPECT_EQ(g.ui.Gleis_Vorm_Li[1].foreColour, c.farbe)
            << "entry delay " << c.verspEin << " at minute " << c.minute;
    }
}

TEST_F(VormeldungTest, RefusedTrainGetsItsOwnCategorysText) {
    struct Case {
        int slot;
        int versp;
        int hoehe;  // 0: not yet given up
        const char* anfang;
    } cases[] = {
        {5, 60, hinweis::Klein, "Das Nichtannehmen des vorgemeldeten Intercity 1005 hat dafür"},
        {19, 60, hinweis::Klein, "Das Nichtannehmen des vorgemeldeten Eurocity 1019 hat dafür"},
        {20, 60, hinweis::Klein, "Das Nichtannehmen des vorgemeldeten Eurocity 1020 hat dafür"},
        {30, 60, hinweis::Klein, "Das Nichtannehmen des vorgemeldeten RegionalExpress 1030 hat"},
        {84, 60, hinweis::Klein, "Das Nichtannehmen der vorgemeldeten RegionalBahn 1084 hat"},
        {50, 59, 0, ""},
        {86, 100, hinweis::Mittel,
         "Das Nichtannehmen eines vorgemeldeten Zuges hat nun dafür gesorgt, daß der Lokführer "
         "des 1086 wegen"},
        {120, 100, hinweis::Mittel, "Das Nichtannehmen eines vorgemeldeten Zuges"},
        {120, 99, 0, ""},
    };
    // Each case reuses right row 3 with a ticked box, status 1 and a set delay, and first clears
    // the notice text and the points. Passenger slots up to 84 are given up at a delay of 60,
    // slots 86 and 120 only at 100.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        zug(c.slot, Seite::Rechts, 300);
        g.s.VormRe[3] = static_cast<int16_t>(c.slot);
        g.s.ZugStatus[c.slot] = 1;
        g.s.ZugVersp[c.slot] = static_cast<int16_t>(c.versp);
        g.s.ZugVerspEin[c.slot] = 0;
        g.ui.chkVorm_Re[3].checked = true;
        g.ui.frmHinweis.lblHinweis.caption.clear();
        g.s.PktStrAnnehm = 0;
        Vormeldung(g);
        if (c.hoehe == 0) {
            EXPECT_EQ(g.s.VormRe[3], c.slot);
            EXPECT_EQ(g.s.PktStrAnnehm, 0);
            // A train that is not given up stays on row 3, so the row is emptied by hand for the
            // next case.
            g.s.VormRe[3] = 0;
            continue;
        }
        EXPECT_EQ(hinweis().rfind(c.anfang, 0), 0U) << hinweis();
        EXPECT_EQ(g.ui.frmHinweis.height, c.hoehe);
        EXPECT_EQ(g.s.ZugStatus[c.slot], 11);
        // ZugAusfall takes the minute of the loss, here 05:00 = 300.
        EXPECT_EQ(g.s.ZugAusfall[c.slot], 300);
        EXPECT_EQ(g.s.PktStrAnnehm, 5);
        EXPECT_EQ(g.s.VormRe[3], 0);
        EXPECT_FALSE(g.ui.Gleis_Vorm_Re[3].enabled);
        EXPECT_EQ(g.ui.Gleis_Vorm_Re[3].caption, "");
        EXPECT_TRUE(g.ui.chkVorm_Re[3].checked) << "the box keeps its tick";
    }
}

TEST_F(VormeldungTest, CancellationsOfTheDayComeOneAtATime) {
    zug(100, Seite::Links, 290);
    zug(101, Seite::Rechts, 290);
    // Status 12 marks both trains as cancelled for the day; ZugAusfall 5 and 7 choose the two
    // reason texts checked below.
    g.s.ZugStatus[100] = g.s.ZugStatus[101] = 12;
    g.s.ZugAusfall[100] = 5;
    g.s.ZugAusfall[101] = 7;

    um(4, 0);
    // 14410 = 240 × 60 + 10 seconds, which is ten seconds past 04:00.
    g.s.ZeitWert = 14410;  // the first seconds of the day stay quiet
    Vormeldung(g);
    EXPECT_FALSE(g.ui.frmHinweis.visible);

    um(5, 0);
    Vormeldung(g);
    // Only the first cancelled train is reported; its status moves to 14 and five replacement
    // points are added.
    EXPECT_EQ(hinweis(),
              "Der Zug 1100 fällt heute wegen ungenügendem Frachtaufkommen aus. Dafür bekommst du "
              "fünf Ersatzpunkte und hast nun eine Trasse frei, die Du nutzen solltest, um "
              "Verspätungen abzubauen.");
    EXPECT_EQ(g.ui.frmHinweis.tag, "5");
    EXPECT_EQ(g.s.ZugStatus[100], 14);
    EXPECT_EQ(g.s.ZugStatus[101], 12);
    EXPECT_EQ(g.s.PktErsAusf, 5);

    Vormeldung(g);  // still open: the second one waits
    EXPECT_EQ(g.s.ZugStatus[101], 12);
    // After OK the notice's tag becomes "6", the next call resets it to "0", and only the call
    // after that reports the second cancellation, so three calls follow the click.
    onNoticeOk(g);
    EXPECT_EQ(g.ui.frmHinweis.tag, "6");
    Vormeldung(g);
    EXPECT_EQ(g.ui.frmHinweis.tag, "0");
    Vormeldung(g);
    EXPECT_EQ(g.s.ZugStatus[101], 14);
    EXPECT_NE(hinweis().find("1101 fällt heute wegen fehlendem Triebfahrzeug am Abgangsbahnhof"),
              std::string::npos);
    EXPECT_EQ(g.s.PktErsAusf, 10);
}

TEST_F(VormeldungTest, SpecialTrainAndSlowFreightNotices) {
    zug(85, Seite::Links, 400);
    zug(86, Seite::Rechts, 500);
    g.s.ZugMerker[85] = g.s.ZugMerker[86] = 8.0F;
    // zug is not called for slots 87 and 88, so they keep direction 0 and their mark stays set,
    // although 87 has a minute.
    g.s.ZugMerker[87] = g.s.ZugMerker[88] = 8.0F;  // not running today: direction 0
    g.s.ZugBf0[87] = 300;
    zug(135, Seite::Rechts, 400);
    g.s.ZugHG[135] = 60;
    g.s.ZugMerker[135] = 8.0F;

    // Slot 85 is due at 400; at 05:39 that is 61 minutes ahead, and at 05:40 it is exactly 60.
    um(5, 39);
    Vormeldung(g);
    EXPECT_FALSE(g.ui.frmHinweis.visible) << "61 minutes ahead is not yet";

    um(5, 40);
    Vormeldung(g);
    EXPECT_EQ(g.ui.frmHinweis.height, hinweis::Extra);
    // The notice names 80902 and 80903 although zug set ZugNr to 1085 and 1086, and it clears the
    // marks of both special trains at once.
    EXPECT_NE(hinweis().find("als 80902 und 80903. Hierbei"), std::string::npos);
    EXPECT_EQ(g.ui.frmHinweis.tag, "5");
    EXPECT_EQ(g.s.ZugMerker[85], 0.0F);
    EXPECT_EQ(g.s.ZugMerker[86], 0.0F);
    EXPECT_EQ(g.s.ZugMerker[135], 8.0F) << "waits for the open notice";

    // The same sequence as for cancellations follows: OK, then a call that resets the tag, then a
    // call that shows the waiting slow-freight notice.
    onNoticeOk(g);
    Vormeldung(g);
    Vormeldung(g);
    EXPECT_EQ(g.ui.frmHinweis.height, hinweis::Klein);
    EXPECT_EQ(hinweis(),
              "Der Zug 1135 befördert heute Fahrzeuge mit niedriger Geschwindigkeit. Deshalb "
              "verkehrt dieser Zug heute nur mit einer Höchstgeschwindigkeit von 60 km/h!");
    EXPECT_EQ(g.s.ZugMerker[87], 8.0F);
}

TEST_F(VormeldungTest, AnnouncementNoticeSwitch) {
    FrmVormeldung& w = g.ui.frmVormeldung;
    EXPECT_EQ(w.chkNichtMehr.caption, "Diesen Hinweis nicht mehr anzeigen!");
    // Clicking the text twice leaves the box ticked, so the text never unticks it.
    onVormeldungNichtMehrTextClicked(g);
    onVormeldungNichtMehrTextClicked(g);
    EXPECT_TRUE(w.chkNichtMehr.checked) << "the text only ticks";
    onVormeldungNichtMehrClicked(g);
    EXPECT_FALSE(w.chkNichtMehr.checked);
    onVormeldungNichtMehrClicked(g);
    // Opening the announcement notice leaves the box unticked even though it was ticked just
    // before.
    onVormeldungsAnzeige(g);
    EXPECT_FALSE(w.chkNichtMehr.checked);
}

TEST_F(VormeldungTest, TrainEnteringTheLineLeavesThePanel) {
    zug(41, Seite::Links, 303, 1);
    Vormeldung(g);
    onVormCheckClicked(g, Seite::Links, 1);
    // zugVonTafelNehmen empties the train's row on the given side and resets the box and caption
    // at once, without a Vormeldung call.
    zugVonTafelNehmen(g, Seite::Links, 41);
    EXPECT_EQ(g.s.VormLi[1], 0);
    EXPECT_FALSE(g.ui.chkVorm_Li[1].checked);
    EXPECT_FALSE(g.ui.chkVorm_Li[1].enabled);
    EXPECT_EQ(g.ui.Gleis_Vorm_Li[1].caption, "");
}

}  // namespace
}  // namespace wl
