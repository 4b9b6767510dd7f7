#include <string>

#include "core/game.h"
#include "core/notices.h"
#include "core/text.h"
#include "interlocking/interlocking.h"
#include "interlocking/route_texts.h"
#include "interlocking/stations.h"

namespace wl {

namespace {

// The question window is enlarged for the two lines of a route question.
void frageStellen(Game& g, const char* text) {
    // Only one question is open at a time: a new one answers the open one "no", the take-backs
    // of the other stations included.
    offeneFrageVerneinen(g);
    zeigeFrage(g, 2175, 495, 960, text, "0");
}

void hinweisZeigen(Game& g, std::string text) {
    zeigeHinweis(g, hinweis::Mittel, std::move(text));
}

std::string m2Text(const State& s, int zug) {
    return std::string(texte::M2Anfang) + std::to_string(s.ZugNr[zug]) + texte::M2Ende;
}

std::string labelName(int gleis) {
    return "Gleis" + zweistellig(gleis);
}

// A click that matched no rule only beeps; the window shows why beside it.
void piepsAbschliessen(Game& g, int gleis, const std::string& grund) {
    if (g.s.Pieps == 0)
        ablehnen(g, labelName(gleis), grund);
    g.s.Pieps = 0;
}

constexpr const char* kAndereAnforderung = "Eine andere Fahrstraße wird gerade gestellt.";

// Why a line track in front of a station took no click.
std::string streckengleisGrund(const State& s, int element, int d) {
    if (s.FahrStr[0] != 0)
        return kAndereAnforderung;
    if (s.FahrStr[element] == d)
        return "Die Einfahrt ist schon gestellt.";
    if (s.FahrStr[element] != 0)
        return "Auf Gleis " + zweistellig(element) + " liegt schon eine Fahrstraße.";
    return "Auf Gleis " + zweistellig(element) + " kommt kein Zug heran.";
}

// Why the line track beyond an exit cannot take the train.
std::string streckeBelegtGrund(const State& s, int strecke) {
    const std::string gleis = "Gleis " + zweistellig(strecke);
    switch (s.GleisZug[strecke]) {
        case kNurMitBefehl:
            return gleis + " ist nur mit Befehl befahrbar.";
        case kGesperrt:
            return gleis + " ist gesperrt.";
        case kReserviert:
            return gleis + " ist für einen anderen Zug reserviert.";
        default:
            return gleis + " ist noch belegt.";
    }
}

// Fills the entry dialog for the station behind line element L and shows it. A track that holds
// only a written-order mark can still be entered; anything else on it closes its option.
void einfahrtAnbieten(Game& g, int element) {
    static const char* const kTexte[4][5] = {
        {},
        {nullptr, " Gleis 1: 660 Meter mit Bahnsteig", " Gleis 2: 660 Meter mit Bahnsteig",
         " Gleis 3: 700 Meter ohne Bahnsteig", nullptr},
        {nullptr, " Gleis 1: 580 Meter mit Bahnsteig", " Gleis 2: 580 Meter mit Bahnsteig",
         " Gleis 3: 690 Meter mit Bahnsteig", " Gleis 4: 690 Meter ohne Bahnsteig"},
        {nullptr, " Gleis 1: 710 Meter mit Bahnsteig", " Gleis 2: 710 Meter mit Bahnsteig", nullptr,
         nullptr},
    };
    FrmEinfahrt& w = g.ui.frmEinfahrt;
    const int b = bahnhof(element);
    w.cmdOK.tag = "0";
    for (int i = 1; i <= 4; ++i) {
        OptionButton& opt = w.optGleis[i];
        const std::string nr = " Gleis " + std::to_string(i) + ": ";
        // Every opening starts without a choice: an option left from the last time could point at
        // a track that has been taken since.
        opt.selected = false;
        if (!kTexte[b][i]) {
            opt.caption = nr + "(nicht verfügbar)";
            opt.enabled = false;
            continue;
        }
        const int belegung = g.s.GleisZug[10 * b + i];
        if (belegung == 0 || belegung == kNurMitBefehl) {
            opt.caption = kTexte[b][i];
            opt.enabled = true;
        } else {
            opt.caption = nr + (belegung == kGesperrt ? "(Dieses Gleis ist gesperrt!)"
                                                      : "(Dieses Gleis ist belegt!)");
            opt.enabled = false;
        }
    }
    w.visible = true;
}

// A click on the line track in front of a station: take back its entry route, or ask for one.
void streckengleisGeklickt(Game& g, int element) {
    State& s = g.s;
    const int d = einfahrRichtung(element);
    const int frage = frageIndex(bahnhof(element));
    const int code = istWestende(element) ? 1 : 4;

    // 1. A train is already on the line in front of the entry signal: only a held train that has
    //    come to a stand may lose its route.
    if (s.FahrStr[element] == d && s.GleisZug[element] >= 1 && s.GleisZug[element] <= kGesperrt) {
        const int zug = s.GleisZug[element];
        if (s.ZugBem[zug] != 11) {
            hinweisZeigen(g, texte::M1);
        } else if (s.ZugGeschw[zug] != 0) {
            hinweisZeigen(g, m2Text(s, zug));
        } else {
            frageStellen(g, texte::Q1);
            s.FahrStr[frage] = static_cast<int16_t>(code);
        }
        s.Pieps = 1;
    }

    // 2. The line is only reserved for the train: the entry may be taken back.
    if (s.FahrStr[element] == d && s.GleisZug[element] == kReserviert) {
        frageStellen(g, texte::Q1);
        s.FahrStr[frage] = static_cast<int16_t>(code);
        s.Pieps = 1;
    }

    // 3. A train is on its way in: ask for the station track.
    if (s.FahrStr[element] == 0 && s.FahrStr[0] == 0 && s.GleisZug[element] > 0 &&
        s.GleisRicht[element] == d) {
        einfahrtAnbieten(g, element);
        s.FahrStr[0] = static_cast<int16_t>(element);
        s.Pieps = 1;
    }

    piepsAbschliessen(g, element, streckengleisGrund(s, element, d));
}

// Steps 1 and 2 of a station-track click: the exit route of the train in track k towards the end
// of `element` is set. It may be taken back only if the train is being held (emergency stop, hold
// order, separated train) or its exit signal has failed and it holds no written order to pass it.
void ausfahrtZuruecknehmen(Game& g, int gleis, int element, int code) {
    State& s = g.s;
    const int b = bahnhofVonGleis(gleis);
    const int zug = s.GleisZug[gleis];
    const int bem = s.ZugBem[zug];
    bool darf = bem == 9 || bem == 11 || bem == 15 ||
                (s.SigFahrt[ausfahrSignal(element, gleis)] == 5 && s.ZugBefehl[zug] == 0);
    // At Zwötzen a train that is parked, finished or cancelled holds no route.
    if (b == 2 && s.ZugStatus[zug] >= 10)
        darf = true;
    bool fahrend = s.ZugGeschw[zug] != 0;
    if (gleis == 22 && code == 3 && s.ZugStatus[zug] >= 10)
        fahrend = false;

    if (!darf) {
        hinweisZeigen(g, texte::M1);
    } else if (fahrend) {
        hinweisZeigen(g, m2Text(s, zug));
    } else {
        frageStellen(g, texte::Q2);
        s.FahrStr[frageIndex(b)] = static_cast<int16_t>(code);
    }
    s.Pieps = 1;
}

// Steps 5 and 6: ask for the exit route of track k over the end of `element`. The line beyond
// must be free, or held for a written order that the train carries. Returns why the train's own
// end refused the exit; empty when it was asked for, or when the train does not leave this way.
std::string ausfahrtAnfordern(Game& g, int gleis, int element) {
    State& s = g.s;
    const int b = bahnhofVonGleis(gleis);
    const int dAus = 3 - einfahrRichtung(element);
    const int zug = s.GleisZug[gleis];
    if (s.GleisRicht[gleis] != dAus || zug <= 0)
        return {};
    if (s.FahrStr[0] != 0)
        return kAndereAnforderung;
    if (s.FahrStr[element] != 0)
        return "Auf Gleis " + zweistellig(element) + " liegt schon eine Fahrstraße.";
    for (int k = ersterGleis(b); k <= letzterGleis(b); ++k) {
        if (s.FahrStr[kehle(element, k)] != 0)
            return "Die Weichen sind noch für eine andere Fahrt gestellt.";
    }
    const int strecke = element;  // the first line track beyond this end
    const bool frei =
        s.GleisZug[strecke] == 0 || (s.GleisZug[strecke] == kNurMitBefehl && s.ZugBefehl[zug] == 1);
    if (!frei)
        return streckeBelegtGrund(s, strecke);
    if (b == 2 && s.ZugStatus[zug] >= 10)
        return "Der Zug im Gleis " + zweistellig(gleis) + " fährt nicht weiter.";
    s.FahrStr[0] = static_cast<int16_t>(kehle(element, gleis));
    s.Ausfahrt = 1;
    s.Pieps = 1;
    return {};
}

// A click on a station track: take back its exit route, or ask for one towards where its train
// is heading.
void bahnhofsgleisGeklickt(Game& g, int gleis) {
    State& s = g.s;
    const int b = bahnhofVonGleis(gleis);
    const int west = westElement(b);
    const int ost = ostElement(b);
    const int frage = frageIndex(b);
    const bool zugImGleis = istZug(s.GleisZug[gleis]);

    // 1. Exit to the west set, the train stands in the track.
    if (s.FahrStr[west] == 2 && s.FahrStr[kehle(west, gleis)] == 2 && s.GleisRicht[gleis] == 2 &&
        zugImGleis) {
        ausfahrtZuruecknehmen(g, gleis, west, 2);
    }
    // 2. Exit to the east set, the train stands in the track.
    if (s.FahrStr[ost] == 1 && s.FahrStr[kehle(ost, gleis)] == 1 && s.GleisRicht[gleis] == 1 &&
        zugImGleis) {
        ausfahrtZuruecknehmen(g, gleis, ost, 3);
    }
    // 3. and 4. An exit set for a train that has not arrived yet.
    if (s.FahrStr[west] == 2 && s.GleisZug[gleis] == kReserviert) {
        frageStellen(g, texte::Q2);
        s.FahrStr[frage] = 2;
        s.Pieps = 1;
    }
    if (s.FahrStr[ost] == 1 && s.GleisZug[gleis] == kReserviert) {
        frageStellen(g, texte::Q2);
        s.FahrStr[frage] = 3;
        s.Pieps = 1;
    }
    // 5. and 6. Exit requests. A reserved track counts: the exit onwards can be asked for while
    //    the train is still coming in, which makes a through route.
    std::string grund = ausfahrtAnfordern(g, gleis, ost);
    if (grund.empty())
        grund = ausfahrtAnfordern(g, gleis, west);
    if (grund.empty())
        grund = "Im Gleis " + zweistellig(gleis) + " steht kein Zug.";

    piepsAbschliessen(g, gleis, grund);
}

}  // namespace

void onGleisClicked(Game& g, int gleis) {
    if ((gleis >= 2 && gleis <= 7)) {
        streckengleisGeklickt(g, gleis);
    } else if ((gleis >= 11 && gleis <= 13) || (gleis >= 21 && gleis <= 24) ||
               (gleis >= 31 && gleis <= 32)) {
        bahnhofsgleisGeklickt(g, gleis);
    } else {
        // Track 1 lies before Röppisch's own signal box: nothing to set there.
        ablehnen(g, labelName(gleis), gleis == 1 ? "Gleis 01 stellt das Stellwerk Röppisch." : "");
    }
}

void onEinfahrtOption(Game& g, int option) {
    FrmEinfahrt& w = g.ui.frmEinfahrt;
    if (option < 1 || option > 4 || !w.optGleis[option].enabled)
        return;
    for (int i = 1; i <= 4; ++i)
        w.optGleis[i].selected = i == option;
}

void onEinfahrtStellen(Game& g) {
    g.ui.frmEinfahrt.cmdOK.tag = "1";
    g.ui.frmEinfahrt.visible = false;
}

void onEinfahrtAbbrechen(Game& g) {
    g.ui.frmEinfahrt.cmdOK.tag = "2";
    g.ui.frmEinfahrt.visible = false;
}

}  // namespace wl
