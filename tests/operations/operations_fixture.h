#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "game/dump.h"
#include "game/tick.h"
#include "game/windows.h"
#include "interlocking/layout.h"
#include "operations/operations.h"
#include "support/fake_platform.h"

namespace wl::test {

// A running game on an empty line at 10:00, with whole ticks at hand. Trains are put where a test
// needs them by writing the cells the movement rules would have written.
struct Betrieb : ::testing::Test {
    FakePlatform platform;
    Game g{platform};
    State& s = g.s;

    void SetUp() override {
        programmStart(g);
        s.Spiel = 1;
        s.Pause = 0;
        s.SpeedNeu = 1;
        g.ui.frmVamo.visible = false;
        streckeEinrichten(s);
        s.Sonne1 = 300;
        s.Sonne2 = 1260;
        s.ZuegeGesamt = 100;
        s.Stoer[46] = s.Stoer[47] = s.Stoer[48] = s.Stoer[49] = 1;  // no disturbance of its own
        s.ZeitWert = 10 * 3600;
        uhrAbleiten(g);
        s.ZeitAlt = s.ZeitWert;
        platform.advance(1.0);
        tick(g);
    }
    void sekunde(int n = 1) {
        for (int i = 0; i < n; ++i) {
            platform.advance(1.0);
            tick(g);
        }
    }
    template <class F>
    bool bis(F bedingung, int max = 1800) {
        for (int n = 0; n < max; ++n) {
            if (bedingung())
                return true;
            sekunde();
        }
        return bedingung();
    }

    // A train standing on the line: slot, direction, position, track.
    void stehend(int z, int richt, float pos, int gleis, int status = 4) {
        s.ZugNr[z] = z;
        s.ZugRicht[z] = static_cast<int16_t>(richt);
        s.ZugPos[z] = pos;
        s.ZugZiel[z] = pos;
        s.ZugGleis[z] = static_cast<float>(gleis);
        s.ZugStatus[z] = static_cast<int16_t>(status);
        s.ZugLaenge[z] = z > 90 ? 500 : 150;
        s.ZugGew[z] = z > 90 ? 1500 : 250;
        s.ZugHG[z] = z > 90 ? 100 : 140;
        s.ZugGeschw[z] = 0;
        s.ZugSoll[z] = 0;
        if (gleis > 0)
            s.GleisZug[gleis] = static_cast<int16_t>(z);
    }

    // The player phones: types `nummer` into the prompt.
    void anrufen(const std::string& nummer) {
        platform.inputAnswers.push_back(nummer);
        onTelefon(g);
    }
    // Chooses instruction n in the open phone window and transmits it.
    void uebermitteln(int n) {
        ASSERT_TRUE(g.ui.frmTeleFdl.visible);
        ASSERT_TRUE(g.ui.frmTeleFdl.optZugAusw[n].enabled) << "instruction " << n;
        onTeleFdlOption(g, n);
        onTeleFdlOk(g);
    }
    std::string zustand() const { return zustandAlsJson(g.s); }
};

}  // namespace wl::test
