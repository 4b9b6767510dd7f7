#include <string>

#include "game/actions.h"
#include "interlocking/route_texts.h"
#include "interlocking_fixture.h"

namespace wl {
namespace {

using test::Stellwerk;

TEST_F(Stellwerk, EntryDialogOffersTheStationsTracksByTheirState) {
    g.s.GleisZug[4] = 60;  // a train from Debschwitz approaches Zwötzen
    g.s.GleisRicht[4] = 1;
    g.s.GleisZug[21] = 41;             // occupied
    g.s.GleisZug[22] = kNurMitBefehl;  // may only be left on an order, but entered
    g.s.GleisZug[23] = kGesperrt;
    onGleisClicked(g, 4);
    const FrmEinfahrt& w = g.ui.frmEinfahrt;
    ASSERT_TRUE(w.visible);
    EXPECT_EQ(g.s.FahrStr[0], 4);
    EXPECT_EQ(w.cmdOK.tag, "0");
    struct Erwartet {
        const char* text;
        bool frei;
    } erwartet[] = {
        {" Gleis 1: (Dieses Gleis ist belegt!)", false},
        {" Gleis 2: 580 Meter mit Bahnsteig", true},
        {" Gleis 3: (Dieses Gleis ist gesperrt!)", false},
        {" Gleis 4: 690 Meter ohne Bahnsteig", true},
    };
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(w.optGleis[i].caption, erwartet[i - 1].text);
        EXPECT_EQ(w.optGleis[i].enabled, erwartet[i - 1].frei);
        EXPECT_FALSE(w.optGleis[i].selected);
    }
    // A disabled option cannot be chosen.
    onEinfahrtOption(g, 1);
    EXPECT_FALSE(w.optGleis[1].selected);

