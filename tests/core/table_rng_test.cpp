#include <gtest/gtest.h>

#include <set>

#include "core/rng.h"
#include "core/state.h"
#include "core/table.h"

namespace wl {
namespace {

TEST(Table, BoundsAreInclusiveAndStartAtZero) {
    Table<int16_t, kTracks> t;
    t[0] = 1;
    t[kTracks] = 2;
    EXPECT_EQ(t[0], 1);
    EXPECT_EQ(t[32], 2);
    EXPECT_EQ((Table<float, kSlots>::size), 151);
}

#ifndef NDEBUG
TEST(TableDeathTest, BadIndexStopsATestBuild) {
    Table<int16_t, kTracks> t;
    EXPECT_DEATH(t[33] = 5, "out of range");
    EXPECT_DEATH(t[-1] = 5, "out of range");
}
#endif

TEST(State, CreatedEmpty) {
    State s;
    EXPECT_EQ(s.Spiel, 0);
    EXPECT_TRUE(s.Spieler.empty());
    for (int z = 0; z <= kSlots; ++z) {
        ASSERT_EQ(s.ZugPos[z], 0.0f);
        ASSERT_EQ(s.ZugStatus[z], 0);
    }
    for (int t = 0; t <= kTracks; ++t)
        ASSERT_EQ(s.GleisZug[t], 0);
}

TEST(Rng, SameSeedSameDraws) {
    Rng a(7), b(7);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.rnd(), b.rnd());
}

// A skipped draw leaves the generator where a draw would have: the draws after it are the same,
// mixed with reseeds, whichever of the two a rule used.
TEST(Rng, SkipMovesOnLikeADraw) {
    Rng a(11), b(11);
    for (int i = 0; i < 200; ++i) {
        if (i % 7 == 3) {
            a.reseedFromClock(36000.0 + i);
            b.reseedFromClock(36000.0 + i);
        }
        if (i % 3 == 0) {
            a.skip();
            b.draw(99);
        } else {
            ASSERT_EQ(a.rnd(), b.rnd()) << i;
        }
    }
}

TEST(Rng, DrawsStayInRange) {
    Rng r(3);
    for (int i = 0; i < 10000; ++i) {
        double x = r.rnd();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        int d = r.draw(60);
        ASSERT_GE(d, 1);
        ASSERT_LE(d, 60);
    }
}

// Reseeding from the clock within one instant must not repeat the draw: rules reseed before
// each of several draws in the same tick.
TEST(Rng, ReseedAtTheSameInstantNeverRepeats) {
    Rng r(1);
    std::set<double> seen;
    for (int i = 0; i < 50; ++i) {
        r.reseedFromClock(36000.25);
        seen.insert(r.rnd());
    }
    EXPECT_EQ(seen.size(), 50u);
}

TEST(Rng, ReseedIsReproducible) {
    Rng a(5), b(5);
    a.reseedFromClock(100.5);
    b.reseedFromClock(100.5);
    EXPECT_EQ(a.rnd(), b.rnd());
}

}  // namespace
}  // namespace wl
