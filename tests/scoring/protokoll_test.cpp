#include <gtest/gtest.h>

#include "core/game.h"
#include "core/protokoll.h"
#include "game/tick.h"
#include "game/windows.h"
#include "operations/faults.h"
#include "scoring/bewertung.h"
#include "support/fake_platform.h"
#include "support/timetable_files.h"

namespace wl {
namespace {

struct ProtokollTest : ::testing::Test {
    test::FakePlatform platform;
    Game g{platform};

    void SetUp() override {
        programmStart(g);
        g.s.Spiel = 1;
        g.s.Pause = 0;
        g.ui.frmVamo.visible = false;
        g.s.ZeitZeit = 400;  // 06:40
        g.s.ZeitWert = 400 * 60;
    }
    std::vector<Protokolleintrag> von(Eintragsart art) const {
        std::vector<Protokolleintrag> v;
        for (const Protokolleintrag& e : g.protokoll.eintraege) {
            if (e.art == art)
                v.push_back(e);
        }
        return v;
    }
};

// A regional train stopping in Zwötzen 24, which has no platform: three penalty points on the
// passengers' account, booked once for that train with the reason, and the notice the player read.
TEST_F(ProtokollTest, PenaltyIsLoggedWithAccountTrainAndReason) {
    State& s = g.s;
    s.ZugNr[50] = 6450;
    s.ZugRicht[50] = 1;
    s.ZugStatus[50] = 4;
    s.ZugGleis[50] = 24;
    s.GleisZug[24] = 50;
    s.ZugHaltZeit[50] = s.ZeitWert - 30;
    s.ZugBf2[50] = 400;
    ZugBewertung(g);
    ZugBewertung(g);

    const auto punkte = von(Eintragsart::Punkte);
    ASSERT_EQ(punkte.size(), 1u);
    EXPECT_EQ(punkte[0].konto, Konto::StrPass);
    EXPECT_EQ(punkte[0].punkte, 3);
    EXPECT_EQ(punkte[0].zug, 6450);
    EXPECT_EQ(punkte[0].zeit, 400 * 60);
    EXPECT_EQ(s.PktStrPass, 3);
    EXPECT_EQ(protokollZeile(punkte[0]),
              "06:40:00  Strafpunkte für Reisezüge in Gleisen ohne Bahnsteig: +3 (Zug 6450) – "
              "Gleis 24 hat keinen Bahnsteig");

    const auto hinweise = von(Eintragsart::Hinweis);
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_EQ(hinweise[0].text, g.ui.frmHinweis.lblHinweis.caption);
}

// A finished run is booked once, with what it did to its delay; a booking of no points (a long
// distance train that lost twelve minutes earns none) leaves no line.
TEST_F(ProtokollTest, RunBalanceIsLoggedOnceAndEmptyBookingsNot) {
    struct Fall {
        int slot, e, x, punkte;
        const char* grund;
    } faelle[] = {
        {50, 3, 0, 6, "Fahrt beendet, 3 Min Verspätung abgebaut"},
        {50, 0, 0, 5, "Fahrt beendet, Verspätung gehalten"},
        {120, 0, 4, 4, "Fahrt beendet, 4 Min Verspätung zugesetzt"},
        {5, 0, 12, 0, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grund);
        test::FakePlatform p;
        Game h{p};
        State& s = h.s;
        s.ZeitZeit = 600 + f.x;
        s.ZugNr[f.slot] = 9000 + f.slot;
        s.ZugBf4[f.slot] = 600;
        s.ZugVerspEin[f.slot] = static_cast<int16_t>(f.e);
        s.ZugStatus[f.slot] = 10;
        s.GleisZug[18] = static_cast<int16_t>(f.slot);  // just left at Langenberg
        ZugBewertung(h);
        ZugBewertung(h);
        ++s.ZeitZeit;
        ZugBewertung(h);
        if (f.punkte == 0) {
            EXPECT_TRUE(h.protokoll.eintraege.empty());
            continue;
        }
        ASSERT_EQ(h.protokoll.eintraege.size(), 1u);
        const Protokolleintrag& e = h.protokoll.eintraege[0];
        EXPECT_EQ(e.konto, f.slot <= 90 ? Konto::RzVersp : Konto::GzVersp);
        EXPECT_EQ(e.punkte, f.punkte);
        EXPECT_EQ(e.zug, 9000 + f.slot);
        EXPECT_EQ(e.text, f.grund);
    }
}

// A disturbance that struck is logged when it is announced and when it ends; one that was only
// armed and is dropped again leaves no line.
TEST_F(ProtokollTest, DisturbanceStruckAndEndedOnlyWhenItStruck) {
    State& s = g.s;
    ASSERT_TRUE(stoerungScharfMachen(g, 11, 22, 1));  // the exit signal of Zwötzen 22
    Baustellen_4(g);
    const auto gemeldet = von(Eintragsart::Stoerung);
    ASSERT_EQ(gemeldet.size(), 1u);
    EXPECT_EQ(gemeldet[0].text, g.ui.frmStörung.lblStör[0].caption);
    stoerungBeenden(g);
    const auto beendet = von(Eintragsart::StoerungEnde);
    ASSERT_EQ(beendet.size(), 1u);
    EXPECT_EQ(beendet[0].text, "Signalstörung");

    g.protokoll.eintraege.clear();
    s.Stoer[30] = 6;  // a train fault armed, no freight train found for it
    s.Stoer[40] = static_cast<int16_t>(s.ZeitZeit - 50);
    Baustellen_4(g);
    EXPECT_EQ(s.Stoer[30], 0);
    EXPECT_TRUE(g.protokoll.eintraege.empty());
}

// The log belongs to the running game: a new game starts it afresh.
TEST(ProtokollNeuesSpiel, NewGameStartsAnEmptyLog) {
    test::TimetableFiles files;
    test::FakePlatform platform;
    platform.folder = files.dir;
    platform.inputAnswers.push_back(std::string("Erika"));
    Game g{platform, 7};
    programmStart(g);
    protokollieren(g, Eintragsart::Hinweis, "vom Tag davor");
    NeuesSpiel(g);
    for (const Protokolleintrag& e : g.protokoll.eintraege)
        EXPECT_NE(e.text, "vom Tag davor");
}

}  // namespace
}  // namespace wl
