#include <gtest/gtest.h>

#include "core/game.h"
#include "sim/fake_platform.h"
#include "sim/runner.h"

namespace wl {
namespace {

struct Schicht {
    sim::RunResult result;
    State s;
};

Schicht spielen(uint64_t seed) {
    test::FakePlatform platform;
    Game g(platform, seed);
    sim::RunOptions o;
    o.seed = seed;
    o.speed = 5;
    o.autopilot = true;
    o.ohneStoerungen = true;
    Schicht sch;
    sch.result = sim::run(platform, g, o);
    sch.s = g.s;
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
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeShift, ::testing::Values(1, 2, 3, 4, 5));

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
