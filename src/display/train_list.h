#pragma once

namespace wl {

struct Game;

// Parts of the main-window refresh, in the order it calls them.

// The captions and colours of the track labels of the diagram.
void gleisTafeln(Game& g);

// The walk over the day's train order that fills the fifteen rows of the train list and of the
// timetable details. `geradeSekunde`: the computer's clock shows an even second (the written-order
// remarks blink on it).
void zuglisteFuellen(Game& g, bool geradeSekunde);

// One row of both lists for train slot `slot`, or emptied when slot is 0.
void listenZeileFuellen(Game& g, int zeile, int slot, bool geradeSekunde);
void listenZeileLeeren(Game& g, int zeile);

}  // namespace wl
