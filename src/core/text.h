#pragma once

#include <string>

namespace wl {

// Small text helpers shared by every window: the game writes numbers as plain integers and
// decimals with a comma.

// "04:00:00": the clock label.
std::string uhrText(int stunden, int minuten, int sekunden);

// Two digits with a leading zero, "07".
std::string zweistellig(int n);

}  // namespace wl
