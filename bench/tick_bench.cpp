#include <benchmark/benchmark.h>

#include "core/game.h"
#include "game/tick.h"
#include "game/windows.h"
#include "support/fake_platform.h"

namespace {

// One tick of a running game, real clock one second on per tick.
void BM_Tick(benchmark::State& state) {
    wl::test::FakePlatform platform;
    wl::Game g(platform);
    wl::programmStart(g);
    wl::onAboutOk(g);
    platform.advance(1);
    wl::tick(g);
    for (auto _ : state) {
        platform.advance(1);
        wl::tick(g);
        benchmark::DoNotOptimize(g.s.ZeitWert);
    }
}
BENCHMARK(BM_Tick);

}  // namespace
