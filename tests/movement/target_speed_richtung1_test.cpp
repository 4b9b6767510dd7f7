// Target speed towards Langenberg, section by section, at the edges of each rule.

#include "movement/target_speed_lage.h"

namespace wl::test {
namespace {

// Slots choose both the train's length and the rules it meets. Through laengeVon, 5 and 19 lie in
// the band up to 20 (288 m), 30 in 21–40 (151 m), 50 in 41–84 (124 m) and 100 in the last band
// (500 m). Lage sets nothing else per class, so the pass can only tell an IC from an RE by its
// slot or its length.
constexpr int kIC = 5, kEC = 19, kRE = 30, kRB = 50, kGz = 100;

// Speeds are in metres per second, km/h divided by 3.6: 100 gives 27.78, 140 gives 38.89 and 150
// gives 41.67. The tail is the position minus the length in km. The 151 m RE at 0.95 has its tail
// at 0.799, short of 0.8, so it keeps 27.78. At 0.961 the tail is at 0.810 and the target rises to
// 38.89.
TEST(SollRichtung1, TracksOneAndTwo) {
    // pruefe builds a fresh Lage for each row, so no row sees what an earlier row's lambda or pass
    // wrote; each one starts from the quiet line that Lage sets up.
    const Fall faelle[] = {
        // line speed from Röppisch
        {"RE enters at 27.78", kRE, 0.1f, nullptr, 27.78f, 6.5f},
        {"RB enters at 11.12, heading for Lusan", kRB, 0.1f, nullptr, 11.12f, 3.6f},
        {"RE tail not yet past 0.8", kRE, 0.95f, nullptr, 27.78f, 6.5f},
        {"RE tail past 0.8", kRE, 0.961f, nullptr, 38.89f, 6.5f},
        {"RE tail past 3.0", kRE, 3.2f, nullptr, 41.67f, 6.5f},
        {"50 zone on track 1 keeps 100", kRE, 1.5f, [](Lage& l) { l.s.Stoer[1] = 12; }, 27.78f,
         6.5f},
        {"... not for a train making up time", kRE, 1.5f,
         [](Lage& l) {
             // With the 50 zone on track 1 (Stoer 12), an RE at 1.5 is held at 27.78 instead of
             // rising to 38.89. ZugBem 2, the making-up-time remark, lifts that hold, so the same
             // position gives 38.89.
             l.s.Stoer[1] = 12;
             l.s.ZugBem[l.z] = 2;
         },
         38.89f, 6.5f},
        {"70 zone on track 2 keeps 140", kRE, 3.2f, [](Lage& l) { l.s.Stoer[2] = 13; }, 38.89f,
         6.5f},
        {"an order holds the values from 2.5", kIC, 3.0f, [](Lage& l) { l.s.ZugBefehl[l.z] = 1; },
         kSollAlt, kZielAlt},
        {"... but not before 2.5", kIC, 2.4f, [](Lage& l) { l.s.ZugBefehl[l.z] = 1; }, 38.89f,
         6.5f},
        // 50 km/h zone on track 1
        {"50 zone from 2.1", kRE, 2.2f, [](Lage& l) { l.s.Stoer[1] = 12; }, 13.89f, 6.5f},
        {"50 zone exactly at 2.1", kRE, 2.1f, [](Lage& l) { l.s.Stoer[1] = 12; }, 27.78f, 6.5f},
        {"freight let go after 3.1", kGz, 3.7f, [](Lage& l) { l.s.Stoer[1] = 12; }, 41.67f, 6.5f},
        {"passenger train stays at 50", kRE, 3.3f, [](Lage& l) { l.s.Stoer[1] = 12; }, 13.89f,
         6.5f},
        // 70 and 90 km/h zones on track 2
        {"70 zone from 4.5", kRE, 4.6f, [](Lage& l) { l.s.Stoer[2] = 13; }, 19.45f, 6.5f},
        {"70 zone exactly at 4.5", kRE, 4.5f, [](Lage& l) { l.s.Stoer[2] = 13; }, 38.89f, 6.5f},
        {"90 zone from 3.1", kRE, 3.2f, [](Lage& l) { l.s.Stoer[2] = 14; }, 25.01f, 6.5f},
        {"90 zone holds a clamped train past 3.8", kRE, 4.0f, [](Lage& l) { l.s.Stoer[2] = 14; },
         25.01f, 6.5f},
        // entry signal 2
        {"signal 2 at stop: 36 from 5.3", kIC, 5.31f, nullptr, 10.0f, 6.5f},
        {"signal 2 at stop: exactly 5.3", kIC, 5.3f, nullptr, 41.67f, 6.5f},
        {"signal 2 at stop: 18 from 6.1", kIC, 6.11f, nullptr, 5.0f, 6.5f},
        {"signal 2 at stop: stand from 6.4", kIC, 6.41f, nullptr, 0.0f, 6.5f},
        {"into track 11 from 5.7", kIC, 5.71f,
         [](Lage& l) {
             // A clear entry signal 2 plus route element 11 moves the stopping point from signal 2
             // at 6.5 to the exit at 7.6 and asks 50 km/h (13.89) from 5.7. The row at 5.4 with no
             // route keeps 6.5, so the new stopping point waits for a route.
             l.s.SigFahrt[2] = 1;
             l.s.FahrStr[11] = 1;
         },
         13.89f, 7.6f},
        {"into track 12 from 6.1", kIC, 6.11f,
         [](Lage& l) {
             // Track 12 asks 120 km/h (33.34) from 6.1. The next row, exactly at 6.1, still gets
             // 41.67, so these thresholds are strict: a train has to be past the point, not on it.
             l.s.SigFahrt[2] = 1;
             l.s.FahrStr[12] = 1;
         },
         33.34f, 7.6f},
        {"into track 12 exactly at 6.1", kIC, 6.1f,
         [](Lage& l) {
             l.s.SigFahrt[2] = 1;
             l.s.FahrStr[12] = 1;
         },
         41.67f, 7.6f},
        {"into track 13 from 5.8", kIC, 5.81f,
         [](Lage& l) {
             // Track 13 asks 60 km/h (16.67), starting one tenth later than track 11's 5.7.
             l.s.SigFahrt[2] = 1;
             l.s.FahrStr[13] = 1;
         },
         16.67f, 7.6f},
        {"stopping point stays 6.5 up to 5.4", kIC, 5.4f, [](Lage& l) { l.s.SigFahrt[2] = 1; },
         41.67f, 6.5f},
        {"RE heads for the platform", kRE, 6.2f,
         [](Lage& l) {
             // An RE stops at the platform, so its stopping point is 7.4 instead of the exit
             // signal's 7.6. At 6.2 it still gets track 12's 120; from 6.31 it drops to 54 km/h
             // (15.0).
             l.s.SigFahrt[2] = 1;
             l.s.FahrStr[12] = 1;
         },
         33.34f, 7.4f},
        {"RE at 54 from 6.3", kRE, 6.31f,
         [](Lage& l) {
             l.s.SigFahrt[2] = 1;
             l.s.FahrStr[12] = 1;
         },
         15.0f, 7.4f},
        {"RE into track 11 keeps the exit signal", kRE, 6.31f,
         [](Lage& l) {
             // Routed into track 11, the same RE at 6.31 is not sent to the platform: it gets
             // stopping point 7.6 and track 11's 50.
             l.s.SigFahrt[2] = 1;
             l.s.FahrStr[11] = 1;
         },
         13.89f, 7.6f},
        {"rail break in track 13", kIC, 6.21f,
         [](Lage& l) {
             // Stoer 6, a rail break in the route's target track, cuts the IC at 6.21 to 10 km/h
             // (2.78).
             l.s.SigFahrt[2] = 1;
             l.s.FahrStr[13] = 1;
             l.s.Stoer[13] = 6;
         },
         2.78f, 7.6f},
    };
    // Every row runs in direction 1; the Fall rows carry no direction of their own.
    pruefe(1, faelle);
}

// The RB stops at Lusan with stopping point 3.6: 54 km/h strictly past 2.5, 36 past 3.3, and
// standing past 3.5. ZugHaltZeit 1 marks the stop as served. The 3.4 row shows that in front of
// 3.5 a served stop is made again at 36.
TEST(SollRichtung1, LusanHalt) {
    const Fall faelle[] = {
        {"54 after 2.5", kRB, 2.6f, nullptr, 15.0f, 3.6f},
        {"exactly at 2.5", kRB, 2.5f, nullptr, 38.89f, 3.6f},
        {"36 after 3.3", kRB, 3.35f, nullptr, 10.0f, 3.6f},
        {"stand after 3.5", kRB, 3.51f, nullptr, 0.0f, 3.6f},
        {"served stop: line speed on", kRB, 3.58f, [](Lage& l) { l.s.ZugHaltZeit[l.z] = 1; },
         41.67f, 3.6f},
        {"served stop in front of 3.5 is made again", kRB, 3.4f,
         [](Lage& l) { l.s.ZugHaltZeit[l.z] = 1; }, 10.0f, 3.6f},
        {"departure", kRB, 3.52f, [](Lage& l) { l.steht(4, 1); }, 41.67f, 6.5f},
        {"departure into the 70 zone", kRB, 3.52f,
         [](Lage& l) {
             // Departing from the served halt (status 4, ZugHaltZeit 1) moves the stopping point
             // on to Debschwitz signal 2 at 6.5. A 70 zone on track 2 (Stoer 13) caps the start at
             // 19.45.
             l.steht(4, 1);
             l.s.Stoer[2] = 13;
         },
         19.45f, 6.5f},
        {"the disturbed crossing does not stop an RB past its halt", kRB, 3.58f,
         [](Lage& l) {
             // A disturbed Lusan crossing (Stoer[1] 11) does not pull an RB that has passed its
             // served halt back down: at 3.58 it keeps line speed 41.67.
             l.s.ZugHaltZeit[l.z] = 1;
             l.s.Stoer[1] = 11;
         },
         41.67f, 3.6f},
    };
    pruefe(1, faelle);
}

// The pass also writes the status and the stop stamp, not only speeds. These checks cover the
// halt's state changes, which the Fall table cannot see.
TEST(SollRichtung1, LusanHaltHandshake) {
    // Coming to rest while braking: at the platform, stamped.
    Lage l(kRB, 1, 3.51f);
    // Status 7 at speed 0 is a train that came to rest while braking. The pass turns it into
    // status 3 and stamps ZugHaltZeit with ZeitWert, which is 43200 at noon.
    l.steht(7, 0);
    l.pass();
    EXPECT_EQ(l.s.ZugStatus[l.z], 3);
    EXPECT_EQ(l.s.ZugHaltZeit[l.z], l.s.ZeitWert);

    // Already standing (status 4) at a halt with the stop not served: the stop starts now.
    Lage m(kRB, 1, 3.51f);
    // A train already at status 4 with ZugHaltZeit 0 gets the same treatment, so an unserved stop
    // starts at this pass whatever status it stood with.
    m.steht(4, 0);
    m.pass();
    EXPECT_EQ(m.s.ZugStatus[m.z], 3);
    EXPECT_EQ(m.s.ZugHaltZeit[m.z], m.s.ZeitWert);

    // The reset sits at 3.5: in front of it a served stop is due again.
    Lage n(kRB, 1, 3.49f);
    // A served stop seen at 3.49, in front of the reset at 3.5, has ZugHaltZeit cleared to 0, so
    // the stop falls due again.
    n.s.ZugHaltZeit[n.z] = 1;
    n.pass();
    EXPECT_EQ(n.s.ZugHaltZeit[n.z], 0);

    // Leaving the halt with the crossing disturbed counts as the wait, order or not.
    Lage o(kRB, 1, 3.52f);
    // Here the RB departs from its served halt while the crossing is disturbed. ZugBefehl goes
    // from 0 straight to 2 and ZugMerker to 1, and the target is line speed, with no order and no
    // 20 s wait.
    o.steht(4, 1);
    o.s.Stoer[1] = 11;
    o.pass();
    EXPECT_EQ(o.s.ZugBefehl[o.z], 2);
    EXPECT_FLOAT_EQ(o.s.ZugMerker[o.z], 1.0f);
    EXPECT_FLOAT_EQ(o.soll(), 41.67f);
}

// Trains that do not stop at Lusan wait in front of the disturbed crossing: 36 km/h past 2.5, 18
// past 3.3, standing strictly past 3.55, with stopping point 3.6. The freight and slot 85, from
// the 85–90 band of laengeVon, wait the same way.
TEST(SollRichtung1, LusanCrossingWait) {
    const Fall faelle[] = {
        {"36 after 2.5", kIC, 2.6f, [](Lage& l) { l.s.Stoer[1] = 11; }, 10.0f, 3.6f},
        {"18 after 3.3", kIC, 3.4f, [](Lage& l) { l.s.Stoer[1] = 11; }, 5.0f, 3.6f},
        {"stand after 3.55", kIC, 3.56f, [](Lage& l) { l.s.Stoer[1] = 11; }, 0.0f, 3.6f},
        {"exactly at 3.55", kIC, 3.55f, [](Lage& l) { l.s.Stoer[1] = 11; }, 5.0f, 3.6f},
        {"freight waits too", kGz, 3.56f, [](Lage& l) { l.s.Stoer[1] = 11; }, 0.0f, 3.6f},
        {"steam special waits too", 85, 3.56f, [](Lage& l) { l.s.Stoer[1] = 11; }, 0.0f, 3.6f},
    };
    pruefe(1, faelle);
}

// Here status 7 becomes 4, not 3 as at the halt, so this wait is not treated as a platform stop.
TEST(SollRichtung1, LusanCrossingWaitNeedsAnOrderAndTwentySeconds) {
    // Comes to rest: stands, stamped.
    Lage l(kIC, 1, 3.56f);
    l.s.Stoer[1] = 11;
    l.steht(7, 0);
    l.pass();
    EXPECT_EQ(l.s.ZugStatus[l.z], 4);
    EXPECT_EQ(l.s.ZugHaltZeit[l.z], l.s.ZeitWert);
    EXPECT_FLOAT_EQ(l.soll(), 0.0f);

    // Without an order it stays, however long it has waited.
    for (int i = 0; i < 3; ++i) {
        // Three steps of 600 s each without ZugBefehl leave target 0 and status 4 every time, so
        // elapsed time alone does not release the train.
        l.s.ZeitWert += 600;
        l.pass();
        EXPECT_FLOAT_EQ(l.soll(), 0.0f);
        EXPECT_EQ(l.s.ZugStatus[l.z], 4);
    }

    // Each case stamps the stop gewartet seconds back and gives order 1. The wait is ZeitWert
    // minus the stamp: 43200 − 43181 = 19 s keeps the train standing, and 20 s releases it. On
    // release ZugBefehl becomes 2, ZugHaltZeit 1 and ZugMerker 1, and the stopping point moves on
    // to 6.5; a 70 zone on track 2 caps the start at 19.45.
    struct Case {
        int gewartet;
        int stoer2;
        bool faehrt;
        float soll;
    } cases[] = {{19, 0, false, 0.0f}, {20, 0, true, 41.67f}, {20, 13, true, 19.45f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gewartet);
        Lage m(kIC, 1, 3.56f);
        m.s.Stoer[1] = 11;
        m.s.Stoer[2] = static_cast<int16_t>(c.stoer2);
        m.steht(4, m.s.ZeitWert - c.gewartet);
        // ZugSoll is preset to 0 so that the 19 s case shows the target left at standstill, not at
        // kSollAlt.
        m.s.ZugSoll[m.z] = 0.0f;
        m.s.ZugBefehl[m.z] = 1;
        m.pass();
        EXPECT_FLOAT_EQ(m.soll(), c.soll);
        EXPECT_EQ(m.s.ZugBefehl[m.z], c.faehrt ? 2 : 1);
        EXPECT_EQ(m.s.ZugHaltZeit[m.z], c.faehrt ? 1 : m.s.ZeitWert - c.gewartet);
        EXPECT_FLOAT_EQ(m.s.ZugMerker[m.z], c.faehrt ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(m.ziel(), c.faehrt ? 6.5f : 3.6f);
    }
}

// Stoer 15 with order 1 turns ZugBefehl into 2 only strictly past a fixed point per track: 4.7 on
// track 2, 11.4 on 4, 17.0 on 5 and 22.1 on 7. Each point is tried exactly on it and 0.01 beyond
// it.
TEST(SollRichtung1, OverheadLineOrdersCarriedOut) {
    struct Case {
        int gleis;
        float ab;
    } cases[] = {{2, 4.7f}, {4, 11.4f}, {5, 17.0f}, {7, 22.1f}};
    for (const auto& c : cases) {
        for (float d : {0.0f, 0.01f}) {
            SCOPED_TRACE(c.ab + d);
            Lage l(kGz, 1, c.ab + d);
            l.s.Stoer[c.gleis] = 15;
            l.s.ZugBefehl[l.z] = 1;
            l.pass();
            EXPECT_EQ(l.s.ZugBefehl[l.z], d > 0 ? 2 : 1);
        }
    }
}

// Stoer 16 on the train's track gives a sight speed that depends on the clock: 40 km/h (11.12) by
// day, 25 (6.95) in twilight and 15 (4.17) at night. With sunrise at minute 300 and sunset at
// 1260, 21:10 is twilight, 05:15 is still twilight and 05:16 is day. Minute 1560 lies beyond 1440,
// in the next night.
TEST(SollRichtung1, SightSpeedByDaylight) {
    struct Case {
        int stoerGleis;
        float pos;
        int befehl;
        int minute;
        float soll;
    } cases[] = {
        {1, 1.0f, 0, 12 * 60, 11.12f},      // noon, no order needed on tracks 1 and 2
        {2, 4.0f, 1, 12 * 60, 11.12f},      // with an order alike
        {1, 1.0f, 0, 21 * 60 + 10, 6.95f},  // 10 minutes after sunset
        {1, 1.0f, 0, 26 * 60, 4.17f},       // 02:00 the next night
        {1, 1.0f, 0, 5 * 60 + 15, 6.95f},   // a quarter after sunrise is still twilight
        {1, 1.0f, 0, 5 * 60 + 16, 11.12f},
        {3, 7.0f, 1, 12 * 60, 11.12f},   // Debschwitz, track 3 failed: only with the order
        {5, 12.0f, 1, 12 * 60, 11.12f},  // Zwötzen, track 5
        {7, 20.5f, 1, 12 * 60, 11.12f},  // Bieblach, track 7
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pos);
        Lage l(kGz, 1, c.pos);
        // In a station the train stands in track 12, 22 or 32 and its exit signal shows proceed.
        const int gleis = c.pos > 20.0f ? 32 : c.pos > 11.0f ? 22 : c.pos > 6.5f ? 12 : 0;
        l.gleis(gleis);
        l.s.SigFahrt[gleis] = 1;
        l.s.Stoer[c.stoerGleis] = 16;
        l.s.ZugBefehl[l.z] = static_cast<int16_t>(c.befehl);
        l.s.ZeitZeit = c.minute;
        l.pass();
        EXPECT_FLOAT_EQ(l.soll(), c.soll);
    }
    // In the stations the sight speed needs the order.
    Lage l(kGz, 1, 7.0f);
    l.gleis(12);
    l.s.SigFahrt[12] = 1;
    l.s.Stoer[3] = 16;
    l.pass();
    EXPECT_FLOAT_EQ(l.soll(), 33.34f);
}

// A regional train that came to rest at its halt with status 4 (stopped there by the fault help
// and let go by phone) starts its stop like one that braked for it; otherwise its departure,
// which waits for a served stop, never came. Both directions, Lusan and Leumnitz.
TEST(SollRichtung, AHaltTrainStandingAtItsHaltIsServed) {
    // The halt positions cover both directions: 3.56 and 18.35 towards Langenberg, 18.15 and 3.45
    // the other way. The signal ahead, 2 or 5, is cleared so only the halt rule can stop the
    // train. Status 4 with no stamp must end as status 3, stamped, with target 0.
    struct Case {
        int richt;
        float pos;
        int gleis;
    } cases[] = {{1, 3.56f, 1}, {1, 18.35f, 6}, {2, 18.15f, 6}, {2, 3.45f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pos);
        Lage l(kRB, c.richt, c.pos);
        l.gleis(c.gleis);
        l.s.SigFahrt[c.richt == 1 ? 2 : 5] = 1;
        l.steht(4, 0);
        l.pass();
        EXPECT_EQ(l.s.ZugStatus[l.z], 3);
        EXPECT_EQ(l.s.ZugHaltZeit[l.z], l.s.ZeitWert);
        EXPECT_FLOAT_EQ(l.soll(), 0.0f);
    }
}

// Past the end of the 50 km/h zone of track 6 a train may speed up into Bieblach again, but a
// regional train braking for its platform keeps its 54 km/h step; through trains and a stopper
// that has served its stop are let go.
TEST(SollRichtung1, BieblachZoneEndDoesNotHurryAStopper) {
    // zone puts the train in 32 with the 50 zone of track 6 (Stoer[6] 12); zoneUndAusfahrt also
    // clears exit signal 32. The stopper keeps 54 with stopping point 20.9, while the served RB
    // and the freight get 110 km/h (30.56) on to 25.0.
    auto zone = [](Lage& l) {
        l.gleis(32);
        l.s.Stoer[6] = 12;
    };
    auto zoneUndAusfahrt = [](Lage& l) {
        l.gleis(32);
        l.s.Stoer[6] = 12;
        l.s.SigFahrt[32] = 1;
    };
    const Fall faelle[] = {
        {"RB still to stop", kRB, 20.5f, zone, 15.0f, 20.9f},
        {"RB served, signal clear", kRB, 20.95f,
         [](Lage& l) {
             l.gleis(32);
             l.s.Stoer[6] = 12;
             l.s.SigFahrt[32] = 1;
             l.steht(4, 1);
         },
         30.56f, 25.0f},
        {"freight through, signal clear", kGz, 20.9f, zoneUndAusfahrt, 30.56f, 25.0f},
    };
    pruefe(1, faelle);
}

// The order to run on sight lets a train into a section whose vacancy detection has failed; it
// is no licence to pass a signal at stop or a platform. A freight train at its red exit signal
// keeps its approach steps, a regional train still stops at its platform.
TEST(SollRichtung1, SightSpeedNeverRaisesTheTarget) {
    // Each train carries order 1 and has Stoer 16 on its track while its exit signal stays at
    // stop. The freight at 7.54 stands, as an IC does past 7.53 in Debschwitz. At 12.5 it gets the
    // 36 km/h approach step (10.0), not the sight speed of 11.12.
    struct Case {
        const char* was;
        int slot;
        int gleis;
        float pos;
        int stoerGleis;
        float soll;
    } cases[] = {
        {"freight at Debschwitz exit 12 at stop", kGz, 12, 7.54f, 3, 0.0f},
        {"freight closing on Zwötzen exit 22 at stop", kGz, 22, 12.5f, 5, 10.0f},
        {"freight at Bieblach exit 32 at stop", kGz, 32, 21.14f, 7, 0.0f},
        {"RB at the Debschwitz platform", kRB, 12, 7.45f, 3, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.was);
        Lage l(c.slot, 1, c.pos);
        l.gleis(c.gleis);
        l.s.Stoer[c.stoerGleis] = 16;
        l.s.ZugBefehl[l.z] = 1;
        l.pass();
        EXPECT_FLOAT_EQ(l.soll(), c.soll);
    }
}

// Through trains in Debschwitz with exit 12 at stop get 36, then 18 past 7.3 and still at 7.53,
// and stand past 7.53, with stopping point 7.6. With the exit clear the stopping point becomes
// entry signal 4 at 11.7. The speed then follows the track: 120 in 12, 50 in 11, 60 in 13.
TEST(SollRichtung1, Debschwitz) {
    const Fall faelle[] = {
        {"IC in 12 at stop: 36 from the entry", kIC, 6.6f, [](Lage& l) { l.gleis(12); }, 10.0f,
         7.6f},
        {"... 18 after 7.3", kIC, 7.31f, [](Lage& l) { l.gleis(12); }, 5.0f, 7.6f},
        {"... still 18 at 7.53", kIC, 7.53f, [](Lage& l) { l.gleis(12); }, 5.0f, 7.6f},
        {"... stand after 7.53", kIC, 7.54f, [](Lage& l) { l.gleis(12); }, 0.0f, 7.6f},
        {"IC in 12, signal clear", kIC, 7.0f,
         [](Lage& l) {
             l.gleis(12);
             l.s.SigFahrt[12] = 1;
         },
         33.34f, 11.7f},
        {"freight in 11, signal clear", kGz, 7.0f,
         [](Lage& l) {
             l.gleis(11);
             l.s.SigFahrt[11] = 1;
         },
         13.89f, 11.7f},
        {"freight in 13, signal clear", kGz, 7.0f,
         [](Lage& l) {
             l.gleis(13);
             l.s.SigFahrt[13] = 1;
         },
         16.67f, 11.7f},
        {"failed exit signal with order 5", kIC, 7.4f,
         [](Lage& l) {
             l.gleis(12);
             // SigFahrt 5 marks the failed exit signal. With the matching ZugBefehl 5 the train
             // may pass at 40 km/h (11.12) on to 11.7. Without the order its stopping point stays
             // 7.6 and its speed 18.
             l.s.SigFahrt[12] = 5;
             l.s.ZugBefehl[l.z] = 5;
         },
         11.12f, 11.7f},
        {"failed exit signal without the order", kIC, 7.4f,
         [](Lage& l) {
             l.gleis(12);
             l.s.SigFahrt[12] = 5;
         },
         5.0f, 7.6f},
        {"overran signal: keeps its stopping point", kIC, 7.0f,
         [](Lage& l) {
             l.gleis(12);
             // ZugBem 7, an overrun signal, leaves ZugZiel untouched at kZielAlt, while the
             // at-stop 36 is still written as the target.
             l.s.ZugBem[l.z] = 7;
         },
         10.0f, kZielAlt},
        // station stoppers
        {"RE: 54 at the entry", kRE, 6.6f,
         [](Lage& l) {
             l.gleis(12);
             // At 6.6 the platform rule cuts a target of 120 (33.34) down to 54 (15.0), but the
             // next row's 60 (16.67) in track 13 is left as it is. Both trains get the RE platform
             // stopping point 7.4.
             l.s.ZugSoll[l.z] = 33.34f;
         },
         15.0f, 7.4f},
        {"RE: 60 is not above the platform test", kRE, 6.6f,
         [](Lage& l) {
             l.gleis(13);
             l.s.ZugSoll[l.z] = 16.67f;
         },
         16.67f, 7.4f},
        {"RE: 36 after 7.1", kRE, 7.11f, [](Lage& l) { l.gleis(12); }, 10.0f, 7.4f},
        {"RE: stand after 7.3", kRE, 7.31f, [](Lage& l) { l.gleis(12); }, 0.0f, 7.4f},
        {"RE beyond the platform keeps its stopping point", kRE, 7.45f,
         [](Lage& l) { l.gleis(12); }, 0.0f, kZielAlt},
        {"RE departs from 12", kRE, 7.35f,
         [](Lage& l) {
             l.gleis(12);
             l.steht(4, 1);
             l.s.SigFahrt[12] = 1;
         },
         33.34f, 11.7f},
        {"RE departs from 11", kRE, 7.35f,
         [](Lage& l) {
             l.gleis(11);
             l.steht(4, 1);
             l.s.SigFahrt[11] = 1;
         },
         13.89f, 11.7f},
        {"RE departs from 13 past the failed signal", kRE, 7.35f,
         [](Lage& l) {
             l.gleis(13);
             l.steht(4, 1);
             l.s.SigFahrt[13] = 5;
             l.s.ZugBefehl[l.z] = 5;
         },
         11.12f, 11.7f},
        {"train separation may depart", kRE, 7.35f,
         [](Lage& l) {
             l.gleis(12);
             l.steht(4, 1);
             l.s.SigFahrt[12] = 1;
             // ZugBem 15, train separation, does not hold the train in 12. ZugBem 4 in the next
             // row does: its preset 0 stays 0 and the stopping point stays at the platform's 7.4.
             l.s.ZugBem[l.z] = 15;
         },
         33.34f, 11.7f},
        {"emergency remark may not", kRE, 7.35f,
         [](Lage& l) {
             l.gleis(12);
             l.steht(4, 1);
             l.s.SigFahrt[12] = 1;
             l.s.ZugBem[l.z] = 4;
             l.s.ZugSoll[l.z] = 0.0f;
         },
         0.0f, 7.4f},
        {"rail break in 13", kGz, 7.0f,
         [](Lage& l) {
             l.gleis(13);
             l.s.SigFahrt[13] = 1;
             // Stoer 6 in track 13 caps a train running through it at 10 km/h (2.78). The 500 m
             // freight at 7.0 has its tail at 6.5 and is capped. The 400 m one at 7.55 has its
             // tail at 7.15 and gets track 13's 60 (16.67) again.
             l.s.Stoer[13] = 6;
         },
         2.78f, 11.7f},
        {"rail break in 13 lifted behind the tail", kGz, 7.55f,
         [](Lage& l) {
             l.gleis(13);
             l.s.ZugLaenge[l.z] = 400;
             l.s.SigFahrt[13] = 1;
             l.s.Stoer[13] = 6;
         },
         16.67f, 11.7f},
    };
    pruefe(1, faelle);
}

// In a station track, a standing train at status 4 is also turned into status 3 and stamped, just
// like one that braked in at status 7.
TEST(SollRichtung1, DebschwitzPlatformHandshake) {
    // In a station a standing train (status 4) is taken to the platform too.
    for (int status : {4, 7}) {
        Lage l(kRE, 1, 7.31f);
        l.gleis(12);
        l.steht(status, 0);
        l.pass();
        EXPECT_EQ(l.s.ZugStatus[l.z], 3);
        EXPECT_EQ(l.s.ZugHaltZeit[l.z], l.s.ZeitWert);
    }
}

// The train in slot kMessZug runs out only once ZeitZeit is past its timetable minute minus 5. At
// noon ZeitZeit is 720: ZugBf1 725 gives 720 > 720, which is false, so it stands at 7.51. ZugBf1
// 724 gives 720 > 719, so it runs at 33.34 on to 11.7. ZugBf2 and ZugBf3 play the same part at
// Zwötzen and Bieblach.
TEST(SollRichtung1, MeasuringTrainWaitsForItsMinute) {
    const Fall faelle[] = {
        {"always approaches its exit signal", kMessZug, 7.51f,
         [](Lage& l) {
             l.gleis(12);
             l.s.SigFahrt[12] = 1;
             l.s.ZugBf1[l.z] = static_cast<int16_t>(l.s.ZeitZeit + 5);
         },
         0.0f, 7.6f},
        {"released after its minute minus 5", kMessZug, 7.51f,
         [](Lage& l) {
             l.gleis(12);
             l.s.SigFahrt[12] = 1;
             l.s.ZugBf1[l.z] = static_cast<int16_t>(l.s.ZeitZeit + 4);
         },
         33.34f, 11.7f},
        {"Zwötzen track 22", kMessZug, 12.85f,
         [](Lage& l) {
             l.gleis(22);
             l.s.SigFahrt[22] = 1;
             l.s.ZugBf2[l.z] = static_cast<int16_t>(l.s.ZeitZeit + 4);
         },
         38.89f, 20.1f},
        {"Zwötzen not yet", kMessZug, 12.85f,
         [](Lage& l) {
             l.gleis(22);
             l.s.SigFahrt[22] = 1;
             l.s.ZugBf2[l.z] = static_cast<int16_t>(l.s.ZeitZeit + 5);
         },
         0.0f, 12.9f},
        {"Bieblach track 32", kMessZug, 21.15f,
         [](Lage& l) {
             l.gleis(32);
             l.s.SigFahrt[32] = 1;
             l.s.ZugBf3[l.z] = static_cast<int16_t>(l.s.ZeitZeit + 4);
         },
         30.56f, 25.0f},
        {"Bieblach not yet: 36 on entry", kMessZug, 20.5f,
         [](Lage& l) {
             l.gleis(32);
             l.s.SigFahrt[32] = 1;
             // Not yet released in Bieblach, the train entering 32 gets the at-stop 36 with
             // stopping point 21.2, as the IC does there.
             l.s.ZugBf3[l.z] = static_cast<int16_t>(l.s.ZeitZeit + 5);
         },
         10.0f, 21.2f},
    };
    pruefe(1, faelle);
}

TEST(SollRichtung1, TracksThreeAndFour) {
    const Fall faelle[] = {
        {"line speed once clear", kIC, 8.5f, nullptr, 38.89f, 11.7f},
        {"tail still in the station", kIC, 8.25f, nullptr, kSollAlt, 11.7f},
        {"50 zone on track 3: 90 in front of it", kIC, 8.5f, [](Lage& l) { l.s.Stoer[3] = 12; },
         25.01f, 11.7f},
        {"50 zone from 9.4", kIC, 9.41f, [](Lage& l) { l.s.Stoer[3] = 12; }, 13.89f, 11.7f},
        {"50 zone exactly at 9.4", kIC, 9.4f, [](Lage& l) { l.s.Stoer[3] = 12; }, 25.01f, 11.7f},
        {"50 zone for freight from 9.3", kGz, 9.31f, [](Lage& l) { l.s.Stoer[3] = 12; }, 13.89f,
         11.7f},
        {"90 zone clamps in the throat", kIC, 7.7f,
         [](Lage& l) {
             l.s.Stoer[3] = 14;
             l.s.ZugSoll[l.z] = 38.89f;
         },
         25.01f, 11.7f},
        {"90 zone let go behind 7.9", kIC, 8.3f, [](Lage& l) { l.s.Stoer[3] = 14; }, 38.89f, 11.7f},
        {"out of track 13 past the rail break", kGz, 7.9f,
         [](Lage& l) {
             // The 400 m freight at 7.9 still has its tail at 7.5. With route element 18 set and a
             // rail break in 13 behind it, it is held to track 13's 60.
             l.s.ZugLaenge[l.z] = 400;
             l.s.Stoer[13] = 6;
             l.s.FahrStr[18] = 1;
         },
         16.67f, 11.7f},
        // entry signal 4
        {"signal 4 at stop: 36 from 10.5", kIC, 10.51f, nullptr, 10.0f, 11.7f},
        {"signal 4 at stop: 18 from 11.3", kIC, 11.31f, nullptr, 5.0f, 11.7f},
        {"signal 4 at stop: stand from 11.6", kIC, 11.61f, nullptr, 0.0f, 11.7f},
        {"into 21", kGz, 11.01f,
         [](Lage& l) {
             // With entry signal 4 clear, the route sets the speed: into 21 it is 60 from 11.01,
             // into 22 110 from 11.31, into 23 or 24 40 from 10.81. All of them stop at 12.9.
             l.s.SigFahrt[4] = 1;
             l.s.FahrStr[21] = 1;
         },
         16.67f, 12.9f},
        {"into 22", kGz, 11.31f,
         [](Lage& l) {
             l.s.SigFahrt[4] = 1;
             l.s.FahrStr[22] = 1;
         },
         30.56f, 12.9f},
        {"into 23", kGz, 10.81f,
         [](Lage& l) {
             l.s.SigFahrt[4] = 1;
             l.s.FahrStr[23] = 1;
         },
         11.12f, 12.9f},
        {"into 24", kGz, 10.81f,
         [](Lage& l) {
             l.s.SigFahrt[4] = 1;
             l.s.FahrStr[24] = 1;
         },
         11.12f, 12.9f},
        {"stopping point stays 11.7 up to 10.6", kGz, 10.6f, [](Lage& l) { l.s.SigFahrt[4] = 1; },
         38.89f, 11.7f},
        {"passenger trains head for the platform", kEC, 11.61f,
         [](Lage& l) {
             l.s.SigFahrt[4] = 1;
             l.s.FahrStr[22] = 1;
         },
         15.0f, 12.7f},
        {"damaged points into 24", kGz, 11.31f,
         [](Lage& l) {
             l.s.SigFahrt[4] = 1;
             l.s.FahrStr[24] = 1;
             // Stoer 7, damaged points, caps the train at 20 km/h (5.56), twice the rail break's
             // 10.
             l.s.Stoer[24] = 7;
         },
         5.56f, 12.9f},
        {"overran signal keeps its stopping point", kGz, 9.0f, [](Lage& l) { l.s.ZugBem[l.z] = 7; },
         38.89f, kZielAlt},
    };
    pruefe(1, faelle);
}

// Stoer[3] 11 makes through trains wait at the Wintergarten crossing: 36 past 9.0, 18 past 9.8 and
// standing past 10.05, with stopping point 10.1. The RB is not held. A freight whose ZugHaltZeit
// carries a minute stamp (660 here) keeps its 25.0 even at 9.5.
TEST(SollRichtung1, WintergartenCrossingWait) {
    const Fall faelle[] = {
        {"IC: 36 after 9.0", kIC, 9.1f, [](Lage& l) { l.s.Stoer[3] = 11; }, 10.0f, 10.1f},
        {"IC: 18 after 9.8", kIC, 9.81f, [](Lage& l) { l.s.Stoer[3] = 11; }, 5.0f, 10.1f},
        {"IC: stand after 10.05", kIC, 10.06f, [](Lage& l) { l.s.Stoer[3] = 11; }, 0.0f, 10.1f},
        {"no line speed in front of the crossing", kIC, 8.5f, [](Lage& l) { l.s.Stoer[3] = 11; },
         kSollAlt, 10.1f},
        {"RB runs through", kRB, 10.06f, [](Lage& l) { l.s.Stoer[3] = 11; }, kSollAlt, 11.7f},
        {"freight with a minute stamp runs through", kGz, 10.06f,
         [](Lage& l) {
             l.s.Stoer[3] = 11;
             l.s.ZugHaltZeit[l.z] = 11 * 60;
             l.s.ZugSoll[l.z] = 25.0f;
         },
         25.0f, 10.1f},
        {"... also in front of the reset point", kGz, 9.5f,
         [](Lage& l) {
             l.s.Stoer[3] = 11;
             l.s.ZugHaltZeit[l.z] = 11 * 60;
             l.s.ZugSoll[l.z] = 25.0f;
         },
         25.0f, 10.1f},
        {"departs with the order after 20 s", kGz, 10.07f,
         [](Lage& l) {
             l.s.Stoer[3] = 11;
             l.steht(4, l.s.ZeitWert - 20);
             l.s.ZugBefehl[l.z] = 1;
         },
         38.89f, 11.7f},
        {"waits without the order", kGz, 10.07f,
         [](Lage& l) {
             l.s.Stoer[3] = 11;
             l.steht(4, l.s.ZeitWert - 2000);
         },
         0.0f, 10.1f},
    };
    pruefe(1, faelle);

    // The departing row is run again to check its state: ZugBefehl 2, ZugHaltZeit 1 and ZugMerker
    // 1, the same as after the Lusan wait.
    Lage l(kGz, 1, 10.07f);
    l.s.Stoer[3] = 11;
    l.steht(4, l.s.ZeitWert - 20);
    l.s.ZugBefehl[l.z] = 1;
    l.pass();
    EXPECT_EQ(l.s.ZugBefehl[l.z], 2);
    EXPECT_EQ(l.s.ZugHaltZeit[l.z], 1);
    EXPECT_FLOAT_EQ(l.s.ZugMerker[l.z], 1.0f);
}

// Through trains in Zwötzen get 36 strictly past 11.8 (11.75 keeps kSollAlt), 18 past 12.6 and
// stand past 12.83, with stopping point 12.9. With the exit clear the stopping point moves on to
// 20.1. The IC stops here at 12.7.
TEST(SollRichtung1, Zwoetzen) {
    const Fall faelle[] = {
        {"EC in 22 at stop: 36 from 11.8", kEC, 11.81f, [](Lage& l) { l.gleis(22); }, 10.0f, 12.9f},
        {"EC in front of 11.8 keeps its target", kEC, 11.75f, [](Lage& l) { l.gleis(22); },
         kSollAlt, 12.9f},
        {"... 18 after 12.6", kEC, 12.61f, [](Lage& l) { l.gleis(22); }, 5.0f, 12.9f},
        {"... stand after 12.83", kEC, 12.84f, [](Lage& l) { l.gleis(22); }, 0.0f, 12.9f},
        {"EC in 22, signal clear", kEC, 12.0f,
         [](Lage& l) {
             l.gleis(22);
             l.s.SigFahrt[22] = 1;
         },
         38.89f, 20.1f},
        {"freight in 21", kGz, 12.0f,
         [](Lage& l) {
             l.gleis(21);
             l.s.SigFahrt[21] = 1;
         },
         16.67f, 20.1f},
        {"freight in 24", kGz, 12.0f,
         [](Lage& l) {
             l.gleis(24);
             l.s.SigFahrt[24] = 1;
         },
         11.12f, 20.1f},
        {"freight past a failed signal", kGz, 12.0f,
         [](Lage& l) {
             l.gleis(23);
             l.s.SigFahrt[23] = 5;
             l.s.ZugBefehl[l.z] = 5;
         },
         11.12f, 20.1f},
        // the IC stops here
        {"IC: 54 in the throat", kIC, 11.8f,
         [](Lage& l) {
             l.gleis(22);
             l.s.ZugSoll[l.z] = 30.56f;
         },
         15.0f, 12.7f},
        {"IC: 36 after 12.4", kIC, 12.41f, [](Lage& l) { l.gleis(22); }, 10.0f, 12.7f},
        {"IC: stand after 12.6", kIC, 12.61f, [](Lage& l) { l.gleis(22); }, 0.0f, 12.7f},
        {"IC departs from 22", kIC, 12.65f,
         [](Lage& l) {
             l.gleis(22);
             l.steht(4, 1);
             l.s.SigFahrt[22] = 1;
         },
         38.89f, 20.1f},
        {"IC departs from 22 into the 70 zone", kIC, 12.65f,
         [](Lage& l) {
             l.gleis(22);
             l.steht(4, 1);
             l.s.SigFahrt[22] = 1;
             l.s.Stoer[5] = 13;
         },
         25.01f, 20.1f},
        {"RB departs from 23", kRB, 12.65f,
         [](Lage& l) {
             l.gleis(23);
             l.steht(4, 1);
             l.s.SigFahrt[23] = 1;
         },
         11.12f, 20.1f},
        {"RB departs from 21 past the failed signal", kRB, 12.65f,
         [](Lage& l) {
             l.gleis(21);
             l.steht(4, 1);
             l.s.SigFahrt[21] = 5;
             l.s.ZugBefehl[l.z] = 5;
         },
         11.12f, 20.1f},
        // faults in the station tracks
        {"rail break in 22", kGz, 12.0f,
         [](Lage& l) {
             l.gleis(22);
             l.s.SigFahrt[22] = 1;
             l.s.Stoer[22] = 6;
         },
         2.78f, 20.1f},
        {"rail break in 22 spares a train braking for the platform", kIC, 12.0f,
         [](Lage& l) {
             l.gleis(22);
             l.s.Stoer[22] = 6;
             // With a preset of 15.0, the rail break in 22 leaves the braking IC its 54 and
             // platform stopping point 12.7, whereas a freight through 22 is capped at 2.78.
             l.s.ZugSoll[l.z] = 15.0f;
         },
         15.0f, 12.7f},
        {"rail break in 24", kGz, 12.0f,
         [](Lage& l) {
             l.gleis(24);
             l.s.SigFahrt[24] = 1;
             l.s.Stoer[24] = 6;
         },
         2.78f, 20.1f},
        {"rail break in 24 lifted behind the tail", kGz, 12.85f,
         [](Lage& l) {
             l.gleis(24);
             // The 500 m freight at 12.85 has its tail at 12.35 and gets track 24's 40 again
             // instead of the rail-break cap.
             l.s.ZugLaenge[l.z] = 500;
             l.s.SigFahrt[24] = 1;
             l.s.Stoer[24] = 6;
         },
         11.12f, 20.1f},
        {"damaged points of 24", kGz, 12.0f,
         [](Lage& l) {
             l.gleis(24);
             l.s.SigFahrt[24] = 1;
             l.s.Stoer[24] = 7;
         },
         5.56f, 20.1f},
        {"damaged points of 24 behind the tail", kGz, 12.75f,
         [](Lage& l) {
             l.gleis(24);
             l.s.ZugLaenge[l.z] = 500;
             l.s.SigFahrt[24] = 1;
             l.s.Stoer[24] = 7;
         },
         16.67f, 20.1f},
    };
    pruefe(1, faelle);
}

// Leaving Zwötzen, an IC gets 160 (44.45) at 13.7 but only 140 at 13.0 while route element 27 is
// set. From 18.0 no line speed is written. A rail break in 22 still holds 140 at 13.7, and faults
// in 24 hold 40 while route element 29 is set.
TEST(SollRichtung1, TracksFiveAndSix) {
    const Fall faelle[] = {
        {"out of track 22", kIC, 13.0f, [](Lage& l) { l.s.FahrStr[27] = 1; }, 38.89f, 20.1f},
        {"line speed once clear", kIC, 13.7f, nullptr, 44.45f, 20.1f},
        {"no line speed from 18", kIC, 18.0f, nullptr, kSollAlt, 20.1f},
        {"rail break in 22 behind the train", kIC, 13.7f,
         [](Lage& l) {
             l.s.FahrStr[27] = 1;
             l.s.Stoer[22] = 6;
         },
         38.89f, 20.1f},
        {"rail break in 24 under the train", kGz, 13.0f,
         [](Lage& l) {
             l.s.FahrStr[29] = 1;
             l.s.Stoer[24] = 6;
         },
         11.12f, 20.1f},
        {"damaged points of 24 under the train", kGz, 13.0f,
         [](Lage& l) {
             l.s.FahrStr[29] = 1;
             l.s.Stoer[24] = 7;
         },
         11.12f, 20.1f},
        {"70 zone on track 5 from 13.3", kIC, 13.4f,
         [](Lage& l) {
             l.s.Stoer[5] = 13;
             l.s.ZugSoll[l.z] = 38.89f;
         },
         19.45f, 20.1f},
        {"70 zone let go behind 15.4", kIC, 15.8f, [](Lage& l) { l.s.Stoer[5] = 13; }, 44.45f,
         20.1f},
        {"50 zone on track 6 from 19.2", kIC, 19.21f,
         [](Lage& l) {
             l.s.Stoer[6] = 12;
             l.s.SigFahrt[6] = 1;
             // The 50 zone of track 6, with signal 6 clear, acts strictly past 19.2 and moves the
             // stopping point to 21.2. A 90 zone on track 6 slows the IC but not slot 85.
             l.s.ZugSoll[l.z] = 44.45f;
         },
         13.89f, 21.2f},
        {"50 zone exactly at 19.2", kIC, 19.2f,
         [](Lage& l) {
             l.s.Stoer[6] = 12;
             l.s.SigFahrt[6] = 1;
             l.s.ZugSoll[l.z] = 44.45f;
         },
         44.45f, 21.2f},
        {"90 zone on track 6 for fast trains", kIC, 17.7f, [](Lage& l) { l.s.Stoer[6] = 14; },
         25.01f, 20.1f},
        {"90 zone on track 6 not for the steam special", 85, 17.7f,
         [](Lage& l) { l.s.Stoer[6] = 14; }, 44.45f, 20.1f},
        {"90 zone let go into 32", kIC, 18.8f,
         [](Lage& l) {
             l.s.Stoer[6] = 14;
             l.s.SigFahrt[6] = 1;
             l.s.FahrStr[32] = 1;
             l.s.ZugSoll[l.z] = 25.01f;
         },
         44.45f, 20.1f},
        {"90 zone into 31: 60", kIC, 18.8f,
         [](Lage& l) {
             l.s.Stoer[6] = 14;
             l.s.SigFahrt[6] = 1;
             l.s.FahrStr[31] = 1;
             l.s.ZugSoll[l.z] = 25.01f;
         },
         16.67f, 20.1f},
        {"signal 6 at stop: 36 from 18.9", kIC, 18.91f, nullptr, 10.0f, 20.1f},
        {"signal 6 at stop: 18 from 19.7", kIC, 19.71f, nullptr, 5.0f, 20.1f},
        {"signal 6 at stop: stand from 20.0", kIC, 20.01f, nullptr, 0.0f, 20.1f},
        {"into 31", kIC, 19.41f,
         [](Lage& l) {
             // With signal 6 clear, a route into 31 gives 60 from 19.41 and one into 32 gives 140
             // from 19.71, both stopping at 21.2. An RE gets the platform stopping point 20.9
             // instead.
             l.s.SigFahrt[6] = 1;
             l.s.FahrStr[31] = 1;
         },
         16.67f, 21.2f},
        {"into 32", kIC, 19.71f,
         [](Lage& l) {
             l.s.SigFahrt[6] = 1;
             l.s.FahrStr[32] = 1;
         },
         38.89f, 21.2f},
        {"stopping point stays 20.1 up to 19.0", kIC, 19.0f, [](Lage& l) { l.s.SigFahrt[6] = 1; },
         kSollAlt, 20.1f},
        {"RE heads for the platform", kRE, 19.81f,
         [](Lage& l) {
             l.s.SigFahrt[6] = 1;
             l.s.FahrStr[32] = 1;
         },
         15.0f, 20.9f},
        {"RE into 31 keeps 60", kRE, 19.81f,
         [](Lage& l) {
             l.s.SigFahrt[6] = 1;
             l.s.FahrStr[31] = 1;
         },
         16.67f, 20.9f},
        {"overran signal keeps its stopping point", kIC, 15.0f,
         [](Lage& l) { l.s.ZugBem[l.z] = 7; }, 44.45f, kZielAlt},
    };
    pruefe(1, faelle);
}

// The RB at Leumnitz gets 54 past 17.2, 36 past 18.0 and stands past 18.2, with stopping point
// 18.3. At 18.4 the halt is behind it, so the stopping point is 20.1 and the target is left alone.
// It departs at 90, or at 160 with ZugBem 2, and at 90 into a 90 zone on track 6.
TEST(SollRichtung1, LeumnitzHalt) {
    const Fall faelle[] = {
        {"54 after 17.2", kRB, 17.3f, nullptr, 15.0f, 18.3f},
        {"36 after 18.0", kRB, 18.01f, nullptr, 10.0f, 18.3f},
        {"stand after 18.2", kRB, 18.21f, nullptr, 0.0f, 18.3f},
        {"beyond 18.4 the halt is behind", kRB, 18.4f, [](Lage& l) { l.s.ZugSoll[l.z] = 30.0f; },
         30.0f, 20.1f},
        {"departure at 90", kRB, 18.25f, [](Lage& l) { l.steht(4, 1); }, 25.01f, 20.1f},
        {"departure making up time at 160", kRB, 18.25f,
         [](Lage& l) {
             l.steht(4, 1);
             l.s.ZugBem[l.z] = 2;
         },
         44.45f, 20.1f},
        {"... but 90 into the 90 zone", kRB, 18.25f,
         [](Lage& l) {
             l.steht(4, 1);
             l.s.ZugBem[l.z] = 3;
             l.s.Stoer[6] = 14;
         },
         25.01f, 20.1f},
        {"no departure under an emergency remark", kRB, 18.25f,
         [](Lage& l) {
             l.steht(4, 1);
             l.s.ZugBem[l.z] = 4;
             l.s.ZugSoll[l.z] = 0.0f;
         },
         0.0f, 18.3f},
    };
    pruefe(1, faelle);

    // Status 6, which Lage starts every train with, at speed 0 past 18.2 is also turned into
    // status 3 and stamped.
    Lage l(kRB, 1, 18.21f);
    l.steht(6, 0);
    l.pass();
    EXPECT_EQ(l.s.ZugStatus[l.z], 3);
    EXPECT_EQ(l.s.ZugHaltZeit[l.z], l.s.ZeitWert);
}

// Through trains in Bieblach already get 36 at 20.2, then 18 past 20.9, and stand past 21.13, with
// stopping point 21.2. With the exit clear they get 110 (30.56) on to 25.0.
TEST(SollRichtung1, Bieblach) {
    const Fall faelle[] = {
        {"IC in 32 at stop: 36 at once", kIC, 20.2f, [](Lage& l) { l.gleis(32); }, 10.0f, 21.2f},
        {"... 18 after 20.9", kIC, 20.91f, [](Lage& l) { l.gleis(32); }, 5.0f, 21.2f},
        {"... stand after 21.13", kIC, 21.14f, [](Lage& l) { l.gleis(32); }, 0.0f, 21.2f},
        {"IC in 32, signal clear", kIC, 20.6f,
         [](Lage& l) {
             l.gleis(32);
             l.s.SigFahrt[32] = 1;
         },
         30.56f, 25.0f},
        {"freight in 31, signal clear", kGz, 20.6f,
         [](Lage& l) {
             l.gleis(31);
             l.s.SigFahrt[31] = 1;
         },
         16.67f, 25.0f},
        {"failed exit signal, order, crossing closed", kIC, 21.0f,
         [](Lage& l) {
             l.gleis(32);
             l.s.SigFahrt[32] = 5;
             l.s.ZugBefehl[l.z] = 5;
             // With the failed exit signal and order 5, the IC runs at 40 only while LineBü05
             // shows Gruen. With the colour Lage leaves, it gets 18 and keeps stopping point 21.2.
             l.g.ui.LineBü05.colour = farbe::Gruen;
         },
         11.12f, 25.0f},
        {"failed exit signal, order, crossing open", kIC, 21.0f,
         [](Lage& l) {
             l.gleis(32);
             l.s.SigFahrt[32] = 5;
             l.s.ZugBefehl[l.z] = 5;
         },
         5.0f, 21.2f},
        // stoppers
        {"RE: 54 from the entry", kRE, 20.2f,
         [](Lage& l) {
             l.gleis(32);
             l.s.ZugSoll[l.z] = 30.56f;
         },
         15.0f, 20.9f},
        {"RE: 36 after 20.6", kRE, 20.61f, [](Lage& l) { l.gleis(32); }, 10.0f, 20.9f},
        {"RE: stand after 20.8", kRE, 20.81f, [](Lage& l) { l.gleis(32); }, 0.0f, 20.9f},
        {"RE departs from 31", kRE, 20.85f,
         [](Lage& l) {
             l.gleis(31);
             l.steht(4, 1);
             l.s.SigFahrt[31] = 1;
         },
         16.67f, 25.0f},
        {"RE departs from 32", kRE, 20.85f,
         [](Lage& l) {
             l.gleis(32);
             l.steht(4, 1);
             l.s.SigFahrt[32] = 1;
         },
         30.56f, 25.0f},
        {"past a failed signal: 40, stopping point stays", kRE, 20.85f,
         [](Lage& l) {
             l.gleis(32);
             l.steht(4, 1);
             l.s.SigFahrt[32] = 5;
             l.s.ZugBefehl[l.z] = 5;
         },
         11.12f, 20.9f},
        {"train separation does not depart here", kRE, 20.85f,
         [](Lage& l) {
             l.gleis(32);
             l.steht(4, 1);
             l.s.SigFahrt[32] = 1;
             // ZugBem 15 departs from Debschwitz 12 but not from Bieblach 32: here the preset 0
             // stays 0.
             l.s.ZugBem[l.z] = 15;
             l.s.ZugSoll[l.z] = 0.0f;
         },
         0.0f, 20.9f},
        // faults
        {"50 zone reaching in", kIC, 20.5f,
         [](Lage& l) {
             l.gleis(32);
             l.s.SigFahrt[32] = 1;
             l.s.Stoer[6] = 12;
         },
         13.89f, 25.0f},
        {"50 zone behind the tail", kIC, 20.6f,
         [](Lage& l) {
             l.gleis(32);
             // The 288 m IC at 20.5 has its tail at 20.212 and is held to 50. The 200 m IC at 20.6
             // has its tail at 20.4 and is let go at 110, so the zone's end lies between those two
             // tails.
             l.s.ZugLaenge[l.z] = 200;
             l.s.SigFahrt[32] = 1;
             l.s.Stoer[6] = 12;
         },
         30.56f, 25.0f},
        {"rail break in 31", kGz, 20.6f,
         [](Lage& l) {
             l.gleis(31);
             l.s.SigFahrt[31] = 1;
             l.s.Stoer[31] = 6;
         },
         2.78f, 25.0f},
        {"rail break in 31 behind the tail", kGz, 21.15f,
         [](Lage& l) {
             l.gleis(31);
             // The 100 m freight at 21.15 has its tail at 21.05 and gets track 31's 60 again
             // instead of the rail-break cap.
             l.s.ZugLaenge[l.z] = 100;
             l.s.SigFahrt[31] = 1;
             l.s.Stoer[31] = 6;
         },
         16.67f, 25.0f},
        {"damaged points of 31", kGz, 20.61f,
         [](Lage& l) {
             l.gleis(31);
             l.s.SigFahrt[31] = 1;
             l.s.Stoer[31] = 7;
         },
         5.56f, 25.0f},
    };
    pruefe(1, faelle);
}

// On track 7 the 288 m IC at 21.6 has its tail at 21.312 and keeps kSollAlt; at 21.8 (tail 21.512)
// it gets 110. At 23.2 the 70 zone still holds slot 20, the last of the IC/EC band, but lets slot
// 5 go. Freight drops to 40 strictly past 23.1, and the RB does too at 23.31, while the IC keeps
// 110.
TEST(SollRichtung1, TrackSeven) {
    const Fall faelle[] = {
        {"tail in the station", kIC, 21.6f, nullptr, kSollAlt, 25.0f},
        {"line speed once clear", kIC, 21.8f, nullptr, 30.56f, 25.0f},
        {"90 zone", kIC, 21.8f, [](Lage& l) { l.s.Stoer[7] = 14; }, 25.01f, 25.0f},
        {"rail break in 31 under the train", kGz, 21.3f, [](Lage& l) { l.s.Stoer[31] = 6; }, 16.67f,
         25.0f},
        {"damaged points of 31 under the train", kGz, 21.9f, [](Lage& l) { l.s.Stoer[31] = 7; },
         16.67f, 25.0f},
        {"70 zone", kIC, 22.0f, [](Lage& l) { l.s.Stoer[7] = 13; }, 19.45f, 25.0f},
        {"70 zone let go for the IC", kIC, 23.2f, [](Lage& l) { l.s.Stoer[7] = 13; }, 30.56f,
         25.0f},
        {"70 zone holds the EC 20", 20, 23.2f, [](Lage& l) { l.s.Stoer[7] = 13; }, 19.45f, 25.0f},
        {"90 zone from 23.0", kRE, 23.01f,
         [](Lage& l) {
             l.s.Stoer[7] = 14;
             l.s.ZugBem[l.z] = 2;
         },
         25.01f, 25.0f},
        {"90 zone let go for the IC", kIC, 24.0f,
         [](Lage& l) {
             l.s.Stoer[7] = 14;
             l.s.ZugBem[l.z] = 2;
         },
         30.56f, 25.0f},
        {"freight into Langenberg", kGz, 23.11f, nullptr, 11.12f, 25.0f},
        {"freight exactly at 23.1", kGz, 23.1f, nullptr, 30.56f, 25.0f},
        {"RB into Langenberg", kRB, 23.31f, nullptr, 11.12f, 25.0f},
        {"IC into Langenberg", kIC, 23.31f, nullptr, 30.56f, 25.0f},
        {"overran signal keeps its stopping point", kIC, 22.0f,
         [](Lage& l) { l.s.ZugBem[l.z] = 7; }, 30.56f, kZielAlt},
    };
    pruefe(1, faelle);
}

// A fault in one station track is lifted for the train that runs out of that track once its own
// exit signal shows proceed. A train standing at the red exit signal of the next track must stay
// there when the faulty track's signal clears for another train.
TEST(SollRichtung1, AFaultLiftedInOneTrackLetsNoTrainPastTheNextTracksRedSignal) {
    // Each train stands at its own red exit signal while the signal of the neighbouring faulty
    // track is cleared for another train. The pass must give 0 with the own exit as the stopping
    // point, not the speed that lifting the fault would allow.
    const Fall faelle[] = {
        {"Debschwitz 12 beside a rail break in 13", kGz, 7.55f,
         [](Lage& l) {
             l.gleis(12);
             l.s.ZugLaenge[l.z] = 300;
             l.s.Stoer[13] = 6;
             l.s.SigFahrt[13] = 1;
         },
         0.0f, 7.6f},
        {"Zwötzen 21 beside a rail break in 24", kGz, 12.85f,
         [](Lage& l) {
             l.gleis(21);
             l.s.ZugLaenge[l.z] = 300;
             l.s.Stoer[24] = 6;
             l.s.SigFahrt[24] = 1;
         },
         0.0f, 12.9f},
        {"Zwötzen 21 beside damaged points of 24", kGz, 12.85f,
         [](Lage& l) {
             l.gleis(21);
             l.s.ZugLaenge[l.z] = 300;
             l.s.Stoer[24] = 7;
             l.s.SigFahrt[24] = 1;
         },
         0.0f, 12.9f},
        {"Bieblach 32 beside a rail break in 31", kGz, 21.15f,
         [](Lage& l) {
             l.gleis(32);
             l.s.ZugLaenge[l.z] = 100;
             l.s.Stoer[31] = 6;
             l.s.SigFahrt[31] = 1;
         },
         0.0f, 21.2f},
    };
    // Like every table here, this one runs in direction 1, each row on a fresh Lage.
    pruefe(1, faelle);
}

}  // namespace
}  // namespace wl::test
