#pragma once

#include <array>
#include <cstdint>
#include <cstdio>

#include "core/state.h"

namespace wl::sim {

// For measuring the timetable alone: every train reaches the border at its minute, without the
// day's drawn entry delays. Call once, as the new game has begun.
void puenktlicherTag(State& s);

// The log of every train's run: when it entered the line, passed the five timetable points
// (Röppisch, Debschwitz, Zwötzen, Bieblach, Langenberg: the head at the station's centre) and
// ended its run, whether a fault was about meanwhile and whether the dispatcher held it. It shows
// how the timetable's running times hold against the trains as they really run.
class Fahrtenbuch {
public:
    // After every tick: notes what changed since the last one.
    void beobachte(const State& s);
    // One line per train that ran, then per category the gain or loss between entry and end.
    void drucke(const State& s, std::FILE* out) const;

private:
    struct Fahrt {
        int32_t einfahrt = -1;  // game seconds, -1 not yet
        int32_t ende = -1;
        std::array<int32_t, 5> punkt{-1, -1, -1, -1, -1};
        bool stoerung = false;   // a fault was set while the train was on the line
        bool gehalten = false;   // stood at a signal on the line, or in a station past its minute
        int32_t stehtSeit = -1;  // game seconds since it stands on a line track, -1 running
    };
    std::array<Fahrt, kSlots + 1> fahrten_{};
};

}  // namespace wl::sim
