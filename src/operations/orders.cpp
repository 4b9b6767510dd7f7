#include <algorithm>
#include <string>

#include "core/game.h"
#include "operations/operations.h"

namespace wl {

namespace {

// One order in force: the text goes to the order window, the train keeps what it was told and
// where it stood when it was told.
void befehl(Game& g, const std::string& text, int wert) {
    State& s = g.s;
    const int z = s.TelZug;
    FrmTeleBef& w = g.ui.frmTeleBef;
    w.height = 2895;
    w.lblText2.height = 495;
    w.cmdOK.top = 1680;
    w.tag = "0";
    w.lblText2.caption = text;
    w.visible = true;
    s.ZugBefehl[z] = static_cast<int16_t>(wert);
    s.ZugBem[z] = 0;
    // The mark is never exactly 0 (that means "none"); a train still at position 0, accepted at
    // Röppisch, is marked 0.1.
    s.ZugMerker[z] = std::max(s.ZugPos[z], 0.1f);
}

// The catenary sections between the stations, as the orders name them in line km.
struct Fahrleitung {
    int gleis;
    const char* km1;  // the end a train towards Langenberg reaches first
    const char* km2;
};
constexpr Fahrleitung kFahrleitungen[] = {
    {2, "26,0", "26,2"}, {4, "32,7", "32,9"}, {5, "38,3", "38,5"}, {7, "43,4", "43,6"}};

// The vacancy-detection sections and the station whose entry signal ends the run on sight, by
// direction.
struct Freimeldung {
    int gleis;
    const char* bf1;
    const char* bf2;
};
constexpr Freimeldung kFreimeldungen[] = {{1, "Debschwitz", "Röppisch"},
                                          {3, "Zwötzen", "Debschwitz"},
                                          {5, "Bieblach", "Zwötzen"},
                                          {7, "Langenberg", "Bieblach"}};

const char* bahnhofVonGleis(int gleis) {
    if (gleis < 14)
        return "Debschwitz";
    if (gleis >= 21 && gleis <= 24)
        return "Zwötzen";
    return "Bieblach";
}

}  // namespace

// Every fault the train on the phone needs an order for gets one; the window shows the last.
void BefehlErteilen(Game& g) {
    const State& s = g.s;
    const int z = s.TelZug;
    if (z < 1 || z > kMessZug)
        return;
    const std::string zug = "Zug " + s.ZugEingabe;
    const bool r1 = s.ZugRicht[z] == 1;
    const double pos = s.ZugPos[z];

    if (s.Stoer[1] == 11 && ((r1 && pos < 3.6) || (!r1 && pos > 3.6))) {
        befehl(g,
               zug +
                   " muß am Bahnübergang in Kilometer 25,2 halten. Weiterfahrt, wenn "
                   "Bahnübergang gesichert ist.",
               1);
    }
    if (s.Stoer[3] == 11 && ((r1 && pos < 10.1) || (!r1 && pos > 10.1))) {
        befehl(g,
               zug +
                   " muß am Bahnübergang in Kilometer 31,7 halten. Weiterfahrt, wenn "
                   "Bahnübergang gesichert ist.",
               1);
    }
    for (const Fahrleitung& f : kFahrleitungen) {
        if (s.Stoer[f.gleis] != 15)
            continue;
        befehl(g,
               zug + " muß von Kilometer " + (r1 ? f.km1 : f.km2) + " bis Kilometer " +
                   (r1 ? f.km2 : f.km1) + " mit gesenktem Stromabnehmer fahren.",
               1);
    }
    for (const Freimeldung& f : kFreimeldungen) {
        if (s.Stoer[f.gleis] != 16)
            continue;
        befehl(g,
               zug + " muß bis zum Einfahrsignal des Bahnhofes " + (r1 ? f.bf1 : f.bf2) +
                   " auf Sicht fahren.",
               1);
    }
    for (int a : {11, 12, 13, 21, 22, 23, 24, 31, 32}) {
        if (s.Stoer[a] != 8 || static_cast<int>(s.ZugGleis[z]) != a)
            continue;
        befehl(g,
               zug + " fährt vorbei am gestörten Ausfahrsignal " + (r1 ? "N" : "P") +
                   std::to_string(a) + " des Bahnhofs " + bahnhofVonGleis(a) + ".",
               5);
    }
}

void onTeleBefOk(Game& g) {
    g.ui.frmTeleBef.visible = false;
    g.ui.frmTeleBef.tag = "1";
}

}  // namespace wl
