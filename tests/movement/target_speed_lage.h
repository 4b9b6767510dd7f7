#pragma once

// A single train on an otherwise quiet line, for the target-speed tests: signals at stop, no
// routes, no faults, noon on a summer day.

#include <gtest/gtest.h>

#include <span>

#include "core/game.h"
#include "movement/movement.h"
#include "support/fake_platform.h"

namespace wl::test {

// Values no rule writes, so a test can tell "left alone" from "written".
inline constexpr float kSollAlt = 99.0f;
inline constexpr float kZielAlt = -1.0f;

inline int laengeVon(int slot) {
    if (slot <= 20)
        return 288;  // IC, EC
    if (slot <= 40)
        return 151;  // RE
    if (slot <= 84)
        return 124;  // RB
    if (slot <= 90)
        return 164;  // steam specials
    return 500;      // freight, measuring train
}

struct Lage {
    FakePlatform platform;
    Game g{platform};
    State& s = g.s;
    int z;

    Lage(int slot, int richt, float pos) : z(slot) {
        s.ZeitWert = 12 * 3600;
        s.ZeitZeit = 12 * 60;
        s.Sonne1 = 5 * 60;
        s.Sonne2 = 21 * 60;
        s.ZugRicht[z] = static_cast<int16_t>(richt);
        s.ZugPos[z] = pos;
        s.ZugStatus[z] = 6;
        s.ZugLaenge[z] = static_cast<int16_t>(laengeVon(slot));
        s.ZugHG[z] = 1000;  // out of the way; the cap has its own tests
        s.ZugGeschw[z] = 20.0f;
        s.ZugSoll[z] = kSollAlt;
        s.ZugZiel[z] = kZielAlt;
    }

    void pass() { Sollgeschwindigkeit(g); }
    float soll() const { return s.ZugSoll[z]; }
    float ziel() const { return s.ZugZiel[z]; }
    void gleis(int n) { s.ZugGleis[z] = static_cast<float>(n); }
    // Standing, stop stamped or served as given.
    void steht(int status, int32_t haltZeit) {
        s.ZugStatus[z] = static_cast<int16_t>(status);
        s.ZugGeschw[z] = 0.0f;
        s.ZugHaltZeit[z] = haltZeit;
    }
};

// One row of a rule table: a train, what else is true on the line, and the target and stopping
// point the pass must leave.
struct Fall {
    const char* was;
    int slot;
    float pos;
    void (*lage)(Lage&);
    float soll;
    float ziel;
};

inline void pruefe(int richt, std::span<const Fall> faelle) {
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Lage l(f.slot, richt, f.pos);
        if (f.lage)
            f.lage(l);
        l.pass();
        EXPECT_FLOAT_EQ(l.soll(), f.soll);
        EXPECT_FLOAT_EQ(l.ziel(), f.ziel);
    }
}

}  // namespace wl::test
