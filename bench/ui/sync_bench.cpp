#include <benchmark/benchmark.h>

#include <QApplication>

#include "core/game.h"
#include "display/refresh.h"
#include "game/tick.h"
#include "game/windows.h"
#include "support/fake_platform.h"
#include "traffic/timetable.h"
#include "ui/main_window.h"

namespace {

// A running game with a full train list and a train on every station track, so that every part
// of the main window has something to render; on request the timetable details and the
// statistics are open as well.
struct Spiel {
    wl::test::FakePlatform platform;
    wl::Game g{platform};
    std::unique_ptr<wl::ui::MainWindow> w;

    explicit Spiel(bool infoFenster = false) {
        wl::programmStart(g);
        wl::onAboutOk(g);
        wl::State& s = g.s;
        s.Spiel = 1;
        s.ZuegeGesamt = 135;
        for (int p = 1; p <= 20; ++p) {
            const int z = 20 + p;
            s.ZugFolge[p] = static_cast<int16_t>(z);
            s.ZugNr[z] = wl::zugNummer(z);
            s.ZugRicht[z] = static_cast<int16_t>(1 + p % 2);
            s.ZugStatus[z] = static_cast<int16_t>(p % 7);
            s.ZugLaenge[z] = 151;
            s.ZugBf0[z] = static_cast<int16_t>(300 + p * 10);
            s.ZugBilanz[z] = 4444;
        }
        int z = 21;
        for (int t : {11, 12, 13, 21, 22, 23, 24, 31, 32}) {
            s.GleisZug[t] = static_cast<int16_t>(z++);
            s.GleisRicht[t] = 1;
        }
        g.ui.frmZugInfo.visible = infoFenster;
        g.ui.frmAuswertung.visible = infoFenster;
        w = std::make_unique<wl::ui::MainWindow>(g);
        w->show();
        wl::Anzeige(g);
        w->sync();
        QApplication::processEvents();
    }
};

// A render with nothing new: what every input event costs on top of its handler.
void BM_SyncUnchanged(benchmark::State& state) {
    Spiel sp;
    for (auto _ : state)
        sp.w->sync();
}
BENCHMARK(BM_SyncUnchanged)->Unit(benchmark::kMicrosecond);

// The timer's work each second: a refresh pass, then the render and Qt's repaint. Arg 0: 1 with
// the timetable details and the statistics open. Arg 1: 1 when the delays change every row of both
// lists and every occupied track label, 0 when one train's delay changes one row (a quiet second on
// the line). The clock moves on every tick.
void BM_RefreshSyncAndPaint(benchmark::State& state) {
    Spiel sp(state.range(0) == 1);
    const bool alleZeilen = state.range(1) == 1;
    int n = 0;
    for (auto _ : state) {
        ++n;
        sp.g.s.ZeitSek = n % 60;
        if (alleZeilen) {
            for (int z = 21; z <= 40; ++z)
                sp.g.s.ZugVersp[z] = static_cast<int16_t>((n + z) % 30);
        } else {
            sp.g.s.ZugVersp[25] = static_cast<int16_t>(n % 30);
        }
        wl::Anzeige(sp.g);
        sp.w->sync();
        QApplication::processEvents();
    }
    state.counters["s/tick"] =
        benchmark::Counter(static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RefreshSyncAndPaint)
    ->ArgNames({"info", "all"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Unit(benchmark::kMicrosecond);

// The core refresh alone, for comparison.
void BM_Anzeige(benchmark::State& state) {
    Spiel sp;
    int n = 0;
    for (auto _ : state) {
        ++n;
        for (int z = 21; z <= 40; ++z)
            sp.g.s.ZugVersp[z] = static_cast<int16_t>((n + z) % 30);
        wl::Anzeige(sp.g);
    }
}
BENCHMARK(BM_Anzeige)->Unit(benchmark::kMicrosecond);

// The same without the core refresh: the UI's own share.
void BM_SyncChanged(benchmark::State& state) {
    Spiel sp(true);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++n;
        sp.g.s.ZeitSek = n % 60;
        for (int z = 21; z <= 40; ++z)
            sp.g.s.ZugVersp[z] = static_cast<int16_t>((n + z) % 30);
        wl::Anzeige(sp.g);
        state.ResumeTiming();
        sp.w->sync();
    }
}
BENCHMARK(BM_SyncChanged)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
