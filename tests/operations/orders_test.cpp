/*
 * Tests the written orders given to a train that must pass a fault. BefehlErteilen picks the order
 * from the train's direction, position and track and the fault codes in Stoer, fills the order
 * window, and records the order number and a position mark on the train. anweisungPasst decides
 * whether the phone window offers instruction 8 at all. The first tests call BefehlErteilen
 * directly, with TelZug and ZugEingabe set as a recognised call leaves them. The later tests go
 * through anrufen and uebermitteln, where the order takes effect only when TelefonAusfuehren runs.
 * The last test runs whole ticks, so the interlocking, the movement rules and the phone act on one
 * train in their normal order.
 */
#include <functional>
#include <string>

#include "interlocking/interlocking.h"
#include "operations/operations_fixture.h"

namespace wl {
namespace {

using Befehl = test::Betrieb;

// Every order text, with the train named by the number as recognised.
TEST_F(Befehl, TheOrderTextsNameTheTrainAndThePlace) {
    // Each case places slot 41, and its lambda writes one fault code into Stoer. The expected
    // befehl is the ZugBefehl value: 1 for the crossing, catenary and vacancy-detection orders,
    // and 5 for passing a failed exit signal.
    struct Fall {
        const char* was;
        int richt;
        float pos;
        int gleis;
        std::function<void(State&)> stoerung;
        const char* text;
        int befehl;
    } faelle[] = {
        {"Lusan crossing, accepted at Röppisch", 1, 0.0f, 0, [](State& s) { s.Stoer[1] = 11; },
         "Zug 6401 muß am Bahnübergang in Kilometer 25,2 halten. Weiterfahrt, wenn Bahnübergang "
         "gesichert ist.",
         1},
        {"Lusan crossing towards Röppisch", 2, 7.3f, 12, [](State& s) { s.Stoer[1] = 11; },
         "Zug 6401 muß am Bahnübergang in Kilometer 25,2 halten. Weiterfahrt, wenn Bahnübergang "
         "gesichert ist.",
         1},
        {"Wintergarten crossing", 2, 12.4f, 21, [](State& s) { s.Stoer[3] = 11; },
         "Zug 6401 muß am Bahnübergang in Kilometer 31,7 halten. Weiterfahrt, wenn Bahnübergang "
         "gesichert ist.",
         1},
        {"catenary track 2 towards Langenberg", 1, 0.5f, 1, [](State& s) { s.Stoer[2] = 15; },
         "Zug 6401 muß von Kilometer 26,0 bis Kilometer 26,2 mit gesenktem Stromabnehmer fahren.",
         1},
        {"catenary track 4 towards Röppisch", 2, 12.4f, 21, [](State& s) { s.Stoer[4] = 15; },
         "Zug 6401 muß von Kilometer 32,9 bis Kilometer 32,7 mit gesenktem Stromabnehmer fahren.",
         1},
        {"catenary track 5 towards Langenberg", 1, 12.8f, 21, [](State& s) { s.Stoer[5] = 15; },
         "Zug 6401 muß von Kilometer 38,3 bis Kilometer 38,5 mit gesenktem Stromabnehmer fahren.",
         1},
        {"catenary track 7 towards Röppisch", 2, 24.5f, 7, [](State& s) { s.Stoer[7] = 15; },
         "Zug 6401 muß von Kilometer 43,6 bis Kilometer 43,4 mit gesenktem Stromabnehmer fahren.",
         1},
        {"vacancy detection 1+2 towards Langenberg", 1, 0.5f, 1, [](State& s) { s.Stoer[1] = 16; },
         "Zug 6401 muß bis zum Einfahrsignal des Bahnhofes Debschwitz auf Sicht fahren.", 1},
        {"vacancy detection 1+2 towards Röppisch", 2, 7.3f, 12, [](State& s) { s.Stoer[1] = 16; },
         "Zug 6401 muß bis zum Einfahrsignal des Bahnhofes Röppisch auf Sicht fahren.", 1},
        {"vacancy detection 3+4 towards Langenberg", 1, 7.3f, 12, [](State& s) { s.Stoer[3] = 16; },
         "Zug 6401 muß bis zum Einfahrsignal des Bahnhofes Zwötzen auf Sicht fahren.", 1},
        {"vacancy detection 5+6 towards Röppisch", 2, 20.8f, 31, [](State& s) { s.Stoer[5] = 16; },
         "Zug 6401 muß bis zum Einfahrsignal des Bahnhofes Zwötzen auf Sicht fahren.", 1},
        {"vacancy detection 7 towards Langenberg", 1, 20.8f, 31, [](State& s) { s.Stoer[7] = 16; },
         "Zug 6401 muß bis zum Einfahrsignal des Bahnhofes Langenberg auf Sicht fahren.", 1},
        {"vacancy detection 7 towards Röppisch", 2, 24.5f, 7, [](State& s) { s.Stoer[7] = 16; },
         "Zug 6401 muß bis zum Einfahrsignal des Bahnhofes Bieblach auf Sicht fahren.", 1},
        {"exit signal Debschwitz 12", 1, 7.5f, 12, [](State& s) { s.Stoer[12] = 8; },
         "Zug 6401 fährt vorbei am gestörten Ausfahrsignal N12 des Bahnhofs Debschwitz.", 5},
        {"exit signal Zwötzen 23", 2, 12.4f, 23, [](State& s) { s.Stoer[23] = 8; },
         "Zug 6401 fährt vorbei am gestörten Ausfahrsignal P23 des Bahnhofs Zwötzen.", 5},
        {"exit signal Bieblach 31", 2, 20.6f, 31, [](State& s) { s.Stoer[31] = 8; },
         "Zug 6401 fährt vorbei am gestörten Ausfahrsignal P31 des Bahnhofs Bieblach.", 5},
    };
    // Each case starts from a copy of the fixture state and ends by restoring it, so no fault or
    // order from one case leaks into the next.
    for (const Fall& f : faelle) {
        State frisch = s;
        const int z = 41;
        s.ZugRicht[z] = static_cast<int16_t>(f.richt);
        s.ZugPos[z] = f.pos;
        s.ZugGleis[z] = static_cast<float>(f.gleis);
        // The remark is set to 3 first so that the case can show that giving an order clears it to
        // 0.
        s.ZugBem[z] = 3;
        f.stoerung(s);
        s.TelZug = z;
        s.ZugEingabe = "6401";
        // The window is reset and its tag set to "1", the value onTeleBefOk leaves on an
        // acknowledged window (see the phone test below). Showing an order turns the tag to "0".
        g.ui.frmTeleBef = FrmTeleBef{};
        g.ui.frmTeleBef.tag = "1";
        BefehlErteilen(g);
        const FrmTeleBef& w = g.ui.frmTeleBef;
        EXPECT_TRUE(w.visible) << f.was;
        EXPECT_EQ(w.lblText2.caption, f.text) << f.was;
        EXPECT_EQ(w.tag, "0");
        // The window geometry is the same for every order, whatever the length of its text.
        EXPECT_EQ(w.height, 2895);
        EXPECT_EQ(w.lblText2.height, 495);
        EXPECT_EQ(w.cmdOK.top, 1680);
        EXPECT_EQ(s.ZugBefehl[z], f.befehl) << f.was;
        EXPECT_EQ(s.ZugBem[z], 0) << f.was;
        // the mark is the position, and never exactly 0
        EXPECT_FLOAT_EQ(s.ZugMerker[z], f.pos == 0 ? 0.1f : f.pos) << f.was;
        s = frisch;
    }
}

TEST_F(Befehl, WithoutAFaultThereIsNoOrder) {
    s.TelZug = 41;
    s.ZugEingabe = "6401";
    s.ZugRicht[41] = 1;
    s.ZugPos[41] = 7.5f;
    s.ZugGleis[41] = 12;
    s.Stoer[13] = 8;  // another track's signal
    s.Stoer[1] = 11;  // the crossing lies behind the train
    s.ZugPos[41] = 7.5f;
    // No fault applies, so BefehlErteilen neither opens the window nor sets an order.
    BefehlErteilen(g);
    EXPECT_FALSE(g.ui.frmTeleBef.visible);
    EXPECT_EQ(s.ZugBefehl[41], 0);
}

// Two faults apply to a train at 7.5 on track 12 in direction 1: the Wintergarten crossing ahead
// (Stoer[3] = 11) and its own failed exit signal (Stoer[12] = 8). Both orders are given in turn.
// The window ends on the text handled last, and ZugBefehl ends at 5, the signal order, rather than
// the crossing's 1.
TEST_F(Befehl, SeveralFaultsGiveSeveralOrdersAndTheWindowShowsTheLast) {
    s.TelZug = 41;
    s.ZugEingabe = "6401";
    s.ZugRicht[41] = 1;
    s.ZugPos[41] = 7.5f;
    s.ZugGleis[41] = 12;
    s.Stoer[3] = 11;
    s.Stoer[12] = 8;
    BefehlErteilen(g);
    EXPECT_EQ(g.ui.frmTeleBef.lblText2.caption,
              "Zug 6401 fährt vorbei am gestörten Ausfahrsignal N12 des Bahnhofs Debschwitz.");
    EXPECT_EQ(s.ZugBefehl[41], 5);
}

TEST_F(Befehl, OnlyATrainThatNeedsOneIsOfferedAnOrder) {
    // lage writes the fault, signal and route cells for the case, and angeboten is the expected
    // result of anweisungPasst for instruction 8.
    struct Fall {
        const char* was;
        int richt;
        float pos, v;
        int gleis, status;
        std::function<void(State&)> lage;
        bool angeboten;
    } faelle[] = {
        {"failed exit signal, exit set", 1, 7.5f, 0, 12, 4,
         [](State& s) {
             // Stoer[12] = 8 marks the failed exit signal, and FahrStr[17] = 1 is the exit route
             // out of track 12 towards Zwötzen. The next case, which lacks the route, shows that
             // the order is offered only once that route is set.
             s.Stoer[12] = 8;
             s.SigFahrt[12] = 5;
             s.FahrStr[17] = 1;
         },
         true},
        {"failed exit signal, exit not set", 1, 7.5f, 0, 12, 4,
         [](State& s) {
             s.Stoer[12] = 8;
             s.SigFahrt[12] = 5;
         },
         false},
        {"failed exit signal, still moving", 1, 7.5f, 2, 12, 7,
         [](State& s) {
             // This is the first case's setting, but the train still moves at 2 with status 7, so
             // nothing is offered until it stands.
             s.Stoer[12] = 8;
             s.SigFahrt[12] = 5;
             s.FahrStr[17] = 1;
         },
         false},
        {"failed exit signal towards Röppisch", 2, 12.4f, 0, 23, 4,
         [](State& s) {
             // From Zwötzen 23 towards Röppisch, the cells used are signal 28 and route 23 with
             // value 2, where track 12 uses signal 12 and route 17 with value 1.
             s.Stoer[23] = 8;
             s.SigFahrt[28] = 5;
             s.FahrStr[23] = 2;
         },
         true},
        {"an order already held", 1, 7.5f, 0, 12, 4,
         [](State& s) {
             s.Stoer[12] = 8;
             s.SigFahrt[12] = 5;
             s.FahrStr[17] = 1;
             // A train that already holds order 5 is not offered a second one.
             s.ZugBefehl[41] = 5;
         },
         false},
        {"Lusan crossing, accepted at Röppisch", 1, 0, 0, 0, 2, [](State& s) { s.Stoer[1] = 11; },
         true},
        {"Lusan crossing, already past", 1, 4.0f, 0, 2, 4, [](State& s) { s.Stoer[1] = 11; },
         false},
        {"Wintergarten crossing ahead", 2, 12.4f, 0, 21, 4, [](State& s) { s.Stoer[3] = 11; },
         true},
        {"catenary track 4 ahead", 1, 7.5f, 0, 12, 4, [](State& s) { s.Stoer[4] = 15; }, true},
        {"catenary track 4 behind", 1, 12.4f, 0, 21, 4, [](State& s) { s.Stoer[4] = 15; }, false},
        {"vacancy detection 3+4, moving through Debschwitz", 1, 7.3f, 15, 12, 6,
         [](State& s) { s.Stoer[3] = 16; }, true},
        {"vacancy detection 3+4, train in Zwötzen", 1, 12.4f, 0, 21, 4,
         [](State& s) { s.Stoer[3] = 16; }, false},
        {"special case", 1, 7.5f, 0, 12, 9,
         [](State& s) {
             // This is the same setting as the first case, but with status 9, the special case,
             // which gets no offer.
             s.Stoer[12] = 8;
             s.SigFahrt[12] = 5;
             s.FahrStr[17] = 1;
         },
         false},
    };
    for (const Fall& f : faelle) {
        State frisch = s;
        // For a nonzero track, stehend also writes GleisZug; the restore at the end of the loop
        // undoes that.
        stehend(41, f.richt, f.pos, f.gleis, f.status);
        s.ZugGeschw[41] = f.v;
        f.lage(s);
        EXPECT_EQ(anweisungPasst(s, 41, 8), f.angeboten) << f.was;
        s = frisch;
    }
}

// Through the phone: the order is offered, transmitted and in force after the next pass.
TEST_F(Befehl, ThePhoneHandsTheOrderOver) {
    // This is the Zwötzen 23 setting from the offer test, so instruction 8 is enabled when the
    // window opens.
    stehend(41, 2, 12.4f, 23);
    s.Stoer[23] = 8;
    s.SigFahrt[28] = 5;
    s.FahrStr[23] = 2;
    // The padded number is trimmed when it is recognised, as the number tests in the phone test
    // show.
    anrufen(" 6401 ");
    uebermitteln(8);
    // uebermitteln only stores the choice. The train's order stays 0 until TelefonAusfuehren
    // carries it out.
    EXPECT_EQ(s.ZugBefehl[41], 0);
    TelefonAusfuehren(g);
    EXPECT_EQ(s.ZugBefehl[41], 5);
    EXPECT_EQ(g.ui.frmTeleBef.lblText2.caption,
              "Zug 6401 fährt vorbei am gestörten Ausfahrsignal P23 des Bahnhofs Zwötzen.");
    EXPECT_EQ(s.ZugStatus[41], 4);  // an order is no remark: the train is no special case
    // After acknowledging, the tag is "1" again, the value the direct-call test starts from.
    onTeleBefOk(g);
    EXPECT_FALSE(g.ui.frmTeleBef.visible);
    EXPECT_EQ(g.ui.frmTeleBef.tag, "1");
}

}  // namespace
}  // namespace wl

