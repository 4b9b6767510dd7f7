#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "sim/script.h"

namespace wl {
struct Game;
}

namespace wl::sim {

// A player who clicks anything at random moments: any ready row of the command table (track
// labels, announcement boxes, dialog options and buttons, menu entries, picture buttons, the
// clock), typing train numbers (and slips) into the phone's prompt, through the same handlers as
// the window. It only leaves alone what ends the shift (the quit and restart confirmations) and
// the save files, so that a run stays one whole day. Its own generator: the game's draws stay
// those of the seed.
class ZufallsSpieler {
public:
    explicit ZufallsSpieler(uint64_t seed) : rng_(seed) {}

    // Called after every tick. Now and then carries out one input and returns it as a script
    // line at the game's clock, so that the run can be written down and replayed.
    std::optional<Action> spielen(Game& g);

private:
    std::mt19937_64 rng_;
};

// What led a run to a moment: the command line that repeats it exactly, and the inputs so far as
// a script (a scripted or random run replays through `--script`).
struct Verlauf {
    std::string aufruf;
    std::vector<Action> aktionen;
};

// A script line, "04:08:02 press Einfahrt stellen!", with the lines of what was typed after it.
std::string skriptZeile(const Action& a);

// Writes the failing moment next to the report: `<stem>.txt` with the run's inputs as a script
// (its header comments give the command line) and `<stem>.json` with the clock, state and screen
// after the failing pass. Returns the two files.
std::vector<std::filesystem::path> fehlerAblegen(const std::filesystem::path& stem,
                                                 const Verlauf& verlauf, const Game& g,
                                                 const std::string& verstoss);

}  // namespace wl::sim
