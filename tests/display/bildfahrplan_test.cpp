#include <gtest/gtest.h>

#include <set>

#include "core/game.h"
#include "display/bildfahrplan.h"
#include "display/fahrtenschreiber.h"
#include "display/schichtbericht.h"
#include "support/fake_platform.h"

namespace wl {
namespace {

// An RB towards Langenberg: Röppisch 05:00, Debschwitz not in the timetable, Zwötzen 05:20,
// Bieblach not either, Langenberg 05:40.
void rbRichtung1(State& s, int z) {
    s.ZugRicht[z] = 1;
    s.ZugBf0[z] = 300;
    s.ZugBf2[z] = 320;
    s.ZugBf4[z] = 340;
}

TEST(PlanPosition, StraightLinesBetweenTheTimetablePoints) {
    State s;
    rbRichtung1(s, 45);
    // The same train the other way: Langenberg 05:00, Bieblach 05:05, Röppisch 05:30.
    s.ZugRicht[46] = 2;
    s.ZugBf4[46] = 300;
    s.ZugBf3[46] = 305;
    s.ZugBf0[46] = 330;
    struct Fall {
        int slot;
        int32_t zeit;
        bool bekannt;
        float pos;
    };
    const Fall faelle[] = {
        {45, 299 * 60, false, 0},      // before its first point the timetable says nothing
        {45, 300 * 60, true, 0.0f},    // at Röppisch
        {45, 310 * 60, true, 6.3f},    // half way to Zwötzen centre (12.6)
        {45, 320 * 60, true, 12.6f},   // Zwötzen
        {45, 330 * 60, true, 18.75f},  // half way on to Langenberg (24.9)
        {45, 400 * 60, true, 24.9f},   // long past its end: the timetable wants it gone
        {46, 300 * 60, true, 24.9f},  {46, 305 * 60, true, 20.8f},  // Bieblach centre
        {46, 330 * 60, true, 0.0f},   {47, 300 * 60, false, 0},     // no direction: no plan
    };
    for (const Fall& f : faelle) {
        float pos = -1;
        EXPECT_EQ(planPosition(s, f.slot, f.zeit, pos), f.bekannt) << f.slot << " " << f.zeit;
        if (f.bekannt) {
            EXPECT_NEAR(pos, f.pos, 1e-4) << f.slot << " " << f.zeit;
        }
    }
}

TEST(Treffpunkt, PathsMeetingInAStationAreACrossing) {
    // Towards Langenberg: Röppisch 05:00, Zwötzen 05:20 to 05:22 (waiting), Langenberg 05:40.
    const std::vector<Messpunkt> hin = {
        {300 * 60, 0.0f}, {320 * 60, 12.7f}, {322 * 60, 12.7f}, {340 * 60, 24.9f}};
    // Towards Röppisch: Langenberg 05:05, through Zwötzen at 05:21, Röppisch 05:40.
    const std::vector<Messpunkt> zurueck = {{305 * 60, 24.9f}, {321 * 60, 12.5f}, {340 * 60, 0.0f}};
    Kreuzung k;
    ASSERT_TRUE(treffpunkt(hin, zurueck, k));
    EXPECT_GE(k.pos, 11.7f);  // between the Zwötzen entry signals
    EXPECT_LE(k.pos, 13.3f);
    EXPECT_GE(k.zeit, 320 * 60);
    EXPECT_LE(k.zeit, 322 * 60);

    // The same two meeting between Zwötzen and Bieblach: no crossing, they would have collided.
    const std::vector<Messpunkt> frueh = {{300 * 60, 24.9f}, {325 * 60, 0.0f}};
    const std::vector<Messpunkt> spaet = {{300 * 60, 0.0f}, {310 * 60, 16.0f}, {330 * 60, 24.9f}};
    EXPECT_FALSE(treffpunkt(spaet, frueh, k));
    // Paths that never share a moment do not meet.
    const std::vector<Messpunkt> nachher = {{400 * 60, 24.9f}, {420 * 60, 0.0f}};
    EXPECT_FALSE(treffpunkt(hin, nachher, k));
}

struct SchreiberFixture : ::testing::Test {
    State s;
    Fahrtenschreiber f;

