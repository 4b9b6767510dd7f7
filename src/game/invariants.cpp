#include "game/invariants.h"

#include "core/codes.h"
#include "core/state.h"
#include "interlocking/interlocking.h"
#include "interlocking/layout.h"

namespace wl {

namespace {

// A train between its entry and its exit: from standing at a platform (3) to a special case (9).
bool aufDerStrecke(int st) {
    return st >= status::AmBahnsteig && st <= status::Sonderfall;
}

// Locked under a route in use: 21, 22, or failed and locked 51, 52.
bool verschlossen(int lage) {
    const int halter = lage - weiche::lage(static_cast<int16_t>(lage));
    return lage % 10 != 0 &&
           (halter == weiche::Verschlossen || halter == weiche::GestoertVerschlossen);
}

}  // namespace

std::vector<std::string> invariantenPruefen(const State& s) {
    std::vector<std::string> v;

    for (int t = 0; t <= kTracks; ++t) {
        if (s.GleisZug[t] < 0 || s.GleisZug[t] > kReserviert) {
            v.push_back("GleisZug(" + std::to_string(t) + ") = " + std::to_string(s.GleisZug[t]) +
                        " is outside 0..150");
        }
    }

    // Two heads in one track means two trains share it.
    int kopf[kTracks + 1] = {};
    int aktiv = 0;
    for (int z = 1; z <= kMessZug; ++z) {
        if (s.ZugRicht[z] == 0)
            continue;
        int st = s.ZugStatus[z];
        if (st >= 1 && st <= 9)
            ++aktiv;
        if (!aufDerStrecke(st))
            continue;
        if (s.ZugPos[z] < 0.0f || s.ZugPos[z] > 25.0f) {
            v.push_back("train " + std::to_string(s.ZugNr[z]) + " stands at " +
                        std::to_string(s.ZugPos[z]) + ", outside the line");
        }
        int t = static_cast<int>(s.ZugGleis[z]);
        if (!istGleis(t))
            continue;
        if (kopf[t] != 0) {
            v.push_back("trains " + std::to_string(s.ZugNr[kopf[t]]) + " and " +
                        std::to_string(s.ZugNr[z]) + " are both in track " + std::to_string(t));
        }
        kopf[t] = z;
    }

    // A line track that holds a train is reserved for that train's direction only.
    for (int t = 1; t <= 7; ++t) {
        int z = s.GleisZug[t];
        if (!istZug(z) || s.GleisRicht[t] == 0)
            continue;
        if (s.ZugRicht[z] != 0 && s.GleisRicht[t] != s.ZugRicht[z]) {
            v.push_back("train " + std::to_string(s.ZugNr[z]) + " in line track " +
                        std::to_string(t) + " runs against the route set there");
        }
    }

    // A route in use holds its points locked (21, 22; 51, 52 when failed) until the train is past.
    for (const ElementDaten& e : kElemente) {
        if (e.art != ElementArt::Kehle || !fahrstr::befahren(s.FahrStr[e.nr])) {
            continue;
        }
        for (int w : e.weichen) {
            int lage = s.WeicheLage[w];
            if (kehleBefaehrtWeiche(e.nr, w) && !verschlossen(lage)) {
                v.push_back("points " + std::to_string(w) + " stand at " + std::to_string(lage) +
                            " under route element " + std::to_string(e.nr) + " in use");
            }
        }
    }

    if (s.Spiel == 1 && s.ZuegeAktiv != aktiv) {
        v.push_back("ZuegeAktiv = " + std::to_string(s.ZuegeAktiv) + ", but " +
                    std::to_string(aktiv) + " trains are active");
    }
    return v;
}

}  // namespace wl
