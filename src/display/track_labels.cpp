#include <algorithm>

#include "core/game.h"
#include "core/text.h"
#include "display/train_list.h"
#include "interlocking/layout.h"

namespace wl {

namespace {

constexpr Rgb Braun = 0x804000;

// Tracks that carry a label on the diagram, in the order of the line.
constexpr int kBeschriftet[] = {1, 2, 11, 12, 13, 3, 4, 21, 22, 23, 24, 5, 6, 31, 32, 7};

// A free track: black, magenta under a slow zone (codes 6, 7).
Rgb farbeFrei(const State& s, int t) {
    return s.Stoer[t] == 6 || s.Stoer[t] == 7 ? farbe::Magenta : farbe::Schwarz;
}

// A free track: its number, the direction it is reserved for, or why it may not be used.
void beschriftungFrei(const State& s, Label& l, int t) {
    const int belegung = s.GleisZug[t];
    const int richt = s.GleisRicht[t];
    l.caption = "Gleis " + zweistellig(t);
    if (istStreckengleis(t)) {
        // A line track only shows a direction while the block has it reserved.
        if (belegung == kReserviert && richt == 1)
            l.caption = ">>>";
        if (belegung == kReserviert && richt == 2)
            l.caption = "<<<";
    } else {
        if (richt == 1)
            l.caption = ">>>";
        if (richt == 2)
            l.caption = "<<<";
    }
    if (belegung == kNurMitBefehl)
        l.caption = "BEFEHL";
    if (belegung == kGesperrt)
        l.caption = "GESPERRT";
}

// A track with a train: blue while punctual, red when late.
Rgb farbeBesetzt(const State& s, int t) {
    const int z = s.GleisZug[t];
    Rgb f = s.ZugVersp[z] < 1 ? farbe::Blau : farbe::Rot;
    // Brown marks a train that is done with the line: leaving at either end (while the marking
    // is on), or standing finished in Zwötzen.
    const bool markierung = s.Helfer[5] == 1;
    if (t == 1 && markierung && s.ZugRicht[z] == 2 && s.ZugPos[z] < 0.901f)
        f = Braun;
    if (t == 7 && markierung && s.ZugRicht[z] == 1 && s.ZugPos[z] > 23.899f)
        f = Braun;
    if (t >= 21 && t <= 24 && (s.ZugStatus[z] == 10 || s.ZugStatus[z] == 20))
        f = Braun;
    return f;
}

// A track with a train: number, direction mark and delay.
void beschriftungBesetzt(const State& s, Label& l, int t) {
    const int z = s.GleisZug[t];
    l.caption = std::to_string(s.GleisZugNr[t]);
    if (s.GleisRicht[t] == 1)
        l.caption += ">";
    if (s.GleisRicht[t] == 2)
        l.caption += "<";
    l.caption += verspKurz(s.ZugVersp[z]);
}

// The numbers a label's caption is written from (see AnzeigeStand): the train's number, the
// direction and the delay, or for a free track its code and direction. The rest of the record
// stays 0.
constexpr int kBeschriftungsZellen = 5;
Schreibstand beschriftungsStand(const State& s, int t) {
    const int belegung = s.GleisZug[t];
    const bool zug = istZug(belegung);
    Schreibstand n{};
    n[0] = 1;
    n[1] = zug;
    n[2] = zug ? s.GleisZugNr[t] : belegung;
    n[3] = s.GleisRicht[t];
    n[4] = zug ? s.ZugVersp[belegung] : 0;
    return n;
}

}  // namespace

void gleisTafeln(Game& g) {
    const State& s = g.s;
    AnzeigeStand& stand = g.ui.anzeigeStand;
    for (int t : kBeschriftet) {
        Label* l = gleisLabel(g.ui, t);
        if (l == nullptr)
            continue;
        const bool zug = istZug(s.GleisZug[t]);
        l->foreColour = zug ? farbeBesetzt(s, t) : farbeFrei(s, t);
        // The caption is written again only when its numbers changed.
        if (!stand.alleZellen) {
            const Schreibstand neu = beschriftungsStand(s, t);
            Schreibstand& alt = stand.gleise[static_cast<size_t>(t)];
            if (std::equal(neu.begin(), neu.begin() + kBeschriftungsZellen, alt.begin()))
                continue;
            alt = neu;
        }
        if (zug) {
            beschriftungBesetzt(s, *l, t);
        } else {
            beschriftungFrei(s, *l, t);
        }
    }
}

}  // namespace wl
