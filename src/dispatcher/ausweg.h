#pragma once

namespace wl {

struct State;

namespace ausweg {

// Whether the exit route from station track t in direction d is set.
bool ausfahrtGesetzt(const State& s, int t, int d);

// Whether train z, in station track t, has its exit route set and nothing holding it (no fault
// help's stop, hold order or fault of its own, which all make it a special case, status 9): it
// leaves as soon as its stop is over, and the look ahead sees it on its way already.
bool faehrtAus(const State& s, int z, int t);

// Whether a train of `laenge` metres can stand in a station track of `gleisLaenge` metres with
// its entry route released behind it. The route goes once the rear has passed the exit signal
// that stands at the end it came in by, and only for a train at least 5 m shorter than its track. A
// train stops about 40 m short of its own exit signal, and the two exit signals of every station
// track stand 700 m apart: so the rear is clear for a train of up to 660 m, whatever the track's
// length; 20 m are kept for where exactly it comes to a stand. A train that stood with its rear
// over the points kept the station's entry closed behind it for as long as it stood.
inline bool passtHinein(int laenge, int gleisLaenge) {
    return laenge + 10 <= gleisLaenge && laenge <= 640;
}

// Passenger trains that stop in the station (`bahnhof` 10, 20, 30): RE, RB and specials
// everywhere, IC/EC in Zwötzen, and the measuring train.
bool haeltIn(int z, int bahnhof);

// Whether train z runs on beyond station `bahnhof` in direction d: a timetable point lies ahead
// (the two late regional trains end their day in Zwötzen).
bool faehrtWeiter(const State& s, int z, int bahnhof, int d);

// The step the dispatcher is about to allow train z.
enum class Schritt {
    Ausfahrt,  // leave its station track towards the next station
    Annahme,   // be accepted at the border and run in towards the first station
};

// How the look ahead sees a station track closed by a fault (catenary damage, a neighbour track
// closed after a loss of air): closed, as it is now, or open, as it will be once the fault is
// lifted (all but Bieblach 32, which only a helper option reopens). While the line has a way out
// only after the lifting, the dispatcher keeps to that way and waits; without one at all it has
// nothing to go by.
enum class Sicht {
    Jetzt,
    NachBehebung,
};

// Whether the line keeps a way out after the step: whether every train on it could still reach
// the end of the line, moving one station at a time into a free track that fits it, with no train
// entering a line section that a train of the other direction is in. On a single track two
// trains that wait for each other's track wait for ever; this is the one thing the dispatcher
// must never let happen.
//
// The look ahead is greedy (the first train that can move moves): it may call a step unsafe that
// a cleverer order of moves would allow, never the other way round.
bool auswegBleibt(const State& s, int z, Schritt schritt, Sicht sicht = Sicht::Jetzt);

// Whether the line has a way out with the route set for train z taken back: kept in the station
// track it stands in (a train standing with its exit route set is otherwise seen as on its way),
// or, on its way into a station, free to take any track there.
bool auswegOhneFahrstrasse(const State& s, int z, Sicht sicht = Sicht::Jetzt);

// Whether the line keeps a way out when train z, on its way into a station, takes station track t
// there (and no other).
bool auswegBleibtImGleis(const State& s, int z, int t, Sicht sicht = Sicht::Jetzt);

// Whether the line has a way out as it stands. When it has none (a game taken over in a muddle)
// the dispatcher's step rules alone decide.
bool auswegDa(const State& s, Sicht sicht = Sicht::Jetzt);

}  // namespace ausweg
}  // namespace wl
