#include <benchmark/benchmark.h>

#include "core/game.h"
#include "movement/movement.h"
#include "support/fake_platform.h"

namespace {

// The target-speed step over a full line: every slot on the move, spread over both directions
// and all sections, with some slow zones and a disturbed crossing to take the longer paths.
void BM_Sollgeschwindigkeit(benchmark::State& state) {
    wl::test::FakePlatform platform;
    wl::Game g(platform);
    wl::State& s = g.s;
    s.ZeitWert = 12 * 3600;
    s.ZeitZeit = 12 * 60;
    s.Stoer[1] = 11;
    s.Stoer[5] = 13;
    s.Stoer[6] = 12;
    for (int z = 1; z <= wl::kMessZug; ++z) {
        s.ZugRicht[z] = static_cast<int16_t>(1 + z % 2);
        s.ZugPos[z] = 0.05f + 24.8f * static_cast<float>(z) / wl::kMessZug;
        s.ZugStatus[z] = static_cast<int16_t>(4 + z % 4);
        s.ZugLaenge[z] = 200;
        s.ZugHG[z] = 160;
        s.ZugGleis[z] = 12;
        s.ZugGeschw[z] = 20.0f;
    }
    for (auto _ : state) {
        wl::Sollgeschwindigkeit(g);
        benchmark::DoNotOptimize(s.ZugSoll[1]);
    }
}
BENCHMARK(BM_Sollgeschwindigkeit);

}  // namespace
