#include <array>
#include <string>

#include "core/game.h"
#include "core/notices.h"
#include "operations/faults.h"
#include "operations/operations.h"

namespace wl {

namespace {

const char* const kOrte[] = {"", "Debschwitz", "Zwötzen", "Bieblach"};

// The line and station tracks; the other cells of the fault table hold flags and counters.
constexpr int kGleise[] = {1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 21, 22, 23, 24, 31, 32};

bool zwischen(double x, double von, double bis) {
    return von < x && x < bis;
}

// The help's station from the window's tag: 1 Debschwitz, 2 Zwötzen, 3 Bieblach, 0 none.
int laufendeHilfe(const Game& g) {
    const std::string& t = g.ui.frmStörHilfe.tag;
    if (t == "1")
        return 1;
    if (t == "2")
        return 2;
    if (t == "3")
        return 3;
    return 0;
}

// The station tracks of a station, and for Bieblach the line track 6 that a failed crossing there
// takes down with the station's signals.
bool gleisDesBahnhofs(int gleis, int b) {
    switch (b) {
        case 1:
            return gleis >= 11 && gleis <= 13;
        case 2:
            return gleis >= 21 && gleis <= 24;
        case 3:
            return gleis == 31 || gleis == 32 || gleis == 6;
        default:
            return false;
    }
}

// The trains of the area around the station: those that must stop and those that stand.
struct Zaehlung {
    int d1Halt = 0, d2Halt = 0, d1Steht = 0, d2Steht = 0;
};

// Stops the trains that run into the station's area and counts them. Only trains on the line
// count: a finished or cancelled train keeps its last position but is no longer there.
Zaehlung zuegeAnhalten(State& s, int b) {
    Zaehlung n;
    for (int z = 1; z <= kMessZug; ++z) {
        if (s.ZugStatus[z] < 3 || s.ZugStatus[z] > 9)
            continue;
        const double pos = s.ZugPos[z];
        const double l = s.ZugLaenge[z] / 1000.0;
        const bool d1 = s.ZugRicht[z] == 1;
        const bool d2 = s.ZugRicht[z] == 2;
        const bool steht = s.ZugGeschw[z] == 0;
        // a route into the station that the train is about to run over at speed
        auto faehrtEin = [&](int element, int richt) {
            return s.FahrStr[element] == richt && s.ZugSoll[z] > 10;
        };
        bool halt = false;
        switch (b) {
            case 1:  // Debschwitz
                halt = (d1 && zwischen(pos, 0, 7.6)) ||
                       (d2 && zwischen(pos, 12.2, 13.3) && faehrtEin(4, 2)) ||
                       (d2 && zwischen(pos, 6.9, 12.2));
                n.d1Halt += d1 && zwischen(pos, 0, 7.6);
                n.d2Halt += d2 && zwischen(pos, 6.9, 13.3);
                n.d1Steht += d1 && steht && zwischen(pos, 0, 8 + l);
                n.d2Steht += d2 && steht && zwischen(pos, 6.5 - l, 13.3);
                break;
            case 2:  // Zwötzen
                halt = (d1 && zwischen(pos, 6.5, 7.6) && faehrtEin(3, 1)) ||
                       (d1 && zwischen(pos, 7.6, 12.9)) ||
                       (d2 && zwischen(pos, 20.5, 21.5) && faehrtEin(6, 2)) ||
                       (d2 && zwischen(pos, 12.2, 20.5));
                n.d1Halt += d1 && zwischen(pos, 6.5, 12.9);
                n.d2Halt += d2 && zwischen(pos, 12.2, 21.5);
                n.d1Steht += d1 && steht && zwischen(pos, 6.5, 13.3 + l);
                n.d2Steht += d2 && steht && zwischen(pos, 11.7 - l, 21.5);
                break;
            case 3:  // Bieblach
                halt = (d1 && zwischen(pos, 11.7, 12.9) && faehrtEin(5, 1)) ||
                       (d1 && zwischen(pos, 12.9, 21.2)) || (d2 && zwischen(pos, 20.5, 24.5));
                n.d1Halt += d1 && zwischen(pos, 11.8, 21.2);
                n.d2Halt += d2 && zwischen(pos, 20.5, 24.5);
                n.d1Steht += d1 && steht && zwischen(pos, 11.8, 21.5 + l);
                n.d2Steht += d2 && steht && zwischen(pos, 20.1 - l, 24.5);
                break;
            default:
                break;
        }
        // A broken-down or separated train is held by its own fault already; its remark is what
        // lifts that fault in the end, so it keeps it.
        const bool eigeneStoerung = s.ZugBem[z] == 8 || s.ZugBem[z] == 15;
        if (halt && !eigeneStoerung) {
            s.ZugStatus[z] = 9;
            s.ZugBem[z] = 13;  // "Halt wg. Störung"
        }
    }
    return n;
}

void gleiseFreigeben(State& s, std::initializer_list<int> gleise) {
    for (int t : gleise) {
        s.GleisZug[t] = 0;
        s.GleisRicht[t] = 0;
    }
}

bool nurReserviert(const State& s, int t) {
    return s.GleisZug[t] == 0 || s.GleisZug[t] == kReserviert;
}

// Step 3.3: the line sections next to the station that are only reserved for a route that is
// gone now.
void streckeFreigeben(State& s, int b) {
    switch (b) {
        case 1:
            if (s.GleisRicht[2] == 2 && nurReserviert(s, 1) && nurReserviert(s, 2))
                gleiseFreigeben(s, {1, 2});
            if (s.GleisRicht[3] == 1 && nurReserviert(s, 3) && nurReserviert(s, 4)) {
                gleiseFreigeben(s, {3});
                if (s.FahrStr[4] != 1)
                    gleiseFreigeben(s, {4});
            }
            break;
        case 2:
            if (s.GleisRicht[4] == 2 && nurReserviert(s, 3) && nurReserviert(s, 4))
                gleiseFreigeben(s, {3, 4});
            if (s.GleisRicht[5] == 1 && nurReserviert(s, 5) && nurReserviert(s, 6))
                gleiseFreigeben(s, {5, 6});
            break;
        case 3:
            if (s.GleisRicht[6] == 2 && nurReserviert(s, 5) && nurReserviert(s, 6))
                gleiseFreigeben(s, {5, 6});
            if (s.GleisRicht[7] == 1 && nurReserviert(s, 7))
                gleiseFreigeben(s, {7});
            break;
        default:
            break;
    }
}

// Step 3.4: a train still standing across a station throat keeps its line element in use, and
// the line ahead of it is reserved again where it is empty.
void linienelementeWiederherstellen(State& s, int b) {
    auto reservieren = [&](std::initializer_list<int> gleise, int richt) {
        for (int t : gleise) {
            s.GleisZug[t] = kReserviert;
            s.GleisRicht[t] = static_cast<int16_t>(richt);
        }
    };
    for (int z = 1; z <= kMessZug; ++z) {
        if (s.ZugStatus[z] < 3 || s.ZugStatus[z] > 9)
            continue;
        const double kopf = s.ZugPos[z];
        const double l = s.ZugLaenge[z] / 1000.0;
        const bool d1 = s.ZugRicht[z] == 1;
        const bool d2 = s.ZugRicht[z] == 2;
        const double ende = d1 ? kopf - l : kopf + l;
        // d1: the head is past `von` and the rear not yet past `bis`; d2 the other way round
        auto ueber1 = [&](double von, double bis) { return d1 && kopf > von && ende < bis; };
        auto ueber2 = [&](double von, double bis) { return d2 && ende > von && kopf < bis; };
        switch (b) {
            case 1:
                if (ueber1(6.5, 6.9))
                    s.FahrStr[2] = 5;
                if (ueber2(6.5, 6.9)) {
                    s.FahrStr[2] = 6;
                    if (s.GleisZug[2] == 0)
                        reservieren({1, 2}, 2);
                }
                if (ueber1(7.6, 8.0)) {
                    s.FahrStr[3] = 5;
                    if (s.GleisZug[3] == 0)
                        reservieren({3, 4}, 1);
                }
                if (ueber2(7.6, 8.0))
                    s.FahrStr[3] = 6;
                break;
            case 2:
                if (ueber1(11.7, 12.2))
                    s.FahrStr[4] = 5;
                if (ueber2(11.7, 12.2)) {
                    s.FahrStr[4] = 6;
                    if (s.GleisZug[4] == 0)
                        reservieren({3, 4}, 2);
                }
                if (ueber1(12.9, 13.3)) {
                    s.FahrStr[5] = 5;
                    if (s.GleisZug[5] == 0)
                        reservieren({5, 6}, 1);
                }
                if (ueber2(12.9, 13.3))
                    s.FahrStr[5] = 6;
                break;
            case 3:
                if (ueber1(20.1, 20.5))
                    s.FahrStr[6] = 5;
                if (ueber2(20.1, 20.5)) {
                    s.FahrStr[6] = 6;
                    if (s.GleisZug[6] == 0)
                        reservieren({5, 6}, 2);
                }
                if (ueber1(21.2, 21.5)) {
                    s.FahrStr[7] = 5;
                    if (s.GleisZug[7] == 0)
                        reservieren({7}, 1);
                }
                if (ueber2(21.2, 21.5))
                    s.FahrStr[7] = 6;
                break;
            default:
                break;
        }
    }
}

// The help ends the current major disturbance only where ending it leaves nothing behind: a
// signal failure of this station (its signals and tracks were just reset), a catenary damage in a
// station track (its closure is lifted by time on its own) and a disturbance that is armed but
// has not struck yet. A disturbance placed elsewhere is left to its own lifting, which removes
// all its traces; setting its kind to 0 here would leave blocked tracks, a blinking crossing or a
// broken-down train that nothing would ever lift.
bool stoerungBeenden(State& s, int b) {
    const int art = s.Stoer[30];
    if (art == 0)
        return false;
    bool beenden = false;
    if (art == 11) {
        bool woanders = false;
        for (int t : kGleise) {
            if (s.Stoer[t] == 8 && !gleisDesBahnhofs(t, b))
                woanders = true;
        }
        beenden = !woanders;
    } else if (art == 8) {
        beenden = true;
    } else if (art == 6) {
        beenden = s.Stoer[38] == 0;
    } else {
        beenden = s.Stoer[40] == 0;
    }
    if (!beenden)
        return false;
    s.Stoer[30] = 0;
    s.Stoer[37] = 0;
    s.Stoer[39] = 0;
    s.Stoer[40] = 0;
    return true;
}

// The entry throat element in use under a train whose head stands in a station track of station b
// while its rear is still over the entry points; 0 for none. The walk frees it, and the line
// element in front with it, only once the rear has passed those points (and only while the throat
// element is still in use): reset to 0 under the train, it would leave the line element that the
// reset restores for the train held for good, and the station closed from that side.
int einfahrtUnterZug(const State& s, int t, int b) {
    const int z = s.GleisZug[t];
    if (!istZug(z) || static_cast<int>(s.ZugGleis[z]) != t)
        return 0;
    const int richt = s.ZugRicht[z];
    const int element = richt == 1 ? t : t + 5;
    if (s.FahrStr[element] != (richt == 1 ? 3 : 4))
        return 0;
    // where the rear frees the entry points: west throat in direction 1, east in direction 2
    static constexpr double kWestFrei[4] = {0, 6.9, 12.2, 20.5};
    static constexpr double kOstFrei[4] = {0, 7.6, 12.9, 21.2};
    const double l = s.ZugLaenge[z] / 1000.0;
    const bool ueber = richt == 1 ? s.ZugPos[z] - l < kWestFrei[b] : s.ZugPos[z] + l > kOstFrei[b];
    return ueber ? element : 0;
}

void bahnhofZuruecksetzen(Game& g, int b) {
    State& s = g.s;
    // 1. routes and signals of the station's entries, throats and exits; a throat element a train
    //    still stands on stays in use until the train has left it
    static constexpr int kElemente[4][12] = {
        {},
        {2, 3, 11, 12, 13, 16, 17, 18},
        {4, 5, 21, 22, 23, 24, 26, 27, 28, 29},
        {6, 7, 31, 32, 36, 37},
    };
    std::array<bool, kElements + 1> unterZug{};
    for (int t : kGleise) {
        if (t >= 11 && gleisDesBahnhofs(t, b))
            unterZug[static_cast<size_t>(einfahrtUnterZug(s, t, b))] = true;
    }
    unterZug[0] = false;  // 0: no element
    for (int e : kElemente[b]) {
        if (e == 0)
            continue;
        if (!unterZug[static_cast<size_t>(e)])
            s.FahrStr[e] = 0;
        s.SigFahrt[e] = 0;
    }
    // 2. station tracks held for an order or closed while they carry no other fault, and every
    //    reservation: its route has just been reset. (Track 11 always carries the walkway note;
    //    a reservation there outlived the reset and kept the track from every route for good.)
    for (int t : kGleise) {
        if (t < 11 || !gleisDesBahnhofs(t, b))
            continue;
        const bool reserviert = s.GleisZug[t] == kReserviert;
        if (reserviert || (s.GleisZug[t] > kMessZug && (s.Stoer[t] == 0 || s.Stoer[t] == 8))) {
            s.GleisZug[t] = 0;
            s.GleisRicht[t] = 0;
        }
    }
    // 3., 4. the line next to the station
    streckeFreigeben(s, b);
    linienelementeWiederherstellen(s, b);
    // 5. the all-clear
    zeigeHinweis(g, 2295,
                 std::string("Die Züge in und auf ") + kOrte[b] +
                     " zu können nun weiterfahren, denn die Störung sollte nach dem Reset aller "
                     "Signal und Fahrstraßen jetzt eigentlich behoben sein.");
    // 6. the help is over; it ends the disturbance it can end and the signal failure of this
    //    station only: a failed signal elsewhere keeps its code, so it stays listed and a train
    //    there can still get its order.
    g.ui.frmStörHilfe.tag = "";
    const int art = s.Stoer[30];
    const bool platziert = art != 0 && stoerungPlatziert(s);
    if (stoerungBeenden(s, b) && platziert)
        protokollieren(g, Eintragsart::StoerungEnde, stoerungsName(art));
    if (s.Stoer[49] > 0)
        --s.Stoer[49];
    for (int t : kGleise) {
        if (s.Stoer[t] == 8 && gleisDesBahnhofs(t, b))
            s.Stoer[t] = 0;
    }
}

}  // namespace

// Runs at the very end of every tick while a help is under way: stops the trains of the area
// and, once every one of them stands, resets the station.
void StoerHilfe(Game& g) {
    State& s = g.s;
    const int b = laufendeHilfe(g);
    if (b == 0)
        return;
    for (auto& n : s.HilfeZahl)
        n = 0;
    const Zaehlung n = zuegeAnhalten(s, b);
    s.HilfeZahl[10 * b + 1] = static_cast<uint8_t>(n.d1Halt);
    s.HilfeZahl[10 * b + 2] = static_cast<uint8_t>(n.d2Halt);
    s.HilfeZahl[10 * b + 3] = static_cast<uint8_t>(n.d1Steht);
    s.HilfeZahl[10 * b + 4] = static_cast<uint8_t>(n.d2Steht);
    if (n.d1Halt == n.d1Steht && n.d2Halt == n.d2Steht)
        bahnhofZuruecksetzen(g, b);
}

void onStoerung(Game& g) {
    FrmStoerHilfe& w = g.ui.frmStörHilfe;
    if (!w.tag.empty()) {
        zeigeHinweis(g, 2175,
                     "Du wirst Dich leider einen Moment gedulden müssen, denn die letzte "
                     "Störungsabhilfe ist noch aktiv!");
        return;
    }
    for (OptionButton& o : w.optAuswahl)
        o.selected = false;
    w.visible = true;
}

void onStoerHilfeOption(Game& g, int n) {
    if (n < 0 || n > 2)
        return;
    for (int i = 0; i <= 2; ++i)
        g.ui.frmStörHilfe.optAuswahl[i].selected = i == n;
}

void onStoerHilfeOk(Game& g) {
    FrmStoerHilfe& w = g.ui.frmStörHilfe;
    for (int i = 0; i <= 2; ++i) {
        if (w.optAuswahl[i].selected) {
            w.tag = std::to_string(i + 1);
            w.visible = false;
            return;
        }
    }
    zeigeHinweis(g, 2055,
                 "Wenn ich Dir helfen soll, mußt Du schon angeben, welcher Bahnhof von der "
                 "Störung betroffen ist!");
}

void onStoerHilfeNein(Game& g) {
    g.ui.frmStörHilfe.visible = false;
}

// A new game and a load start from a quiet signal box: no help under way, no instruction waiting
// for the next pass, no emergency stop waiting for its answer.
void HilfenBeenden(Game& g) {
    Screen& ui = g.ui;
    ui.frmStörHilfe.tag = "";
    ui.frmStörHilfe.visible = false;
    ui.frmTeleFdl.tag = "0";
    ui.frmTeleFdl.visible = false;
    for (OptionButton& o : ui.frmTeleFdl.optZugAusw) {
        o.selected = false;
        o.enabled = false;
    }
    ui.frmTeleBef.visible = false;
    ui.frmNothalt.visible = false;
    g.s.TelZug = 0;
    if (g.s.Nothalt == 1) {
        g.s.Nothalt = 0;
        ui.frmFrage.visible = false;
    }
    for (auto& n : g.s.HilfeZahl)
        n = 0;
}

}  // namespace wl
