#include <gtest/gtest.h>

#include <memory>

#include "core/game.h"
#include "display/fahrtenschreiber.h"
#include "display/schichtbericht.h"
#include "scoring/best_list.h"
#include "scoring/punkte.h"
#include "scoring/savegame_fixture.h"
#include "sim/fake_platform.h"
#include "sim/runner.h"

namespace wl {
namespace {

struct Schicht {
    sim::RunResult result;
    State s;
    Screen ui;
    Schichtbericht bericht;
    std::optional<BestenDatei> liste;  // the best list the evaluation wrote
    Protokoll log;
};

Schicht spielen(uint64_t seed, bool stoerungen = false, std::optional<int32_t> bis = std::nullopt) {
    test::TempFolder folder;
    test::FakePlatform platform;
    platform.dataDir = folder.path;
    Game g(platform, seed);
    sim::RunOptions o;
    o.seed = seed;
    o.speed = 5;
    o.autopilot = true;
    o.ohneStoerungen = !stoerungen;
    o.until = bis;
    auto schreiber = std::make_unique<Fahrtenschreiber>();
    o.afterTick = [&](Game& game) { schreiber->beobachte(game.s); };
    Schicht sch;
    sch.result = sim::run(platform, g, o);
    sch.bericht = schichtberichtAufbauen(g.s, *schreiber);
    sch.s = g.s;
    sch.ui = g.ui;
    sch.log = g.protokoll;
    sch.liste = bestenLesen(folder.path / kErgebnisDatei, true);
    return sch;
}

std::string erste(const std::vector<std::string>& v) {
    std::string t;
    for (size_t i = 0; i < v.size() && i < 10; ++i)
        t += v[i] + "\n";
    return t;
}

// The automatic dispatcher plays whole shifts (days without major disturbances): every train is
// handled, nothing the line must never see happens, and the evaluation would run after 01:05.
class WholeShift : public ::testing::TestWithParam<uint64_t> {};

TEST_P(WholeShift, EveryTrainHandledNoInvariantBroken) {
    Schicht sch = spielen(GetParam());
    ASSERT_TRUE(sch.result.started) << erste(sch.result.messages);
    EXPECT_EQ(sch.result.violationCount, 0) << erste(sch.result.violations);
    EXPECT_EQ(sch.s.ZuegeFertig, sch.s.ZuegeGesamt);
    EXPECT_GT(sch.s.ZeitZeit, 1505);

    // The run ends at the evaluation. The automatic dispatcher played the shift, so it is scored
    // but stays out of the best list: the new list keeps its five zero entries.
    EXPECT_EQ(sch.result.endReason, "evaluation");
    EXPECT_TRUE(sch.ui.frmEnde.visible);
    EXPECT_EQ(sch.s.AutomatikBenutzt, 1);
    EXPECT_NE(sch.ui.frmEnde.lblText[1].caption.find("Automatik"), std::string::npos);
    EXPECT_EQ(sch.s.BestList, 1);
    ASSERT_TRUE(sch.liste);
    EXPECT_TRUE(pruefungStimmt(*sch.liste));
    for (const BestenEintrag& e : sch.liste->eintraege) {
        EXPECT_EQ(e.pkt, 0);
        EXPECT_EQ(e.name, "0");
    }

    // The accounts add up to the total, and the output panel shows the same figures.
    const State& s = sch.s;
    EXPECT_EQ(s.PktGesamt, punkteSumme(s));
    EXPECT_EQ(sch.ui.lblAusgabe[6].caption, "Punkte gesamt: " + std::to_string(s.PktGesamt));
    const int straf = s.PktStrBü + s.PktStrGl + s.PktStrPass + s.PktStrAnnehm + s.PktStrCheat;
    EXPECT_EQ(sch.ui.lblAusgabe[3].caption, "Strafpunkte: " + std::to_string(straf));
    EXPECT_EQ(s.PktGesamt, s.PktRzVersp + s.PktGzVersp +
                               std::stoi(sch.ui.lblAusgabe[4].caption.substr(13)) +
                               std::stoi(sch.ui.lblAusgabe[5].caption.substr(14)) - straf);

    // Every point of every account was booked with a line in the log: the player can find out
    // why he has each of them.
    for (Konto k : {Konto::RzVersp, Konto::GzVersp, Konto::StrBue, Konto::StrGl, Konto::StrPass,
                    Konto::StrAnnehm, Konto::BonVerfr, Konto::BonLangs, Konto::ErsStoer,
                    Konto::ErsVersp, Konto::ErsAusf, Konto::StrCheat}) {
        int geloggt = 0;
        for (const Protokolleintrag& e : sch.log.eintraege) {
            if (e.art == Eintragsart::Punkte && e.konto == k)
                geloggt += e.punkte;
        }
        State kopie = s;
        EXPECT_EQ(geloggt, kontoFeld(kopie, k)) << kontoName(k);
    }

    // The debrief explains the day's delay minutes to the minute: its balances are the delay
    // totals of the statistics, for every run that was booked.
    const Schichtbericht& b = sch.bericht;
    EXPECT_EQ(b.reisezuege.bilanz, s.VerspRz);
    EXPECT_EQ(b.gueterzuege.bilanz, s.VerspGz);
    EXPECT_EQ(b.reisezuege.bilanz, static_cast<int>(s.StatProzent[10]));
    EXPECT_EQ(b.gueterzuege.bilanz, static_cast<int>(s.StatProzent[20]));
    int gebucht = 0;
    for (int z = 1; z <= kMessZug; ++z)
        gebucht += s.ZugGewertet[z];
    EXPECT_EQ(b.gesamt.zuege, gebucht);
    BerichtZeile summe;
    for (const BerichtZeile& z : b.gattungen) {
        EXPECT_EQ(z.fahrstrasse + z.stoerung + z.unterwegs - z.abgebaut, z.bilanz) << z.gattung;
        summe.add(z);
    }
    EXPECT_EQ(summe.bilanz, b.gesamt.bilanz);
    EXPECT_EQ(summe.einfahrt, b.gesamt.einfahrt);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeShift, ::testing::Values(1, 2, 3, 4, 5));

// Normal days: the major disturbances come as the day draws them. The automatic dispatcher
// handles every train with the player's means, breaks nothing and is never suspended.
class NormalDay : public ::testing::TestWithParam<uint64_t> {};

TEST_P(NormalDay, EveryTrainHandledNoInvariantBroken) {
    Schicht sch = spielen(GetParam(), true);
    ASSERT_TRUE(sch.result.started) << erste(sch.result.messages);
    EXPECT_EQ(sch.result.violationCount, 0) << erste(sch.result.violations);
    EXPECT_EQ(sch.result.endReason, "evaluation");
    EXPECT_EQ(sch.s.ZuegeFertig, sch.s.ZuegeGesamt);
    EXPECT_EQ(sch.s.PktStrCheat, 0) << "no helper option";
}

// 36: a freight train overruns its exit signal in Bieblach and is pushed back; the overrun left the
// points of its track held, and only the fault help frees them.
INSTANTIATE_TEST_SUITE_P(Seeds, NormalDay, ::testing::Values(3, 24, 36, 50));

// A clock time given past the end of the shift ends the run at the evaluation: after it the
// game clock stands, and a run waiting for the time would wait for ever.
TEST(WholeShiftUntil, PastTheEndEndsAtTheEvaluation) {
    Schicht sch = spielen(6, false, 26 * 3600);
    EXPECT_EQ(sch.result.violationCount, 0) << erste(sch.result.violations);
    EXPECT_FALSE(sch.result.stalled);
    EXPECT_EQ(sch.result.endReason, "evaluation");
    EXPECT_TRUE(sch.ui.frmEnde.visible);
}

TEST(WholeShiftRepeat, SameSeedSameShift) {
    Schicht a = spielen(7);
    Schicht b = spielen(7);
    EXPECT_EQ(a.result.passes, b.result.passes);
    EXPECT_EQ(a.s.PktGesamt, b.s.PktGesamt);
    EXPECT_EQ(a.s.ZugPos, b.s.ZugPos);
    EXPECT_EQ(a.s.ZugVersp, b.s.ZugVersp);
    EXPECT_EQ(a.s.ZeitWert, b.s.ZeitWert);
}

}  // namespace
}  // namespace wl
