#include <string>
#include <vector>

#include "game/tick.h"
#include "interlocking/interlocking.h"
#include "operations/operations_fixture.h"

namespace wl {
namespace {

struct Hilfe : test::Betrieb {
    // A signal failure placed in Zwötzen track 22 towards Langenberg, as the disturbance step
    // leaves it: code 8, the signal failed, the track held for orders.
    void signalstoerungZwoetzen() {
        s.Stoer[22] = 8;
        s.SigFahrt[22] = 5;
        s.GleisZug[22] = kNurMitBefehl;
        s.Stoer[30] = 11;
        s.Stoer[37] = 1;
        s.Stoer[39] = 595;
        s.Stoer[40] = 595;
        s.Stoer[49] = 1;
    }
    void hilfeFuer(int option) {
        onStoerung(g);
        ASSERT_TRUE(g.ui.frmStörHilfe.visible);
        onStoerHilfeOption(g, option);
        onStoerHilfeOk(g);
        ASSERT_FALSE(g.ui.frmStörHilfe.visible);
    }
    // A train running towards Langenberg.
    void fahrend(int z, float pos, int gleis, float v) {
        stehend(z, 1, pos, gleis, 6);
        s.ZugGeschw[z] = v;
        s.ZugSoll[z] = v;
        s.ZugZiel[z] = 12.7f;
        s.ZugBf2[z] = 620;
        s.ZugBf3[z] = 630;
        s.ZugBf4[z] = 640;
    }
};

constexpr const char* kZwoetzenBehoben =
    "Die Züge in und auf Zwötzen zu können nun weiterfahren, denn die Störung sollte nach dem "
    "Reset aller Signal und Fahrstraßen jetzt eigentlich behoben sein.";

TEST_F(Hilfe, ASignalFailureAtZwoetzenIsLifted) {
    signalstoerungZwoetzen();
    fahrend(121, 9.5f, 4, 15.0f);  // freight running down to Zwötzen
    s.GleisZug[3] = 121;
    s.GleisZug[4] = 121;
    s.GleisRicht[4] = 1;
    s.FahrStr[22] = 1;  // a stale route into the failed track
    hilfeFuer(1);
    EXPECT_EQ(g.ui.frmStörHilfe.tag, "2");

    sekunde();
    EXPECT_EQ(s.ZugStatus[121], 9);
    EXPECT_EQ(s.ZugBem[121], 13);
    EXPECT_EQ(s.HilfeZahl[21], 1);
    EXPECT_EQ(s.HilfeZahl[23], 0) << "still braking";
    EXPECT_EQ(g.ui.frmStörHilfe.tag, "2");
    EXPECT_EQ(s.Stoer[22], 8);

    ASSERT_TRUE(bis([&] { return g.ui.frmStörHilfe.tag.empty(); }, 120));
    EXPECT_EQ(s.ZugGeschw[121], 0);
    EXPECT_EQ(g.ui.frmHinweis.lblHinweis.caption, kZwoetzenBehoben);
    EXPECT_EQ(g.ui.frmHinweis.height, 2295);
    for (int e : {4, 5, 21, 22, 23, 24, 26, 27, 28, 29}) {
        EXPECT_EQ(s.FahrStr[e], 0) << e;
        EXPECT_EQ(s.SigFahrt[e], 0) << e;
    }
    EXPECT_EQ(s.GleisZug[22], 0);
    EXPECT_EQ(s.Stoer[22], 0);
    EXPECT_EQ(s.Stoer[30], 0);
    EXPECT_EQ(s.Stoer[40], 0);
    EXPECT_EQ(s.Stoer[49], 0);

    // The stopped train waits for its release by phone, then runs on.
    sekunde(5);
    EXPECT_EQ(s.ZugGeschw[121], 0);
    anrufen("52341");
    uebermitteln(6);
    ASSERT_TRUE(bis([&] { return s.ZugGeschw[121] > 0; }, 60));
    EXPECT_EQ(s.ZugBem[121], 0);
}

TEST_F(Hilfe, WithNoTrainNearItCompletesOnTheNextTick) {
    s.Stoer[30] = 4;  // armed catenary damage that has not struck yet
    s.Stoer[49] = 0;  // no failure of the day yet: the flag stays down
    hilfeFuer(0);
    sekunde();
    EXPECT_TRUE(g.ui.frmStörHilfe.tag.empty());
    EXPECT_EQ(g.ui.frmHinweis.lblHinweis.caption,
              "Die Züge in und auf Debschwitz zu können nun weiterfahren, denn die Störung sollte "
              "nach dem Reset aller Signal und Fahrstraßen jetzt eigentlich behoben sein.");
    EXPECT_EQ(s.Stoer[30], 0);
    EXPECT_EQ(s.Stoer[49], 0);
}

// The reset frees every reservation of the station, also one on track 11, whose walkway note is
// a fault code of its own; a track closed by damage stays closed.
TEST_F(Hilfe, TheResetFreesEveryReservationButNoClosure) {
    s.Stoer[11] = 1;
    s.Stoer[12] = 8;
    s.SigFahrt[12] = 5;
    s.GleisZug[12] = kNurMitBefehl;
    s.Stoer[30] = 11;
    s.Stoer[37] = 1;
    s.Stoer[13] = 4;
    s.GleisZug[13] = kGesperrt;
    s.FahrStr[3] = 2;  // entry from Zwötzen into track 11, no train near yet
    s.FahrStr[16] = 2;
    s.GleisZug[11] = kReserviert;
    s.GleisRicht[11] = 2;
    hilfeFuer(0);
    sekunde();
    ASSERT_TRUE(g.ui.frmStörHilfe.tag.empty());
    EXPECT_EQ(s.FahrStr[3], 0);
    EXPECT_EQ(s.GleisZug[11], 0);
    EXPECT_EQ(s.GleisRicht[11], 0);
    EXPECT_EQ(s.GleisZug[12], 0);
    EXPECT_EQ(s.GleisZug[13], kGesperrt);
}

// A help for the wrong station leaves the failed one as it is: still listed, still failed, still
// passable on an order.
TEST_F(Hilfe, TheWrongStationKeepsItsFailure) {
    signalstoerungZwoetzen();
    hilfeFuer(0);
    sekunde();
    EXPECT_TRUE(g.ui.frmStörHilfe.tag.empty());
    EXPECT_EQ(s.Stoer[22], 8);
    EXPECT_EQ(s.SigFahrt[22], 5);
    EXPECT_EQ(s.GleisZug[22], kNurMitBefehl);
    EXPECT_EQ(s.Stoer[30], 11);
    EXPECT_EQ(s.Stoer[40], 595);
}

// A freight train running into Zwötzen 23 is stopped by the help with its rear still over the
// entry points. The reset leaves the entry throat element in use under it, as the line element in
// front: once the train has moved on into the track, both are released (the line element only
// with its throat element, so reset to 0 the line element stayed in use and Zwötzen closed from
// Debschwitz for the rest of the day).
TEST_F(Hilfe, ATrainAcrossTheEntryPointsKeepsItsEntryAndReleasesItLater) {
    signalstoerungZwoetzen();
    fahrend(121, 12.0f, 23, 4.0f);  // 500 m long: the rear at 11.5, before the entry signal
    s.ZugZiel[121] = 12.85f;
    s.GleisRicht[23] = 1;
    s.GleisZug[4] = 121;
    s.GleisRicht[4] = 1;
    s.GleisZug[3] = kReserviert;
    s.GleisRicht[3] = 1;
    s.FahrStr[4] = 5;
    s.FahrStr[23] = 3;
    hilfeFuer(1);
    ASSERT_TRUE(bis([&] { return g.ui.frmStörHilfe.tag.empty(); }, 120));
    EXPECT_EQ(s.ZugGeschw[121], 0);
    EXPECT_LT(s.ZugPos[121] - 0.5f, 12.2f) << "the rear is still over the entry points";
    EXPECT_EQ(s.FahrStr[23], 3);
    EXPECT_EQ(s.FahrStr[4], 5);
    for (int e : {5, 21, 22, 24, 26, 27, 28, 29})
        EXPECT_EQ(s.FahrStr[e], 0) << e;

    anrufen("52341");
    uebermitteln(6);
    ASSERT_TRUE(bis([&] { return s.ZugPos[121] - 0.5f > 12.2f; }, 600));
    sekunde();
    EXPECT_EQ(s.FahrStr[23], 0);
    EXPECT_EQ(s.FahrStr[4], 0);
    EXPECT_EQ(s.GleisZug[4], 0);
    EXPECT_EQ(s.GleisZug[23], 121);
}

// The help ends a disturbance only where nothing of it is left behind.
TEST_F(Hilfe, ADisturbancePlacedElsewhereIsLeftToItsOwnLifting) {
    struct Fall {
        const char* was;
        int art, platziert, zugStoerung;
        bool beendet;
    } faelle[] = {
        {"catenary damage placed on track 2", 2, 600, 0, false},
        {"catenary damage armed, not struck", 2, 0, 0, true},
        {"locomotive failure placed", 6, 0, 1, false},
        {"train fault armed", 6, 0, 0, true},
        {"vacancy detection placed", 9, 600, 0, false},
        {"catenary damage in a station track", 8, 600, 0, true},
    };
    for (const Fall& f : faelle) {
        State frisch = s;
        s.Stoer[30] = static_cast<int16_t>(f.art);
        s.Stoer[40] = static_cast<int16_t>(f.platziert);
        s.Stoer[38] = static_cast<int16_t>(f.zugStoerung);
        if (f.art == 2 && f.platziert) {
            s.Stoer[2] = 15;
            s.GleisZug[1] = s.GleisZug[2] = kNurMitBefehl;
        }
        hilfeFuer(2);
        StoerHilfe(g);
        EXPECT_TRUE(g.ui.frmStörHilfe.tag.empty()) << f.was;
        EXPECT_EQ(s.Stoer[30] == 0, f.beendet) << f.was;
        if (!f.beendet) {
            EXPECT_EQ(s.Stoer[40], f.platziert) << f.was;
        }
        if (f.art == 2 && f.platziert) {
            EXPECT_EQ(s.Stoer[2], 15);
            EXPECT_EQ(s.GleisZug[2], kNurMitBefehl);
        }
        s = frisch;
    }
}

TEST_F(Hilfe, ABrokenDownTrainKeepsItsOwnFault) {
    stehend(121, 1, 12.6f, 22, 9);
    s.ZugBem[121] = 8;  // "Lokschaden"
    s.Stoer[30] = 6;
    s.Stoer[38] = 1;
    hilfeFuer(1);
    StoerHilfe(g);
    EXPECT_EQ(s.ZugBem[121], 8);
    EXPECT_TRUE(g.ui.frmStörHilfe.tag.empty());
    EXPECT_EQ(s.Stoer[30], 6);
}

TEST_F(Hilfe, OneHelpAtATimeAndOnlyForAStation) {
    onStoerung(g);
    onStoerHilfeOk(g);
    EXPECT_TRUE(g.ui.frmStörHilfe.visible) << "the window stays";
    EXPECT_EQ(g.ui.frmHinweis.lblHinweis.caption,
              "Wenn ich Dir helfen soll, mußt Du schon angeben, welcher Bahnhof von der Störung "
              "betroffen ist!");
    EXPECT_EQ(g.ui.frmHinweis.height, 2055);
    EXPECT_TRUE(g.ui.frmStörHilfe.tag.empty());

    onStoerHilfeOption(g, 2);
    onStoerHilfeOk(g);
    EXPECT_EQ(g.ui.frmStörHilfe.tag, "3");
    onStoerung(g);
    EXPECT_FALSE(g.ui.frmStörHilfe.visible);
    EXPECT_EQ(g.ui.frmHinweis.lblHinweis.caption,
              "Du wirst Dich leider einen Moment gedulden müssen, denn die letzte "
              "Störungsabhilfe ist noch aktiv!");
    EXPECT_EQ(g.ui.frmHinweis.height, 2175);

    // "Ist nicht nötig!" starts nothing, and the next opening starts with no station chosen.
    g.ui.frmStörHilfe.tag = "";
    onStoerung(g);
    for (const OptionButton& o : g.ui.frmStörHilfe.optAuswahl)
        EXPECT_FALSE(o.selected);
    onStoerHilfeNein(g);
    EXPECT_FALSE(g.ui.frmStörHilfe.visible);
    EXPECT_TRUE(g.ui.frmStörHilfe.tag.empty());
}

// --- emergency stop ------------------------------------------------------------------------------

using Nothalt = Hilfe;

TEST_F(Nothalt, EveryTrainStandsAndGoesOnOnlyWhenReleased) {
    fahrend(121, 9.5f, 4, 15.0f);
    s.GleisZug[3] = s.GleisZug[4] = 121;
    stehend(42, 2, 20.0f, 6, 6);
    s.ZugGeschw[42] = 25.0f;
    s.ZugSoll[42] = 25.0f;
    s.ZugZiel[42] = 13.3f;
    s.GleisZug[5] = s.GleisZug[6] = 42;
    s.FahrStr[2] = 1;  // an entry into Debschwitz set for nobody yet
    s.FahrStr[12] = 1;
    s.GleisZug[12] = kReserviert;
    s.GleisRicht[12] = 1;

    onNothalt(g);
    EXPECT_EQ(s.Nothalt, 1);
    EXPECT_EQ(g.ui.frmFrage.lblFrage.caption,
              "Willst du wirklich einen Nothalt absetzen? Unter Umständen kann das "
              "schwerwiegende Folgen haben!");
    EXPECT_EQ(g.ui.frmFrage.height, 2175);
    onQuestionYes(g);
    sekunde();
    EXPECT_EQ(s.Nothalt, 2);
    EXPECT_EQ(s.ZugStatus[121], 8);
    EXPECT_EQ(s.ZugStatus[42], 8);

    std::vector<int> zustaende;
    ASSERT_TRUE(bis(
        [&] {
            if (zustaende.empty() || zustaende.back() != s.Nothalt)
                zustaende.push_back(s.Nothalt);
            return s.Nothalt == 0;
        },
        120));
    EXPECT_EQ(zustaende, (std::vector<int>{2, 3, 4, 0}));
    EXPECT_EQ(s.ZugGeschw[121], 0);
    EXPECT_EQ(s.ZugGeschw[42], 0);
    EXPECT_EQ(s.FahrStr[2], 0);
    EXPECT_EQ(s.FahrStr[12], 0);
    EXPECT_EQ(s.GleisZug[12], 0);
    EXPECT_TRUE(g.ui.frmNothalt.visible);
    onNothaltWeiter(g);
    EXPECT_FALSE(g.ui.frmNothalt.visible);

    // Without a word from the dispatcher nobody moves; the released train alone goes on.
    sekunde(5);
    EXPECT_EQ(s.ZugGeschw[121], 0);
    anrufen("52341");
    uebermitteln(7);
    ASSERT_TRUE(bis([&] { return s.ZugGeschw[121] > 0; }, 60));
    EXPECT_EQ(s.ZugGeschw[42], 0);
}

TEST_F(Nothalt, NoRelievingTheTrainsWhileTheStopIsInForce) {
    stehend(41, 1, 5.0f, 1, 8);
    s.ZugBem[41] = 9;
    s.Nothalt = 4;
    anrufen("6401");
    EXPECT_FALSE(g.ui.frmTeleFdl.optZugAusw[7].enabled);
    onTeleFdlAbbrechen(g);
    s.Nothalt = 0;
    anrufen("6401");
    EXPECT_TRUE(g.ui.frmTeleFdl.optZugAusw[7].enabled);
}

TEST_F(Nothalt, NatuerlichNichtTouchesNoTrain) {
    fahrend(121, 9.5f, 4, 15.0f);
    onNothalt(g);
    onQuestionNo(g);
    sekunde();
    EXPECT_EQ(s.Nothalt, 0);
    EXPECT_NE(s.ZugStatus[121], 8);
    EXPECT_EQ(s.ZugBem[121], 0);
    EXPECT_GT(s.ZugGeschw[121], 0);
}

// --- the shared question -------------------------------------------------------------------------

// A new question answers the open one "no": its answer belongs to the new question alone.
TEST_F(Nothalt, ANewQuestionAnswersTheOpenOneNo) {
    // An entry route into Debschwitz, only reserved: a click on track 2 asks to take it back. A
    // train far off keeps braking, so that the emergency stop stays at its braking state.
    fahrend(121, 3.0f, 1, 15.0f);
    s.FahrStr[2] = 1;
    s.GleisZug[2] = kReserviert;
    s.GleisRicht[2] = 1;
    onGleisClicked(g, 2);
    ASSERT_TRUE(g.ui.frmFrage.visible);
    ASSERT_NE(s.FahrStr[10], 0);

    // The emergency stop asked meanwhile, and answered "yes": the route stays, the stop runs.
    onNothalt(g);
    EXPECT_EQ(s.FahrStr[10], 0);
    onQuestionYes(g);
    sekunde();
    EXPECT_EQ(s.Nothalt, 2);
    EXPECT_EQ(s.FahrStr[2], 1) << "taken back by the answer to another question";

    // The other way round: the stop asked first, a take-back asked then and answered "yes".
    s.Nothalt = 0;
    onNothalt(g);
    onGleisClicked(g, 2);
    EXPECT_EQ(s.Nothalt, 0);
    onQuestionYes(g);
    sekunde();
    EXPECT_EQ(s.Nothalt, 0) << "the emergency stop started by the answer to another question";
    EXPECT_EQ(s.FahrStr[2], 0);

    // The restart question held open by a take-back question would stop the game for good.
    s.FahrStr[2] = 1;
    s.GleisZug[2] = kReserviert;
    s.GleisRicht[2] = 1;
    onNeuStarten(g);
    sekunde();
    EXPECT_EQ(s.Spiel, 4);
    onGleisClicked(g, 2);
    EXPECT_EQ(s.Spiel, 1);
    onQuestionNo(g);
    sekunde();
    EXPECT_EQ(s.Spiel, 1);
    EXPECT_EQ(s.FahrStr[2], 1);
}

// A new game starts from a quiet signal box.
TEST_F(Nothalt, ANewGameEndsHelpPhoneAndQuestion) {
    stehend(41, 1, 5.0f, 1, 6);
    anrufen("6401");
    uebermitteln(5);
    hilfeFuer(1);
    onNothalt(g);
    HilfenBeenden(g);
    EXPECT_EQ(s.Nothalt, 0);
    EXPECT_FALSE(g.ui.frmFrage.visible);
    EXPECT_TRUE(g.ui.frmStörHilfe.tag.empty());
    EXPECT_EQ(g.ui.frmTeleFdl.tag, "0");
    EXPECT_EQ(s.TelZug, 0);
    TelefonAusfuehren(g);
    EXPECT_EQ(s.ZugBem[41], 0);
}

}  // namespace
}  // namespace wl
