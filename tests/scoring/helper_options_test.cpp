#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/game.h"
#include "display/refresh.h"
#include "game/commands.h"
#include "operations/faults.h"
#include "operations/operations_fixture.h"
#include "scoring/helper_options.h"

namespace wl {
namespace {

// The helper window on a running game at 10:00. `Cheats` runs first in every tick; the tests
// call it as the tick does, one call per tick.
struct Helferlein : test::Betrieb {
    FrmCheat& w = g.ui.frmCheat;
    void SetUp() override {
        test::Betrieb::SetUp();
        bedienen(g, "picWendlinie");
    }
    // The player ticks box n in the open window.
    bool ankreuzen(int n) {
        const std::string name = "frmCheat.chkCheat" + (n == 0 ? "" : std::to_string(n));
        return bedienen(g, name);
    }
    // A level-crossing failure at Lusan as it stands once it has struck.
    void bahnuebergangLusan() {
        s.Stoer[30] = 1;
        s.Stoer[1] = 11;
        s.BueStoer[1] = 598;
        s.Stoer[39] = s.Stoer[40] = 598;
        s.GleisZug[1] = s.GleisZug[2] = kNurMitBefehl;
        g.ui.LineBü01.colour = 0xFF8000;
    }
    // Catenary damage on line track 2, struck.
    void oberleitungStrecke() {
        s.Stoer[30] = 2;
        s.Stoer[2] = 15;
        s.Stoer[39] = s.Stoer[40] = 598;
        s.GleisZug[1] = s.GleisZug[2] = kNurMitBefehl;
    }
};

TEST_F(Helferlein, TheLogoOpensTheWindowShowingTheTimeLapse) {
    EXPECT_TRUE(w.visible);
    EXPECT_EQ(w.caption, "Helferlein");
    EXPECT_EQ(w.chkCheat[9].caption, "kommender großen Störung durch kleinere Störung vorbeugen");
    EXPECT_FALSE(w.chkCheat[0].checked);
    bedienen(g, "frmCheat.cmdOK");
    EXPECT_FALSE(w.visible);
    s.Helfer[0] = 1;
    bedienen(g, "picWendlinie");
    EXPECT_TRUE(w.visible);
    EXPECT_TRUE(w.chkCheat[0].checked);
}

// Each one-shot option: what there is, the box, what is left one tick after it was chosen and
// what it cost.
TEST_F(Helferlein, EachOptionRemovesItsFaultsOneTickAfterItIsChosen) {
    struct Fall {
        const char* was;
        int kasten;
        std::function<void(Helferlein&)> vorher;
        int strafe;
        std::function<void(Helferlein&)> danach;
    } faelle[] = {
        {"line slow zones", 1,
         [](Helferlein& t) {
             t.s.Stoer[2] = 13;
             t.s.Stoer[6] = 12;
             t.s.Stoer[22] = 6;  // a station slow zone is another option's
             t.g.ui.frmGrafik.Line6[0].visible = true;
             t.g.ui.frmGrafik.Line5[8].visible = true;
         },
         2,
         [](Helferlein& t) {
             EXPECT_EQ(t.s.Stoer[2], 0);
             EXPECT_EQ(t.s.Stoer[6], 0);
             EXPECT_EQ(t.s.Stoer[22], 6);
             EXPECT_FALSE(t.g.ui.frmGrafik.Line6[0].visible);
             EXPECT_FALSE(t.g.ui.frmGrafik.Line5[8].visible);
             EXPECT_EQ(t.s.StoerListe[1], 22);
         }},
        {"station slow zones", 2,
         [](Helferlein& t) {
             t.s.Stoer[13] = 6;
             t.s.Stoer[24] = 7;
             t.s.Stoer[3] = 14;
             t.g.ui.frmGrafik.Line4[0].visible = true;
             t.g.ui.frmGrafik.Line3[1].visible = true;
         },
         2,
         [](Helferlein& t) {
             EXPECT_EQ(t.s.Stoer[13], 0);
             EXPECT_EQ(t.s.Stoer[24], 0);
             EXPECT_EQ(t.s.Stoer[3], 14);
             EXPECT_FALSE(t.g.ui.frmGrafik.Line4[0].visible);
             EXPECT_FALSE(t.g.ui.frmGrafik.Line3[1].visible);
         }},
        {"closed station tracks and their failed points", 3,
         [](Helferlein& t) {
             t.s.Stoer[22] = 4;
             t.s.GleisZug[22] = kGesperrt;
             t.s.Stoer[24] = 5;
             t.s.GleisZug[24] = kGesperrt;
             t.s.WeicheLage[23] = 31;
             t.s.WeicheLage[31] = 42;  // failed, and set for a route: the route keeps it
             t.s.Stoer[12] = 7;        // a slow zone is another option's
         },
         5,
         [](Helferlein& t) {
             EXPECT_EQ(t.s.Stoer[22], 0);
             EXPECT_EQ(t.s.GleisZug[22], 0);
             EXPECT_EQ(t.s.Stoer[24], 0);
             EXPECT_EQ(t.s.GleisZug[24], 0);
             EXPECT_EQ(t.s.WeicheLage[23], 0);
             EXPECT_EQ(t.s.WeicheLage[31], 12);
             EXPECT_EQ(t.s.Stoer[12], 7);
         }},
        {"level crossing at Lusan: five more", 4, [](Helferlein& t) { t.bahnuebergangLusan(); }, 10,
         [](Helferlein& t) {
             EXPECT_EQ(t.s.Stoer[1], 0);
             EXPECT_EQ(t.s.BueStoer[1], 0);
             EXPECT_EQ(t.g.ui.LineBü01.colour, farbe::Rot);
             EXPECT_EQ(t.s.GleisZug[1], 0);
             EXPECT_EQ(t.s.GleisZug[2], 0);
             EXPECT_EQ(t.s.Stoer[30], 0);
             EXPECT_EQ(t.s.Stoer[40], 0);
             EXPECT_EQ(t.s.ZugBefehl[41], 0);
         }},
        {"catenary damage on the line", 4, [](Helferlein& t) { t.oberleitungStrecke(); }, 5,
         [](Helferlein& t) {
             EXPECT_EQ(t.s.Stoer[2], 0);
             EXPECT_EQ(t.s.GleisZug[1], 0);
             EXPECT_EQ(t.s.GleisZug[2], 0);
             EXPECT_EQ(t.s.Stoer[30], 0);
             EXPECT_EQ(t.s.ZugBefehl[41], 0);
         }},
        {"train separation in Debschwitz 13", 5,
         [](Helferlein& t) {
             t.stehend(120, 1, 7.3f, 13, 9);
             t.s.ZugBem[120] = 15;
             t.s.Stoer[12] = 9;
             t.s.GleisZug[12] = kGesperrt;
             t.s.Stoer[30] = 6;
             t.s.Stoer[38] = 1;
             t.s.Stoer[39] = 598;
             t.s.Stoer[40] = 590;
         },
         5,
         [](Helferlein& t) {
             EXPECT_EQ(t.s.ZugStatus[120], 4);
             EXPECT_EQ(t.s.ZugBem[120], 0);
             EXPECT_EQ(t.s.Stoer[12], 0);
             EXPECT_EQ(t.s.GleisZug[12], 0);
             EXPECT_EQ(t.s.GleisZug[13], 120);
             for (int i : {30, 38, 39, 40})
                 EXPECT_EQ(t.s.Stoer[i], 0) << "Stoer(" << i << ")";
         }},
    };
    const State frisch = s;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        s = frisch;
        s.ZugBefehl[41] = 2;
        f.vorher(*this);
        Cheats(g);
        ASSERT_TRUE(w.chkCheat[f.kasten].enabled);
        ASSERT_TRUE(ankreuzen(f.kasten));
        Cheats(g);  // the tick that takes the choice
        EXPECT_EQ(s.PktStrCheat, 0);
        Cheats(g);  // the next one carries it out
        EXPECT_EQ(s.PktStrCheat, f.strafe);
        f.danach(*this);
        EXPECT_FALSE(w.chkCheat[f.kasten].checked);
        EXPECT_FALSE(w.chkCheat[f.kasten].enabled) << "nothing left to remove";
        Cheats(g);
        EXPECT_EQ(s.PktStrCheat, f.strafe) << "once only";
    }
}

// The boxes of the one-shot options can be used only while there is something to remove.
TEST_F(Helferlein, OptionsWithNothingToRemoveAreDisabled) {
    Cheats(g);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_FALSE(w.chkCheat[n].enabled) << n;
        EXPECT_FALSE(ankreuzen(n)) << n;
        EXPECT_FALSE(w.chkCheat[n].checked) << n;
    }
    struct Fall {
        int gleis, code, kasten;
    } faelle[] = {
        {1, 12, 1}, {7, 14, 1}, {21, 6, 2}, {32, 7, 2}, {31, 3, 3}, {13, 5, 3},
        {3, 11, 4}, {4, 15, 4}, {7, 16, 4}, {11, 8, 0},  // a failed signal: the fault help's
        {2, 13, 1},
    };
    for (const Fall& f : faelle) {
        const State frisch = s;
        s.Stoer[f.gleis] = static_cast<int16_t>(f.code);
        Cheats(g);
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(w.chkCheat[n].enabled, n == f.kasten) << f.gleis << " code " << f.code;
        s = frisch;
    }
    stehend(121, 1, 12.6f, 22, 9);
    s.ZugBem[121] = 8;
    Cheats(g);
    EXPECT_TRUE(w.chkCheat[5].enabled);
    EXPECT_EQ(s.Stoer[45], 1);
}

