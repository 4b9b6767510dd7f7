/*
 * Turns the runner's command line into an Options value. parseOptions makes two passes over argv.
 * The first records the whole call in aufruf so the run can be repeated. The second sets each
 * option in order, so a repeated option ends with its last value, except --snapshot-at, whose
 * times add up. A flag only sets a boolean; every other known option takes the next argument as
 * its value and checks it. Any unknown option or bad value stops parsing and leaves the message in
 * error.
 */
#include "options.h"

#include <charconv>
#include <cstdio>

#include "core/ordner.h"

namespace wl::sim {

namespace {

// The shift begins at 04:00:00.
constexpr int32_t kSchichtbeginn = 4 * 3600;

// Succeeds only when the whole text is one integer: "12" gives 12, while "12x" fails because p
// stops before end, and "" fails too. A leading minus is accepted, so callers that need a count
// check n >= 0 themselves.
bool parseInt(const std::string& text, long long& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

// Every option the runner knows; the flags take no value.
bool bekannt(const std::string& arg) {
    // "--help" and "-h" are not listed because parseOptions handles them before it calls this
    // check.
    for (const char* o :
         {"--data",     "--seed",      "--date",          "--name",        "--speed",
          "--until",    "--autopilot", "--no-faults",     "--no-sync",     "--faults-at-start",
          "--punctual", "--script",    "--snapshot-at",   "--report",      "--runs-report",
          "--graph",    "--replay",    "--random-player", "--takeover-at", "--out",
          "--version"}) {
        if (arg == o)
            return true;
    }
    return false;
}

}  // namespace

const char* const kUsage =
    "usage: wendlinie-sim [--data DIR] [--seed N] [--date YYYY-MM-DD] [--name TEXT]\n"
    "                     [--speed 1..5] [--until HH:MM:SS|end] [--autopilot] [--no-faults]\n"
    "                     [--no-sync] [--faults-at-start TRACK:CODE,...|none] [--punctual]\n"
    "                     [--script FILE] [--snapshot-at HH:MM:SS]...\n"
    "                     [--report text|json] [--runs-report] [--graph FILE.svg] [--help]\n"
    "                     [--random-player SEED [--takeover-at HH:MM:SS]] [--out DIR]\n"
    "                     [--replay FILE] [--version]\n"
    "Plays a shift without a window, or with --replay a recorded one (aufzeichnung.dat).\n"
    "Times run past midnight up to 28:00:00.\n"
    "Script lines: HH:MM:SS ACTION ARGS with the actions click LABEL, press CAPTION|NAME,\n"
    "menu CAPTION, check Li|Re ROW, option N [WINDOW], speed N, arm KIND | arm 11 TRACK SIDE.\n"
    "Exit status: 0 all well, 1 an invariant was broken, 2 bad options or script, or the game\n"
    "could not start.\n";

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    RunOptions& r = o.run;
    o.aufruf = "wendlinie-sim";
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An empty argument, or one with a space, tab, quote, backslash or dollar sign, is wrapped
        // in single quotes: the argument a b is appended as " 'a b'".
        bool quoten = arg.empty() || arg.find_first_of(" \t'\"\\$") != std::string::npos;
        o.aufruf += quoten ? " '" + arg + "'" : " " + arg;
    }
    // The timetable files the game plays: next to the runner, or where the package put them.
    // There the runner may not write: the player's files of its runs go to a scratch folder.
    r.data = programmDatenOrdner(eigenerProgrammOrdner());
    // Marks the data as shared only when a data folder was found apart from the program's own
    // folder. If none was found, the program folder is used and is not treated as shared.
    o.geteilteDaten = !r.data.empty() && r.data != eigenerProgrammOrdner();
    if (r.data.empty())
        r.data = eigenerProgrammOrdner();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            o.help = true;
            continue;
        }
        if (!bekannt(arg)) {
            error = "unknown option " + arg;
            return std::nullopt;
        }
        // Moves i past the value it takes, so the loop never reads that value as an option. If
        // argv has run out, this sets the error and the caller stops.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        long long n = 0;
        if (arg == "--autopilot") {
            r.autopilot = true;
            continue;
        }
        if (arg == "--no-faults") {
            r.ohneStoerungen = true;
            continue;
        }
        if (arg == "--no-sync") {
            r.ohneSync = true;
            continue;
        }
        if (arg == "--version") {
            o.version = true;
            continue;
        }
        if (arg == "--punctual") {
            o.punctual = true;
            continue;
        }
        if (arg == "--runs-report") {
            o.runs = true;
            continue;
        }
        // All flags have already continued above, so only options that take a value reach this
        // point.
        auto v = value();
        if (!v)
            return std::nullopt;
        if (arg == "--data") {
            r.data = *v;
            // The user named this folder, so the runner may write into it.
            o.geteilteDaten = false;
        } else if (arg == "--seed" && parseInt(*v, n) && n >= 0) {
            r.seed = static_cast<uint64_t>(n);
        } else if (arg == "--date" && parseDate(*v)) {
            r.date = *parseDate(*v);
        } else if (arg == "--name") {
            r.name = *v;
        } else if (arg == "--speed" && parseInt(*v, n) && n >= 1 && n <= 5) {
            r.speed = static_cast<int>(n);
        } else if (arg == "--until" && *v == "end") {
            r.until.reset();
        } else if (arg == "--until" && parseClock(*v) && *parseClock(*v) > kSchichtbeginn) {
            // A run that ends before the shift begins would play nothing.
            r.until = parseClock(*v);
        } else if (arg == "--faults-at-start" && parseFaultList(*v)) {
            r.stoerungenAmStart = parseFaultList(*v);
        } else if (arg == "--script") {
            o.script = *v;
        } else if (arg == "--snapshot-at" && parseClock(*v)) {
            // Every --snapshot-at adds one time to the list, so one run can take several
            // snapshots.
            o.snapshots.push_back(*parseClock(*v));
        } else if (arg == "--replay") {
            o.replay = *v;
        } else if (arg == "--graph") {
            o.graph = *v;
        } else if (arg == "--random-player" && parseInt(*v, n) && n >= 0) {
            o.randomPlayer = static_cast<uint64_t>(n);
        } else if (arg == "--takeover-at" && parseClock(*v)) {
            o.takeover = parseClock(*v);
        } else if (arg == "--out") {
            o.out = *v;
        } else if (arg == "--report" && (*v == "text" || *v == "json")) {
            o.report = *v;
        } else {
            error = "bad value for " + arg + ": " + *v;
            return std::nullopt;
        }
    }
    // The options are not checked against each other here: --takeover-at is accepted even without
    // --random-player.
    return o;
}

}  // namespace wl::sim
