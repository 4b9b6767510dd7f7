#pragma once

#include "core/platform.h"
#include "core/protokoll.h"
#include "core/rng.h"
#include "core/screen.h"
#include "core/state.h"

namespace wl {

// One running program: the game state, what the player sees, the dice and the outside world.
struct Game {
    explicit Game(Platform& p, uint64_t seed = 1) : rng(seed), platform(p) {}

    State s;
    Screen ui;
    Rng rng;
    Platform& platform;
    // What happened in the running game, for the player's log window and the runner's report.
    Protokoll protokoll;

    // The computer's clock at the start of the next game second, with fractions. ZeitHilfe keeps
    // its whole seconds; the fractions carry over so that a timer firing a little early or late
    // neither loses nor doubles a second.
    double echtzeit = -1;

    // True while a tick runs. A modal box (the name prompt, a file message) keeps the window's
    // event loop going, and a timer firing then must not start a tick inside the tick.
    bool imTakt = false;

    // While a recorded shift plays in the window the player only watches: the window forwards
    // none of his clicks, keys and buttons, which would lead the game off the recorded road.
    bool nurZuschauen = false;

    // The automatic dispatcher, when the program has one (the window's program does; the game
    // itself does not depend on it). The tick lets it play while `Automatik` is on.
    void (*automatik)(Game&) = nullptr;

    // rnd after reseeding from the clock, as most of the game's draws do.
    double rndFromClock() {
        rng.reseedFromClock(platform.clockSeconds());
        return rng.rnd();
    }
};

}  // namespace wl
