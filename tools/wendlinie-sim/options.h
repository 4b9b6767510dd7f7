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
    bool help = false;               // --help: print the usage and end
    bool version = false;            // --version: print the version and end
    // The timetable files are the installed ones, where the runner must not write (no --data).
    bool geteilteDaten = false;
    std::filesystem::path graph;           // --graph FILE.svg: the day's train graph
    std::optional<uint64_t> randomPlayer;  // --random-player SEED: random inputs all day
    // --takeover-at HH:MM:SS: the random player plays until then, the automatic dispatcher after
    std::optional<int32_t> takeover;
    std::filesystem::path out = ".";  // --out DIR: where a failing moment is written
    std::string aufruf;               // the command line, to repeat the run
    std::filesystem::path replay;     // --replay FILE: plays a recorded shift instead of a new one
};

extern const char* const kUsage;

// Reads the command line; on a mistake returns nothing and puts the message into `error`.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);

}  // namespace wl::sim
