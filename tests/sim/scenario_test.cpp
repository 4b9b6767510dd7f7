#include <gtest/gtest.h>

#include <map>

#include "core/game.h"
#include "sim/fake_platform.h"
#include "sim/runner.h"
#include "sim/script.h"

namespace wl {
namespace {

// Golden scenarios: a script of player actions and the state expected at a few moments, played
// on the real timetable by the headless runner.

struct Bild {
    int fs2, fs13, fs18, fs3;  // entry line element, entry and exit throat, exit line element
    int weiche11, weiche14;
    Rgb sig02, sig13;
};

std::map<int32_t, Bild> spielen(const char* skript, const std::vector<int32_t>& zeiten) {
    std::vector<std::string> fehler;
    auto aktionen = sim::readScript(std::string(WENDLINIE_SCENARIOS) + "/" + skript, fehler);
    EXPECT_TRUE(fehler.empty());
    size_t naechste = 0;
    std::map<int32_t, Bild> bilder;
    sim::RunOptions o;
    o.until = zeiten.back() + 1;
    // The night's damage is drawn per day; the scenario needs its tracks open.
    o.stoerungenAmStart.emplace();
    o.afterTick = [&](Game& g) {
        while (naechste < aktionen.size() && aktionen[naechste].time <= g.s.ZeitWert) {
            EXPECT_EQ(sim::perform(g, aktionen[naechste]), "")
                << "line " << aktionen[naechste].line;
            ++naechste;
        }
        for (int32_t t : zeiten) {
            if (t <= g.s.ZeitWert && !bilder.count(t)) {
                const State& s = g.s;
                bilder[t] = {s.FahrStr[2],          s.FahrStr[13],        s.FahrStr[18],
                             s.FahrStr[3],          s.WeicheLage[11],     s.WeicheLage[14],
                             g.ui.Sig02.fillColour, g.ui.Sig13.fillColour};
            }
        }
    };
    test::FakePlatform platform;
    // A day on which the first freight train runs early and on time (the draws of the day, its
    // delays and faults among them, follow from the seed).
    Game g(platform, 7);
    sim::run(platform, g, o);
    return bilder;
}

int32_t um(int h, int m, int s) {
    return h * 3600 + m * 60 + s;
}

// The first freight train of the day is accepted and sent through Debschwitz on track 13 with
// its exit set at once. The route is set, its points lock as the train passes, the signals fall
// back to stop behind it, and everything is free once it has left the station.
TEST(GoldenScenario, ThroughDebschwitzOnTrackThirteen) {
    const Rgb rot = farbe::Rot, gruen = farbe::Gruen;
    struct Erwartung {
        int32_t zeit;
        Bild bild;
        const char* was;
    } erwartet[] = {
        {um(4, 8, 0), {0, 0, 0, 0, 0, 0, rot, rot}, "before the clicks"},
        {um(4, 8, 20), {1, 1, 1, 1, 12, 12, gruen, gruen}, "through route set"},
        {um(4, 10, 20), {5, 3, 1, 1, 22, 12, gruen, gruen}, "past the entry signal"},
        {um(4, 11, 0), {5, 3, 1, 1, 22, 12, rot, gruen}, "entry signal back to stop"},
        {um(4, 11, 20), {0, 0, 3, 5, 0, 22, rot, gruen}, "entry released, exit in use"},
        {um(4, 12, 0), {0, 0, 3, 5, 0, 22, rot, rot}, "exit signal back to stop"},
        {um(4, 12, 20), {0, 0, 0, 0, 0, 0, rot, rot}, "all free behind the train"},
    };
    std::vector<int32_t> zeiten;
    for (const auto& e : erwartet)
        zeiten.push_back(e.zeit);
    auto bilder = spielen("debschwitz_durchfahrt.txt", zeiten);
    for (const auto& e : erwartet) {
        const Bild& b = bilder[e.zeit];
        const Bild& x = e.bild;
        EXPECT_EQ(b.fs2, x.fs2) << e.was;
        EXPECT_EQ(b.fs13, x.fs13) << e.was;
        EXPECT_EQ(b.fs18, x.fs18) << e.was;
        EXPECT_EQ(b.fs3, x.fs3) << e.was;
        EXPECT_EQ(b.weiche11, x.weiche11) << e.was;
        EXPECT_EQ(b.weiche14, x.weiche14) << e.was;
        EXPECT_EQ(b.sig02, x.sig02) << e.was;
        EXPECT_EQ(b.sig13, x.sig13) << e.was;
    }
}

}  // namespace
}  // namespace wl
