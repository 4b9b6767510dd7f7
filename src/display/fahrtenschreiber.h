#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/state.h"

namespace wl {

// The recorder of the day: where every train really was, when tracks were closed or slow, and
// where its delay minutes came from. It only watches the state after each tick and never writes
// to it, so the game runs the same with or without it. Its memory is taken once, up front: a
// watch in the middle of a shift does not allocate.

// One sample of a train's run: the game second and the head's position (km).
struct Messpunkt {
    int32_t zeit = 0;
    float pos = 0;
};

// What a restriction band stands for on the graph.
enum class BandArt : uint8_t {
    Gesperrt,  // the track is closed
    Langsam,   // a slow zone or a 10/20 km/h restriction
    Befehl,    // to be passed only on a written order
    Vorsicht,  // caution: passengers crossing
};

// A restriction of part of the line for a while: from its start to its end (-1 while it lasts).
struct Band {
    int gleis = 0;
    int code = 0;  // the fault code of the track
    BandArt art = BandArt::Gesperrt;
    float von = 0;  // positions, von < bis
    float bis = 0;
    int32_t beginn = 0;
    int32_t ende = -1;
};

// A booking that cost the dispatcher points: a penalty, or a run that earned less than the five
// points of a punctual one.
enum class BuchungsArt : uint8_t {
    Verspaetung,    // delay points below five
    Gleiswahl,      // a track taken that another train needed less
    Reisende,       // passengers sent across tracks or over the track bed
    Bahnuebergang,  // the Bieblach crossing closed too early
    Ablehnung,      // a train refused or dropped
    Hilfen,         // the helper options
};

struct Buchung {
    int32_t zeit = 0;
    int zug = 0;  // slot, 0 when no train can be named
    BuchungsArt art = BuchungsArt::Verspaetung;
    int kosten = 0;  // points lost
    int gleis = 0;   // where the train stood, 0 unknown
    // Booked by the day before a loaded game took over: the recorder saw only the sum at the
    // load, not when it fell.
    bool vorLaden = false;
};

// Where one train's delay came from, in game seconds while it was behind its timetable.
struct Verlustzeit {
    int32_t fahrstrasse = 0;  // standing at a signal or at a platform for a route
    int32_t stoerung = 0;     // held by a fault or slowed by a slow zone
    bool gebucht = false;     // the run's balance has been booked
    int16_t einfahrt = 0;     // max(entry delay, 0) at booking
    int16_t bilanz = 0;       // max(exit delay, 0) - max(entry delay, 0) at booking
};

class Fahrtenschreiber {
public:
    // Samples kept per train; a train standing still adds none, so a day's run fits easily.
    static constexpr size_t kPunkteJeZug = 512;
    static constexpr size_t kBaender = 256;
    static constexpr size_t kBuchungen = 1024;

    Fahrtenschreiber();

    // After every tick (and harmless after any input): notes what changed. A new game, recognised
    // by the clock running backwards, starts the record afresh.
    void beobachte(const State& s);
    void leeren();

    const std::vector<Messpunkt>& verlauf(int slot) const;
    const std::vector<Band>& baender() const { return baender_; }
    const std::vector<Buchung>& buchungen() const { return buchungen_; }
    const Verlustzeit& verlust(int slot) const;

private:
    void zugBeobachten(const State& s, int z, int32_t dt);
    bool zugRuht(const State& s, int z) const;
    void baenderBeobachten(const State& s);
    void buchungenBeobachten(const State& s, bool sprung);

    std::array<std::vector<Messpunkt>, kSlots + 1> verlauf_;
    std::array<Verlustzeit, kSlots + 1> verlust_{};
    std::array<int16_t, kSlots + 1> status_{};
    std::array<int16_t, kSlots + 1> gleis_{};
    std::array<uint8_t, kSlots + 1> hinweise_{};  // platform flags of the three stations, as bits
    std::array<int16_t, kTracks + 1> stoer_{};
    std::array<int, kTracks + 1> offenesBand_{};  // index + 1 into baender_, 0 none
    std::vector<Band> baender_;
    std::vector<Buchung> buchungen_;
    // The point accounts as last seen.
    int16_t rzVersp_ = 0, gzVersp_ = 0, strGl_ = 0, strPass_ = 0, strBue_ = 0, strAnnehm_ = 0,
            strCheat_ = 0;
    int32_t zeit_ = -1;  // ZeitWert of the last watch, -1 before the first
    // Trains of the current watch: booked, setting off a platform rule, refused.
    std::array<int16_t, kSlots + 1> gebucht_{};
    int neuGebucht_ = 0;
    int hinweisZug_ = 0;
    int abgelehnt_ = 0;
};

// The planned position of a train at game second `t` by its timetable minutes: straight lines
// between its points, its last point after its time; false before its first point or when the
// timetable gives it none.
bool planPosition(const State& s, int slot, int32_t t, float& pos);

// Centre positions of the five timetable points: Röppisch, Debschwitz, Zwötzen, Bieblach,
// Langenberg.
inline constexpr std::array<float, 5> kFahrplanOrte{0.0f, 7.3f, 12.6f, 20.8f, 24.9f};

}  // namespace wl
