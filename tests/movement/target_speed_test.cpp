// The target-speed step as a whole: which trains get rules, the section edges, the top-speed cap.

#include "movement/target_speed_lage.h"

namespace wl::test {
namespace {

// Status runs 0 to 10 plus 13 in both directions, and only statuses 4 to 7 may change both the
// target speed and the target point.
TEST(Sollgeschwindigkeit, OnlyTrainsThatStandOrRunGetRules) {
    for (int richt : {1, 2}) {
        // Direction 1 starts at 1.0 and direction 2 at 24.0, and neither position is among the
        // edge cases below.
        const float pos = richt == 1 ? 1.0f : 24.0f;
        for (int status : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13}) {
            SCOPED_TRACE(testing::Message() << "direction " << richt << " status " << status);
            Lage l(30, richt, pos);
            l.s.ZugStatus[l.z] = static_cast<int16_t>(status);
            l.pass();
            const bool regeln = status >= 4 && status <= 7;
            EXPECT_EQ(l.soll() != kSollAlt, regeln);
            EXPECT_EQ(l.ziel() != kZielAlt, regeln);
        }
    }
    // Direction 0 lies outside the loop's 1 and 2, so it is checked once, on soll alone.
    Lage ohneRichtung(30, 0, 1.0f);
    ohneRichtung.pass();
    EXPECT_FLOAT_EQ(ohneRichtung.soll(), kSollAlt);
}

// Each direction walks its edges, including 0.0 and -0.1 just below it; at any of them one pass
// leaves soll and ziel unchanged.
TEST(Sollgeschwindigkeit, TrainOnASectionEdgeKeepsItsValues) {
    struct Case {
        int richt;
        float pos;
    } cases[] = {{1, 0.0f},  {1, -0.1f}, {1, 6.5f},  {1, 7.6f},  {1, 11.7f}, {1, 12.9f},
                 {1, 20.1f}, {1, 21.2f}, {2, 21.5f}, {2, 20.5f}, {2, 13.3f}, {2, 12.2f},
                 {2, 8.0f},  {2, 6.9f},  {2, 0.0f},  {2, -0.1f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << c.richt << " at " << c.pos);
        Lage l(100, c.richt, c.pos);
        l.pass();
        EXPECT_FLOAT_EQ(l.soll(), kSollAlt);
        EXPECT_FLOAT_EQ(l.ziel(), kZielAlt);
    }
}

// The cap also acts for statuses 0 and 3, which get no rules in the first test, so it works apart
// from the status check. A soll already below it, such as 33.34 at 140, stays as it was.
TEST(Sollgeschwindigkeit, NeverAboveTheTrainsTopSpeed) {
    struct Case {
        int status;
        float soll;
        int hg;
        float erwartet;
    } cases[] = {
        {6, 0.0f, 140, 38.898889f},    // an RE where the line writes 150 km/h
        {3, 41.67f, 140, 38.898889f},  // whatever the status
        {0, 38.89f, 140, 38.898889f},  // 38.89 is a hair above 140 km/h
        {3, 33.34f, 140, 33.34f},      // below: untouched
        {3, 44.45f, 160, 44.454445f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        Lage l(30, 1, 5.0f);
        l.s.ZugStatus[l.z] = static_cast<int16_t>(c.status);
        l.s.ZugSoll[l.z] = c.soll;
        l.s.ZugHG[l.z] = static_cast<int16_t>(c.hg);
        l.pass();
        EXPECT_NEAR(l.soll(), c.erwartet, 1e-5);
    }
}

// Odd slots run in direction 2 from 24.0 and even slots in direction 1 from 1.0, all with status
// 6, so a single pass must reach every slot up to kMessZug in both directions.
TEST(Sollgeschwindigkeit, EverySlotIsServedInOnePass) {
    Lage l(1, 1, 1.0f);
    for (int z = 1; z <= kMessZug; ++z) {
        l.s.ZugRicht[z] = static_cast<int16_t>(1 + z % 2);
        l.s.ZugPos[z] = z % 2 ? 24.0f : 1.0f;
        l.s.ZugStatus[z] = 6;
        l.s.ZugLaenge[z] = 100;
        l.s.ZugHG[z] = 1000;
        l.s.ZugSoll[z] = kSollAlt;
    }
    l.pass();
    for (int z = 1; z <= kMessZug; ++z)
        EXPECT_NE(l.s.ZugSoll[z], kSollAlt) << z;
}

}  // namespace
}  // namespace wl::test
