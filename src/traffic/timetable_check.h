#pragma once

#include <string>
#include <vector>

#include "traffic/timetable.h"

namespace wl {

// A planning conflict of the day's timetable: where in the day it happens, which train, what.
struct Planungskonflikt {
    double minute = 0;  // minutes since the midnight before the shift
    int slot = 0;
    std::string text;
};

// Checks a timetable as a planner would on paper, with a simple running-time model: the
// categories' maximum speeds, acceleration and braking, the line's speed band and the speed
// limits of the planned station tracks, stops and one minute of dwell. It reports trains that
// are planned faster than they can run, opposing trains that would meet on the line, following
// trains in one block (tracks 1+2, 3+4, 5+6, 7), two trains in one station track, planned
// tracks that are missing, too short or without a platform for a stopping passenger train, and
// trains due at the border before 04:01. Each special pair is checked against the regular
// trains only, since no two pairs run on one day.
std::vector<Planungskonflikt> fahrplanPruefen(const Fahrplan& plan);

// "05:07" for a minute of the shift; past midnight the hours run on, "24:12".
std::string minutenText(double minute);

}  // namespace wl
