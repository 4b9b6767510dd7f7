#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "display/fahrtenschreiber.h"

namespace wl {

// The train graph ("Bildfahrplan") as plain data: time runs across, the line from Röppisch to
// Langenberg down the side. Every train has its planned path from the timetable and, as far as it
// has run, its actual path; closed and slow stretches are bands; crossings are where two paths of
// opposite directions meet in a station. The Qt window and the SVG writer only draw this.

struct GraphOrt {
    const char* name;
    float pos;
    bool bahnhof;  // a crossing station or an outer station; false for a halt
};

// Stations and halts at their positions, Röppisch first.
extern const std::vector<GraphOrt> kGraphOrte;

struct GraphZug {
    int slot = 0;
    int32_t nummer = 0;
    const char* gattung = "";
    uint32_t farbe = 0;              // RGB of its category
    std::vector<Messpunkt> plan;     // the timetable's points, in game seconds
    std::vector<Messpunkt> verlauf;  // as it ran
};

struct Kreuzung {
    int32_t zeit = 0;
    float pos = 0;
    int zugA = 0;  // slots, direction 1 first
    int zugB = 0;
    bool geplant = true;  // false: the actual paths met there
};

struct Bildfahrplan {
    int32_t jetzt = 0;  // the present moment, game seconds
    int32_t von = 0;    // the day the graph covers
    int32_t bis = 0;
    std::vector<GraphZug> zuege;
    std::vector<Band> baender;
    std::vector<Kreuzung> kreuzungen;
};

// Colour of a category on the graph.
uint32_t gattungsFarbe(int slot);

// The legend of the graph: each category with a slot of it, whose colour it shows.
struct Legendeneintrag {
    const char* text;
    int slot;
};
extern const std::vector<Legendeneintrag> kGraphLegende;

// Builds the graph of the day from the timetable in the state and what the recorder has seen.
Bildfahrplan bildfahrplanAufbauen(const State& s, const Fahrtenschreiber& f);

// Where two paths of opposite directions meet inside a station (between the outer exit signals of
// Debschwitz, Zwötzen or Bieblach): the first meeting point, or false.
bool treffpunkt(const std::vector<Messpunkt>& a, const std::vector<Messpunkt>& b, Kreuzung& k);

// The train whose path (actual where it has one there, else planned) passes nearest to the point
// at game second `zeit` and position `pos`, within `toleranzKm` of line; 0 when none is so near.
int zugBei(const Bildfahrplan& b, int32_t zeit, float pos, float toleranzKm);

// The one-line description of a train the window shows on hover.
std::string zugBeschreibung(const State& s, int slot);

// The graph as an SVG picture, the whole day from `b.von` to `b.bis`.
std::string bildfahrplanSvg(const Bildfahrplan& b);

}  // namespace wl
