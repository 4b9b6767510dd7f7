#include <benchmark/benchmark.h>

#include "core/game.h"
#include "core/protokoll.h"
#include "game/tick.h"
#include "scoring/savegame_fixture.h"
#include "sim/fake_platform.h"
#include "sim/runner.h"

namespace {

using namespace wl;

// One pass with a busy line: the automatic dispatcher plays until the morning rush at 08:00, then
// passes run on from there; every 600 passes the line is set back to the 08:00 picture.
// Arg 1: the plain refresh, which writes every cell on every pass, for comparison.
void BM_PassBusyLine(benchmark::State& state) {
    test::FakePlatform platform;
    Game g(platform, 1);
    g.ui.anzeigeStand.alleZellen = state.range(0) == 1;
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
BENCHMARK(BM_PassBusyLine)->Arg(0)->Arg(1);

// A whole shift headless (about 79,000 passes at 1x), played by the automatic dispatcher, with the
// invariants checked after every pass. Args: speed, 1 for the plain refresh, the seed, and 1 for a
// day with its major disturbances (0: the runner's --no-faults). The log is always kept (every
// notice and booking), so its cost is in here; its size is shown. The files go to a scratch folder
// without the disk sync, as the runner's --no-sync writes them: the shift is measured, not the
// disk.
void BM_WholeShift(benchmark::State& state) {
    long passes = 0;
    size_t eintraege = 0;
    test::TempFolder ordner;
    for (auto _ : state) {
        test::FakePlatform platform;
        platform.dataDir = ordner.path;
        Game g(platform, static_cast<uint64_t>(state.range(2)));
        g.ui.anzeigeStand.alleZellen = state.range(1) == 1;
        sim::RunOptions o;
        o.autopilot = true;
        o.ohneStoerungen = state.range(3) == 0;
        o.ohneSync = true;
        o.speed = static_cast<int>(state.range(0));
        passes += sim::run(platform, g, o).passes;
        eintraege = g.protokoll.eintraege.size();
    }
    state.counters["passes/s"] =
        benchmark::Counter(static_cast<double>(passes), benchmark::Counter::kIsRate);
    state.counters["s/pass"] = benchmark::Counter(
        static_cast<double>(passes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["log entries"] = static_cast<double>(eintraege);
}
BENCHMARK(BM_WholeShift)
    ->ArgNames({"speed", "plain", "seed", "faults"})
    ->Args({1, 0, 1, 0})
    ->Args({5, 0, 1, 0})
    ->Args({1, 1, 1, 0})
    ->Args({1, 0, 1, 1})
    ->Args({1, 0, 2, 1})
    ->Args({1, 0, 3, 1})
    ->Args({1, 0, 4, 1})
    ->Args({1, 0, 5, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
