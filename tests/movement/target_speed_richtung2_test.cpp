// Target speed towards Röppisch, section by section, at the edges of each rule.

#include "movement/target_speed_lage.h"

namespace wl::test {
namespace {

// Slot numbers of the train classes, passed as a row's second value and to Lage. The class alone
// can change the target at one spot: at 24.8 the kRE row expects 30.56, but the kRB row expects
// 11.12.
constexpr int kIC = 5, kEC = 19, kRE = 30, kRB = 50, kGz = 100;

// Covers track 7 from 24.8 down to entry signal 7 in front of Bieblach. It includes the 70 and 90
// zones of Stoer[7] and the routes into tracks 31 and 32. Until a route is set and the train is
// far enough in, the stopping point is 21.5.
TEST(SollRichtung2, TrackSeven) {
    // Each row gives a label, a slot, a position, an optional setup run on the Lage, the expected
    // target speed and the expected stopping point. Expected speeds are the labels' figures
    // divided by 3.6, so '36' is 10.0, '18' is 5.0 and '70' is 19.45. A limit starts strictly
    // below its boundary: with signal 7 at stop, 22.69 gives 10.0 but exactly 22.7 expects 30.56.
    // Likewise the 70 zone holds the IC at 23.4 but not at 23.5.
    const Fall faelle[] = {
        {"RE enters at 30.56", kRE, 24.8f, nullptr, 30.56f, 21.5f},
        {"RB enters at 11.12", kRB, 24.8f, nullptr, 11.12f, 21.5f},
        {"RB inside Langenberg's signal: 30.56", kRB, 23.8f, nullptr, 30.56f, 21.5f},
        {"RE alike", kRE, 23.8f, nullptr, 30.56f, 21.5f},
        {"freight towards signal 7 at stop", kGz, 23.0f, nullptr, 16.67f, 21.5f},
        {"freight towards track 31", kGz, 23.0f,
         [](Lage& l) {
             // Signal 7 cleared plus route FahrStr[36] into track 31 leaves freight at 16.67, the
             // same as at stop. The route FahrStr[37] into 32 in the next row lifts it to 30.56.
             l.s.SigFahrt[7] = 1;
             l.s.FahrStr[36] = 2;
         },
         16.67f, 21.5f},
        {"freight towards track 32", kGz, 23.0f,
         [](Lage& l) {
             l.s.SigFahrt[7] = 1;
             l.s.FahrStr[37] = 2;
         },
         30.56f, 21.5f},
        {"70 zone: RE at 70 at once", kRE, 23.0f, [](Lage& l) { l.s.Stoer[7] = 13; }, 19.45f,
         21.5f},
        {"70 zone: IC from 23.5", kIC, 23.4f, [](Lage& l) { l.s.Stoer[7] = 13; }, 19.45f, 21.5f},
        {"70 zone: IC exactly at 23.5", kIC, 23.5f, [](Lage& l) { l.s.Stoer[7] = 13; }, 30.56f,
         21.5f},
        {"70 zone: tail not yet past 22.1", kIC, 22.0f,
         [](Lage& l) {
             // Stoer[7] value 13 is the 70 zone. With signal 7 clear the stopping point moves on
             // to 20.5, yet at 22.0 the tail is not past 22.1, so 19.45 still holds.
             l.s.Stoer[7] = 13;
             l.s.SigFahrt[7] = 1;
         },
         19.45f, 20.5f},
        {"70 zone let go behind 22.1", kIC, 21.7f,
         [](Lage& l) {
             // Letting the zone go needs both the position 21.7, behind 22.1, and the exit route
             // FahrStr[6]; only then does the IC expect 30.56.
             l.s.Stoer[7] = 13;
             l.s.SigFahrt[7] = 1;
             l.s.FahrStr[6] = 2;
         },
         30.56f, 20.5f},
        {"90 zone from 24.2", kIC, 24.1f, [](Lage& l) { l.s.Stoer[7] = 14; }, 25.01f, 21.5f},
        {"90 zone exactly at 24.2", kIC, 24.2f, [](Lage& l) { l.s.Stoer[7] = 14; }, 30.56f, 21.5f},
        {"90 zone let go towards track 32", kIC, 23.0f,
         [](Lage& l) {
             // Stoer value 14 is the 90 zone. The route FahrStr[37] into track 32 lifts it at
             // 23.0, while the next row, at the same spot without that route, keeps 25.01.
             l.s.Stoer[7] = 14;
             l.s.FahrStr[37] = 2;
         },
         30.56f, 21.5f},
        {"90 zone kept without that route", kIC, 23.0f, [](Lage& l) { l.s.Stoer[7] = 14; }, 25.01f,
         21.5f},
        // entry signal 7
        {"signal 7 at stop: 36 below 22.7", kIC, 22.69f, nullptr, 10.0f, 21.5f},
        {"signal 7 at stop: exactly 22.7", kIC, 22.7f, nullptr, 30.56f, 21.5f},
        {"signal 7 at stop: 18 below 21.9", kIC, 21.89f, nullptr, 5.0f, 21.5f},
        {"signal 7 at stop: stand below 21.6", kIC, 21.59f, nullptr, 0.0f, 21.5f},
        {"into 31 below 22.2", kIC, 22.19f,
         [](Lage& l) {
             // The route into 31 takes effect strictly below 22.2. At 22.19 the IC drops to 16.67
             // and its stopping point moves to 20.5, whereas with only signal 7 clear at 22.6 the
             // point stays 21.5.
             l.s.SigFahrt[7] = 1;
             l.s.FahrStr[36] = 2;
         },
         16.67f, 20.5f},
        {"into 32 below 21.9", kIC, 21.89f,
         [](Lage& l) {
             // Into 32 with the exit FahrStr[6] also set, 21.89 keeps 30.56; the same position at
             // stop would give 5.0.
             l.s.SigFahrt[7] = 1;
             l.s.FahrStr[37] = 2;
             l.s.FahrStr[6] = 2;
         },
         30.56f, 20.5f},
        {"stopping point stays 21.5 down to 22.6", kIC, 22.6f, [](Lage& l) { l.s.SigFahrt[7] = 1; },
         30.56f, 21.5f},
        {"RE heads for the platform", kRE, 21.79f,
         [](Lage& l) {
             // A stopping RE runs in at 15.0 and targets its platform stop at 20.7 rather than the
             // 20.5 used for trains passing through.
             l.s.SigFahrt[7] = 1;
             l.s.FahrStr[37] = 2;
         },
         15.0f, 20.7f},
        {"freight without an exit onto track 6 slows below 21.8", kGz, 21.79f,
         [](Lage& l) {
             // Freight into 32 with no exit onto track 6 drops to 10.0 at 21.79. The next two rows
             // show that exactly 21.8, or a set FahrStr[6], both keep 30.56.
             l.s.SigFahrt[7] = 1;
             l.s.FahrStr[37] = 2;
         },
         10.0f, 20.5f},
        {"... exactly at 21.8", kGz, 21.8f,
         [](Lage& l) {
             l.s.SigFahrt[7] = 1;
             l.s.FahrStr[37] = 2;
         },
         30.56f, 20.5f},
        {"... with the exit set", kGz, 21.79f,
         [](Lage& l) {
             l.s.SigFahrt[7] = 1;
             l.s.FahrStr[37] = 2;
             l.s.FahrStr[6] = 2;
         },
         30.56f, 20.5f},
        {"damaged points into 31", kIC, 21.95f,
         [](Lage& l) {
             l.s.SigFahrt[7] = 1;
             l.s.FahrStr[36] = 2;
             // Stoer[31] value 7, damaged points in track 31, limits the entering IC to 5.56,
             // below the 16.67 the same route gives without the fault.
             l.s.Stoer[31] = 7;
         },
         5.56f, 20.5f},
    };
    // Runs every row with direction 2, the same direction each Lage in this file is built with.
    pruefe(2, faelle);
}

// Covers trains in Bieblach's tracks 31 and 32, whose exit signals 36 and 37 are the track number
// plus 5. Once the exit clears, the stopping point moves from 20.5 on to 13.3.
TEST(SollRichtung2, Bieblach) {
    // At stop, the IC in 32 steps from 10.0 to 5.0 strictly below 20.8, still has 5.0 at 20.57 and
    // stands at 20.56, just above the 20.5 stopping point.
    const Fall faelle[] = {
        {"IC in 32 at stop: 36", kIC, 21.3f, [](Lage& l) { l.gleis(32); }, 10.0f, 20.5f},
        {"... 18 below 20.8", kIC, 20.79f, [](Lage& l) { l.gleis(32); }, 5.0f, 20.5f},
        {"... still 18 at 20.57", kIC, 20.57f, [](Lage& l) { l.gleis(32); }, 5.0f, 20.5f},
        {"... stand below 20.57", kIC, 20.56f, [](Lage& l) { l.gleis(32); }, 0.0f, 20.5f},
        {"IC in 32, signal clear", kIC, 21.1f,
         [](Lage& l) {
             l.gleis(32);
             // Clearing exit 37 gives the IC 38.89; freight out of 31 over exit 36 in the next row
             // only gets 16.67.
             l.s.SigFahrt[37] = 1;
         },
         38.89f, 13.3f},
        {"freight in 31, signal clear", kGz, 21.1f,
         [](Lage& l) {
             l.gleis(31);
             l.s.SigFahrt[36] = 1;
         },
         16.67f, 13.3f},
        {"failed exit signal with order 5", kIC, 20.6f,
         [](Lage& l) {
             l.gleis(32);
             // SigFahrt value 5 together with ZugBefehl 5 is the failed exit signal passed on
             // order. Both this IC and the RE below then run at 11.12.
             l.s.SigFahrt[37] = 5;
             l.s.ZugBefehl[l.z] = 5;
         },
         11.12f, 13.3f},
        {"50 zone ahead: brake while faster than 50", kIC, 21.2f,
         [](Lage& l) {
             l.gleis(32);
             l.s.SigFahrt[37] = 1;
             // Stoer[6] value 12 is the 50 zone on track 6. ZugGeschw is left unset here, and the
             // IC is held at 13.89.
             l.s.Stoer[6] = 12;
         },
         13.89f, 13.3f},
        {"... not once down to 50", kIC, 21.2f,
         [](Lage& l) {
             l.gleis(32);
             l.s.SigFahrt[37] = 1;
             l.s.Stoer[6] = 12;
             // Once ZugGeschw has reached 13.89, the clamp is dropped and the IC gets 38.89 again
             // at 21.2.
             l.s.ZugGeschw[l.z] = 13.89f;
         },
         38.89f, 13.3f},
        {"... but below 21.1 for every train heading out", kIC, 21.0f,
         [](Lage& l) {
             l.gleis(32);
             l.s.SigFahrt[37] = 1;
             l.s.Stoer[6] = 12;
             // At 21.0, strictly below 21.1, the clamp comes back for a train heading out, even
             // though 13.0 is already below 13.89.
             l.s.ZugGeschw[l.z] = 13.0f;
         },
         13.89f, 13.3f},
        {"overran signal keeps its stopping point", kIC, 21.0f,
         [](Lage& l) {
             l.gleis(32);
             // ZugBem 7 is the overran-signal remark. The train still gets 10.0, but the row
             // expects kZielAlt, so the stopping point is not replaced.
             l.s.ZugBem[l.z] = 7;
         },
         10.0f, kZielAlt},
        // stoppers
        {"RE: 54 at once", kRE, 21.3f,
         [](Lage& l) {
             l.gleis(32);
             // Presetting ZugSoll to 30.56 shows that the RE's 15.0 is applied at once at 21.3
             // rather than reached later.
             l.s.ZugSoll[l.z] = 30.56f;
         },
         15.0f, 20.7f},
        {"RE: 60 is not above the platform test", kRE, 21.3f,
         [](Lage& l) {
             l.gleis(31);
             // A preset ZugSoll of 16.67 in track 31 is kept and not cut to 15.0, unlike the 30.56
             // in the row above.
             l.s.ZugSoll[l.z] = 16.67f;
         },
         16.67f, 20.7f},
        {"RE: 36 below 21.0", kRE, 20.99f, [](Lage& l) { l.gleis(32); }, 10.0f, 20.7f},
        {"RE: stand below 20.8", kRE, 20.79f, [](Lage& l) { l.gleis(32); }, 0.0f, 20.7f},
        {"RE departs from 31", kRE, 20.75f,
         [](Lage& l) {
             l.gleis(31);
             // steht with status 4 and time 1 stands the RE at its platform. With exit 36 clear it
             // departs at 16.67 towards 13.3; with exit 37 in the next row it departs at 38.89.
             l.steht(4, 1);
             l.s.SigFahrt[36] = 1;
         },
         16.67f, 13.3f},
        {"RE departs from 32", kRE, 20.75f,
         [](Lage& l) {
             l.gleis(32);
             l.steht(4, 1);
             l.s.SigFahrt[37] = 1;
         },
         38.89f, 13.3f},
        {"RE departs past the failed signal", kRE, 20.75f,
         [](Lage& l) {
             l.gleis(32);
             l.steht(4, 1);
             l.s.SigFahrt[37] = 5;
             l.s.ZugBefehl[l.z] = 5;
         },
         11.12f, 13.3f},
        {"RE departs into the 50 zone", kRE, 20.75f,
         [](Lage& l) {
             l.gleis(32);
             l.steht(4, 1);
             l.s.SigFahrt[37] = 1;
             // The 50 zone caps the departing RE at 13.89, the same value that held the running IC
             // above.
             l.s.Stoer[6] = 12;
         },
         13.89f, 13.3f},
        {"train separation does not depart here", kRE, 20.75f,
         [](Lage& l) {
             l.gleis(32);
             l.steht(4, 1);
             l.s.SigFahrt[37] = 1;
             // ZugBem 15 with ZugSoll 0 keeps the train standing before 20.7 despite a clear exit.
             // In Zwötzen track 23 the same remark departs at 11.12.
             l.s.ZugBem[l.z] = 15;
             l.s.ZugSoll[l.z] = 0.0f;
         },
         0.0f, 20.7f},
        // faults in track 31
        {"rail break in 31", kGz, 21.3f,
         [](Lage& l) {
             l.gleis(31);
             l.s.ZugLaenge[l.z] = 100;
             l.s.SigFahrt[36] = 1;
             // Stoer[31] value 6 is a rail break. Freight of length 100 at 21.3 is held to 2.78,
             // while at 20.95, in the next row, the break is lifted and 16.67 applies.
             l.s.Stoer[31] = 6;
         },
         2.78f, 13.3f},
        {"rail break lifted within a length of the exit", kGz, 20.95f,
         [](Lage& l) {
             l.gleis(31);
             l.s.ZugLaenge[l.z] = 100;
             l.s.SigFahrt[36] = 1;
             l.s.Stoer[31] = 6;
         },
         16.67f, 13.3f},
        {"damaged points of 31", kGz, 21.3f,
         [](Lage& l) {
             l.gleis(31);
             l.s.ZugLaenge[l.z] = 100;
             l.s.SigFahrt[36] = 1;
             // Damaged points, value 7, hold the same train to 5.56 at 21.3 and release it to
             // 16.67 at 21.05.
             l.s.Stoer[31] = 7;
         },
         5.56f, 13.3f},
        {"damaged points behind the tail", kGz, 21.05f,
         [](Lage& l) {
             l.gleis(31);
             l.s.ZugLaenge[l.z] = 100;
             l.s.SigFahrt[36] = 1;
             l.s.Stoer[31] = 7;
         },
         16.67f, 13.3f},
    };
    pruefe(2, faelle);
}

// Covers the run on tracks 6 and 5 from Bieblach to Zwötzen's entry signal 5, with its 50, 90 and
// 70 zones and the routes into tracks 21 to 24.
TEST(SollRichtung2, TracksSixAndFive) {
    // At 20.0 the tail is still in Bieblach and the row expects kSollAlt; at 19.8 the IC gets
    // 44.45. With signal 5 clear, 13.69 gives 38.89 but exactly 13.7 still gives 44.45. The 90
    // zone holds at 18.9, not at 19.0, and is let go again at 18.0.
    const Fall faelle[] = {
        {"tail still in Bieblach", kIC, 20.0f, nullptr, kSollAlt, 13.3f},
        {"line speed once clear", kIC, 19.8f, nullptr, 44.45f, 13.3f},
        {"rail break in 31 while its exit is set", kGz, 20.4f,
         [](Lage& l) {
             l.s.ZugLaenge[l.z] = 100;
             // FahrStr[31] is the exit out of track 31. With it set, a rail break or damaged
             // points in 31 give 16.67 at 20.4, not the 2.78 or 5.56 seen inside that track.
             l.s.FahrStr[31] = 2;
             l.s.Stoer[31] = 6;
         },
         16.67f, 13.3f},
        {"damaged points of 31 while its exit is set", kGz, 20.4f,
         [](Lage& l) {
             l.s.ZugLaenge[l.z] = 100;
             l.s.FahrStr[31] = 2;
             l.s.Stoer[31] = 7;
         },
         16.67f, 13.3f},
        {"in front of Zwötzen", kIC, 13.69f, [](Lage& l) { l.s.SigFahrt[5] = 1; }, 38.89f, 12.2f},
        {"exactly at 13.7", kIC, 13.7f, [](Lage& l) { l.s.SigFahrt[5] = 1; }, 44.45f, 12.2f},
        {"50 zone: clamped in its start", kIC, 20.3f, [](Lage& l) { l.s.Stoer[6] = 12; }, 13.89f,
         13.3f},
        {"50 zone: let go behind 20.1", kIC, 19.8f, [](Lage& l) { l.s.Stoer[6] = 12; }, 44.45f,
         13.3f},
        {"90 zone from 19.0", kIC, 18.9f, [](Lage& l) { l.s.Stoer[6] = 14; }, 25.01f, 13.3f},
        {"90 zone exactly at 19.0", kIC, 19.0f, [](Lage& l) { l.s.Stoer[6] = 14; }, 44.45f, 13.3f},
        {"90 zone let go behind 18.3", kIC, 18.0f, [](Lage& l) { l.s.Stoer[6] = 14; }, 44.45f,
         13.3f},
        {"70 zone from 16.1", kIC, 16.0f, [](Lage& l) { l.s.Stoer[5] = 13; }, 19.45f, 13.3f},
        {"70 zone let go at 100", kIC, 13.7f,
         [](Lage& l) {
             l.s.Stoer[5] = 13;
             // Stoer[5] value 13 is a 70 zone. With signal 5 clear at 13.7 the IC is let go at
             // 27.78, and ZugBem 2 in the next row raises that to 38.89.
             l.s.SigFahrt[5] = 1;
         },
         27.78f, 12.2f},
        {"... at 140 while making up time", kIC, 13.7f,
         [](Lage& l) {
             l.s.Stoer[5] = 13;
             l.s.SigFahrt[5] = 1;
             l.s.ZugBem[l.z] = 2;
         },
         38.89f, 12.2f},
        // entry signal 5
        {"signal 5 at stop: 36 below 14.5", kIC, 14.49f, nullptr, 10.0f, 13.3f},
        {"signal 5 at stop: 18 below 13.7", kIC, 13.69f, nullptr, 5.0f, 13.3f},
        {"signal 5 at stop: stand below 13.4", kIC, 13.39f, nullptr, 0.0f, 13.3f},
        {"into 21", kGz, 13.99f,
         [](Lage& l) {
             l.s.SigFahrt[5] = 1;
             // FahrStr 26 to 29 are the routes into tracks 21 to 24. Freight expects 16.67 into
             // 21, 38.89 into 22, and 11.12 into 23 and 24, each with the stopping point moved on
             // to 12.2.
             l.s.FahrStr[26] = 2;
         },
         16.67f, 12.2f},
        {"into 22", kGz, 13.69f,
         [](Lage& l) {
             l.s.SigFahrt[5] = 1;
             l.s.FahrStr[27] = 2;
         },
         38.89f, 12.2f},
        {"into 23", kGz, 14.19f,
         [](Lage& l) {
             l.s.SigFahrt[5] = 1;
             l.s.FahrStr[28] = 2;
         },
         11.12f, 12.2f},
        {"into 24", kGz, 14.19f,
         [](Lage& l) {
             l.s.SigFahrt[5] = 1;
             l.s.FahrStr[29] = 2;
         },
         11.12f, 12.2f},
        {"stopping point stays 13.3 down to 14.4", kIC, 14.4f, [](Lage& l) { l.s.SigFahrt[5] = 1; },
         44.45f, 13.3f},
        {"RE heads for the platform", kRE, 13.49f,
         [](Lage& l) {
             l.s.SigFahrt[5] = 1;
             // A stopping RE runs in at 15.0 to its platform stop at 12.4.
             l.s.FahrStr[27] = 2;
         },
         15.0f, 12.4f},
        {"rail break into 22", kIC, 13.8f,
         [](Lage& l) {
             l.s.SigFahrt[5] = 1;
             l.s.FahrStr[27] = 2;
             // Stoer[22] value 6, a rail break in track 22, holds the IC entering 22 at 13.8 to
             // 2.78.
             l.s.Stoer[22] = 6;
         },
         2.78f, 12.2f},
        {"overran signal keeps its stopping point", kIC, 16.0f,
         [](Lage& l) { l.s.ZugBem[l.z] = 7; }, 44.45f, kZielAlt},
    };
    pruefe(2, faelle);
}

// Covers the RB's halt at 18.1 on track 6, a stop repeated after ZugHaltZeit marks it served, the
// departure, and the slow zones of Stoer[6].
TEST(SollRichtung2, LeumnitzHalt) {
    // The approach steps strictly below each mark: 25.01 at 19.2, 15.0 at 19.1, 10.0 below 18.4
    // and 0.0 below 18.2. ZugBem 2 does not lift the 15.0. With ZugHaltZeit 1, the train at 18.3
    // still brakes to 10.0. At 18.1 it keeps 25.01, and past 18.0 it gets line speed with target
    // 13.3.
    const Fall faelle[] = {
        {"90 beyond 19.2", kRB, 19.2f, nullptr, 25.01f, 18.1f},
        {"54 below 19.2", kRB, 19.1f, nullptr, 15.0f, 18.1f},
        {"54 below 19.2 while making up time", kRB, 19.1f, [](Lage& l) { l.s.ZugBem[l.z] = 2; },
         15.0f, 18.1f},
        {"36 below 18.4", kRB, 18.39f, nullptr, 10.0f, 18.1f},
        {"stand below 18.2", kRB, 18.19f, nullptr, 0.0f, 18.1f},
        {"a served stop beyond 18.2 is made again", kRB, 18.3f,
         [](Lage& l) { l.s.ZugHaltZeit[l.z] = 1; }, 10.0f, 18.1f},
        {"departure", kRB, 18.15f, [](Lage& l) { l.steht(4, 1); }, 44.45f, 13.3f},
        {"after departure: 90 down to 18.0", kRB, 18.1f, [](Lage& l) { l.s.ZugHaltZeit[l.z] = 1; },
         25.01f, 18.1f},
        {"past 18.0: line speed", kRB, 17.9f, [](Lage& l) { l.s.ZugHaltZeit[l.z] = 1; }, 44.45f,
         13.3f},
        {"no departure under an emergency remark: the halt stays ahead", kRB, 18.15f,
         [](Lage& l) {
             l.steht(4, 1);
             // ZugBem 4 with ZugSoll 0: the row expects 44.45, yet the stopping point stays 18.1
             // instead of moving on to 13.3.
             l.s.ZugBem[l.z] = 4;
             l.s.ZugSoll[l.z] = 0.0f;
         },
         44.45f, 18.1f},
        // the slow zones of track 6 leave the stop alone
        {"50 zone: braking for the halt", kRB, 18.3f, [](Lage& l) { l.s.Stoer[6] = 12; }, 10.0f,
         18.1f},
        {"50 zone: at most 50 on the way to the halt", kRB, 19.5f,
         [](Lage& l) { l.s.Stoer[6] = 12; }, 13.89f, 18.1f},
        {"50 zone: let go after the halt", kRB, 17.9f,
         [](Lage& l) {
             l.s.Stoer[6] = 12;
             // With the halt served, the 50 zone no longer holds the RB at 17.9 and it gets 44.45.
             // Before the halt, the zone caps it at 13.89 at 19.5.
             l.s.ZugHaltZeit[l.z] = 1;
         },
         44.45f, 13.3f},
        {"90 zone: coming to rest at the halt", kRB, 18.15f, [](Lage& l) { l.s.Stoer[6] = 14; },
         0.0f, 18.1f},
    };
    pruefe(2, faelle);

    // Repeats the same standing RB at 18.15 with no zone, the 50 zone and the 90 zone. Each time,
    // pass must start the stop: status 3 and ZugHaltZeit equal to ZeitWert.
    for (int stoer6 : {0, 12, 14}) {
        // Adds the zone value to any failure message from this iteration.
        SCOPED_TRACE(stoer6);
        Lage l(kRB, 2, 18.15f);
        l.s.Stoer[6] = static_cast<int16_t>(stoer6);
        // Status 7 with time 0 is the same start state the Lusan halt test uses for a standing
        // train.
        l.steht(7, 0);
        l.pass();
        EXPECT_EQ(l.s.ZugStatus[l.z], 3);
        EXPECT_EQ(l.s.ZugHaltZeit[l.z], l.s.ZeitWert);
    }
}

// Covers Zwötzen's tracks 21 to 24, with exit signals 26 to 29. Trains passing through stop for
// the exit at 12.2 and then run towards 8.0, while the IC stops at its platform at 12.4.
TEST(SollRichtung2, Zwoetzen) {
    // The EC in 22 at stop gets 10.0 at 13.0 and 5.0 strictly below 12.5. It still has 5.0 at
    // 12.27 and stands at 12.26.
    const Fall faelle[] = {
        {"EC in 22 at stop: 36", kEC, 13.0f, [](Lage& l) { l.gleis(22); }, 10.0f, 12.2f},
        {"... 18 below 12.5", kEC, 12.49f, [](Lage& l) { l.gleis(22); }, 5.0f, 12.2f},
        {"... still 18 at 12.27", kEC, 12.27f, [](Lage& l) { l.gleis(22); }, 5.0f, 12.2f},
        {"... stand below 12.27", kEC, 12.26f, [](Lage& l) { l.gleis(22); }, 0.0f, 12.2f},
        {"EC in 22, signal clear", kEC, 12.5f,
         [](Lage& l) {
             l.gleis(22);
             l.s.SigFahrt[27] = 1;
         },
         30.56f, 8.0f},
        {"starting into the 50 zone on track 3", kEC, 12.5f,
         [](Lage& l) {
             l.gleis(22);
             l.s.SigFahrt[27] = 1;
             l.s.Stoer[3] = 12;
             // ZugGeschw 5.0 with the 50 zone on track 3 ahead keeps the EC at 13.89. In the next
             // row, reaching 13.89 releases it to 30.56, the same rule as at Bieblach.
             l.s.ZugGeschw[l.z] = 5.0f;
         },
         13.89f, 8.0f},
        {"... 110 once at 50", kEC, 12.5f,
         [](Lage& l) {
             l.gleis(22);
             l.s.SigFahrt[27] = 1;
             l.s.Stoer[3] = 12;
             l.s.ZugGeschw[l.z] = 13.89f;
         },
         30.56f, 8.0f},
        {"measuring train runs through 21", kMessZug, 12.5f,
         [](Lage& l) {
             l.gleis(21);
             // The kMessZug slot out of track 21 gets 16.67, as freight out of 31 did at Bieblach.
             l.s.SigFahrt[26] = 1;
         },
         16.67f, 8.0f},
        {"freight in 23", kGz, 12.5f,
         [](Lage& l) {
             l.gleis(23);
             l.s.SigFahrt[28] = 1;
         },
         11.12f, 8.0f},
        {"freight in 24", kGz, 12.5f,
         [](Lage& l) {
             l.gleis(24);
             l.s.SigFahrt[29] = 1;
         },
         11.12f, 8.0f},
        {"freight past a failed signal", kGz, 12.5f,
         [](Lage& l) {
             l.gleis(22);
             l.s.SigFahrt[27] = 5;
             l.s.ZugBefehl[l.z] = 5;
         },
         11.12f, 8.0f},
        // the IC stops
        {"IC: 54 at once", kIC, 13.0f,
         [](Lage& l) {
             l.gleis(22);
             // For the stopping IC, a preset ZugSoll of 30.56 is cut to 15.0 at once; strictly
             // below 12.4 the rows expect 0.0 and kZielAlt.
             l.s.ZugSoll[l.z] = 30.56f;
         },
         15.0f, 12.4f},
        {"IC: 36 below 12.6", kIC, 12.59f, [](Lage& l) { l.gleis(22); }, 10.0f, 12.4f},
        {"IC: stand below 12.4", kIC, 12.39f, [](Lage& l) { l.gleis(22); }, 0.0f, kZielAlt},
        {"IC departs from 22", kIC, 12.45f,
         [](Lage& l) {
             l.gleis(22);
             l.steht(4, 1);
             l.s.SigFahrt[27] = 1;
         },
         38.89f, 8.0f},
        {"IC departs from 22 towards the 50 zone", kIC, 12.45f,
         [](Lage& l) {
             l.gleis(22);
             l.steht(4, 1);
             l.s.SigFahrt[27] = 1;
             // Departing from 22 towards the 50 zone, the IC expects 25.01, whereas the EC
             // starting at 5.0 above got 13.89.
             l.s.Stoer[3] = 12;
         },
         25.01f, 8.0f},
        {"RE departs from 21", kRE, 12.45f,
         [](Lage& l) {
             l.gleis(21);
             l.steht(4, 1);
             l.s.SigFahrt[26] = 1;
         },
         16.67f, 8.0f},
        {"train separation departs here", kRB, 12.45f,
         [](Lage& l) {
             l.gleis(23);
             l.steht(4, 1);
             l.s.SigFahrt[28] = 1;
             // ZugBem 15 departs here: the RB in 23 runs out at 11.12 towards 8.0, whereas at
             // Bieblach the same remark kept the train at 0.0.
             l.s.ZugBem[l.z] = 15;
         },
         11.12f, 8.0f},
        // faults in the station tracks
        {"rail break in 22", kGz, 13.0f,
         [](Lage& l) {
             l.gleis(22);
             l.s.ZugLaenge[l.z] = 100;
             l.s.SigFahrt[27] = 1;
             // The rail break in 22 holds freight to 2.78 at 13.0; at 12.85, in the next row, it
             // is lifted and 38.89 applies.
             l.s.Stoer[22] = 6;
         },
         2.78f, 8.0f},
        {"rail break in 22 lifted within a length of the exit", kGz, 12.85f,
         [](Lage& l) {
             l.gleis(22);
             l.s.ZugLaenge[l.z] = 100;
             l.s.SigFahrt[27] = 1;
             l.s.Stoer[22] = 6;
         },
         38.89f, 8.0f},
        {"rail break in 24", kGz, 12.65f,
         [](Lage& l) {
             l.gleis(24);
             l.s.ZugLaenge[l.z] = 100;
             l.s.SigFahrt[29] = 1;
             // A rail break in 24 holds freight to 2.78 at 12.65. At 12.75 it does not apply yet
             // and 11.12 holds, and at 12.25 it is lifted again.
             l.s.Stoer[24] = 6;
         },
         2.78f, 8.0f},
        {"rail break in 24 not yet from 12.7", kGz, 12.75f,
         [](Lage& l) {
             l.gleis(24);
             l.s.ZugLaenge[l.z] = 100;
             l.s.SigFahrt[29] = 1;
             l.s.Stoer[24] = 6;
         },
         11.12f, 8.0f},
        {"rail break in 24 lifted", kGz, 12.25f,
         [](Lage& l) {
             l.gleis(24);
             l.s.ZugLaenge[l.z] = 100;
             l.s.SigFahrt[29] = 1;
             l.s.Stoer[24] = 6;
         },
         11.12f, 8.0f},
        {"damaged points of 24", kGz, 12.65f,
         [](Lage& l) {
             l.gleis(24);
             l.s.ZugLaenge[l.z] = 100;
             l.s.SigFahrt[29] = 1;
             // Damaged points in 24 give 5.56 at 12.65; a 600-long train at 12.25, in the next
             // row, is back at 11.12.
             l.s.Stoer[24] = 7;
         },
         5.56f, 8.0f},
        {"damaged points of 24 lifted", kGz, 12.25f,
         [](Lage& l) {
             l.gleis(24);
             l.s.ZugLaenge[l.z] = 600;
             l.s.SigFahrt[29] = 1;
             l.s.Stoer[24] = 7;
         },
         11.12f, 8.0f},
    };
    pruefe(2, faelle);
}

// Covers tracks 4 and 3 from Zwötzen to Debschwitz's entry signal 3, with failed points 23 and 24,
// the 50 and 90 zones of Stoer[3], and the routes into tracks 11 to 13.
TEST(SollRichtung2, TracksFourAndThree) {
    // At 12.0 the tail is still in Zwötzen and kSollAlt is expected; at 11.4 the IC gets 38.89.
    // The 50 zone clamps at 10.99 but not at exactly 11.0. With signal 3 at stop, the steps are
    // 10.0 below 9.2, 5.0 below 8.4 and 0.0 below 8.1, towards 8.0.
    const Fall faelle[] = {
        {"tail still in Zwötzen", kIC, 12.0f, nullptr, kSollAlt, 8.0f},
        {"line speed once clear", kIC, 11.4f, nullptr, 38.89f, 8.0f},
        {"out of track 22 past the rail break", kIC, 12.1f,
         [](Lage& l) {
             // With exit FahrStr[22] set, the rail break in 22 no longer limits the IC at 12.1,
             // which gets 38.89.
             l.s.FahrStr[22] = 2;
             l.s.Stoer[22] = 6;
         },
         38.89f, 8.0f},
        {"out of track 24 past the rail break", kGz, 12.05f,
         [](Lage& l) {
             l.s.ZugLaenge[l.z] = 100;
             l.s.FahrStr[24] = 2;
             l.s.Stoer[24] = 6;
         },
         11.12f, 8.0f},
        {"over failed points 23", kGz, 11.5f,
         [](Lage& l) {
             l.s.ZugLaenge[l.z] = 100;
             l.s.FahrStr[24] = 2;
             l.s.Stoer[24] = 7;
             // WeicheLage[23] value 31, failed points 23 per the label, limits freight to 11.12.
             // Value 11 in the next row gives 38.89, and WeicheLage[24] value 32 limits it again.
             l.s.WeicheLage[23] = 31;
         },
         11.12f, 8.0f},
        {"points 23 in order", kGz, 11.5f,
         [](Lage& l) {
             l.s.ZugLaenge[l.z] = 100;
             l.s.FahrStr[24] = 2;
             l.s.Stoer[24] = 7;
             l.s.WeicheLage[23] = 11;
         },
         38.89f, 8.0f},
        {"over failed points 24", kGz, 11.5f,
         [](Lage& l) {
             l.s.ZugLaenge[l.z] = 100;
             l.s.FahrStr[24] = 2;
             l.s.Stoer[24] = 7;
             l.s.WeicheLage[24] = 32;
         },
         11.12f, 8.0f},
        {"in front of Debschwitz", kIC, 8.39f, [](Lage& l) { l.s.SigFahrt[3] = 1; }, 33.34f, 7.2f},
        {"50 zone from 11.0", kIC, 10.99f, [](Lage& l) { l.s.Stoer[3] = 12; }, 13.89f, 8.0f},
        {"50 zone exactly at 11.0", kIC, 11.0f, [](Lage& l) { l.s.Stoer[3] = 12; }, 38.89f, 8.0f},
        {"50 zone let go", kIC, 9.7f, [](Lage& l) { l.s.Stoer[3] = 12; }, 38.89f, 8.0f},
        {"50 zone let go into 11", kIC, 9.7f,
         [](Lage& l) {
             l.s.Stoer[3] = 12;
             // After the 50 zone is let go at 9.7, a route FahrStr 16, 17 or 18 into track 11, 12
             // or 13 limits the IC to 13.89, 33.34 or 16.67. ZugBem 2 lifts the route into 12 to
             // 38.89.
             l.s.FahrStr[16] = 2;
         },
         13.89f, 8.0f},
        {"50 zone let go into 12", kIC, 9.7f,
         [](Lage& l) {
             l.s.Stoer[3] = 12;
             l.s.FahrStr[17] = 2;
         },
         33.34f, 8.0f},
        {"50 zone let go into 13", kIC, 9.7f,
         [](Lage& l) {
             l.s.Stoer[3] = 12;
             l.s.FahrStr[18] = 2;
         },
         16.67f, 8.0f},
        {"50 zone let go into 12, making up time", kIC, 9.7f,
         [](Lage& l) {
             l.s.Stoer[3] = 12;
             l.s.FahrStr[17] = 2;
             l.s.ZugBem[l.z] = 2;
         },
         38.89f, 8.0f},
        {"90 zone in front of Debschwitz", kIC, 8.45f,
         [](Lage& l) {
             l.s.Stoer[3] = 14;
             // The 90 zone with signal 3 clear at 8.45 gives 25.01 and moves the stopping point to
             // 7.2.
             l.s.SigFahrt[3] = 1;
         },
         25.01f, 7.2f},
        // entry signal 3
        {"signal 3 at stop: 36 below 9.2", kIC, 9.19f, nullptr, 10.0f, 8.0f},
        {"signal 3 at stop: 18 below 8.4", kIC, 8.39f, nullptr, 5.0f, 8.0f},
        {"signal 3 at stop: stand below 8.1", kIC, 8.09f, nullptr, 0.0f, 8.0f},
        {"into 11", kGz, 8.79f,
         [](Lage& l) {
             // The routes into 11, 12 and 13 move the stopping point to 6.9 and give freight
             // 13.89, 33.34 and 16.67.
             l.s.SigFahrt[3] = 1;
             l.s.FahrStr[16] = 2;
         },
         13.89f, 6.9f},
        {"into 12", kGz, 8.39f,
         [](Lage& l) {
             l.s.SigFahrt[3] = 1;
             l.s.FahrStr[17] = 2;
         },
         33.34f, 6.9f},
        {"into 13", kGz, 8.69f,
         [](Lage& l) {
             l.s.SigFahrt[3] = 1;
             l.s.FahrStr[18] = 2;
         },
         16.67f, 6.9f},
        {"stopping point stays 8 down to 9.1", kGz, 9.1f, [](Lage& l) { l.s.SigFahrt[3] = 1; },
         38.89f, 8.0f},
        {"RE heads for the platform", kRE, 8.09f,
         [](Lage& l) {
             l.s.SigFahrt[3] = 1;
             // A stopping RE runs in at 15.0 to its platform stop at 7.2.
             l.s.FahrStr[17] = 2;
         },
         15.0f, 7.2f},
        {"overran signal keeps its stopping point", kIC, 10.0f,
         [](Lage& l) { l.s.ZugBem[l.z] = 7; }, 38.89f, kZielAlt},
    };
    pruefe(2, faelle);
}

// Covers the crossing wait before Wintergarten, Stoer[3] value 11, with stopping point 10.1. The
// target drops strictly below 11.2 to 10.0, below 10.4 to 5.0 and below 10.15 to 0.0. At 11.4 the
// IC expects kSollAlt instead of line speed.
TEST(SollRichtung2, WintergartenCrossingWait) {
    const Fall faelle[] = {
        {"RB waits too: 36 below 11.2", kRB, 11.19f, [](Lage& l) { l.s.Stoer[3] = 11; }, 10.0f,
         10.1f},
        {"18 below 10.4", kRB, 10.39f, [](Lage& l) { l.s.Stoer[3] = 11; }, 5.0f, 10.1f},
        {"stand below 10.15", kRB, 10.14f, [](Lage& l) { l.s.Stoer[3] = 11; }, 0.0f, 10.1f},
        {"no line speed in front of the crossing", kIC, 11.4f, [](Lage& l) { l.s.Stoer[3] = 11; },
         kSollAlt, 10.1f},
        {"waits without the order", kGz, 10.12f,
         [](Lage& l) {
             l.s.Stoer[3] = 11;
             // steht's second argument here is ZeitWert minus the time waited. Even 2000 without
             // the order still gives 0.0.
             l.steht(4, l.s.ZeitWert - 2000);
         },
         0.0f, 10.1f},
        {"departs with the order after 20 s", kGz, 10.12f,
         [](Lage& l) {
             l.s.Stoer[3] = 11;
             l.steht(4, l.s.ZeitWert - 20);
             // With ZugBefehl 1 and 20 waited, freight departs at 38.89 towards 8.0.
             l.s.ZugBefehl[l.z] = 1;
         },
         38.89f, 8.0f},
        {"waited once: passes", kGz, 10.3f,
         [](Lage& l) {
             l.s.Stoer[3] = 11;
             // ZugMerker 39.0, as pass leaves it after the wait below, lets a train at 10.3 pass
             // without a new wait, keeping kSollAlt with stopping point 8.0.
             l.s.ZugMerker[l.z] = 39.0f;
         },
         kSollAlt, 8.0f},
    };
    pruefe(2, faelle);

    // Runs the departure case once more to check the state pass leaves: the order goes from 1 to
    // 2, ZugHaltZeit to 1 and ZugMerker to 39.0.
    Lage l(kGz, 2, 10.12f);
    l.s.Stoer[3] = 11;
    l.steht(4, l.s.ZeitWert - 20);
    l.s.ZugBefehl[l.z] = 1;
    l.pass();
    EXPECT_EQ(l.s.ZugBefehl[l.z], 2);
    EXPECT_EQ(l.s.ZugHaltZeit[l.z], 1);
    EXPECT_FLOAT_EQ(l.s.ZugMerker[l.z], 39.0f);
}

// Covers Debschwitz's tracks 11 to 13, with exits 16 to 18. Trains passing through stop at 6.9 and
// then target 0.0; a stopping RE stops at 7.1 and departs towards 0.8.
TEST(SollRichtung2, Debschwitz) {
    // The IC in 12 at stop gets 10.0 at 7.5 and 5.0 strictly below 7.2. It still has 5.0 at 6.97
    // and stands at 6.96.
    const Fall faelle[] = {
        {"IC in 12 at stop: 36", kIC, 7.5f, [](Lage& l) { l.gleis(12); }, 10.0f, 6.9f},
        {"... 18 below 7.2", kIC, 7.19f, [](Lage& l) { l.gleis(12); }, 5.0f, 6.9f},
        {"... still 18 at 6.97", kIC, 6.97f, [](Lage& l) { l.gleis(12); }, 5.0f, 6.9f},
        {"... stand below 6.97", kIC, 6.96f, [](Lage& l) { l.gleis(12); }, 0.0f, 6.9f},
        {"IC in 12, signal clear", kIC, 7.5f,
         [](Lage& l) {
             l.gleis(12);
             l.s.SigFahrt[17] = 1;
         },
         33.34f, 0.0f},
        {"starting into the 70 zone on track 2", kIC, 7.5f,
         [](Lage& l) {
             l.gleis(12);
             l.s.SigFahrt[17] = 1;
             l.s.Stoer[2] = 13;
             // In the 70 zone on track 2, ZugGeschw 19.0, below 19.45, keeps 19.45. At 19.5, in
             // the next row, the IC gets 33.34.
             l.s.ZugGeschw[l.z] = 19.0f;
         },
         19.45f, 0.0f},
        {"... 120 once at 19.5", kIC, 7.5f,
         [](Lage& l) {
             l.gleis(12);
             l.s.SigFahrt[17] = 1;
             l.s.Stoer[2] = 13;
             l.s.ZugGeschw[l.z] = 19.5f;
         },
         33.34f, 0.0f},
        {"freight in 11", kGz, 7.5f,
         [](Lage& l) {
             l.gleis(11);
             l.s.SigFahrt[16] = 1;
         },
         13.89f, 0.0f},
        {"freight in 13", kGz, 7.5f,
         [](Lage& l) {
             l.gleis(13);
             l.s.SigFahrt[18] = 1;
         },
         16.67f, 0.0f},
        {"freight past a failed signal", kGz, 7.5f,
         [](Lage& l) {
             l.gleis(13);
             l.s.SigFahrt[18] = 5;
             l.s.ZugBefehl[l.z] = 5;
         },
         11.12f, 0.0f},
        // stoppers
        {"RE: 54 at once", kRE, 7.7f,
         [](Lage& l) {
             l.gleis(12);
             l.s.ZugSoll[l.z] = 33.34f;
         },
         15.0f, 7.1f},
        {"RE: 36 below 7.4", kRE, 7.39f, [](Lage& l) { l.gleis(12); }, 10.0f, 7.1f},
        {"RE: stand below 7.2", kRE, 7.19f, [](Lage& l) { l.gleis(12); }, 0.0f, 7.1f},
        {"RE departs from 12", kRE, 7.15f,
         [](Lage& l) {
             l.gleis(12);
             l.steht(4, 1);
             // An RE departing from 12 targets 0.8, not the 0.0 of trains passing through, and
             // gets 33.34 with exit 17 clear.
             l.s.SigFahrt[17] = 1;
         },
         33.34f, 0.8f},
        {"RE departs from 12 into the 70 zone", kRE, 7.15f,
         [](Lage& l) {
             l.gleis(12);
             l.steht(4, 1);
             l.s.SigFahrt[17] = 1;
             l.s.Stoer[2] = 13;
         },
         19.45f, 0.8f},
        {"RE departs from 11", kRE, 7.15f,
         [](Lage& l) {
             l.gleis(11);
             l.steht(4, 1);
             l.s.SigFahrt[16] = 1;
         },
         13.89f, 0.8f},
        {"RE departs past the failed signal 17", kRE, 7.15f,
         [](Lage& l) {
             l.gleis(12);
             l.steht(4, 1);
             l.s.SigFahrt[17] = 5;
             l.s.ZugBefehl[l.z] = 5;
         },
         11.12f, 0.8f},
        {"rail break in 13", kGz, 7.5f,
         [](Lage& l) {
             l.gleis(13);
             l.s.ZugLaenge[l.z] = 100;
             l.s.SigFahrt[18] = 1;
             // A rail break in 13 holds freight to 2.78 at 7.5; at 6.95 it is lifted and 16.67
             // applies.
             l.s.Stoer[13] = 6;
         },
         2.78f, 0.0f},
        {"rail break in 13 lifted", kGz, 6.95f,
         [](Lage& l) {
             l.gleis(13);
             l.s.ZugLaenge[l.z] = 100;
             l.s.SigFahrt[18] = 1;
             l.s.Stoer[13] = 6;
         },
         16.67f, 0.0f},
    };
    pruefe(2, faelle);
}

// Covers tracks 2 and 1 from Debschwitz past Lusan into Röppisch, where trains passing through
// target 0.0.
TEST(SollRichtung2, TracksTwoAndOne) {
    // At 6.4 the tail is still in Debschwitz and kSollAlt is expected; exit FahrStr[13] gives
    // 16.67 there, and 6.0 gets 41.67. ZugBefehl 1 keeps kSollAlt and kZielAlt at 4.6 but not at
    // 4.8. Into Röppisch, freight drops to 11.12 strictly below 1.7 and the RB strictly below 1.5,
    // while the RE gets 27.78.
    const Fall faelle[] = {
        {"line speed once clear", kIC, 6.0f, nullptr, 41.67f, 0.0f},
        {"out of track 13", kIC, 6.4f, [](Lage& l) { l.s.FahrStr[13] = 2; }, 16.67f, 0.0f},
        {"tail still in Debschwitz", kIC, 6.4f, nullptr, kSollAlt, 0.0f},
        {"past Lusan", kIC, 3.4f, nullptr, 38.89f, 0.0f},
        {"an order holds the values below 4.7", kIC, 4.6f, [](Lage& l) { l.s.ZugBefehl[l.z] = 1; },
         kSollAlt, kZielAlt},
        {"... but not above", kIC, 4.8f, [](Lage& l) { l.s.ZugBefehl[l.z] = 1; }, 41.67f, 0.0f},
        {"50 zone on track 1 from 3.9", kIC, 3.89f, [](Lage& l) { l.s.Stoer[1] = 12; }, 13.89f,
         0.0f},
        {"50 zone let go at 100", kIC, 2.6f, [](Lage& l) { l.s.Stoer[1] = 12; }, 27.78f, 0.0f},
        {"... at 140 while making up time", kIC, 2.6f,
         [](Lage& l) {
             // Stoer[1] value 12 clamps to 13.89 at 3.89 and lets go at 2.6 at 27.78, or at 38.89
             // with ZugBem 2.
             l.s.Stoer[1] = 12;
             l.s.ZugBem[l.z] = 2;
         },
         38.89f, 0.0f},
        {"70 zone from 6.4", kIC, 6.39f, [](Lage& l) { l.s.Stoer[2] = 13; }, 19.45f, 0.0f},
        {"70 zone let go", kIC, 4.9f, [](Lage& l) { l.s.Stoer[2] = 13; }, 38.89f, 0.0f},
        {"70 zone: RB heading for Lusan at 90", kRB, 4.9f, [](Lage& l) { l.s.Stoer[2] = 13; },
         25.01f, 3.4f},
        {"70 zone: RB's stop steps from 4.5", kRB, 4.4f, [](Lage& l) { l.s.Stoer[2] = 13; }, 15.0f,
         3.4f},
        {"70 zone: RB stops at Lusan", kRB, 3.49f, [](Lage& l) { l.s.Stoer[2] = 13; }, 0.0f, 3.4f},
        {"90 zone from 4.4", kIC, 4.39f, [](Lage& l) { l.s.Stoer[2] = 14; }, 25.01f, 0.0f},
        {"90 zone let go behind 3.7", kIC, 3.4f, [](Lage& l) { l.s.Stoer[2] = 14; }, 38.89f, 0.0f},
        {"90 zone holds the RB for Lusan", kRB, 3.55f, [](Lage& l) { l.s.Stoer[2] = 14; }, 10.0f,
         3.4f},
        {"freight into Röppisch from 1.7", kGz, 1.69f, nullptr, 11.12f, 0.0f},
        {"RB into Röppisch from 1.5", kRB, 1.49f, nullptr, 11.12f, 0.0f},
        {"RB exactly at 1.5", kRB, 1.5f, nullptr, 38.89f, 0.0f},
        {"RE into Röppisch at 100", kRE, 1.49f, nullptr, 27.78f, 0.0f},
        {"overran signal keeps its stopping point", kIC, 5.0f, [](Lage& l) { l.s.ZugBem[l.z] = 7; },
         41.67f, kZielAlt},
    };
    // The RB rows in track 2's zones follow the Lusan halt: 25.01 at 4.9, 15.0 at 4.4, 10.0 at
    // 3.55 and 0.0 at 3.49, always towards 3.4.
    pruefe(2, faelle);
}

TEST(SollRichtung2, LusanHalt) {
    const Fall faelle[] = {
        {"54 below 4.5", kRB, 4.4f, nullptr, 15.0f, 3.4f},
        {"exactly at 4.5", kRB, 4.5f, nullptr, 41.67f, 3.4f},
        {"36 below 3.7", kRB, 3.69f, nullptr, 10.0f, 3.4f},
        {"stand below 3.5", kRB, 3.49f, nullptr, 0.0f, 3.4f},
        {"a served stop beyond 3.5 is made again", kRB, 3.6f,
         [](Lage& l) { l.s.ZugHaltZeit[l.z] = 1; }, 10.0f, 3.4f},
        {"departure at 100", kRB, 3.45f, [](Lage& l) { l.steht(4, 1); }, 27.78f, 0.0f},
        {"departure making up time at 140", kRB, 3.45f,
         [](Lage& l) {
             l.steht(4, 1);
             l.s.ZugBem[l.z] = 2;
         },
         38.89f, 0.0f},
    };
    pruefe(2, faelle);

    // Each case gives the status steht starts with and the status expected after pass.
    struct Case {
        int status;
        int erwartet;
    } cases[] = {{7, 3}, {4, 3}};  // standing with the stop not served starts it
    for (const auto& c : cases) {
        // 3.49 is just below the 3.5 stand mark, so the halt is reached.
        Lage l(kRB, 2, 3.49f);
        l.steht(c.status, 0);
        l.pass();
        EXPECT_EQ(l.s.ZugStatus[l.z], c.erwartet);
        // A stop started with status 3 must record ZeitWert as ZugHaltZeit.
        EXPECT_EQ(l.s.ZugHaltZeit[l.z], c.erwartet == 3 ? l.s.ZeitWert : 0);
    }
}

// Covers the crossing wait in front of Lusan, Stoer[1] value 11, with stopping point 3.6. The
// target is 10.0 strictly below 4.7, 5.0 below 3.9 and 0.0 below 3.65, while exactly 3.65 still
// expects 5.0.
TEST(SollRichtung2, LusanCrossingWait) {
    const Fall faelle[] = {
        {"36 below 4.7", kIC, 4.69f, [](Lage& l) { l.s.Stoer[1] = 11; }, 10.0f, 3.6f},
        {"18 below 3.9", kIC, 3.89f, [](Lage& l) { l.s.Stoer[1] = 11; }, 5.0f, 3.6f},
        {"stand below 3.65", kIC, 3.64f, [](Lage& l) { l.s.Stoer[1] = 11; }, 0.0f, 3.6f},
        {"exactly at 3.65", kIC, 3.65f, [](Lage& l) { l.s.Stoer[1] = 11; }, 5.0f, 3.6f},
        {"waits without the order", kIC, 3.64f,
         [](Lage& l) {
             l.s.Stoer[1] = 11;
             // Waiting 2000 without the order still leaves the IC at 0.0.
             l.steht(4, l.s.ZeitWert - 2000);
         },
         0.0f, 3.6f},
        {"departs with the order after 20 s", kIC, 3.64f,
         [](Lage& l) {
             l.s.Stoer[1] = 11;
             l.steht(4, l.s.ZeitWert - 20);
             // With the order and 20 waited, the IC departs at 27.78 towards 0.0.
             l.s.ZugBefehl[l.z] = 1;
         },
         27.78f, 0.0f},
        {"... at 140 while making up time", kIC, 3.64f,
         [](Lage& l) {
             l.s.Stoer[1] = 11;
             l.steht(4, l.s.ZeitWert - 20);
             l.s.ZugBefehl[l.z] = 1;
             // ZugBem 3 raises the departure to 38.89, as ZugBem 2 does elsewhere.
             l.s.ZugBem[l.z] = 3;
         },
         38.89f, 0.0f},
        {"not yet after 19 s", kIC, 3.64f,
         [](Lage& l) {
             l.s.Stoer[1] = 11;
             // After only 19 waited, the order does not yet release the train: 0.0 towards 3.6.
             l.steht(4, l.s.ZeitWert - 19);
             l.s.ZugBefehl[l.z] = 1;
         },
         0.0f, 3.6f},
        {"RB waits without the order", kRB, 3.64f,
         [](Lage& l) {
             l.s.Stoer[1] = 11;
             // The RB waits at the crossing too, before its own halt at 3.4.
             l.steht(4, l.s.ZeitWert - 2000);
         },
         0.0f, 3.6f},
    };
    pruefe(2, faelle);
}

// The halt train first waits in front of the crossing, then creeps on to the halt and stops
// there once more.
TEST(SollRichtung2, LusanCrossingThenHalt) {
    // Carries one standing RB through several passes; each step relies on the status, order,
    // merker and halt time the previous pass left.
    Lage l(kRB, 2, 3.64f);
    l.s.Stoer[1] = 11;
    l.steht(7, 0);
    // The first pass turns status 7 into 4: the train waits at the crossing with target 0.0 at
    // 3.6.
    l.pass();
    EXPECT_EQ(l.s.ZugStatus[l.z], 4);
    EXPECT_FLOAT_EQ(l.soll(), 0.0f);
    EXPECT_FLOAT_EQ(l.ziel(), 3.6f);

    l.s.ZugBefehl[l.z] = 1;
    // After 19 seconds with the order, the train stays at 0.0 and the order is not yet consumed.
    l.s.ZeitWert += 19;
    l.pass();
    EXPECT_FLOAT_EQ(l.soll(), 0.0f);
    EXPECT_EQ(l.s.ZugBefehl[l.z], 1);

    // One more second makes 20. The order becomes 2, ZugMerker 39.0 is set, and the target
    // switches to the Lusan halt at 3.4 with 10.0, since 3.64 is below 3.7.
    l.s.ZeitWert += 1;
    l.pass();
    EXPECT_EQ(l.s.ZugBefehl[l.z], 2);
    EXPECT_FLOAT_EQ(l.s.ZugMerker[l.z], 39.0f);
    EXPECT_FLOAT_EQ(l.soll(), 10.0f);
    EXPECT_FLOAT_EQ(l.ziel(), 3.4f);

    // rolling on towards the halt: no second crossing wait
    l.s.ZugStatus[l.z] = 5;
    // Rolling at 3.55 with status 5, the merker keeps a second crossing wait away. ZugHaltZeit 0
    // shows the halt is not served yet.
    l.s.ZugGeschw[l.z] = 5.0f;
    l.s.ZugPos[l.z] = 3.55f;
    l.pass();
    EXPECT_FLOAT_EQ(l.soll(), 10.0f);
    EXPECT_FLOAT_EQ(l.ziel(), 3.4f);
    EXPECT_EQ(l.s.ZugHaltZeit[l.z], 0);

    // Standing at 3.48, below the 3.5 stand mark, starts the halt: status 3 and ZugHaltZeit equal
    // to ZeitWert.
    l.s.ZugStatus[l.z] = 7;
    l.s.ZugGeschw[l.z] = 0.0f;
    l.s.ZugPos[l.z] = 3.48f;
    l.pass();
    EXPECT_FLOAT_EQ(l.soll(), 0.0f);
    EXPECT_EQ(l.s.ZugStatus[l.z], 3);
    EXPECT_EQ(l.s.ZugHaltZeit[l.z], l.s.ZeitWert);
}

// With Stoer value 15 on the case's track and ZugBefehl 1, pass sets the order to 2 only strictly
// below the case's position. Exactly at bei it stays 1; 0.01 below it becomes 2.
TEST(SollRichtung2, OverheadLineOrdersCarriedOut) {
    struct Case {
        int gleis;
        float bei;
    } cases[] = {{7, 21.7f}, {5, 16.6f}, {4, 11.0f}, {2, 4.3f}};
    for (const auto& c : cases) {
        // Runs each position exactly at bei and 0.01 below it.
        for (float d : {0.0f, 0.01f}) {
            SCOPED_TRACE(c.bei - d);
            Lage l(kGz, 2, c.bei - d);
            l.s.Stoer[c.gleis] = 15;
            l.s.ZugBefehl[l.z] = 1;
            l.pass();
            EXPECT_EQ(l.s.ZugBefehl[l.z], d > 0 ? 2 : 1);
        }
    }
}

// Stoer value 16 on each case's track limits freight to 4.17, 15 divided by 3.6, only when
// ZugBefehl is 1. Without the order the target stays above 10.0.
TEST(SollRichtung2, SightSpeedNeedsTheOrder) {
    struct Case {
        int stoerGleis;
        float pos;
        int gleis;
    } cases[] = {{7, 23.0f, 0}, {6, 21.0f, 32}, {4, 12.5f, 22}, {2, 7.5f, 12}};
    for (const auto& c : cases) {
        for (int befehl : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.pos << " order " << befehl);
            Lage l(kGz, 2, c.pos);
            l.gleis(c.gleis);
            // Clears the exit signal of the case's station track, its number plus 5, and entry
            // signal 7.
            l.s.SigFahrt[c.gleis + 5] = 1;
            l.s.SigFahrt[7] = 1;
            l.s.Stoer[c.stoerGleis] = 16;
            l.s.ZugBefehl[l.z] = static_cast<int16_t>(befehl);
            l.s.ZeitZeit = 26 * 60;
            l.pass();
            if (befehl == 1) {
                EXPECT_FLOAT_EQ(l.soll(), 4.17f);
            } else {
                EXPECT_GT(l.soll(), 10.0f);
            }
        }
    }
}

// On sight is a ceiling: a train given the order while it stands at its red exit signal, or
// while it runs in towards its platform, still stops there.
TEST(SollRichtung2, SightSpeedNeverRaisesTheTarget) {
    // Both cases put a train where the target is already 0.0: freight at 20.55 in 32 with exit 37
    // at stop, and the RB at 12.35 at its Zwötzen platform. With Stoer 16 and ZugBefehl 1 the
    // target must stay 0.0, so 4.17 only caps it.
    struct Case {
        const char* was;
        // Takes a train class constant from the top of the file.
        int slot;
        int gleis;
        float pos;
        int stoerGleis;
    } cases[] = {
        {"freight at Bieblach exit 37 at stop", kGz, 32, 20.55f, 6},
        {"RB at the Zwötzen platform", kRB, 22, 12.35f, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.was);
        Lage l(c.slot, 2, c.pos);
        l.gleis(c.gleis);
        l.s.Stoer[c.stoerGleis] = 16;
        l.s.ZugBefehl[l.z] = 1;
        l.pass();
        EXPECT_FLOAT_EQ(l.soll(), 0.0f);
    }
}

// A fault in one station track is lifted for the train that runs out of that track once its own
// exit signal shows proceed. A train standing at the red exit signal of the next track must stay
// there when the faulty track's signal clears for another train (an RE in Bieblach 32 ran past
// its red signal behind an RB leaving 31 over damaged points, and both were in track 6 at once).
TEST(SollRichtung2, AFaultLiftedInOneTrackLetsNoTrainPastTheNextTracksRedSignal) {
    // In each row, one station track has the fault and that track's exit signal is cleared. The
    // train stands in a neighbouring track whose own exit stays at stop, and every row expects 0.0
    // at the train's own stopping point, mostly with a 600-long train.
    const Fall faelle[] = {
        {"Bieblach 32 beside a rail break in 31", kGz, 20.55f,
         [](Lage& l) {
             l.gleis(32);
             l.s.ZugLaenge[l.z] = 600;
             l.s.Stoer[31] = 6;
             l.s.SigFahrt[36] = 1;
         },
         0.0f, 20.5f},
        {"Bieblach 32 beside damaged points of 31", kGz, 20.55f,
         [](Lage& l) {
             l.gleis(32);
             l.s.ZugLaenge[l.z] = 600;
             l.s.Stoer[31] = 7;
             l.s.SigFahrt[36] = 1;
         },
         0.0f, 20.5f},
        {"an RE at its platform in Bieblach 32 beside damaged points of 31", kRE, 20.769f,
         [](Lage& l) {
             l.gleis(32);
             // The RE is put to status 7 directly at 20.769, below the 20.8 mark where an RE in 32
             // stands.
             l.s.ZugStatus[l.z] = 7;
             l.s.Stoer[31] = 7;
             l.s.SigFahrt[36] = 1;
         },
         0.0f, 20.7f},
        {"Zwötzen 21 beside a rail break in 22", kGz, 12.25f,
         [](Lage& l) {
             l.gleis(21);
             l.s.ZugLaenge[l.z] = 600;
             l.s.Stoer[22] = 6;
             l.s.SigFahrt[27] = 1;
         },
         0.0f, 12.2f},
        {"Zwötzen 21 beside a rail break in 24", kGz, 12.25f,
         [](Lage& l) {
             l.gleis(21);
             l.s.ZugLaenge[l.z] = 600;
             l.s.Stoer[24] = 6;
             l.s.SigFahrt[29] = 1;
         },
         0.0f, 12.2f},
        {"Zwötzen 21 beside damaged points of 24", kGz, 12.25f,
         [](Lage& l) {
             l.gleis(21);
             l.s.ZugLaenge[l.z] = 600;
             l.s.Stoer[24] = 7;
             l.s.SigFahrt[29] = 1;
         },
         0.0f, 12.2f},
        {"Debschwitz 11 beside a rail break in 13", kGz, 6.95f,
         [](Lage& l) {
             l.gleis(11);
             l.s.ZugLaenge[l.z] = 600;
             l.s.Stoer[13] = 6;
             l.s.SigFahrt[18] = 1;
         },
         0.0f, 6.9f},
    };
    pruefe(2, faelle);
}

}  // namespace
}  // namespace wl::test
