/*
 * Exercises ZugBewertung, the evaluation that books delays, points and notices, by writing State
 * fields of a Game on a fake platform and calling it directly. A fixture game sits at clock 400
 * after programmStart, while table tests build a fresh Game for each case so that accounts and
 * notices from one case cannot leak into the next. The cases cover when a run's balance and
 * substitute or bonus points are booked, delays at stations and of waiting trains, and the
 * suspension notice that quits only after it is acknowledged. They also cover platform, track and
 * crossing penalties, the steam special passing its delay to its partner, and the sum of all
 * accounts. Most checks make at least two passes to prove a booking happens only once.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/game.h"
#include "game/windows.h"
#include "scoring/bewertung.h"
#include "support/fake_platform.h"

namespace wl {
namespace {

// A running game at 06:40 with the trains that a test places.
struct BewertungTest : ::testing::Test {
    // Declared before g on purpose: members initialise in declaration order, and g takes a
    // reference to this platform.
    test::FakePlatform platform;
    Game g{platform};

    void SetUp() override {
        programmStart(g);
        g.s.Spiel = 1;
        g.s.Pause = 0;
        g.ui.frmVamo.visible = false;
        g.s.ZeitZeit = 400;
        // ZeitWert counts seconds while ZeitZeit counts minutes, so 400 minutes give 24000; both
        // must agree for halt times to line up.
        g.s.ZeitWert = 400 * 60;
    }
    // A train standing at the platform of station track t.
    void stehtIn(int slot, int gleis, int richt = 1, int status = 4) {
        // Sets both directions of the train–track link, because the evaluation finds the train
        // through GleisZug and the track through ZugGleis.
        State& s = g.s;
        // Train numbers follow the slot, so slot 50 is train 1050 in the notice texts.
        s.ZugNr[slot] = 1000 + slot;
        s.ZugRicht[slot] = static_cast<int16_t>(richt);
        s.ZugStatus[slot] = static_cast<int16_t>(status);
        s.ZugGleis[slot] = static_cast<float>(gleis);
        s.GleisZug[gleis] = static_cast<int16_t>(slot);
        // Half a minute before now; penalty seconds are added to this value, as the Zwötzen
        // platform test checks.
        s.ZugHaltZeit[slot] = s.ZeitWert - 30;
        // All three station times are set to now, so the train counts as on time wherever it
        // stands until a test changes one of them.
        s.ZugBf1[slot] = s.ZugBf2[slot] = s.ZugBf3[slot] = static_cast<int16_t>(s.ZeitZeit);
    }
    // Both runs of one pass.
    void pass() {
        ZugBewertung(g);
        ZugBewertung(g);
    }
    // The reference stays valid only while g lives.
    const std::string& hinweis() const { return g.ui.frmHinweis.lblHinweis.caption; }
};

// Each case sets the entry delay e, and the exit delay x is produced by putting the clock at 600 +
// x against a Langenberg time of 600.
TEST_F(BewertungTest, RunBalanceIsBookedOnce) {
    struct Case {
        int slot, e, x;
        int bilanz, punkte, ersVersp, bonVerfr;
    } cases[] = {
        {50, 3, 0, -3, 6, 0, 0},      // RB made up its three minutes
        {30, 4, 0, -4, 7, 0, 0},      // RE: floor(5 + 2)
        {50, 0, 0, 2222, 5, 0, 0},    // on time throughout
        {95, -3, 0, 2222, 5, 0, 0},   // entered early, left on time: nothing made up
        {95, -3, -2, 3333, 5, 0, 0},  // early throughout
        {5, 0, 12, 12, 0, 0, 0},      // IC losing 12 minutes earns nothing
        {5, 10, 2, -8, 10, 0, 0},     // IC making up 8: floor(12) capped at 10
        {50, 2, 10, 8, 2, 1, 0},      // late in, later out: substitute point for the delay
        {120, 30, 12, -18, 9, 0, 1},  // freight made up 18: floor(5.7 + 3.6), and a bonus
        {120, 5, -3, -5, 6, 0, 0},    // early out after a late entry counts as zero
        {95, 2, 10, 8, 2, 2, 0},      // freight of the first group losing 8
        {130, 2, 7, 5, 4, 0, 0},      // second group tolerates five: floor(5.3 - 1.25)
    };
    // A fresh Game without programmStart, so the accounts start at the values the expected totals
    // assume.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "slot " << c.slot << " E " << c.e << " X " << c.x);
        test::FakePlatform p;
        Game h{p};
        State& s = h.s;
        s.ZeitZeit = 600 + c.x;
        s.ZugBf4[c.slot] = 600;
        s.ZugVerspEin[c.slot] = static_cast<int16_t>(c.e);
        s.ZugStatus[c.slot] = 10;
        s.GleisZug[18] = static_cast<int16_t>(c.slot);  // just left at Langenberg
        ZugBewertung(h);
        ZugBewertung(h);
        ++s.ZeitZeit;  // later passes while the status is still 10
        // After this third call the exit delay must still equal x, not x + 1, and nothing may be
        // booked twice.
        ZugBewertung(h);

        // The evaluation clears the Langenberg track once the run is booked.
        EXPECT_EQ(s.GleisZug[18], 0);
        EXPECT_EQ(s.ZugVerspAus[c.slot], c.x);
        EXPECT_EQ(s.ZugVersp[c.slot], c.x);
        EXPECT_EQ(s.ZugBilanz[c.slot], c.bilanz);
        // Only late minutes count towards the delay sum: with e = 30 and x = 12, b = 12 − 30 =
        // −18, and with e = 5 and x = −3, b = 0 − 5 = −5.
        const int b = std::max(c.x, 0) - std::max(c.e, 0);
        // Slots up to 90 book to the passenger accounts and higher slots to the freight accounts.
        EXPECT_EQ(c.slot <= 90 ? s.PktRzVersp : s.PktGzVersp, c.punkte);
        EXPECT_EQ(c.slot <= 90 ? s.VerspRz : s.VerspGz, b);
        EXPECT_EQ(s.PktErsVersp, c.ersVersp);
        EXPECT_EQ(s.PktBonVerfr, c.bonVerfr);
        EXPECT_EQ(s.PktGesamt, c.punkte + c.ersVersp + c.bonVerfr);
    }
}

// The train leaves Röppisch (ZugBf0, track 19) ten minutes late with two brought in, and the
// crossing fault in Stoer[1] earns it no substitute points.
TEST_F(BewertungTest, LusanCrossingFaultExcusesNoDelay) {
    State& s = g.s;
    s.Stoer[1] = 11;
    s.ZeitZeit = 610;
    s.ZugBf0[50] = 600;
    s.ZugVerspEin[50] = 2;
    s.ZugStatus[50] = 10;
    s.GleisZug[19] = 50;  // just left at Röppisch
    pass();
    EXPECT_EQ(s.ZugVerspAus[50], 10);
    EXPECT_EQ(s.PktErsVersp, 0);
}

TEST_F(BewertungTest, FaultHoldUpEarnsSubstitutePoints) {
    State& s = g.s;
    s.ZeitZeit = 605;
    s.ZugBf4[5] = 600;
    s.ZugVerspEin[5] = 1;
    s.ZugStatus[5] = 10;
    s.ZugBefehl[5] = 6;
    s.GleisZug[18] = 5;
    pass();
    EXPECT_EQ(s.PktErsStör, 2) << "five minutes, four more than brought in";
}

// Direction 2, timetable 395 and clock 400, so the waiting train's delay grows to 5.
TEST_F(BewertungTest, WaitingTrainGrowsLaterAndDriverHurries) {
    State& s = g.s;
    s.ZugRicht[40] = 2;
    s.ZugBf4[40] = 395;
    s.ZugStatus[40] = 2;
    pass();
    EXPECT_EQ(s.ZugVersp[40], 5);
    EXPECT_EQ(s.ZugBem[40], 2);

    s.ZugStatus[40] = 6;  // on the line now: the delay keeps its last value
    s.ZugVersp[40] = 0;
    pass();
    EXPECT_EQ(s.ZugVersp[40], 0);
    EXPECT_EQ(s.ZugBem[40], 0);

    s.ZugBem[40] = 3;  // ordered by the dispatcher: left alone
    pass();
    EXPECT_EQ(s.ZugBem[40], 3);
}

// The expected delays are clock minus station time: 400 − 395 = 5, 400 − 397 = 3, and 400 − 402 =
// −2 for the early freight train.
TEST_F(BewertungTest, DelayInStations) {
    State& s = g.s;
    stehtIn(50, 12);
    s.ZugBf1[50] = 395;
    stehtIn(5, 31);
    s.ZugBf3[5] = 397;
    s.ZugHaltZeit[5] = 1;  // passing through: follows the clock all the same
    stehtIn(120, 22);
    s.ZugBf2[120] = 402;
    stehtIn(60, 21, 2);
    s.ZugBf2[60] = 390;
    s.ZugHaltZeit[60] = 1;  // stop served: the delay of the departure stays
    s.ZugVersp[60] = 7;
    pass();
    EXPECT_EQ(s.ZugVersp[50], 5);
    EXPECT_EQ(s.ZugVersp[5], 3);
    EXPECT_EQ(s.ZugVersp[120], -2);
    // Seven rather than 10, because the stop was already served.
    EXPECT_EQ(s.ZugVersp[60], 7);
}

// 400 − 397 gives the exit delay of 3, and the run counts as finished here and is marked as rated.
TEST_F(BewertungTest, LastHaltTrainsEndTheirRunAtZwoetzen) {
    State& s = g.s;
    stehtIn(83, 24, 2, 3);
    s.ZugBf2[83] = 397;
    pass();
    EXPECT_EQ(s.ZugStatus[83], 10);
    EXPECT_EQ(s.ZugVerspAus[83], 3);
    EXPECT_EQ(s.ZugGewertet[83], 1);
}

// The text differs between the freight and running-train cases, so each case spells out the whole
// message.
TEST_F(BewertungTest, SuspensionEndsTheProgramAfterAcknowledgement) {
    struct Case {
        int gleis, anderer, andererGleis, andererStatus;
        const char* text;  // empty: no suspension
    } cases[] = {
        {12, 120, 11, 4,
         "Du hast den Zug 1050 nach Gleis 12 gelassen, obwohl sich im Gleis 11 ein Güterzug "
         "befindet. Dies stellt eine Gefahr für das leibliche Wohl der Passagiere des 1050 dar, so "
         "daß Du mit sofortiger Wirkung vom Dienst als Fahrdienstleiter der der Wendlinie "
         "suspendiert wirst!"},
        {13, 147, 11, 4,
         "Du hast den Zug 1050 nach Gleis 13 gelassen, obwohl sich im Gleis 11 ein Güterzug "
         "befindet. Dies stellt eine Gefahr für das leibliche Wohl der Passagiere des 1050 dar, so "
         "daß Du mit sofortiger Wirkung vom Dienst als Fahrdienstleiter der der Wendlinie "
         "suspendiert wirst!"},
        {13, 91, 12, 4,
         "Du hast den Zug 1050 nach Gleis 13 gelassen, obwohl sich im Gleis 12 ein Güterzug "
         "befindet. Dies stellt eine Gefahr für das leibliche Wohl der Passagiere des 1050 dar, so "
         "daß Du mit sofortiger Wirkung vom Dienst als Fahrdienstleiter der der Wendlinie "
         "suspendiert wirst!"},
        {12, 60, 11, 6,
         "Du hast den Zug 1050 nach Gleis 12 gelassen, obwohl sich im Gleis 11 ein fahrender Zug "
         "befindet. Dies stellt eine Gefahr für das leibliche Wohl der Passagiere des 1050 dar, so "
         "daß Du mit sofortiger Wirkung vom Dienst als Fahrdienstleiter der Wendlinie suspendiert "
         "wirst!"},
        {12, 60, 11, 5, ""},  // braking does not count as running yet
        {12, 91, 13, 4, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "track " << c.gleis << " other " << c.anderer);
        // Declared before h, so the platform outlives the Game that refers to it.
        auto p = std::make_unique<test::FakePlatform>();
        Game h{*p};
        programmStart(h);
        h.s.ZeitZeit = 400;
        h.s.ZugNr[50] = 1050;
        h.s.ZugStatus[50] = 4;
        h.s.ZugGleis[50] = static_cast<float>(c.gleis);
        h.s.GleisZug[c.gleis] = 50;
        h.s.GleisZug[c.andererGleis] = static_cast<int16_t>(c.anderer);
        h.s.ZugStatus[c.anderer] = static_cast<int16_t>(c.andererStatus);
        ZugBewertung(h);
        ZugBewertung(h);
        // An empty text means the notice keeps tag "0".
        if (*c.text == '\0') {
            EXPECT_EQ(h.ui.frmHinweis.tag, "0");
            continue;
        }
        EXPECT_EQ(h.ui.frmHinweis.lblHinweis.caption, c.text);
        EXPECT_EQ(h.ui.frmHinweis.height, 2655);
        EXPECT_EQ(h.ui.frmHinweis.tag, "3");
        // A single beep after two calls: the notice is raised once.
        EXPECT_EQ(p->beeps, 1);
        EXPECT_FALSE(p->quitCalled) << "the notice first";
        onNoticeOk(h);
        h.s.GleisZug[c.gleis] = 0;  // the train may have gone on meanwhile
        h.s.ZugGleis[50] = 3;
        // Quitting follows on the first evaluation after OK, even with the train no longer in its
        // track.
        ZugBewertung(h);
        EXPECT_TRUE(p->quitCalled);
    }
}

// From the rows, track 13 costs 120 seconds for the missing platform and another train in 11 or 12
// adds 60 seconds. The points depend on which train that is: slot 50 costs one more point than
// slot 86.
TEST_F(BewertungTest, PlatformRulesAtDebschwitzFireOnce) {
    struct Case {
        int gleis, anderer, andererGleis;
        int mehrSekunden, pktStrPass, hoehe;
        const char* schluss;
    } cases[] = {
        {13, 50, 11, 180, 2, 2895,
         "steigen müssen! Zusätzlich dazu müssen die Passagiere auch noch um den Zug in Gleis 11 "
         "herumlaufen, was weitere Verzögerungen verursacht."},
        {13, 86, 11, 180, 1, 2895, "um den Zug in Gleis 11 herumlaufen, was weitere"},
        {13, 50, 12, 180, 2, 2895, "um den Zug in Gleis 12 herumlaufen, was weitere"},
        {13, 0, 11, 120, 3, hinweis::Klein,
         "weil das Gleis 13 keinen Bahnsteig hat und die Passagiere erst über den Bahndamm "
         "steigen müssen!"},
        {12, 50, 11, 60, 1, hinweis::Klein,
         "weil die Passagiere erst um den Zug in Gleis 11 herumlaufen müssen!"},
        {12, 86, 11, 60, 0, hinweis::Klein, "um den Zug in Gleis 11 herumlaufen müssen!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "track " << c.gleis << " other " << c.anderer << " in " << c.andererGleis);
        test::FakePlatform p;
        Game h{p};
        programmStart(h);
        State& s = h.s;
        s.ZeitZeit = 400;
        s.ZeitWert = 24000;
        s.ZugNr[30] = 3030;
        s.ZugStatus[30] = 4;
        s.ZugGleis[30] = static_cast<float>(c.gleis);
        s.GleisZug[c.gleis] = 30;
        s.ZugHaltZeit[30] = 23990;
        s.ZugBf1[30] = 400;
        s.GleisZug[c.andererGleis] = static_cast<int16_t>(c.anderer);
        s.ZugStatus[c.anderer] = 3;
        // Three calls prove the extra seconds, points and beep are each applied only once.
        for (int i = 0; i < 3; ++i)
            ZugBewertung(h);
        EXPECT_EQ(s.ZugHaltZeit[30], 23990 + c.mehrSekunden);
        EXPECT_EQ(s.PktStrPass, c.pktStrPass);
        EXPECT_EQ(s.PktGesamt, -c.pktStrPass);
        EXPECT_EQ(h.ui.frmHinweis.height, c.hoehe);
        const std::string& text = h.ui.frmHinweis.lblHinweis.caption;
        // rfind from position 0 checks that the text starts with this sentence.
        EXPECT_EQ(text.rfind("Der Zug 3030 muß etwas länger in diesem Gleis stehen bleiben", 0),
                  0U);
        EXPECT_NE(text.find(c.schluss), std::string::npos) << text;
        EXPECT_EQ(p.beeps, 1);
    }
}

// Each early train standing in the worse track while the better one was free costs one point,
// booked once per train, so the second pass leaves 3.
TEST_F(BewertungTest, AvoidableTrackUse) {
    State& s = g.s;
    // Debschwitz: early RE in track 12 with track 11 free
    stehtIn(30, 12);
    s.ZugBf1[30] = 403;
    // Zwötzen: early RB towards Langenberg in 21 with its own track 23 free
    stehtIn(51, 21);
    s.ZugBf2[51] = 402;
    // Bieblach: early RE in 32 with 31 free
    stehtIn(31, 32, 2);
    s.ZugBf3[31] = 405;
    pass();
    EXPECT_EQ(s.ZugHinwDeb[30], 1);
    EXPECT_EQ(s.ZugHinwZwoe[51], 1);
    EXPECT_EQ(s.ZugHinwBie[31], 1);
    EXPECT_EQ(s.PktStrGl, 3);
    pass();
    EXPECT_EQ(s.PktStrGl, 3);

    // An IC belongs in track 22 at Zwötzen.
    s.GleisZug[21] = 0;
    s.ZugGleis[51] = 5;
    stehtIn(5, 23);
    pass();
    pass();
    EXPECT_EQ(s.ZugHinwZwoe[5], 1);
    EXPECT_EQ(s.PktStrGl, 5);
    EXPECT_EQ(s.PktStrPass, 0);
    EXPECT_EQ(s.PktGesamt, -5);
}

// Each train here had no better track: one minute early still counts as on time, track 22 is
// blocked, and track 31 has a fault. Train 52's own track 21 holds the IC.
TEST_F(BewertungTest, NoPenaltyWhereTheBetterTrackWasNotAvailable) {
    State& s = g.s;
    stehtIn(30, 12);
    s.ZugBf1[30] = 401;  // one minute early is on time
    stehtIn(5, 21);
    s.GleisZug[22] = kGesperrt;
    stehtIn(31, 32, 2);
    s.ZugBf3[31] = 405;
    s.Stoer[31] = 6;  // 10 km/h on track 31
    stehtIn(52, 23, 2);
    s.ZugBf2[52] = 405;  // its own track 21 holds the IC
    pass();
    s.GleisZug[22] = 0;
    // Freed but under a fault, track 22 still counts as unavailable on the second pass.
    s.Stoer[22] = 6;
    pass();
    EXPECT_EQ(s.PktStrGl, 0);
    EXPECT_EQ(s.PktStrPass, 0);
}

TEST_F(BewertungTest, TrackWithoutPlatformAtZwoetzen) {
    State& s = g.s;
    stehtIn(50, 24);
    pass();
    EXPECT_EQ(s.PktStrPass, 3);
    EXPECT_EQ(s.ZugHaltZeit[50], s.ZeitWert - 30 + 120);
    EXPECT_EQ(hinweis(),
              "Der Zug 1050 muß etwas länger in diesem Gleis stehen bleiben, weil das Gleis 24 "
              "keinen Bahnsteig hat und die Passagiere erst über den Bahndamm steigen müssen!");
}

// The train in track 31 is four minutes early (clock 400 against 404), and another exit route is
// set. The point is booked only once the crossing line turns green.
TEST_F(BewertungTest, BieblachCrossingClosedTooEarly) {
    State& s = g.s;
    stehtIn(50, 31, 2);
    s.ZugBf3[50] = 404;
    s.FahrStr[32] = 2;  // exit towards Röppisch set for another train
    pass();
    EXPECT_EQ(s.PktStrBü, 0) << "the crossing is still open";
    g.ui.LineBü05.colour = farbe::Gruen;
    pass();
    EXPECT_EQ(s.PktStrBü, 1);
    EXPECT_EQ(s.PktGesamt, -1);
}

// From the expected values the partner takes the special's delay less ten minutes: 20 late gives
// 10, and 25 late gives 15.
TEST_F(BewertungTest, SteamSpecialPassesItsDelayOn) {
    State& s = g.s;
    stehtIn(85, 22, 1, 6);
    s.ZugNr[85] = 80902;
    s.ZugNr[86] = 80903;
    s.ZugBf2[85] = 380;  // 20 minutes late at Zwötzen
    pass();
    EXPECT_EQ(s.ZugVerspEin[86], 10);
    EXPECT_EQ(s.ZugVersp[86], 10);

    // Arrives at Langenberg 25 minutes late.
    s.GleisZug[22] = 0;
    s.ZugGleis[85] = 10;
    s.ZugStatus[85] = 10;
    s.ZugBf4[85] = 375;
    s.GleisZug[18] = 85;
    pass();
    EXPECT_EQ(s.ZugVerspEin[86], 15);
    EXPECT_EQ(s.ZugVersp[86], 15);
    EXPECT_EQ(g.ui.frmHinweis.tag, "7");
    EXPECT_EQ(hinweis(),
              "Die Verspätung des Dampf-Sonderzuges 80902 verursacht eine Verspätung des Zuges "
              "80903, weil dieser in Langenberg etwa eine halbe Stunde zum Kopfmachen benötigt.");
    // This notice raises no beep, unlike the suspension and platform notices.
    EXPECT_EQ(platform.beeps, 0);

    onNoticeOk(g);
    pass();
    // After OK the tag moves on to "8" with the window hidden, and it returns to "0" only when the
    // special reaches status 15.
    EXPECT_EQ(g.ui.frmHinweis.tag, "8");
    EXPECT_FALSE(g.ui.frmHinweis.visible);
    s.ZugStatus[85] = 15;
    pass();
    EXPECT_EQ(g.ui.frmHinweis.tag, "0");
}

// Thirty minutes late at Langenberg passes 10 on, so twenty minutes are absorbed.
TEST_F(BewertungTest, SecondSteamSpecialKeepsTwentyMinutesOfSlack) {
    State& s = g.s;
    s.ZugStatus[87] = 10;
    s.ZugBf4[87] = 370;
    s.GleisZug[18] = 87;
    pass();
    EXPECT_EQ(s.ZugVerspEin[88], 10);
    s.ZugStatus[87] = 20;
    s.ZugVersp[87] = 15;  // not over twenty: nothing more passes on
    s.ZugVerspEin[88] = 0;
    pass();
    EXPECT_EQ(s.ZugVerspEin[88], 0);
}

// The gains are 100 + 50 + 3 + 4 + 5 + 6 + 10 = 178 and the penalties are 1 + 2 + 3 + 20 + 5 = 31,
// so the total is 147.
TEST_F(BewertungTest, TotalOfAllAccounts) {
    State& s = g.s;
    s.PktRzVersp = 100;
    s.PktGzVersp = 50;
    s.PktBonVerfr = 3;
    s.PktBonLangs = 4;
    s.PktErsStör = 5;
    s.PktErsVersp = 6;
    s.PktErsAusf = 10;
    s.PktStrBü = 1;
    s.PktStrGl = 2;
    s.PktStrPass = 3;
    s.PktStrCheat = 20;
    s.PktStrAnnehm = 5;
    pass();
    EXPECT_EQ(s.PktGesamt, 178 - 31);
}

}  // namespace
}  // namespace wl