// A fault that goes away between the choice and its tick (a closure lifted by time) costs
// nothing.
TEST_F(Helferlein, NothingLeftToRemoveCostsNothing) {
    s.Stoer[22] = 4;
    s.GleisZug[22] = kGesperrt;
    Cheats(g);
    ASSERT_TRUE(ankreuzen(3));
    Cheats(g);
    s.Stoer[22] = 0;
    s.GleisZug[22] = 0;
    Cheats(g);
    EXPECT_EQ(s.PktStrCheat, 0);
    EXPECT_FALSE(w.chkCheat[3].checked);
}

// The station option ends a catenary damage that closed a station track as a whole, drops a
// disturbance that is only armed, and leaves one that struck on the line to run its course.
TEST_F(Helferlein, StationFaultsLeaveNoDisturbanceHalfEnded) {
    struct Fall {
        const char* was;
        std::function<void(Helferlein&)> vorher;
        std::function<void(Helferlein&)> danach;
    } faelle[] = {
        {"catenary damage in 22",
         [](Helferlein& t) {
             t.s.Stoer[30] = 8;
             t.s.Stoer[22] = 3;
             t.s.Stoer[kOberleitungsGleis] = 22;
             t.s.Stoer[39] = t.s.Stoer[40] = 598;
             t.s.GleisZug[22] = kGesperrt;
         },
         [](Helferlein& t) {
             EXPECT_EQ(t.s.Stoer[22], 0);
             EXPECT_EQ(t.s.GleisZug[22], 0);
             for (int i : {30, kOberleitungsGleis, 39, 40})
                 EXPECT_EQ(t.s.Stoer[i], 0) << "Stoer(" << i << ")";
         }},
        {"armed, not struck",
         [](Helferlein& t) {
             t.s.Stoer[30] = 4;
             t.s.Stoer[24] = 4;
             t.s.GleisZug[24] = kGesperrt;
         },
         [](Helferlein& t) {
             EXPECT_EQ(t.s.Stoer[24], 0);
             EXPECT_EQ(t.s.Stoer[30], 0);
         }},
        {"struck on the line",
         [](Helferlein& t) {
             t.oberleitungStrecke();
             t.s.Stoer[24] = 4;
             t.s.GleisZug[24] = kGesperrt;
         },
         [](Helferlein& t) {
             EXPECT_EQ(t.s.Stoer[24], 0);
             EXPECT_EQ(t.s.Stoer[30], 2);
             EXPECT_EQ(t.s.Stoer[40], 598);
             EXPECT_EQ(t.s.Stoer[2], 15);
             EXPECT_EQ(t.s.GleisZug[2], kNurMitBefehl);
         }},
    };
    const State frisch = s;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        s = frisch;
        f.vorher(*this);
        Cheats(g);
        ASSERT_TRUE(ankreuzen(3));
        Cheats(g);
        Cheats(g);
        EXPECT_EQ(s.PktStrCheat, 5);
        f.danach(*this);
    }
}