    onEinfahrtOption(g, 2);
    onEinfahrtStellen(g);
    EXPECT_FALSE(w.visible);
    durchlauf();
    EXPECT_EQ(g.s.FahrStr[22], 1);
    EXPECT_EQ(g.s.FahrStr[4], 1);
    EXPECT_EQ(g.s.GleisZug[22], kReserviert);
    EXPECT_EQ(g.s.FahrStr[0], 0);
    EXPECT_EQ(w.cmdOK.tag, "0");
}

TEST_F(Stellwerk, EntryDialogCaptionsAtDebschwitzAndBieblach) {
    g.s.GleisZug[3] = 70;
    g.s.GleisRicht[3] = 2;
    onGleisClicked(g, 3);
    const FrmEinfahrt& w = g.ui.frmEinfahrt;
    EXPECT_EQ(w.optGleis[1].caption, " Gleis 1: 660 Meter mit Bahnsteig");
    EXPECT_EQ(w.optGleis[2].caption, " Gleis 2: 660 Meter mit Bahnsteig");
    EXPECT_EQ(w.optGleis[3].caption, " Gleis 3: 700 Meter ohne Bahnsteig");
    EXPECT_EQ(w.optGleis[4].caption, " Gleis 4: (nicht verfügbar)");
    EXPECT_FALSE(w.optGleis[4].enabled);
    onEinfahrtAbbrechen(g);
    durchlauf();

    g.s.GleisZug[7] = 71;
    g.s.GleisRicht[7] = 2;
    onGleisClicked(g, 7);
    EXPECT_EQ(w.optGleis[1].caption, " Gleis 1: 710 Meter mit Bahnsteig");
    EXPECT_EQ(w.optGleis[2].caption, " Gleis 2: 710 Meter mit Bahnsteig");
    EXPECT_EQ(w.optGleis[3].caption, " Gleis 3: (nicht verfügbar)");
    EXPECT_FALSE(w.optGleis[3].enabled);
    onEinfahrtOption(g, 2);
    onEinfahrtStellen(g);
    durchlauf();
    EXPECT_EQ(g.s.FahrStr[37], 2);
    EXPECT_EQ(g.s.FahrStr[7], 2);
    EXPECT_EQ(g.s.GleisRicht[32], 2);
}

// The headless runner sets routes by name, through the same handlers.
TEST_F(Stellwerk, RouteByLabelOptionAndButtonNames) {
    zugVonRoeppisch();
    EXPECT_FALSE(waehleOption(g, 3));  // no dialog open
    EXPECT_TRUE(klickeLabel(g, "Gleis02"));
    EXPECT_FALSE(waehleOption(g, 4));  // Debschwitz has no fourth track
    EXPECT_TRUE(waehleOption(g, 3));
    EXPECT_TRUE(drueckeKnopf(g, "Einfahrt stellen!"));
    EXPECT_FALSE(drueckeKnopf(g, "Nee, doch nicht"));
    durchlauf();
    EXPECT_EQ(g.s.FahrStr[13], 1);
    EXPECT_EQ(g.s.FahrStr[2], 1);
    EXPECT_TRUE(klickeLabel(g, "Gleis01"));
    EXPECT_EQ(platform.beeps, 1);
}

TEST_F(Stellwerk, EntryRequestEndsWithoutAChoiceOrOnCancel) {
    zugVonRoeppisch();
    onGleisClicked(g, 2);
    onEinfahrtStellen(g);  // nothing chosen
    durchlauf();
    EXPECT_EQ(g.s.FahrStr[0], 0);
    EXPECT_EQ(g.s.FahrStr[2], 0);
    for (int e = 11; e <= 13; ++e)
        EXPECT_EQ(g.s.FahrStr[e], 0);

    onGleisClicked(g, 2);
    EXPECT_EQ(g.s.FahrStr[0], 2);
    onEinfahrtOption(g, 1);
    onEinfahrtAbbrechen(g);
    EXPECT_FALSE(g.ui.frmEinfahrt.visible);
    EXPECT_EQ(g.ui.frmEinfahrt.cmdOK.tag, "2");
    durchlauf();
    EXPECT_EQ(g.s.FahrStr[0], 0);
    EXPECT_EQ(g.s.FahrStr[11], 0);
    EXPECT_EQ(g.s.FahrStr[2], 0);
    EXPECT_EQ(platform.beeps, 0);

    // The next opening starts without the old choice.
    onGleisClicked(g, 2);
    EXPECT_FALSE(g.ui.frmEinfahrt.optGleis[1].selected);
}

TEST_F(Stellwerk, TrackTakenWhileTheDialogStoodOpenIsNotOverwritten) {
    zugVonRoeppisch();
    onGleisClicked(g, 2);
    onEinfahrtOption(g, 1);
    g.s.GleisZug[11] = kGesperrt;  // a fault closes the track meanwhile
    onEinfahrtStellen(g);
    durchlauf();
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_EQ(g.s.GleisZug[11], kGesperrt);
    EXPECT_EQ(g.s.FahrStr[11], 0);
    EXPECT_EQ(g.s.FahrStr[2], 0);
    EXPECT_EQ(g.s.FahrStr[0], 0);
}

TEST_F(Stellwerk, PendingRequestMakesOtherRequestsBeep) {
    zugVonRoeppisch();
    g.s.GleisZug[3] = 70;
    g.s.GleisRicht[3] = 2;
    zugImGleis(20, 22, 1);
    onGleisClicked(g, 2);
    ASSERT_EQ(g.s.FahrStr[0], 2);
    onGleisClicked(g, 3);   // another entry dialog
    onGleisClicked(g, 22);  // an exit request
    onGleisClicked(g, 1);   // track 1 never does anything
    EXPECT_EQ(platform.beeps, 3);
    EXPECT_EQ(g.s.FahrStr[0], 2);
    EXPECT_EQ(g.s.Ausfahrt, 0);
    EXPECT_EQ(g.s.Pieps, 0);
}

TEST_F(Stellwerk, ExitOntoALineHeldForAWrittenOrderNeedsTheOrder) {
    zugImGleis(20, 12, 1);
    g.s.GleisZug[3] = kNurMitBefehl;
    onGleisClicked(g, 12);
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_EQ(g.s.FahrStr[0], 0);
    g.s.ZugBefehl[20] = 1;
    onGleisClicked(g, 12);
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_EQ(g.s.FahrStr[0], 17);
    EXPECT_EQ(g.s.Ausfahrt, 1);
}

TEST_F(Stellwerk, ExitRequestWaitsForItsLineElement) {
    zugImGleis(20, 12, 2);
    onGleisClicked(g, 12);
    EXPECT_EQ(g.s.FahrStr[0], 12);
    g.s.FahrStr[2] = 6;  // before the next pass a train on a through run occupies the west end
    durchlauf(2);
    EXPECT_EQ(g.s.FahrStr[12], 0);
    EXPECT_EQ(g.s.FahrStr[0], 12);
    g.s.FahrStr[2] = 0;
    durchlauf();
    EXPECT_EQ(g.s.FahrStr[12], 2);
    EXPECT_EQ(g.s.FahrStr[2], 2);
    EXPECT_EQ(g.s.FahrStr[0], 0);
    EXPECT_EQ(g.s.GleisZug[1], kReserviert);
    EXPECT_EQ(g.s.GleisZug[2], kReserviert);
    EXPECT_EQ(g.s.GleisRicht[1], 2);
}

TEST_F(Stellwerk, ZwoetzenGivesNoExitToAParkedTrain) {
    zugImGleis(41, 21, 2);
    g.s.ZugStatus[41] = 10;
    onGleisClicked(g, 21);
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_EQ(g.s.FahrStr[0], 0);
}

// Taking back an entry whose exit onwards was set takes the exit with it.
TEST_F(Stellwerk, EntryTakeBackTakesTheExitOnwardsAlong) {
    zugVonRoeppisch();
    einfahrtStellen(2, 1);  // into track 11
    onGleisClicked(g, 11);  // exit towards Zwötzen
    durchlauf();
    ASSERT_EQ(g.s.FahrStr[16], 1);
    ASSERT_EQ(g.s.GleisZug[3], kReserviert);
    ASSERT_EQ(g.s.WeicheLage[13], 12);

    onGleisClicked(g, 2);
    EXPECT_TRUE(g.ui.frmFrage.visible);
    EXPECT_EQ(g.ui.frmFrage.lblFrage.caption, texte::Q1);
    EXPECT_EQ(g.ui.frmFrage.height, 2175);
    EXPECT_EQ(g.s.FahrStr[10], 1);
    onQuestionYes(g);
    durchlauf();
    EXPECT_TRUE(g.ui.frmHinweis.visible);
    EXPECT_EQ(g.ui.frmHinweis.lblHinweis.caption, texte::M3);
    EXPECT_EQ(g.ui.frmHinweis.height, 2535);
    for (int e : {2, 3, 11, 16, 10})
        EXPECT_EQ(g.s.FahrStr[e], 0) << e;
    for (int t : {3, 4, 11}) {
        EXPECT_EQ(g.s.GleisZug[t], 0) << t;
        EXPECT_EQ(g.s.GleisRicht[t], 0) << t;
    }
    for (int w : {11, 12, 13, 14})
        EXPECT_EQ(g.s.WeicheLage[w], 0) << w;
    EXPECT_EQ(g.ui.Sig02.fillColour, farbe::Rot);
    EXPECT_EQ(g.ui.Sig11.fillColour, farbe::Rot);
    EXPECT_EQ(g.ui.frmFrage.cmdJa.tag, "0");
}

TEST_F(Stellwerk, TakeBackOverFailedPointsLeavesTheFailureMark) {
    g.s.WeicheLage[31] = 31;  // the branch to track 32 is out of use
    g.s.GleisZug[6] = kReserviert;
    g.s.GleisRicht[6] = 1;
    einfahrtStellen(6, 1);
    ASSERT_EQ(g.s.WeicheLage[31], 42);
    onGleisClicked(g, 6);
    onQuestionYes(g);
    durchlauf();
    EXPECT_EQ(g.s.WeicheLage[31], 31);
    EXPECT_EQ(g.s.FahrStr[6], 0);
    EXPECT_EQ(g.s.GleisZug[31], 0);
}

TEST_F(Stellwerk, EntryTakeBackBehindAFailedExitSignalLeavesTheTrackForAnOrder) {
    g.s.GleisZug[3] = 70;
    g.s.GleisRicht[3] = 2;
    g.s.GleisZug[4] = 0;
    g.s.SigFahrt[17] = 5;  // the exit signal at the far (west) end of track 12
    einfahrtStellen(3, 2);
    ASSERT_EQ(g.s.GleisZug[12], kReserviert);
    g.s.ZugBem[70] = 11;  // held and standing: the entry may be taken back
    onGleisClicked(g, 3);
    EXPECT_EQ(g.s.FahrStr[10], 4);
    onQuestionYes(g);
    durchlauf();
    EXPECT_EQ(g.s.GleisZug[12], kNurMitBefehl);
    EXPECT_EQ(g.s.FahrStr[3], 0);
    EXPECT_EQ(g.s.FahrStr[17], 0);
}

TEST_F(Stellwerk, RefusalsWhileATrainIsCommittedToTheEntry) {
    g.s.GleisZug[2] = 30;
    g.s.GleisRicht[2] = 1;
    g.s.ZugNr[30] = 1789;
    einfahrtStellen(2, 2);
    ASSERT_EQ(g.s.FahrStr[2], 1);

    onGleisClicked(g, 2);
    EXPECT_EQ(g.ui.frmHinweis.lblHinweis.caption, texte::M1);
    EXPECT_EQ(g.s.FahrStr[10], 0);

    g.s.ZugBem[30] = 11;
    g.s.ZugGeschw[30] = 12.5f;
    onGleisClicked(g, 2);
    EXPECT_EQ(g.ui.frmHinweis.lblHinweis.caption,
              "Du kannst das Signal noch nicht zurücknehmen, da der sich im Gleis befindliche Zug "
              "zwar Deinen Haltauftrag ausführt, aber noch nicht zu Stehen gekommen ist. Probier "
              "es einfach nochmal, wenn der 1789 zum Halten gekommen ist!");
    EXPECT_FALSE(g.ui.frmFrage.visible);

    g.s.ZugGeschw[30] = 0;
    onGleisClicked(g, 2);
    EXPECT_TRUE(g.ui.frmFrage.visible);
    EXPECT_EQ(g.s.FahrStr[10], 1);
    EXPECT_EQ(platform.beeps, 0);

    // "Natürlich nicht!": the question ends without effect.
    onQuestionNo(g);
    durchlauf();
    EXPECT_EQ(g.s.FahrStr[10], 0);
    EXPECT_EQ(g.s.FahrStr[2], 1);
}

TEST_F(Stellwerk, ExitTakeBackRulesOfAStandingTrain) {
    zugImGleis(20, 12, 1);
    onGleisClicked(g, 12);
    durchlauf();
    ASSERT_EQ(g.s.FahrStr[17], 1);

    onGleisClicked(g, 12);  // a train that is not held keeps its route
    EXPECT_EQ(g.ui.frmHinweis.lblHinweis.caption, texte::M1);

    g.s.SigFahrt[12] = 5;  // its exit signal failed and it holds no order: may be taken back
    onGleisClicked(g, 12);
    EXPECT_EQ(g.ui.frmFrage.lblFrage.caption, texte::Q2);
    EXPECT_EQ(g.s.FahrStr[10], 3);
    onQuestionYes(g);
    durchlauf();
    EXPECT_EQ(g.s.FahrStr[3], 0);
    EXPECT_EQ(g.s.FahrStr[17], 0);
    EXPECT_EQ(g.s.GleisZug[3], 0);
    EXPECT_EQ(g.s.GleisZug[4], 0);
    EXPECT_EQ(g.s.GleisZug[12], 20);
}

// At Zwötzen a parked or finished train may always lose its route; on track 22 a rolling one too.
TEST_F(Stellwerk, ZwoetzenExitTakeBackOfAFinishedTrain) {
    zugImGleis(50, 22, 1);
    onGleisClicked(g, 22);
    durchlauf();
    ASSERT_EQ(g.s.FahrStr[27], 1);
    g.s.ZugStatus[50] = 10;
    g.s.ZugGeschw[50] = 3.0f;
    onGleisClicked(g, 22);
    EXPECT_TRUE(g.ui.frmFrage.visible);
    EXPECT_EQ(g.s.FahrStr[20], 3);
}

TEST_F(Stellwerk, ANewQuestionEndsTheOpenOneOfAnotherStation) {
    g.s.FahrStr[3] = 1;  // exit from Debschwitz set for a train still coming in
    g.s.FahrStr[17] = 1;
    g.s.GleisZug[12] = kReserviert;
    g.s.GleisRicht[12] = 1;
    onGleisClicked(g, 12);
    EXPECT_EQ(g.s.FahrStr[10], 3);
    g.s.FahrStr[5] = 1;
    g.s.FahrStr[27] = 1;
    g.s.GleisZug[22] = kReserviert;
    onGleisClicked(g, 22);
    EXPECT_EQ(g.s.FahrStr[20], 3);
    EXPECT_EQ(g.s.FahrStr[10], 0);
}

// The question may stand open while the train runs in; once it has passed the signal its route is
// in use, and a late "Selbstverständlich!" must not tear it down under the train.
TEST_F(Stellwerk, LateYesDoesNotTakeBackARouteInUse) {
    zugVonRoeppisch();
    einfahrtStellen(2, 2);
    onGleisClicked(g, 2);
    ASSERT_EQ(g.s.FahrStr[10], 1);
    g.s.FahrStr[2] = 5;
    g.s.FahrStr[12] = 3;
    g.s.GleisZug[12] = 30;
    onQuestionYes(g);
    durchlauf();
    EXPECT_EQ(g.s.FahrStr[2], 5);
    EXPECT_EQ(g.s.FahrStr[12], 3);
    EXPECT_EQ(g.s.WeicheLage[11], 21);
    EXPECT_EQ(g.s.FahrStr[10], 0);
}

TEST_F(Stellwerk, ExitTakeBackAtBieblachWestOpensTheCrossing) {
    zugImGleis(20, 31, 2);
    g.s.GleisZug[7] = 21;
    g.s.ZugBueZeit[21] = 300;
    g.s.ZugBueZeit[20] = 300;
    onGleisClicked(g, 31);
    durchlauf();
    ASSERT_EQ(g.s.FahrStr[6], 2);
    ASSERT_EQ(g.s.GleisZug[5], kReserviert);
    g.ui.LineBü05.colour = farbe::Gelb;
    g.s.ZugBem[20] = 11;
    onGleisClicked(g, 31);
    onQuestionYes(g);
    durchlauf();
    EXPECT_EQ(g.ui.LineBü05.colour, farbe::Rot);
    EXPECT_EQ(g.s.ZugBueZeit[21], 0);
    EXPECT_EQ(g.s.ZugBueZeit[20], 0);
    EXPECT_EQ(g.s.GleisZug[5], 0);
    EXPECT_EQ(g.s.GleisZug[6], 0);
    EXPECT_EQ(g.s.FahrStr[31], 0);
}

// A click that the rules refuse beeps, and the window is told which label was refused and why:
// the line ahead taken, held for an order the train lacks, no train to send, another request
// still being set, a train that ends here, a track the neighbour box sets.
TEST_F(Stellwerk, RefusedClickNamesItsLabelAndWhy) {
    struct Fall {
        const char* was;
        void (*vorher)(Stellwerk&);
        int gleis;
        const char* label;
        const char* grund;
    };
    const Fall faelle[] = {
        {"line ahead taken",
         [](Stellwerk& t) {
             t.zugImGleis(20, 12, 1);
             t.g.s.GleisZug[3] = 70;
             t.g.s.GleisRicht[3] = 2;
         },
         12, "Gleis12", "Gleis 03 ist noch belegt."},
        {"line ahead held for an order",
         [](Stellwerk& t) {
             t.zugImGleis(20, 12, 1);
             t.g.s.GleisZug[3] = kNurMitBefehl;
         },
         12, "Gleis12", "Gleis 03 ist nur mit Befehl befahrbar."},
        {"line ahead closed",
         [](Stellwerk& t) {
             t.zugImGleis(20, 32, 2);
             t.g.s.GleisZug[6] = kGesperrt;
         },
         32, "Gleis32", "Gleis 06 ist gesperrt."},
        {"empty station track", [](Stellwerk&) {}, 13, "Gleis13", "Im Gleis 13 steht kein Zug."},
        {"no train coming", [](Stellwerk&) {}, 4, "Gleis04", "Auf Gleis 04 kommt kein Zug heran."},
        {"another request pending",
         [](Stellwerk& t) {
             t.zugImGleis(20, 22, 1);
             t.g.s.FahrStr[0] = 2;
         },
         22, "Gleis22", "Eine andere Fahrstraße wird gerade gestellt."},
        {"train ends at Zwötzen",
         [](Stellwerk& t) {
             t.zugImGleis(41, 21, 2);
             t.g.s.ZugStatus[41] = 10;
         },
         21, "Gleis21", "Der Zug im Gleis 21 fährt nicht weiter."},
        {"track 1", [](Stellwerk&) {}, 1, "Gleis01", "Gleis 01 stellt das Stellwerk Röppisch."},
    };
    // Each case on a fresh signal box.
    struct Neu : Stellwerk {
        void TestBody() override {}
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Neu t;
        t.SetUp();
        f.vorher(t);
        const State vorher = t.g.s;
        onGleisClicked(t.g, f.gleis);
        EXPECT_EQ(t.platform.beeps, 1);
        EXPECT_EQ(t.g.ui.ablehnung.nummer, 1u);
        EXPECT_EQ(t.g.ui.ablehnung.steuerung, f.label);
        EXPECT_EQ(t.g.ui.ablehnung.grund, f.grund);
        EXPECT_EQ(t.g.s.FahrStr[0], vorher.FahrStr[0]);
        EXPECT_EQ(t.g.s.Ausfahrt, vorher.Ausfahrt);
    }
}

// A click that is taken says nothing; the same refusal twice counts twice, so that the label
// flashes again.
TEST_F(Stellwerk, AcceptedClickLeavesTheRefusalAlone) {
    zugImGleis(20, 12, 1);
    onGleisClicked(g, 12);
    EXPECT_EQ(g.s.FahrStr[0], 17);
    EXPECT_EQ(g.ui.ablehnung.nummer, 0u);
    EXPECT_TRUE(g.ui.ablehnung.grund.empty());
    onGleisClicked(g, 13);
    onGleisClicked(g, 13);
    EXPECT_EQ(g.ui.ablehnung.nummer, 2u);
    EXPECT_EQ(g.ui.ablehnung.steuerung, "Gleis13");
}

}  // namespace
}  // namespace wl
