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
    // What the player types into the input box this action opens: the lines `type TEXT` that
    // follow it at the same time.
    std::vector<std::string> answers;
};

// Reads a script; malformed lines are reported into `errors` with their line number and skipped.
std::vector<Action> readScript(const std::filesystem::path& file, std::vector<std::string>& errors);

// Carries one action out through the core's input handlers; false when it cannot be done now.
bool perform(Game& g, const Action& a);

}  // namespace wl::sim
