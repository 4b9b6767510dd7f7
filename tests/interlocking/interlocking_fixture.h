#pragma once

#include <gtest/gtest.h>

#include "core/game.h"
#include "game/windows.h"
#include "interlocking/interlocking.h"
#include "support/fake_platform.h"

namespace wl::test {

// A running game with an empty line. `durchlauf()` runs the interlocking's part of the pass in
// its order: route requests (with the first signal step and the track reservation), points,
// signals. The trains' own steps are left out; tests move a train by writing what the occupancy
// step would write.
struct Stellwerk : ::testing::Test {
    FakePlatform platform;
    Game g{platform};

    void SetUp() override {
        programmStart(g);
        g.s.Spiel = 1;
        g.s.Pause = 0;
        g.ui.frmVamo.visible = false;
    }

    void durchlauf(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Fahrstrassenanforderung(g);
            Weichen(g);
            Signale(g);
        }
    }

    // A train announced from Röppisch: the line block has reserved track 2 for it.
    void zugVonRoeppisch() {
        g.s.GleisZug[2] = kReserviert;
        g.s.GleisRicht[2] = 1;
    }

    // Clicks the line track, picks option i (1..4) and confirms, then runs one pass.
    void einfahrtStellen(int gleis, int option) {
        onGleisClicked(g, gleis);
        onEinfahrtOption(g, option);
        onEinfahrtStellen(g);
        durchlauf();
    }

    // Puts train slot `zug` into station track k, standing, heading in direction d.
    void zugImGleis(int zug, int gleis, int d) {
        g.s.GleisZug[gleis] = static_cast<int16_t>(zug);
        g.s.GleisRicht[gleis] = static_cast<int16_t>(d);
        g.s.ZugNr[zug] = 10000 + zug;
        g.s.ZugStatus[zug] = 5;
    }
};

}  // namespace wl::test
