#include "core/game.h"
#include "core/notices.h"
#include "movement/movement.h"

namespace wl {

namespace {

int gleisVon(const State& s, int zug) {
    return static_cast<int>(s.ZugGleis[zug]);
}

// The general emergency stop: every train brakes hard; once all stand, the routes not in use and
// the reservations that no train has taken up are dropped, and the window tells the player.
void nothalt(Game& g) {
    State& s = g.s;
    if (s.Nothalt == 1) {
        if (g.ui.frmFrage.cmdJa.tag == "2")
            s.Nothalt = 0;
        if (g.ui.frmFrage.cmdJa.tag == "1")
            s.Nothalt = 2;
    }
    if (s.Nothalt == 2) {
        bool faehrtNoch = false;
        for (int i = 1; i <= kMessZug; ++i) {
            if (s.ZugStatus[i] >= 3 && s.ZugStatus[i] <= 8) {
                s.ZugStatus[i] = 8;
                s.ZugBem[i] = 4;
                s.ZugSoll[i] = 0;
                s.ZugBeschl[i] = nothaltVerzoegerung(i);
            }
            if (s.ZugStatus[i] == 8 && s.ZugGeschw[i] < 1) {
                s.ZugBem[i] = 9;
                s.ZugBeschl[i] = 0;
                s.ZugGeschw[i] = 0;
                s.ZugZiel[i] = s.ZugPos[i];
            }
            // Only a train in the area can hold the stop up: one that has left the line keeps
            // the speed it ran out with, and would keep the stop braking for the rest of the day.
            if (s.ZugStatus[i] >= 3 && s.ZugStatus[i] <= 9 && s.ZugGeschw[i] > 0)
                faehrtNoch = true;
        }
        s.Nothalt = faehrtNoch ? 2 : 3;
    }
    if (s.Nothalt == 3) {
        for (int e = 0; e <= kElements; ++e) {
            if (s.FahrStr[e] == 1 || s.FahrStr[e] == 2)
                s.FahrStr[e] = 0;
        }
        auto frei = [&](int t) {
            s.GleisZug[t] = 0;
            s.GleisRicht[t] = 0;
        };
        auto res = [&](int t) { return s.GleisZug[t] == kReserviert; };
        if (res(1) && res(2) && s.GleisZug[9] == 0) {
            frei(1);
            frei(2);
        }
        if (res(3) && res(4)) {
            frei(3);
            frei(4);
        }
        if (res(5) && res(6)) {
            frei(5);
            frei(6);
        }
        if (res(7) && s.GleisZug[8] == 0)
            frei(7);
        for (int t : {11, 12, 13, 21, 22, 23, 24, 31, 32}) {
            if (res(t))
                frei(t);
        }
        g.ui.frmNothalt.visible = true;
    }
}

// After an emergency stop the phone lets a train go on: it heads for the next signal, crawls off
// a station throat at 40 km/h, and a passenger train at a platform first finishes its stop.
void weiterNachNothalt(State& s, int i) {
    if (s.ZugBem[i] != 10 || s.ZugGeschw[i] != 0)
        return;
    const double pos = s.ZugPos[i];
    const double l = s.ZugLaenge[i] / 1000.0;
    if (s.ZugRicht[i] == 1) {
        float ziel = s.ZugZiel[i];
        if (pos < 6.5) {
            ziel = 6.5f;
        } else if (pos < 7.6) {
            ziel = 7.6f;
        } else if (pos < 11.7) {
            ziel = 11.7f;
        } else if (pos < 12.8) {
            ziel = 12.9f;
        } else if (pos >= 12.9 && pos < 20.1) {
            ziel = 20.1f;
        } else if (pos >= 20.1 && pos < 21.2) {
            ziel = 21.2f;
        } else if (pos >= 21.2) {
            ziel = 25.0f;
        }
        s.ZugZiel[i] = ziel;
        const double tail = pos - l;
        if ((pos > 6.499 && tail < 6.901) || (pos > 7.599 && tail < 8.001) ||
            (pos > 11.699 && tail < 12.201) || (pos > 12.899 && tail < 13.301) ||
            (pos > 20.099 && tail < 20.501) || (pos > 21.199 && tail < 21.501)) {
            s.ZugSoll[i] = 11.12f;
        }
    } else {
        float ziel = 21.5f;
        if (pos <= 6.9) {
            ziel = 0;
        } else if (pos <= 8.0) {
            ziel = 6.9f;
        } else if (pos <= 12.2) {
            ziel = 8.0f;
        } else if (pos <= 13.3) {
            ziel = 12.2f;
        } else if (pos <= 20.5) {
            ziel = 13.3f;
        } else if (pos <= 21.5) {
            ziel = 20.5f;
        }
        s.ZugZiel[i] = ziel;
        const double tail = pos + l;
        if ((tail > 6.499 && pos < 6.901) || (tail > 7.599 && pos < 8.001) ||
            (tail > 11.699 && pos < 12.201) || (tail > 12.899 && pos < 13.301) ||
            (tail > 20.099 && pos < 20.501) || (tail > 21.199 && pos < 21.501)) {
            s.ZugSoll[i] = 11.12f;
        }
    }
    s.ZugBem[i] = 0;
    s.ZugStatus[i] = 4;
    if (i < 91 &&
        (zwischen(pos, 3.3, 3.7) || zwischen(pos, 7.1, 7.6) || zwischen(pos, 12.3, 12.9) ||
         zwischen(pos, 18.0, 18.4) || zwischen(pos, 20.5, 21.1))) {
        s.ZugStatus[i] = 3;
        // At the Lusan and Leumnitz halts the stop ends only for a train whose target lies at
        // the halt; with the target at the next signal it stood at the platform for ever, and no
        // instruction could move it. (A station's stop ends by its exit signal and minute.)
        if (zwischen(pos, 3.3, 3.7) || zwischen(pos, 18.0, 18.4))
            s.ZugZiel[i] = static_cast<float>(pos);
    }
}

// Draw forward: the train creeps up to its signal at 1 m/s and reports when it can go no further
// or the signal has cleared.
void vorziehen(Game& g, int i) {
    State& s = g.s;
    const double pos = s.ZugPos[i];
    const double ziel = s.ZugZiel[i];
    const int gleis = gleisVon(s, i);
    bool fertig = false;
    if (s.ZugRicht[i] == 1) {
        if (pos < ziel - 0.005)
            s.ZugGeschw[i] = 1;
        if (pos > ziel - 0.006)
            s.ZugGeschw[i] = 0;
        if (s.SigFahrt[gleis] > 0 || s.ZugGeschw[i] == 0) {
            fertig = true;
            s.ZugStatus[i] = s.ZugGeschw[i] == 0 ? 4 : 5;
        }
    } else {
        if (pos > ziel + 0.005)
            s.ZugGeschw[i] = 1;
        if (pos < ziel + 0.006)
            s.ZugGeschw[i] = 0;
        if (s.SigFahrt[gleis + 5] > 0 || s.ZugGeschw[i] == 0) {
            fertig = true;
            s.ZugStatus[i] = 4;
        }
    }
    if (!fertig)
        return;
    s.ZugBem[i] = 0;
    zeigeHinweis(g, hinweis::Klein,
                 "Der Lokführer meldet Dir gerade, daß er mit seinem Zug so weit wie möglich an "
                 "das Signal herangefahren ist. Falls dies nicht ausgereicht hat, mußt Du Dir "
                 "etwas anderes einfallen lassen!");
}

// Push back: the train backs at 1 m/s behind the signal it overran. A train whose head had
// already left its station track is taken back into it, and the exit it had begun is undone.
void zurueckdruecken(Game& g, int i) {
    State& s = g.s;
    const double pos = s.ZugPos[i];
    const double ziel = s.ZugZiel[i];
    const bool r1 = s.ZugRicht[i] == 1;
    if (r1) {
        if (pos > ziel)
            s.ZugGeschw[i] = -1;
        if (pos < ziel)
            s.ZugGeschw[i] = 0;
    } else {
        if (pos < ziel)
            s.ZugGeschw[i] = -1;
        if (pos > ziel)
            s.ZugGeschw[i] = 0;
    }
    if (s.ZugGeschw[i] != 0)
        return;
    s.ZugBem[i] = 0;
    s.ZugStatus[i] = 4;
    const int gleis = gleisVon(s, i);
    auto& fs = s.FahrStr;
    if (r1) {
        if (gleis == 3) {
            for (int e = 16; e <= 18; ++e) {
                if (fs[e] > 0) {
                    fs[e] = 0;
                    fs[3] = 0;
                    s.ZugGleis[i] = static_cast<float>(e - 5);
                    break;
                }
            }
        }
        if (gleis == 5) {
            for (int e = 26; e <= 29; ++e) {
                if (fs[e] > 0) {
                    fs[5] = 0;
                    s.ZugGleis[i] = static_cast<float>(e - 5);
                    break;
                }
            }
        }
        if (gleis == 7) {
            for (int e = 36; e <= 37; ++e) {
                if (fs[e] > 0) {
                    fs[7] = 0;
                    s.ZugGleis[i] = static_cast<float>(e - 5);
                    break;
                }
            }
        }
    } else {
        struct Ruecknahme {
            int linie, von, bis;
        };
        for (const Ruecknahme& r :
             {Ruecknahme{2, 11, 13}, Ruecknahme{4, 21, 24}, Ruecknahme{6, 31, 32}}) {
            if (gleis != r.linie)
                continue;
            for (int e = r.von; e <= r.bis; ++e) {
                if (fs[e] > 0) {
                    fs[r.linie] = 0;
                    s.ZugGleis[i] = static_cast<float>(e);
                    break;
                }
            }
        }
    }
    zeigeHinweis(g, hinweis::Klein,
                 "Der Lokführer meldet Dir gerade, daß er mit seinem Zug hinter das Signal "
                 "zurückgedrückt hat. Du solltest nun den normalen Betrieb wieder aufnehmen "
                 "können.");
}

// A passenger train told to go on after a stop order first finishes its platform stop, if it
// stands at the platform of its station track.
bool amBahnsteig(const State& s, int i) {
    const int gleis = gleisVon(s, i);
    const double pos = s.ZugPos[i];
    const bool r1 = s.ZugRicht[i] == 1;
    if (gleis == 11 || gleis == 12)
        return r1 ? zwischen(pos, 7.5, 7.6) : zwischen(pos, 7.1, 7.2);
    if (gleis >= 21 && gleis <= 23) {
        return r1 ? zwischen(pos, 12.6, 12.7) : zwischen(pos, 12.4, 12.6);
    }
    if (gleis == 31 || gleis == 32) {
        return r1 ? zwischen(pos, 20.8, 20.9) : zwischen(pos, 20.7, 20.8);
    }
    return false;
}

void sonderfahrt(Game& g, int i) {
    State& s = g.s;
    if (s.ZugStatus[i] != 9)
        return;
    const int dt = s.ZeitWert - s.ZeitAlt;
    switch (s.ZugBem[i]) {
        case 4:  // this train alone stopped
            s.ZugBeschl[i] = nothaltVerzoegerung(i);
            if (s.ZugGeschw[i] < 1) {
                s.ZugGeschw[i] = 0;
                s.ZugBeschl[i] = 0;
            }
            break;
        case 7:  // overran a signal: braked here on top of the main loop, so twice as hard
            s.ZugBeschl[i] = nothaltVerzoegerung(i);
            s.ZugGeschw[i] = s.ZugGeschw[i] + s.ZugBeschl[i] * static_cast<float>(dt);
            if (s.ZugGeschw[i] < 1) {
                s.ZugGeschw[i] = 0;
                s.ZugBeschl[i] = 0;
            }
            break;
        case 5:
            vorziehen(g, i);
            break;
        case 6:
            zurueckdruecken(g, i);
            break;
        case 11:  // stop until revoked
        case 13:  // stopped because of a fault
            s.ZugBeschl[i] = i >= 91 ? -0.5f : nothaltVerzoegerung(i);
            s.ZugGeschw[i] = s.ZugGeschw[i] + s.ZugBeschl[i] * static_cast<float>(dt);
            if (s.ZugGeschw[i] < 0.25) {
                s.ZugGeschw[i] = 0;
                s.ZugBeschl[i] = 0;
            }
            break;
        case 12:  // go on after a stop order
            s.ZugStatus[i] = 4;
            if (i < 90 && amBahnsteig(s, i))
                s.ZugStatus[i] = 3;
            s.ZugBem[i] = 0;
            s.ZugHaltZeit[i] = 0;
            break;
        default:
            break;
    }
}

}  // namespace

void Sonderfaelle(Game& g) {
    nothalt(g);
    for (int i = 1; i <= kMessZug; ++i) {
        weiterNachNothalt(g.s, i);
        sonderfahrt(g, i);
    }
}

}  // namespace wl
