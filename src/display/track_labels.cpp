#include "core/game.h"
#include "core/text.h"
#include "display/train_list.h"
#include "interlocking/layout.h"

namespace wl {

namespace {

constexpr Rgb Braun = 0x804000;

// Tracks that carry a label on the diagram, in the order of the line.
constexpr int kBeschriftet[] = {1, 2, 11, 12, 13, 3, 4, 21, 22, 23, 24, 5, 6, 31, 32, 7};

// A free track: its number, the direction it is reserved for, or why it may not be used.
void freiesGleis(const State& s, Label& l, int t) {
    const int belegung = s.GleisZug[t];
    const int richt = s.GleisRicht[t];
    // A slow zone (codes 6, 7) shows on the free track.
    l.foreColour = s.Stoer[t] == 6 || s.Stoer[t] == 7 ? farbe::Magenta : farbe::Schwarz;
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

// A track with a train: number, direction mark and delay, blue while punctual.
void besetztesGleis(const State& s, Label& l, int t) {
    const int z = s.GleisZug[t];
    l.foreColour = s.ZugVersp[z] < 1 ? farbe::Blau : farbe::Rot;
    // Brown marks a train that is done with the line: leaving at either end (while the marking
    // is on), or standing finished in Zwötzen.
    const bool markierung = s.Helfer[5] == 1;
    if (t == 1 && markierung && s.ZugRicht[z] == 2 && s.ZugPos[z] < 0.901f)
        l.foreColour = Braun;
    if (t == 7 && markierung && s.ZugRicht[z] == 1 && s.ZugPos[z] > 23.899f)
        l.foreColour = Braun;
    if (t >= 21 && t <= 24 && (s.ZugStatus[z] == 10 || s.ZugStatus[z] == 20))
        l.foreColour = Braun;
    l.caption = std::to_string(s.GleisZugNr[t]);
    if (s.GleisRicht[t] == 1)
        l.caption += ">";
    if (s.GleisRicht[t] == 2)
        l.caption += "<";
    l.caption += verspKurz(s.ZugVersp[z]);
}

}  // namespace

void gleisTafeln(Game& g) {
    const State& s = g.s;
    for (int t : kBeschriftet) {
        Label* l = gleisLabel(g.ui, t);
        if (l == nullptr)
            continue;
        if (istZug(s.GleisZug[t])) {
            besetztesGleis(s, *l, t);
        } else {
            freiesGleis(s, *l, t);
        }
    }
}

}  // namespace wl
