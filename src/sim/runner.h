#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/platform.h"

namespace wl {
struct Game;
namespace test {
class FakePlatform;
}
}  // namespace wl

namespace wl::sim {

// A whole run without a window: a new game on the fake platform, its clock one second on per tick.
struct RunOptions {
    std::filesystem::path data;  // the program's folder: timetable files in, player files out
    uint64_t seed = 1;
    Date date{2026, 6, 21};
    std::string name = "Fahrdienstleiter";
    int speed = 1;
    std::optional<int32_t> until;  // game seconds; none = until the end of the shift
    bool autopilot = false;
    // A day without major disturbances and without the measuring train's findings: the
    // generator's flags start as used up and its report as made. The start-of-day faults stay.
    bool ohneStoerungen = false;
    // The save games and the best list written without waiting for the disk: for runs of many
    // shifts in a scratch folder, where a power cut costs nothing worth keeping.
    bool ohneSync = false;
    // Start-of-day faults (track, code) placed instead of the drawn ones; none: as drawn. An empty
    // list gives a day with only the walkway note.
    std::optional<std::vector<std::pair<int, int>>> stoerungenAmStart;
    // Called after every tick (after the autopilot): scripts and snapshots hook in here.
    std::function<void(Game&)> afterTick;
    // Called once, right after the pass that first broke an invariant, with what it broke: the
    // moment to write down for a replay.
    std::function<void(Game&, const std::string&)> beimErstenVerstoss;
    // Asked after every tick: true ends the run there (a script that cannot go on).
    std::function<bool()> stop;
};

struct RunResult {
    bool started = false;  // false: the game could not start (a missing or damaged file)
    bool stalled = false;  // the game clock stood still for a day's worth of ticks
    long passes = 0;
    long violationCount = 0;
    std::vector<std::string> violations;  // the first fifty, with their clock time
    std::vector<std::string> messages;    // message boxes the game showed
    std::vector<std::string> notices;     // notices that were shown, with their clock time
    double wallSeconds = 0;
    // Why the run ended: "evaluation" (the end-of-shift evaluation appeared), "suspended" (the
    // dispatcher was suspended) or "limit" (the given clock time, the runner's time limit, or
    // the program ending otherwise).
    std::string endReason = "limit";
};

// The end-of-shift evaluation as its window shows it: the grid's rows (captions first), the
// point accounts as caption and value, the list line, and this game's place in the best list
// (0: not listed).
struct Auswertung {
    std::vector<std::vector<std::string>> grid;
    std::vector<std::pair<std::string, std::string>> accounts;
    std::string listText;
    int place = 0;
};
Auswertung auswertungLesen(const Game& g);

// Plays a new game of `g` until `until`, the end of the shift, or the program's end; the platform
// is the game's own, set up from the options. `g` is left as the run ended.
RunResult run(test::FakePlatform& platform, Game& g, const RunOptions& o);

// A shift has ended when the end-of-shift evaluation would run: after 01:05 with every train
// handled.
bool schichtZuEnde(const Game& g);

// The game's log as a JSON array: one object per entry with its clock time, kind and text, and
// for a booking the account, the points and the train (0: none).
std::string protokollAlsJson(const Game& g);

// "HH:MM:SS" of game seconds, hours running on past 24 after midnight.
std::string clockText(int32_t zeitWert);

// "13:5,22:6" → the start-of-day faults (track, code); "none" → an empty list; nothing when
// malformed or when a code cannot stand on its track.
std::optional<std::vector<std::pair<int, int>>> parseFaultList(const std::string& text);

// "2026-06-21" → a date of the calendar (years 1..9999); nothing when malformed or when the day
// does not exist ("2026-02-31").
std::optional<Date> parseDate(const std::string& text);

// "04:30:00" or "25:10:00" (after midnight, up to 28:00:00) → game seconds; nothing when
// malformed.
std::optional<int32_t> parseClock(const std::string& text);

}  // namespace wl::sim