namespace wl {
namespace {

// Whole ticks: a freight train stands in Debschwitz 12 behind its failed exit signal. The exit is
// set, the signal stays failed, the train waits; the order by phone lets it pass the signal, and
// the movement rules move the order on once it has.
TEST_F(Befehl, AFailedExitSignalIsPassedOnAnOrder) {
    // Slot 121 is freight train 52341 (see the number ranges in the phone test). stehend gives
    // slots above 90 length 500 and weight 1500.
    const int z = 121;
    stehend(z, 1, 7.55f, 12);
    s.GleisRicht[12] = 1;
    s.ZugBf1[z] = 590;
    s.ZugBf2[z] = 610;
    s.ZugBf3[z] = 620;
    s.ZugBf4[z] = 630;
    s.ZugHaltZeit[z] = 1;
    s.Stoer[12] = 8;
    s.SigFahrt[12] = 5;
    onGleisClicked(g, 12);  // the exit towards Zwötzen
    // After three ticks the route must be locked; the ASSERT stops the test there if it is not,
    // since nothing after it means anything without the exit set.
    sekunde(3);
    ASSERT_EQ(s.FahrStr[17], 1);
    EXPECT_EQ(s.SigFahrt[12], 5);
    EXPECT_EQ(s.ZugGeschw[z], 0) << "no train passes a failed signal without an order";

    // The order is offered only because route 17 is set and the train stands, as anweisungPasst
    // requires.
    anrufen("52341");
    ASSERT_TRUE(g.ui.frmTeleFdl.optZugAusw[8].enabled);
    uebermitteln(8);
    // One tick includes the phone pass that puts order 5 in force.
    sekunde();
    EXPECT_EQ(s.ZugBefehl[z], 5);
    EXPECT_EQ(g.ui.frmTeleBef.lblText2.caption,
              "Zug 52341 fährt vorbei am gestörten Ausfahrsignal N12 des Bahnhofs Debschwitz.");
    // Once the train is past the signal, the movement rules advance ZugBefehl from 5 to 6. Up to
    // 600 ticks are allowed, and the position check confirms the train moved beyond 7.6 from its
    // start at 7.55.
    ASSERT_TRUE(bis([&] { return s.ZugBefehl[z] == 6; }, 600)) << "passes the signal";
    EXPECT_GT(s.ZugPos[z], 7.6f);
}

}  // namespace
}  // namespace wl
