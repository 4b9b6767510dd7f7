#include <benchmark/benchmark.h>

#include "core/game.h"
#include "core/steps.h"
#include "game/tick.h"
#include "sim/fake_platform.h"
#include "sim/runner.h"

namespace {

using namespace wl;

// One pass with a busy line: the automatic dispatcher plays until the morning rush at 08:00, then
// passes run on from there; every 600 passes the line is set back to the 08:00 picture.
void BM_PassBusyLine(benchmark::State& state) {
    test::FakePlatform platform;
    Game g(platform, 1);
    sim::RunOptions o;
    o.autopilot = true;
    o.ohneStoerungen = true;
    o.until = 8 * 3600;
    sim::run(platform, g, o);
    const State morgens = g.s;
    const Screen bild = g.ui;
    int n = 0;
    for (auto _ : state) {
        if (++n % 600 == 0) {
            state.PauseTiming();
            g.s = morgens;
            g.ui = bild;
            state.ResumeTiming();
        }
        g.s.ZeitWert += 1;
        Programm(g);
        benchmark::DoNotOptimize(g.s.PktGesamt);
    }
    state.counters["passes/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PassBusyLine);

// A whole shift headless at 1x (about 76,000 passes), played by the automatic dispatcher.
void BM_WholeShift(benchmark::State& state) {
    long passes = 0;
    for (auto _ : state) {
        test::FakePlatform platform;
        Game g(platform, 1);
        sim::RunOptions o;
        o.autopilot = true;
        o.ohneStoerungen = true;
        o.speed = static_cast<int>(state.range(0));
        passes += sim::run(platform, g, o).passes;
    }
    state.counters["passes/s"] =
        benchmark::Counter(static_cast<double>(passes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeShift)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