// The time lapse switches itself off before the player must act: an accepted train less than two
// minutes from its entry (its delay pushes the entry back), a train at a platform after 04:16, a
// train on the move.
TEST_F(Helferlein, TheTimeLapseSwitchesItselfOff) {
    struct Fall {
        const char* was;
        int status, richt, bf0, bf4, versp, uhr;
        bool bleibt;
    } faelle[] = {
        {"accepted, two minutes to go", 2, 1, 602, 0, 0, 600, true},
        {"accepted, one minute to go", 2, 1, 601, 0, 0, 600, false},
        {"accepted, late by ten", 2, 1, 601, 0, 10, 600, true},
        {"accepted, early by two", 2, 1, 603, 0, -2, 600, false},
        {"towards Röppisch: its entry at Langenberg", 2, 2, 0, 601, 0, 600, false},
        {"towards Röppisch, far off", 2, 2, 601, 640, 0, 600, true},
        {"at a platform at 04:16", 3, 1, 250, 0, 0, 256, true},
        {"at a platform at 04:17", 3, 1, 250, 0, 0, 257, false},
        {"moving", 6, 1, 550, 0, 0, 600, false},
        {"special case", 9, 1, 550, 0, 0, 600, false},
        {"only announced", 1, 1, 601, 0, 0, 600, true},
        {"finished", 10, 1, 500, 0, 0, 600, true},
    };
    const State frisch = s;
    for (const Fall& f : faelle) {
        s = frisch;
        w.chkCheat[0].checked = true;
        s.ZeitZeit = f.uhr;
        s.ZugStatus[30] = static_cast<int16_t>(f.status);
        s.ZugRicht[30] = static_cast<int16_t>(f.richt);
        s.ZugBf0[30] = static_cast<int16_t>(f.bf0);
        s.ZugBf4[30] = static_cast<int16_t>(f.bf4);
        s.ZugVersp[30] = static_cast<int16_t>(f.versp);
        Cheats(g);
        EXPECT_EQ(s.Helfer[0], f.bleibt ? 1 : 0) << f.was;
        EXPECT_EQ(w.chkCheat[0].checked, f.bleibt) << f.was;
    }
}

