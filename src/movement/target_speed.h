#pragma once

// Shared pieces of the target-speed step: the speed values, the view of one train during the
// step, and the patterns that both directions use the same way.

#include <cmath>
#include <cstdint>

#include "core/game.h"

namespace wl {

// Every permitted speed a rule writes, in m/s, named by the km/h it stands for. The values are
// the game's own and are compared in single precision: 25.01 and 33.34 are a hair above 90 and
// 120 km/h so that a target of "90" is never clamped by a "Soll > 90 km/h" test.
namespace tempo {
inline constexpr float Halt = 0.0f;
inline constexpr float Kmh10 = 2.78f;
inline constexpr float Kmh15 = 4.17f;
inline constexpr float Kmh18 = 5.0f;  // approach step: last metres in front of a stop
inline constexpr float Kmh20 = 5.56f;
inline constexpr float Kmh25 = 6.95f;
inline constexpr float Kmh36 = 10.0f;  // approach step: entering the braking distance
inline constexpr float Kmh40 = 11.12f;
inline constexpr float Kmh50 = 13.89f;
inline constexpr float Kmh54 = 15.0f;  // approach step: platform in sight
inline constexpr float Kmh60 = 16.67f;
inline constexpr float Kmh70 = 19.45f;
inline constexpr float Kmh90 = 25.01f;
inline constexpr float Kmh100 = 27.78f;
inline constexpr float Kmh110 = 30.56f;
inline constexpr float Kmh120 = 33.34f;
inline constexpr float Kmh140 = 38.89f;
inline constexpr float Kmh150 = 41.67f;
inline constexpr float Kmh160 = 44.45f;
}  // namespace tempo

// Fault codes of a track that the rules look at.
namespace stoer {
inline constexpr int Schienenbruch = 6;       // rail break: 10 km/h over the spot
inline constexpr int Weichenschaden = 7;      // damaged points: 20 km/h
inline constexpr int BueGestoert = 11;        // level crossing disturbed: stop, pass on order
inline constexpr int La50 = 12;               // slow zone 50 km/h
inline constexpr int La70 = 13;               // slow zone 70 km/h
inline constexpr int La90 = 14;               // slow zone 90 km/h
inline constexpr int Oberleitung = 15;        // overhead line damaged: order needed
inline constexpr int GleisfreimeldeAus = 16;  // vacancy detection failed: drive on sight
}  // namespace stoer

// `ZugBem` 7: the train overran a signal. Its stopping point stays where the signal is, the
// push-back needs it.
inline constexpr int kSignalVerfehlt = 7;

// One train as the step sees it. Position, length and speed do not change during the step;
// the cells the rules write are held by reference.
struct Zug {
    Zug(Game& game, int z)
        : g(game),
          s(game.s),
          slot(z),
          pos(game.s.ZugPos[z]),
          L(static_cast<float>(game.s.ZugLaenge[z]) / 1000.0f),
          Geschw(game.s.ZugGeschw[z]),
          Bem(game.s.ZugBem[z]),
          Gleis(static_cast<int>(std::lrint(game.s.ZugGleis[z]))),
          richt(game.s.ZugRicht[z]),
          Soll(game.s.ZugSoll[z]),
          Ziel(game.s.ZugZiel[z]),
          Status(game.s.ZugStatus[z]),
          HaltZeit(game.s.ZugHaltZeit[z]),
          Befehl(game.s.ZugBefehl[z]),
          Merker(game.s.ZugMerker[z]) {}

    Game& g;
    State& s;
    const int slot;
    const float pos;
    const float L;  // length in km
    const float Geschw;
    const int Bem;
    const int Gleis;
    const int richt;
    float& Soll;
    float& Ziel;
    int16_t& Status;
    int32_t& HaltZeit;
    int16_t& Befehl;
    float& Merker;

    // The whole train has passed x: its tail lies behind the head against the direction.
    bool schlussHinter(float x) const { return richt == 1 ? pos - L > x : pos + L < x; }

    // A clamp that never raises the target.
    void hoechstens(float v) {
        if (Soll > v)
            Soll = v;
    }

    // A stopping point that a train which overran a signal must not lose.
    void zielAusserVerfehlt(float x) {
        if (Bem != kSignalVerfehlt)
            Ziel = x;
    }

    // Ready to leave a stop: standing with the stop stamped or served.
    bool abfahrbereit() const { return Status == 4 && HaltZeit > 0; }
    // The driver remarks that still allow a departure from a station: none, slow running,
    // making up time, and the train separation.
    bool bemErlaubtAbfahrt() const { return Bem < 4 || Bem == 15; }

    // Train groups by slot.
    bool schnell() const { return slot >= 1 && slot <= 40; }        // IC, EC, RE
    bool haltZug() const { return slot >= 41 && slot <= 84; }       // RB: Lusan, Leumnitz
    bool halterDebBie() const { return slot >= 21 && slot <= 90; }  // Debschwitz, Bieblach
    bool halterZwoe() const { return (slot >= 1 && slot <= 18) || halterDebBie(); }  // Zwötzen
    bool messZug() const { return slot == kMessZug; }
    int stoer(int gleis) const { return s.Stoer[gleis]; }
    int sig(int n) const { return s.SigFahrt[n]; }
    int fs(int n) const { return s.FahrStr[n]; }
};

// Driving on sight where the vacancy detection has failed: 15 km/h at night, 25 in twilight,
// 40 in full daylight. It is a ceiling, never a licence: a driver on sight still stops at his
// platform and at a signal showing stop (raising the target to it ran trains past their red exit
// signals the moment they got the order, before the route could be set).
float sichtGeschwindigkeit(const State& s);

// The section rules of each direction; the step calls them for trains with status 4..7.
void sollRichtung1(Zug& t);
void sollRichtung2(Zug& t);

}  // namespace wl