    void SetUp() override {
        s.Spiel = 1;
        rbRichtung1(s, 45);
        s.ZugStatus[45] = 6;
        s.ZugNr[45] = 6405;
    }
    void bei(int32_t zeit, float pos, float v = 20.0f) {
        s.ZeitWert = zeit;
        s.ZugPos[45] = pos;
        s.ZugGeschw[45] = v;
        f.beobachte(s);
    }
};

TEST_F(SchreiberFixture, SamplesOnceAMinuteAndAtStatusChanges) {
    bei(300 * 60, 0.0f);
    bei(300 * 60 + 1, 0.1f);   // same minute: nothing new
    bei(300 * 60 + 60, 1.5f);  // next minute
    s.ZugStatus[45] = 3;       // stops at a platform: an event
    bei(300 * 60 + 70, 1.6f, 0);
    ASSERT_EQ(f.verlauf(45).size(), 3u);
    EXPECT_EQ(f.verlauf(45)[1].zeit, 300 * 60 + 60);
    EXPECT_FLOAT_EQ(f.verlauf(45)[2].pos, 1.6f);

    // Standing for ten minutes on one spot moves the last sample on instead of adding one.
    for (int m = 1; m <= 10; ++m)
        bei(300 * 60 + 70 + 60 * m, 1.6f, 0);
    EXPECT_EQ(f.verlauf(45).size(), 4u);
    EXPECT_EQ(f.verlauf(45).back().zeit, 300 * 60 + 670);

    // The run ends: one last sample, then nothing more.
    s.ZugStatus[45] = 10;
    bei(341 * 60, 25.0f);
    size_t n = f.verlauf(45).size();
    bei(345 * 60, 25.0f);
    EXPECT_EQ(f.verlauf(45).size(), n);

    // A new game (the clock runs back) starts the record afresh.
    s.ZugStatus[45] = 6;
    bei(240 * 60, 0.0f);
    EXPECT_EQ(f.verlauf(45).size(), 1u);
}

TEST_F(SchreiberFixture, StandingBehindTheTimetableCountsByCause) {
    // 05:30 is 18.75 by the plan; standing at 12.7 the train is behind it. Before its time at
    // Zwötzen the same standing costs nothing.
    s.ZugStatus[45] = 4;
    bei(318 * 60, 12.7f, 0);
    bei(319 * 60, 12.7f, 0);
    EXPECT_EQ(f.verlust(45).fahrstrasse, 0);
    bei(330 * 60, 12.7f, 0);
    bei(331 * 60, 12.7f, 0);  // a minute waiting for its exit
    EXPECT_EQ(f.verlust(45).fahrstrasse, 60);
    s.ZugGleis[45] = 22;
    s.Stoer[22] = 5;          // points failure: the track is closed
    bei(332 * 60, 12.7f, 0);  // a minute held by the fault
    EXPECT_EQ(f.verlust(45).fahrstrasse, 60);
    EXPECT_EQ(f.verlust(45).stoerung, 60);
}

TEST_F(SchreiberFixture, FaultsBecomeBandsFromStartToEnd) {
    bei(300 * 60, 0.0f);
    s.Stoer[5] = 13;  // the 70 km/h building site on track 5, km 35,6-37,0
    s.Stoer[22] = 5;  // points failure, Zwötzen track 22
    bei(301 * 60, 0.5f);
    s.Stoer[5] = 0;
    bei(350 * 60, 0.5f);
    ASSERT_EQ(f.baender().size(), 2u);
    const Band& bau = f.baender()[0];
    EXPECT_EQ(bau.gleis, 5);
    EXPECT_EQ(bau.art, BandArt::Langsam);
    EXPECT_NEAR(bau.von, 35.6f - 21.6f, 1e-4);
    EXPECT_NEAR(bau.bis, 37.0f - 21.6f, 1e-4);
    EXPECT_EQ(bau.beginn, 301 * 60);
    EXPECT_EQ(bau.ende, 350 * 60);
    const Band& weiche = f.baender()[1];
    EXPECT_EQ(weiche.art, BandArt::Gesperrt);
    EXPECT_FLOAT_EQ(weiche.von, 12.2f);  // the whole station track
    EXPECT_FLOAT_EQ(weiche.bis, 12.9f);
    EXPECT_EQ(weiche.ende, -1);  // still closed
}

TEST_F(SchreiberFixture, BookingsAreChargedToTheirTrain) {
    bei(300 * 60, 0.0f);
    // The run is booked with entry delay 4 and exit delay 9 for 3 delay points; in the same
    // second it set off the Zwötzen platform rule of track 24.
    s.ZugGleis[45] = 24;
    bei(301 * 60, 12.7f, 0);
    s.ZugStatus[45] = 10;
    s.ZugGewertet[45] = 1;
    s.ZugVerspEin[45] = 4;
    s.ZugVerspAus[45] = 9;
    s.PktRzVersp = 3;
    s.ZugHinwZwoe[45] = 1;
    s.PktStrPass = 3;
    bei(302 * 60, 25.0f);
    EXPECT_EQ(f.verlust(45).einfahrt, 4);
    EXPECT_EQ(f.verlust(45).bilanz, 5);
    ASSERT_EQ(f.buchungen().size(), 2u);
    EXPECT_EQ(f.buchungen()[0].art, BuchungsArt::Verspaetung);
    EXPECT_EQ(f.buchungen()[0].kosten, 2);  // five for a punctual run, three earned
    EXPECT_EQ(f.buchungen()[1].art, BuchungsArt::Reisende);
    EXPECT_EQ(f.buchungen()[1].kosten, 3);
    EXPECT_EQ(f.buchungen()[1].gleis, 24);
    EXPECT_EQ(buchungsText(s, f.buchungen()[1]),
              "05:02 RB 6405 in Gleis 24: Reisende über Gleise, 3 Punkte");
}

// A loaded game jumps the clock: what its accounts held was booked before the load, not in the
// minute of the load; what falls after it is charged to its own minute.
TEST_F(SchreiberFixture, BookingsOfALoadedDayAreMarkedBeforeTheLoad) {
    bei(300 * 60, 0.0f);
    s.PktStrAnnehm = 10;
    s.PktStrPass = 3;
    s.ZugGleis[45] = 24;
    bei(600 * 60, 12.7f, 0);  // the load: five hours on
    ASSERT_EQ(f.buchungen().size(), 2u);
    EXPECT_TRUE(f.buchungen()[0].vorLaden);
    EXPECT_TRUE(f.buchungen()[1].vorLaden);
    EXPECT_EQ(buchungsText(s, f.buchungen()[1]), "vor dem Laden: Zug abgelehnt, 10 Punkte");
    s.PktStrAnnehm = 15;
    bei(600 * 60 + 1, 12.7f, 0);
    ASSERT_EQ(f.buchungen().size(), 3u);
    EXPECT_FALSE(f.buchungen()[2].vorLaden);
    EXPECT_EQ(buchungsText(s, f.buchungen()[2]), "10:00: Zug abgelehnt, 5 Punkte");
}

TEST(LaufAufteilen, MinutesAddUpToTheBookedBalance) {
    struct Fall {
        int32_t fahrstrasse, stoerung;
        int bilanz;
        int f, st, unterwegs, abgebaut;
    };
    const Fall faelle[] = {
        {0, 0, 0, 0, 0, 0, 0},
        {300, 0, 7, 5, 0, 2, 0},    // five minutes at a signal, two more on the way
        {300, 120, 3, 5, 2, 0, 4},  // lost seven, four of them made up again
        {89, 0, -4, 1, 0, 0, 5},    // 89 s round to a minute
        {0, 29, 1, 0, 0, 1, 0},     // 29 s round to none
    };
    for (const Fall& c : faelle) {
        Verlustzeit v;
        v.gebucht = true;
        v.fahrstrasse = c.fahrstrasse;
        v.stoerung = c.stoerung;
        v.bilanz = static_cast<int16_t>(c.bilanz);
        BerichtZeile z = laufAufteilen(v);
        EXPECT_EQ(z.fahrstrasse, c.f);
        EXPECT_EQ(z.stoerung, c.st);
        EXPECT_EQ(z.unterwegs, c.unterwegs);
        EXPECT_EQ(z.abgebaut, c.abgebaut);
        EXPECT_EQ(z.fahrstrasse + z.stoerung + z.unterwegs - z.abgebaut, c.bilanz);
    }
    EXPECT_EQ(laufAufteilen(Verlustzeit{}).zuege, 0);  // not booked: not counted
}

TEST(Bildfahrplan, HoverFindsTheNearestPath) {
    Bildfahrplan b;
    GraphZug a;
    a.slot = 45;
    a.plan = {{300 * 60, 0.0f}, {340 * 60, 24.9f}};
    GraphZug c;
    c.slot = 46;
    c.plan = {{300 * 60, 24.9f}, {340 * 60, 0.0f}};
    c.verlauf = {{310 * 60, 24.9f}, {320 * 60, 24.9f}};  // late: still at Langenberg at 05:15
    b.zuege = {a, c};
    EXPECT_EQ(zugBei(b, 300 * 60, 0.1f, 0.5f), 45);
    EXPECT_EQ(zugBei(b, 315 * 60, 24.8f, 0.5f), 46);  // its actual path, not its plan
    EXPECT_EQ(zugBei(b, 315 * 60, 15.0f, 0.5f), 0);   // its plan at 15.6 no longer counts
    EXPECT_EQ(zugBei(b, 200 * 60, 0.0f, 0.5f), 0);
}

// The legend names every colour a train of the day can be drawn in, each colour once.
TEST(BildfahrplanLegende, NamesEveryCategoryColourOnce) {
    std::set<uint32_t> farben;
    for (const Legendeneintrag& l : kGraphLegende)
        farben.insert(gattungsFarbe(l.slot));
    EXPECT_EQ(farben.size(), kGraphLegende.size());
    for (int slot = 1; slot <= 147; ++slot) {
        if (istBelegterSlot(slot)) {
            EXPECT_EQ(farben.count(gattungsFarbe(slot)), 1u) << slot;
        }
    }
}

}  // namespace
}  // namespace wl