// While a train is accepted or on its way the time lapse cannot be switched on; the clock runs
// a minute per second while it is on and falls back to its factor when it ends.
TEST_F(Helferlein, TheTimeLapseRefusesWhileTrainsAreOnTheirWay) {
    s.ZugStatus[30] = 2;
    s.ZugRicht[30] = 1;
    s.ZugBf0[30] = static_cast<int16_t>(s.ZeitZeit + 30);
    sekunde();
    EXPECT_FALSE(w.chkCheat[0].enabled);
    EXPECT_FALSE(ankreuzen(0));
    EXPECT_FALSE(w.chkCheat[0].checked);

    s.ZugStatus[30] = 1;  // only announced
    sekunde();
    ASSERT_TRUE(ankreuzen(0));
    int vorher = s.ZeitWert;
    sekunde();
    EXPECT_EQ(s.Helfer[0], 1);
    EXPECT_EQ(s.ZeitWert - vorher, 60);

    s.ZugStatus[30] = 2;  // accepted now, half an hour before its entry: the lapse runs on
    vorher = s.ZeitWert;
    sekunde();
    EXPECT_EQ(s.ZeitWert - vorher, 60);
    EXPECT_FALSE(w.chkCheat[0].enabled);
    EXPECT_TRUE(bis([&] { return s.Helfer[0] == 0; }, 40));
    EXPECT_FALSE(w.chkCheat[0].checked);
    EXPECT_GE(s.ZeitZeit, s.ZugBf0[30] - 1 - 1);
    EXPECT_LT(s.ZeitZeit, s.ZugBf0[30]);
    vorher = s.ZeitWert;
    sekunde();
    EXPECT_EQ(s.ZeitWert - vorher, 1);
}

