#pragma once

// The line as it is built: tracks, signals, points, route elements, level crossings, reference
// places and the line speed band, all fixed for the whole game. Everything that speaks of a track,
// signal, points or element number, or of a position, uses these numbers and units.
//
// Positions are km from the centre of Röppisch towards Langenberg (single precision, like the
// train positions they are compared with). Direction 1 runs towards Langenberg, 2 towards Röppisch.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/screen.h"

namespace wl {

struct State;

// --- positions and line kilometres --------------------------------------------------------------

// The published line kilometre of Röppisch centre: line km = position + 21.6.
inline constexpr float kStreckenKmVersatz = 21.6f;
inline constexpr float kPosRoeppisch = 0.0f;        // station centre
inline constexpr float kPosLangenberg = 24.9f;      // station centre
inline constexpr float kStartPosRichtung1 = 0.0f;   // a direction-1 train waits here
inline constexpr float kStartPosRichtung2 = 25.0f;  // a direction-2 train waits here

// Line km of a position with one decimal and a decimal comma: 0.0 → "21,6", 24.9 → "46,5".
std::string streckenKmText(float pos);
// The same in whole tenths of a line km (216 for Röppisch centre).
long streckenKmZehntel(float pos);
float positionVonStreckenKm(float streckenKm);

// --- tracks -------------------------------------------------------------------------------------

struct GleisDaten {
    int nr;
    const char* label;         // caption of the free diagram label
    const char* beschreibung;  // track information window
    float von;                 // extent: where a direction-1 train enters the track
    float bis;
    int16_t laenge;       // m (GleisLaenge); for a station track the usable length
    int16_t hg;           // speed limit in km/h (GleisHG)
    bool bahnsteig;       // station track with platform, or line track with a halt
    float halt;           // position of the halt on a line track, 0 where there is none
    const char* neigung;  // gradient towards Langenberg as published
};

// In the order of the line, from Röppisch to Langenberg.
extern const std::span<const GleisDaten> kGleise;

// The row of track `nr`, or nullptr when `nr` is no track (0, 8, 9, 10, 14..20, ...).
const GleisDaten* gleisDaten(int nr);
bool istGleis(int nr);
bool istStreckengleis(int nr);  // 1..7
bool istBahnhofsgleis(int nr);  // 11..13, 21..24, 31, 32
bool hatBahnsteig(int nr);      // false for anything that is no track

// The zone of a position: the line track 1..7 whose extent holds it, or 10, 20, 30 for the
// station tracks of Debschwitz, Zwötzen, Bieblach (between their exit signals). Every extent is
// open at both ends: on a boundary, in a station throat or outside the line the answer is 0.
int gleisZone(float pos);

// Writes the start values of a new game: GleisLaenge and GleisHG for tracks 1..32 (0 where the
// index is no track; cell 0 untouched) and the whole line speed band.
void streckeEinrichten(State& s);

// --- line speed band ----------------------------------------------------------------------------

// One 100-m step per cell from line km 22,4 (index 0) to 47,4 (index 250).
inline constexpr int kBandStartKmZehntel = 224;

struct BandAbschnitt {
    int vonKmZehntel;  // line km × 10, both ends inclusive
    int bisKmZehntel;
    int16_t kmh;
};
extern const std::span<const BandAbschnitt> kStreckenband;

// The start value of band cell `index` (km/h), 0 outside 0..250.
int16_t streckenbandVorgabe(int index);

// --- stations -----------------------------------------------------------------------------------

// A crossing station. Its entry signals carry the numbers of the line tracks in front of them,
// which are also its line elements. Each station track k has its exit signal k at the east end
// (direction 1) and k + 5 at the west end (direction 2); its west throat element is k, its east
// throat element k + 5.
struct BahnhofDaten {
    const char* name;
    int frage;          // FahrStr cell of the station's take-back question: 10, 20, 30
    int westGleis;      // line track, line element and entry signal at the west end
    int ostGleis;       // the same at the east end
    float einfahrWest;  // entry signal for direction 1
    float ausfahrWest;  // exit signals for direction 2
    float mitte;
    float ausfahrOst;                // exit signals for direction 1
    float einfahrOst;                // entry signal for direction 2
    std::array<int, 4> gleise;       // station tracks, 0 after the last
    int durchgang;                   // the straight through track, the fastest one
    std::array<int, 3> weichenWest;  // 0 after the last
    std::array<int, 3> weichenOst;
};
extern const std::span<const BahnhofDaten> kBahnhoefe;  // Debschwitz, Zwötzen, Bieblach

// The station of a question index (10, 20, 30) or of one of its station tracks; nullptr otherwise.
const BahnhofDaten* bahnhofDaten(int nr);

// --- signals ------------------------------------------------------------------------------------

enum class SignalArt : uint8_t { Einfahr, Ausfahr };

struct SignalDaten {
    int nr;
    SignalArt art;
    int richtung;  // the direction it is valid for
    float pos;
    int bahnhof;  // 10, 20, 30
    bool ost;     // stands at the east end of the station
    int gleis;    // entry signal: the line track it closes; exit signal: its station track
};
extern const std::span<const SignalDaten> kSignale;  // by number
const SignalDaten* signalDaten(int nr);              // nullptr for no signal

// --- points -------------------------------------------------------------------------------------

struct WeichenZweig {
    int weiche;                 // the next points behind this branch, 0 if a track follows
    std::array<int, 2> gleise;  // station tracks this branch leads to, 0 after the last
    std::array<Line Screen::*, 2> linien;  // diagram lines, the one at the points first
};

struct WeicheDaten {
    int nr;
    int zeichnung;            // drawing number in the diagram line names
    int bahnhof;              // 10, 20, 30
    bool ost;                 // in the east throat
    int spitzeGleis;          // the line track at the common end, 0 if it faces points
    int spitzeWeiche;         // the points at the common end, 0 if it faces a line track
    Line Screen::*gemeinsam;  // line at the common end, nullptr where there is none
    WeichenZweig lage1;       // position 1; not "straight" in general (points 23, 24)
    WeichenZweig lage2;
};
extern const std::span<const WeicheDaten> kWeichen;  // by number
const WeicheDaten* weicheDaten(int nr);              // nullptr for no points

// --- route elements -----------------------------------------------------------------------------

enum class ElementArt : uint8_t {
    Grenze,   // 1, 8: the exits from Röppisch and Langenberg onto the line, only ever cleared
    Strecke,  // 2..7: the station end of line track n
    Kehle,    // the throat of one station track at one end
};

struct ElementDaten {
    int nr;
    ElementArt art;
    int bahnhof;  // 10, 20, 30; 0 for the two border elements
    bool ost;
    int gleis;                   // line element: its line track; throat element: its station track
    std::array<int, 3> weichen;  // points of the throat, 0 after the last
};
extern const std::span<const ElementDaten> kElemente;  // by number
const ElementDaten* elementDaten(int nr);              // nullptr for no element

// --- level crossings, reference places ----------------------------------------------------------

struct BahnuebergangDaten {
    const char* name;
    float pos;
    int gleisVor;   // line track on the Röppisch side, 0 inside a station
    int gleisNach;  // line track on the Langenberg side, 0 inside a station
    Line Screen::*linie;
};
extern const std::span<const BahnuebergangDaten> kBahnuebergaenge;

// Reference points of the line information window and the line profile.
struct Bezugspunkt {
    float pos;
    const char* ort;
    const char* punkt;           // "Bahnhofsmitte", "Einfahrsignal", ...
    std::array<int, 4> signale;  // numbered signals standing there, 0 after the last
    int hoehe;                   // m above sea level
};
extern const std::span<const Bezugspunkt> kBezugspunkte;  // in the order of the line

// --- track diagram (main window, twips) ---------------------------------------------------------

inline constexpr Rgb kDunkelrot = 0x800000;  // station captions
inline constexpr Rgb kBahnsteigRand = farbe::Grau;

struct DiagramCaption {
    const char* text;
    int x, y;  // left and top
    Rgb colour;
};

struct DiagramTrackLabel {
    const char* name;
    int gleis;
    Label Screen::*member;
    int x, y, w, h;  // left, top, size; bordered, centred, fixed-pitch text
};

struct DiagramSignal {
    const char* name;
    int nr;
    Shape Screen::*member;
    int x, y, w, h;
};

struct DiagramPlatform {
    const char* name;
    Shape Screen::*member;
    int x, y, w, h;  // grey border, filled with the shape's colour
};

struct DiagramLine {
    const char* name;
    Line Screen::*member;
    int x1, y1, x2, y2;
    int width;
};

extern const std::span<const DiagramCaption> kDiagramCaptions;
extern const std::span<const DiagramTrackLabel> kDiagramTrackLabels;
extern const std::span<const DiagramSignal> kDiagramSignals;
extern const std::span<const DiagramPlatform> kDiagramPlatforms;
extern const std::span<const DiagramLine> kDiagramLines;      // track lines, 3 wide
extern const std::span<const DiagramLine> kDiagramCrossings;  // level crossings, drawn on top

// The label of track `nr` and the square of signal `nr`; nullptr when there is none.
Label* gleisLabel(Screen& ui, int nr);
Shape* signalForm(Screen& ui, int nr);

}  // namespace wl
