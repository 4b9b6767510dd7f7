#pragma once

#include "core/state.h"

namespace wl {

struct Game;

// --- points ---------------------------------------------------------------------------------
// Every change of `WeicheLage` goes through these five operations. The tens digit says what holds
// the points (1 set, 2 locked, 3 failed, 4 failed and set, 5 failed and locked), the units digit
// the position a route uses.

void weicheAnfordern(State& s, int weiche, int lage);      // a route asks for position 1 or 2
void weicheVerschliessen(State& s, int weiche, int lage);  // the route's train is on its way
void weicheFahrtAufloesen(State& s, int weiche);           // released behind the train
void weicheRuecknahmeAufloesen(State& s, int weiche);      // the player took the route back
void weicheFreigeben(State& s, int weiche);                // not crossed by the route of its throat

// The cancel release of every points that the route through this throat element had asked for.
void kehleRuecknehmen(State& s, int element);

// Whether a route over throat element `element` runs over points `weiche`.
bool kehleBefaehrtWeiche(int element, int weiche);
// The cancel release of every points of the throat at the end of line element 2..7.
void endeRuecknehmen(State& s, int element);

// --- route setting by clicks on the diagram --------------------------------------------------

// A click on the track label `Gleis01` .. `Gleis32`.
void onGleisClicked(Game& g, int gleis);

// The entry dialog `frmEinfahrt`.
void onEinfahrtOption(Game& g, int option);  // option button 1..4 chosen
void onEinfahrtStellen(Game& g);             // "Einfahrt stellen!" (Enter)
void onEinfahrtAbbrechen(Game& g);           // "Nee, doch nicht" (Escape, or the window's frame)

// --- the pass's interlocking steps -------------------------------------------------------------

// Route requests from the clicks, set on the next pass; ends with the track reservation.
void Fahrstrassenanforderung(Game& g);
void Gleisreservierung(Game& g);
// Points follow their routes; signals follow routes, points and occupancy.
void Weichen(Game& g);
void Signale(Game& g);

}  // namespace wl
