#pragma once

namespace wl {

struct Game;

// The automatic dispatcher of the headless runner, the whole-shift tests and the window's menu
// entry "Automatik". It plays through the same commands as a player: it accepts announced trains,
// sets entry routes into the planned track (or a free one that fits), sets exit routes when the
// line ahead can be had and the next station can take the train, and acknowledges notices. Against
// faults it uses the player's means: the phone for written orders and to send stopped trains on,
// the fault help for a failed exit signal. It never uses the emergency stop or a helper option.
// It takes over from whatever state a player left: open dialogs are closed, held trains sent on.
//
// It is a demonstration, not an optimal player. Its one firm principle is to never lock the line:
// no train is sent on, and none accepted, unless every train could still reach the end of the line
// afterwards (see ausweg.h). A shift in which it acted is marked (`AutomatikBenutzt`).
void autopilot(Game& g);

}  // namespace wl
