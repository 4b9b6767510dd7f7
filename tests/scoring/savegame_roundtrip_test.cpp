#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "scoring/savegame.h"
#include "scoring/savegame_fixture.h"
#include "dispatcher/autopilot.h"
#include "sim/runner.h"

namespace wl {
namespace {

// Line numbers of the save file, counted from the record layout.
constexpr int kNothaltZeile = 5;
constexpr int kZeitWertZeile = 7;
constexpr int kZeitSekZeile = 13;
constexpr int kStoerListeZeile = 58;  // StoerListe(1); Helfer, StoerListe, BueStoer alternate
constexpr int kErsteGleisZeile = 107;
constexpr int kErsteSchlangenZeile = 410;
constexpr int kLetzteSchlangenZeile = 543;
constexpr int kErsteZugZeile = 594;

std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> z;
    for (std::size_t a = 0, e; (e = text.find("\r\n", a)) != std::string::npos; a = e + 2)
        z.push_back(text.substr(a, e - a));
    return z;
}

// The lines a load may change, each for a reason the load gives: the clock five seconds on, a
// pending emergency-stop state dropped, the queues rebuilt, the fault list rebuilt, the approach
// stretches cleared with the trains on them, the measuring train's notice flags reset.
std::set<int> reparierteZeilen(const State& s) {
    std::set<int> r = {kZeitWertZeile, kZeitSekZeile};
    if (s.Nothalt == 1)
        r.insert(kNothaltZeile);
    for (int l = kErsteSchlangenZeile; l <= kLetzteSchlangenZeile; ++l)
        r.insert(l);
    for (int i = 0; i < 10; ++i)
        r.insert(kStoerListeZeile + 3 * i);
    for (int gleis : {8, 9})
        r.insert(kErsteGleisZeile + (gleis - 1) * 6 + 1);
    for (int z = 1; z <= kMessZug; ++z) {
        if (s.ZugGleis[z] == 8.0f || s.ZugGleis[z] == 9.0f) {
            for (int f = 0; f < 38; ++f)
                r.insert(kErsteZugZeile + (z - 1) * 38 + f);
        }
    }
    for (int f = 1; f <= 3; ++f)
        r.insert(kErsteZugZeile + (kMessZug - 1) * 38 + f);
    return r;
}

// Saved at several moments of a busy day, loaded into a fresh program and saved again: the same
// file but for the load's repairs, the same point accounts, and the loaded game plays to its end.
TEST(SaveRoundTrip, BusyDaySavesLoadsAndPlaysOn) {
    test::TempFolder folder;
    test::FakePlatform platform;
    platform.dataDir = folder.path;
    Game g(platform, 3);
    // The last moment is 17:30: loaded at 17:20, today's day locks Zwötzen under the automatic
    // dispatcher (four trains waiting for each other), which is its weakness, not the save game's.
    const std::vector<int32_t> momente = {6 * 3600 + 10 * 60, 11 * 3600 + 45 * 60,
                                          17 * 3600 + 30 * 60};
    std::size_t naechster = 0;
    test::FakePlatform p2;
    p2.dataDir = folder.path;
    Game geladen(p2, 3);
    programmStart(geladen);

    auto pruefen = [&](Game& gg) {
        const State& s = gg.s;
        const std::string vorher = spielstandText(gg);
        Ladefehler fehler;
        ASSERT_TRUE(spielstandUebernehmen(geladen, vorher, fehler))
            << fehler.zeile << " " << fehler.grund;
        const auto a = zeilen(vorher);
        const auto b = zeilen(spielstandText(geladen));
        ASSERT_EQ(a.size(), b.size());
        const std::set<int> erlaubt = reparierteZeilen(s);
        for (std::size_t i = 0; i < a.size(); ++i) {
            const int nr = static_cast<int>(i) + 1;
            if (!erlaubt.count(nr)) {
                EXPECT_EQ(a[i], b[i]) << "line " << nr << " at " << sim::clockText(s.ZeitWert);
            }
        }
        EXPECT_EQ(b[kZeitWertZeile - 1], std::to_string(s.ZeitWert + 5));
        EXPECT_EQ(b[kZeitSekZeile - 1], std::to_string(s.ZeitSek + 5));
        const State& l = geladen.s;
        for (auto feld :
             {&State::PktGesamt, &State::PktRzVersp, &State::PktGzVersp, &State::PktBonVerfr,
              &State::PktBonLangs, &State::PktErsVersp, &State::PktErsStör, &State::PktErsAusf,
              &State::PktStrBü, &State::PktStrCheat, &State::PktStrGl, &State::PktStrPass,
              &State::PktStrAnnehm})
            EXPECT_EQ(l.*feld, s.*feld);
    };

    sim::RunOptions o;
    o.autopilot = true;
    o.speed = 5;
    o.ohneStoerungen = true;
    o.until = momente.back();
    o.afterTick = [&](Game& gg) {
        if (naechster < momente.size() && gg.s.ZeitWert >= momente[naechster]) {
            pruefen(gg);
            ++naechster;
        }
    };
    sim::RunResult r = sim::run(platform, g, o);
    ASSERT_TRUE(r.started);
    ASSERT_EQ(naechster, momente.size());

    // The game loaded last plays on to the end of the shift.
    onSpeedChanged(geladen, 5);
    while (!sim::schichtZuEnde(geladen) && geladen.s.ZeitWert < 28 * 3600) {
        p2.advance(1.0);
        tick(geladen);
        autopilot(geladen);
    }
    EXPECT_EQ(geladen.s.ZuegeFertig, geladen.s.ZuegeGesamt);
    EXPECT_GT(geladen.s.ZeitZeit, 1505);
}

}  // namespace
}  // namespace wl
