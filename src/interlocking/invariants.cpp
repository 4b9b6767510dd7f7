#include "interlocking/invariants.h"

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

std::string gleisText(int t) {
    return "track " + std::to_string(t);
}

// The line track paired with `t` in its block section (track 7 stands alone).
int partner(int t) {
    if (t == 7)
        return 0;
    return t % 2 == 1 ? t + 1 : t - 1;
}

// A disturbance's traces and its bookkeeping live and end together: every disturbance code belongs
// to the current kind, and no track is closed or kept for orders without a code that asks for it.
void stoerungsSpuren(const State& s, std::vector<std::string>& v) {
    const int art = s.Stoer[30];
    for (int t = 1; t <= 7; ++t) {
        const int code = s.Stoer[t];
        bool passt = true;
        if (code == 11)
            passt = art == t && (t == 1 || t == 3);
        if (code == 15)
            passt = art == t;
        if (code == 16)
            passt = art == 9;
        if (code == 8)
            passt = art == 11 && t == 6;
        if ((code == 11 || code == 15 || code == 16) && s.Stoer[40] == 0)
            passt = false;
        if (!passt) {
            v.push_back(gleisText(t) + " has code " + std::to_string(code) +
                        " but the disturbance is of kind " + std::to_string(art));
        }
        const int gz = s.GleisZug[t];
        if (gz == kNurMitBefehl || gz == kGesperrt) {
            auto sperrt = [&](int x) {
                const int c = x > 0 ? s.Stoer[x] : 0;
                return c == 11 || c == 15 || c == 16;
            };
            if (!sperrt(t) && !sperrt(partner(t)))
                v.push_back(gleisText(t) + " is blocked with " + std::to_string(gz) +
                            " without a fault code");
        }
    }
    for (int t : {11, 12, 13, 21, 22, 23, 24, 31, 32}) {
        const int code = s.Stoer[t];
        if ((code == 8 && art != 11) || (code == 9 && (art != 6 || s.Stoer[38] == 0))) {
            v.push_back(gleisText(t) + " has code " + std::to_string(code) +
                        " but the disturbance is of kind " + std::to_string(art));
        }
        const int gz = s.GleisZug[t];
        if ((gz == kNurMitBefehl || gz == kGesperrt) && code == 0) {
            v.push_back(gleisText(t) + " is blocked with " + std::to_string(gz) +
                        " without a fault code");
        }
    }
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

    stoerungsSpuren(s, v);

    if (s.Spiel == 1 && s.ZuegeAktiv != aktiv) {
        v.push_back("ZuegeAktiv = " + std::to_string(s.ZuegeAktiv) + ", but " +
                    std::to_string(aktiv) + " trains are active");
    }
    return v;
}

}  // namespace wl
