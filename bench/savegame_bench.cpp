#include <benchmark/benchmark.h>

#include "core/game.h"
#include "scoring/savegame.h"
#include "scoring/savegame_fixture.h"
#include "sim/fake_platform.h"
#include "sim/runner.h"

namespace {

using namespace wl;

// A busy morning to save: the automatic dispatcher plays until 08:00.
void morgen(test::FakePlatform& platform, Game& g) {
    sim::RunOptions o;
    o.autopilot = true;
    o.ohneStoerungen = true;
    o.until = 8 * 3600;
    sim::run(platform, g, o);
}

// One save as the autosave makes it every 20 game minutes: the text, written to a temporary
// file, synced, the two backups moved on and the new file renamed into place.
void BM_SpielSpeichern(benchmark::State& state) {
    test::TempFolder folder;
    test::FakePlatform platform;
    platform.dataDir = folder.path;
    Game g(platform, 1);
    morgen(platform, g);
    for (auto _ : state)
        SpielAutomatischSpeichern(g);
}
BENCHMARK(BM_SpielSpeichern)->Unit(benchmark::kMillisecond);

// The save text alone, without the disk.
void BM_SpielstandText(benchmark::State& state) {
    test::FakePlatform platform;
    Game g(platform, 1);
    morgen(platform, g);
    for (auto _ : state)
        benchmark::DoNotOptimize(spielstandText(g));
}
BENCHMARK(BM_SpielstandText)->Unit(benchmark::kMicrosecond);

// One load: every line checked, the game taken over with the load's repairs.
void BM_SpielstandUebernehmen(benchmark::State& state) {
    test::FakePlatform platform;
    Game g(platform, 1);
    morgen(platform, g);
    const std::string text = spielstandText(g);
    test::FakePlatform p2;
    Game geladen(p2, 1);
    for (auto _ : state) {
        Ladefehler fehler;
        benchmark::DoNotOptimize(spielstandUebernehmen(geladen, text, fehler));
    }
}
BENCHMARK(BM_SpielstandUebernehmen)->Unit(benchmark::kMicrosecond);

}  // namespace
