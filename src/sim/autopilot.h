#pragma once

namespace wl {

struct Game;

// The automatic dispatcher of the headless runner and the whole-shift tests. It plays through the
// same click handlers as a player: it accepts announced trains, sets entry routes into the planned
// track (or a free one that fits), sets exit routes when the line ahead can be had and the next
// station can take the train, and acknowledges notices. It never uses the emergency stop.
//
// It is a demonstration, not an optimal player. Its one firm principle is to never send a train
// towards a station that has no room for it: on a single-track line that is how deadlocks start.
void autopilot(Game& g);

}  // namespace wl