// Saving, doubling the clock and slow running follow their boxes every tick. The exit notice has
// its own switch in the menu: slow running stays as its box says, the notice as the menu says.
TEST_F(Helferlein, SwitchesFollowTheirBoxesAndTheExitNoticeHasItsOwn) {
    struct Fall {
        int kasten, zelle;
    } faelle[] = {{6, 7}, {7, 9}, {8, 8}};
    for (const Fall& f : faelle) {
        ASSERT_TRUE(ankreuzen(f.kasten));
        Cheats(g);
        EXPECT_EQ(s.Helfer[f.zelle], 1) << f.kasten;
        s.Helfer[f.zelle] = 0;
        Cheats(g);
        EXPECT_EQ(s.Helfer[f.zelle], 1) << "the box decides " << f.kasten;
        ASSERT_TRUE(ankreuzen(f.kasten));
        Cheats(g);
        EXPECT_EQ(s.Helfer[f.zelle], 0) << f.kasten;
    }

    const Befehl* menu = befehlNachName("mnuAusfahrt");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->haken(g));
    ASSERT_TRUE(bedienen(g, "mnuAusfahrt"));
    sekunde();
    EXPECT_FALSE(menu->haken(g));
    EXPECT_EQ(s.Helfer[8], 0) << "no slow running from the menu";
    s.Ausfahrt = 1;
    Anzeige(g);
    EXPECT_FALSE(g.ui.frmAusfahrt.visible);

    ASSERT_TRUE(bedienen(g, "mnuAusfahrt"));
    ASSERT_TRUE(ankreuzen(8));
    sekunde();
    EXPECT_EQ(s.Helfer[8], 1);
    EXPECT_TRUE(menu->haken(g));
    s.Ausfahrt = 1;
    Anzeige(g);
    EXPECT_TRUE(g.ui.frmAusfahrt.visible);
}

// Option 9 puts a failed exit signal at Zwötzen 23 towards Röppisch in place of a disturbance
// that is armed; one that has struck runs its course; switched off, the small fault stays the
// signal failure it is.
TEST_F(Helferlein, ASmallFaultInPlaceOfALargeOne) {
    struct Fall {
        const char* was;
        std::function<void(Helferlein&)> vorher;
        bool klein;  // the small fault is in place
    } faelle[] = {
        {"nothing armed", [](Helferlein&) {}, true},
        {"catenary damage armed", [](Helferlein& t) { t.s.Stoer[30] = 2; }, true},
        {"train fault armed", [](Helferlein& t) { ASSERT_TRUE(stoerungScharfMachen(t.g, 6)); },
         true},
        {"catenary damage struck", [](Helferlein& t) { t.oberleitungStrecke(); }, false},
        {"track 23 slowed", [](Helferlein& t) { t.s.Stoer[23] = 7; }, false},
    };
    const State frisch = s;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        s = frisch;
        w.chkCheat[9].checked = false;
        f.vorher(*this);
        const State vorher = s;
        ASSERT_TRUE(ankreuzen(9));
        Cheats(g);
        EXPECT_EQ(s.Helfer[10], 1);
        EXPECT_EQ(s.PktStrCheat, 0);
        if (f.klein) {
            EXPECT_EQ(s.Stoer[30], 11);
            EXPECT_EQ(s.Stoer[23], 8);
            EXPECT_EQ(s.Stoer[37], 2);
            EXPECT_EQ(s.Stoer[38], 0);
            EXPECT_EQ(s.Stoer[40], s.ZeitZeit);
            EXPECT_EQ(s.SigFahrt[28], 5);
            EXPECT_EQ(s.GleisZug[23], kNurMitBefehl);
            EXPECT_EQ(g.ui.frmStörung.lblStör[0].caption,
                      "Das Ausfahrsignal des Gleises 23 in Richtung Röppisch ist gestört. Alle "
                      "Züge, welche aus diesem Gleis ausfahren sollen, benötigen einen Befehl zur "
                      "Vorbeifahrt am gestörten Signal.");
        } else {
            for (int i : {2, 23, 30, 37, 38, 39, 40})
                EXPECT_EQ(s.Stoer[i], vorher.Stoer[i]) << "Stoer(" << i << ")";
            EXPECT_EQ(s.GleisZug[23], 0);
        }
        // It stays so, tick after tick, with one notice.
        g.ui.frmStörung.visible = false;
        Cheats(g);
        EXPECT_EQ(s.Stoer[30], f.klein ? 11 : vorher.Stoer[30]);
        EXPECT_FALSE(g.ui.frmStörung.visible);

        ASSERT_TRUE(ankreuzen(9));
        Cheats(g);
        EXPECT_EQ(s.Helfer[10], 0);
        if (f.klein) {
            EXPECT_EQ(s.Stoer[30], 11);
            EXPECT_EQ(s.Stoer[23], 8);
            EXPECT_EQ(s.SigFahrt[28], 5);
        }
    }
}

}  // namespace
}  // namespace wl
