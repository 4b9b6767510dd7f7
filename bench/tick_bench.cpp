#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/game.h"
#include "game/aufzeichnung.h"
#include "game/tick.h"
#include "game/windows.h"
#include "support/fake_platform.h"

namespace {

// Ticks of a running game on `platform`, whose real clock `uhr` goes one second on per tick.
void ticks(benchmark::State& state, wl::Platform& platform, wl::test::FakePlatform& uhr) {
    wl::Game g(platform);
    wl::programmStart(g);
    wl::onAboutOk(g);
    uhr.advance(1);
    wl::tick(g);
    for (auto _ : state) {
        uhr.advance(1);
        wl::tick(g);
        benchmark::DoNotOptimize(g.s.ZeitWert);
    }
}

// One tick of a running game.
void BM_Tick(benchmark::State& state) {
    wl::test::FakePlatform platform;
    ticks(state, platform, platform);
}
BENCHMARK(BM_Tick);

// The same tick on the recording platform the program plays on: what writing the replay costs
// (a tick line and the clock readings, into a file in the temporary folder).
void BM_TickAufgezeichnet(benchmark::State& state) {
    const auto ordner = std::filesystem::temp_directory_path();
    wl::test::FakePlatform platform;
    {
        wl::AufzeichnendePlattform rec(platform, ordner / "wendlinie-bench-aufzeichnung.dat",
                                       ordner / "wendlinie-bench-aufzeichnung.old", 1);
        ticks(state, rec, platform);
    }
    std::error_code ec;
    std::filesystem::remove(ordner / "wendlinie-bench-aufzeichnung.dat", ec);
    std::filesystem::remove(ordner / "wendlinie-bench-aufzeichnung.old", ec);
}
BENCHMARK(BM_TickAufgezeichnet);

}  // namespace
