#include "core/game.h"
#include "core/notices.h"
#include "core/steps.h"
#include "operations/faults.h"

namespace wl {

namespace {

void stoerungGemeinsamAufheben(State& s) {
    s.Stoer[30] = 0;
    s.Stoer[40] = 0;
    s.Stoer[44] = 0;
    for (int z = 1; z <= kMessZug; ++z)
        s.ZugBefehl[z] = 0;
}

}  // namespace

// Line-track faults end 91..150 minutes after they began, once the closed tracks are only held
// for written orders (148).
void StreckengleiseFreigeben(Game& g, int b) {
    State& s = g.s;
    if (!(s.Stoer[30] > 0 && s.Stoer[40] > 0 && s.ZeitZeit > s.Stoer[40] + 90 + b))
        return;
    for (int a : {2, 4, 5, 7}) {
        int art = s.Stoer[30];
        if ((art == 1 || art == 3) && s.Stoer[a - 1] == 11 && s.GleisZug[a] == kNurMitBefehl &&
            s.GleisZug[a - 1] == kNurMitBefehl) {
            s.BueStoer[a - 1] = 0;
            s.GleisZug[a] = 0;
            s.GleisZug[a - 1] = 0;
            s.Stoer[a - 1] = 0;
            stoerungGemeinsamAufheben(s);
            if (a == 2)
                g.ui.LineBü01.colour = farbe::Rot;
            if (a == 4)
                g.ui.LineBü03.colour = farbe::Rot;
            zeigeHinweis(g, hinweis::Mittel, aufgehobenText("0" + std::to_string(a - 1)));
        }
        art = s.Stoer[30];
        if ((art == 2 || art == 4) && s.Stoer[a] == 15 && s.GleisZug[a] == kNurMitBefehl &&
            s.GleisZug[a - 1] == kNurMitBefehl) {
            s.GleisZug[a] = 0;
            s.GleisZug[a - 1] = 0;
            s.Stoer[a] = 0;
            stoerungGemeinsamAufheben(s);
            zeigeHinweis(g, hinweis::Mittel, aufgehobenText("0" + std::to_string(a)));
        }
        art = s.Stoer[30];
        if (art == 5 && s.Stoer[a] == 15 && s.GleisZug[a] == kNurMitBefehl &&
            s.GleisZug[a + 1] == kNurMitBefehl) {
            s.GleisZug[a] = 0;
            s.GleisZug[a + 1] = 0;
            s.Stoer[a] = 0;
            stoerungGemeinsamAufheben(s);
            zeigeHinweis(g, hinweis::Mittel, aufgehobenText("0" + std::to_string(a)));
        }
        art = s.Stoer[30];
        if (art == 7 && s.GleisZug[a] == kNurMitBefehl) {
            s.GleisZug[a] = 0;
            s.Stoer[a] = 0;
            stoerungGemeinsamAufheben(s);
            zeigeHinweis(g, hinweis::Mittel, aufgehobenText("0" + std::to_string(a)));
        }
    }
}

namespace {

// A fault that the train brought in costs the dispatcher nothing: the substitute points make up
// for the delay it caused.
void ersatzpunkteFuerStoerung(State& s, int z) {
    if ((z < 110 && s.ZugVersp[z] > 4) || (z > 110 && s.ZugVersp[z] > 5)) {
        s.PktErsStör = static_cast<int16_t>(s.PktErsStör + 2);
    }
}

void zugstoerungBeenden(State& s, int z) {
    s.ZugStatus[z] = 4;
    s.ZugBem[z] = 0;
    s.Stoer[30] = 0;
    s.Stoer[38] = 0;
    s.Stoer[39] = 0;
    s.Stoer[45] = 0;
}

void zugtrennungBeheben(Game& g, int gleis, int nachbar, int b) {
    State& s = g.s;
    if (s.Stoer[30] != 6)
        return;
    int z = s.GleisZug[gleis];
    if (!istZug(z) || s.ZugBem[z] != 15)
        return;
    if (s.GleisZug[nachbar] == kGesperrt) {
        s.GleisZug[nachbar] = 0;
        s.Stoer[nachbar] = 0;
        s.Stoer[45] = 0;
        zeigeHinweis(g, hinweis::Mittel,
                     "Der Lokführer des " + std::to_string(s.ZugNr[z]) +
                         " meldet dir soeben, daß nun keine Gefahr mehr für das Nachbargleis "
                         "besteht. Somit wird die Sperrung mit sofortiger Wirkung wieder "
                         "aufgehoben und du kannst dieses Gleis wieder uneingeschränkt nutzen.");
    }
    if (s.ZeitZeit > s.Stoer[39] + 45 + b || s.ZeitZeit > s.Stoer[39] + 75) {
        zugstoerungBeenden(s, z);
        zeigeHinweis(g, hinweis::Klein,
                     "Der Lokführer des " + std::to_string(s.ZugNr[z]) +
                         " meldet Dir soeben, daß er die Zugtrennung nun erfolgreich beseitigt "
                         "hat und nach den erforderlichen betrieblichen Handlungen wieder "
                         "fahrbereit ist.");
        ersatzpunkteFuerStoerung(s, z);
    }
}

}  // namespace

// Train faults (kind 6) end 16..45 minutes after they began: a locomotive failure, or a train
// separation in Debschwitz 13 or Zwötzen 24 that closed the neighbouring track.
void ZugstoerungenBeheben(Game& g, int b) {
    State& s = g.s;
    if (!(s.Stoer[30] > 0 && s.Stoer[39] > 0 &&
          (s.ZeitZeit > s.Stoer[39] + 15 + b || s.ZeitZeit > s.Stoer[39] + 45))) {
        return;
    }
    for (int z = 21; z <= 146; ++z) {
        if (s.Stoer[30] == 6 && s.ZugStatus[z] == 9 && s.ZugBem[z] == 8) {
            zugstoerungBeenden(s, z);
            zeigeHinweis(g, hinweis::Klein,
                         "Der Lokführer des " + std::to_string(s.ZugNr[z]) +
                             " meldet Dir soeben, daß er die Störung an seinem Treibfahrzeug "
                             "behoben hat und nun wieder fahrbereit ist.");
            ersatzpunkteFuerStoerung(s, z);
        }
    }
    zugtrennungBeheben(g, 13, 12, b);
    zugtrennungBeheben(g, 24, 23, b);
}

}  // namespace wl
