#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace wl {
struct Game;
}

namespace wl::sim {

// One line of a script: "HH:MM:SS ACTION ARGS".
struct Action {
    int line = 0;
    int32_t time = 0;  // game seconds
    std::string verb;
    std::string args;
};

// Reads a script. Every line that cannot be played is reported into `errors` as
// "FILE:LINE: reason": a malformed time, an unknown action, a label, button or menu entry that
// does not exist, a time after `until` (game seconds, when given). A script with errors must not
// be played.
std::vector<Action> readScript(const std::filesystem::path& file, std::vector<std::string>& errors,
                               int32_t until = -1);

// Carries one action out through the command table; "" when done, else the reason (the control's
// window is closed, it is disabled), and then nothing changed.
std::string perform(Game& g, const Action& a);

}  // namespace wl::sim
