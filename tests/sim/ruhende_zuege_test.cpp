#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/game.h"
#include "movement/movement.h"
#include "scoring/bewertung.h"
#include "scoring/savegame_fixture.h"
#include "sim/fake_platform.h"
#include "sim/runner.h"

namespace wl {
namespace {

// The dynamics and the scoring pass over the trains whose rules would leave them as they are:
// most of the day's trains wait outside the line or have left it. For every train they pass
// over, running its rules anyway must change nothing, whatever the state. Checked on the states
// of whole shifts and on the same states scrambled train by train.

// The first difference of two games, or empty.
std::string unterschied(const Game& a, const Game& b) {
    if (!(a.s == b.s))
        return "state";
    if (!(a.ui == b.ui))
        return "screen";
    Rng ra = a.rng;
    Rng rb = b.rng;
    if (ra.rnd() != rb.rnd())
        return "dice";
    return {};
}

// Runs the rules of every train the steps would pass over, on one copy of the game; a copy that
// changed is reported and taken afresh.
void ruhendePruefen(const Game& g, const std::string& wo) {
    std::optional<Game> kopie(g);
    for (int i = 1; i <= kMessZug; ++i) {
        for (bool streckenStoerung : {false, true}) {
            if (!fahrdynamikRuht(kopie->s, i, streckenStoerung))
                continue;
            fahrdynamikZug(*kopie, i, streckenStoerung);
            const std::string u = unterschied(*kopie, g);
            EXPECT_EQ(u, "") << wo << ": the dynamics change train " << i << " (status "
                             << g.s.ZugStatus[i] << "), line fault " << streckenStoerung;
            if (!u.empty())
                kopie.emplace(g);
        }
        if (bewertungRuht(kopie->s, i)) {
            zugBewerten(*kopie, i);
            const std::string u = unterschied(*kopie, g);
            EXPECT_EQ(u, "") << wo << ": the scoring changes train " << i << " (status "
                             << g.s.ZugStatus[i] << ")";
            if (!u.empty())
                kopie.emplace(g);
        }
    }
}

template <class T, size_t N>
T eines(std::mt19937& w, const T (&werte)[N]) {
    return werte[std::uniform_int_distribution<size_t>(0, N - 1)(w)];
}

// Every train's cells that the two steps read, drawn from values at and around the rules' limits,
// and the line faults near which a train is held up.
void verwuerfeln(State& s, std::mt19937& w) {
    constexpr int16_t status[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 21};
    constexpr int16_t bem[] = {0, 0, 1, 2, 3, 4, 8, 11, 13};
    constexpr int16_t befehl[] = {0, 0, 0, -1, 1, 2, 3, 6};
    constexpr float pos[] = {0.0f,  -0.0f, 0.4f,  0.79f, 0.8f,  3.5f,   6.7f,   12.0f, 13.1f,
                             18.2f, 21.3f, 24.0f, 24.3f, 24.5f, 24.89f, 24.91f, 25.0f};
    constexpr int16_t laenge[] = {14, 150, 450, 700, 2400};
    constexpr float beschl[] = {0.0f, 0.0f, -0.0f, 0.3f, -0.5f};
    constexpr float neigung[] = {0.0f, 0.0f, -0.0f, 0.02f};
    constexpr float geschw[] = {0.0f, -0.0f, 0.1f, 0.149f, 0.15f, 20.0f};
    constexpr float merker[] = {0.0f, 0.0f, -0.0f, -1.0f, 3.0f, 39.0f, 39.5f, 41.0f};
    constexpr float gleis[] = {0, 1, 10, 11, 12.5f, 13, 14, 22, 24, 31, 32, 33, 40};
    constexpr int16_t versp[] = {-12, -1, 0, 1, 5};
    constexpr int16_t erledigt[] = {0, 1};
    constexpr int32_t ausfall[] = {0, 3, 5, 9, 10, 300};
    constexpr int16_t richt[] = {0, 1, 2};
    constexpr int16_t minute[] = {0, 300, 1100, 1461};
    for (int i = 1; i <= kMessZug; ++i) {
        s.ZugStatus[i] = eines(w, status);
        s.ZugBem[i] = eines(w, bem);
        s.ZugBefehl[i] = eines(w, befehl);
        s.ZugPos[i] = eines(w, pos);
        s.ZugLaenge[i] = eines(w, laenge);
        s.ZugBeschl[i] = eines(w, beschl);
        s.ZugNeigung[i] = eines(w, neigung);
        s.ZugGeschw[i] = eines(w, geschw);
        s.ZugMerker[i] = eines(w, merker);
        s.ZugGleis[i] = eines(w, gleis);
        s.ZugVersp[i] = eines(w, versp);
        s.ZugVerspAus[i] = eines(w, versp);
        s.ZugErledigt[i] = eines(w, erledigt);
        s.ZugAusfall[i] = eines(w, ausfall);
        s.ZugRicht[i] = eines(w, richt);
        s.ZugBf0[i] = eines(w, minute);
        s.ZugBf4[i] = eines(w, minute);
    }
    s.Helfer[8] = static_cast<uint8_t>(w() % 4 == 0);
    // the line tracks' faults: none mostly, else codes that hold trains up (1..13, 11 the
    // disturbed crossing) and codes beyond them
    constexpr int16_t stoer[] = {0, 0, 0, 0, 0, 0, 1, 11, 13, 14, 15, 16};
    for (int k = 1; k <= 7; ++k)
        s.Stoer[k] = eines(w, stoer);
}

TEST(RuhendeZuege, TheirRulesChangeNothing) {
    for (bool stoerungen : {false, true}) {
        test::TempFolder folder;
        test::FakePlatform platform;
        platform.dataDir = folder.path;
        Game g(platform, 3);
        sim::RunOptions o;
        o.seed = 3;
        o.speed = 5;
        o.autopilot = true;
        o.ohneStoerungen = !stoerungen;
        std::mt19937 wuerfel(17);
        long pass = 0;
        o.afterTick = [&](Game& game) {
            if (++pass % 300 != 0)
                return;
            const std::string wo = std::string(stoerungen ? "day with faults" : "quiet day") +
                                   ", pass " + std::to_string(pass);
            ruhendePruefen(game, wo);
            Game verwuerfelt = game;
            verwuerfeln(verwuerfelt.s, wuerfel);
            ruhendePruefen(verwuerfelt, wo + ", scrambled");
        };
        const sim::RunResult r = sim::run(platform, g, o);
        ASSERT_TRUE(r.started);
        EXPECT_GT(pass, 10000) << "a whole shift";
    }
}

}  // namespace
}  // namespace wl
