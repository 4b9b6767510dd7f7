#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sim/runner.h"

namespace wl::sim {

struct Options {
    RunOptions run;
    std::filesystem::path script;
    std::vector<int32_t> snapshots;  // game seconds
    std::string report;              // "", "text" or "json"
    bool punctual = false;           // --punctual: every train at the border at its minute
    bool runs = false;               // --runs-report: every train's run against its timetable
};

// "04:30:00" or "25:10:00" (after midnight) → game seconds; nothing when malformed.
std::optional<int32_t> parseClock(const std::string& text);

// Reads the command line; on a mistake returns nothing and puts the message into `error`.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);

}  // namespace wl::sim
