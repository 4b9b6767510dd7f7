#include "core/game.h"
#include "interlocking/interlocking.h"
#include "interlocking/layout.h"
#include "interlocking/stations.h"

namespace wl {

namespace {

// The line at the outer points of each station end: green while those points are set for a route
// that no train is on yet.
const Line& gemeinsameLinie(const Screen& ui, int element) {
    switch (element) {
        case 2:
            return ui.Line02_51;
        case 3:
            return ui.Line03_54;
        case 4:
            return ui.Line04_61;
        case 5:
            return ui.Line05_66;
        case 6:
            return ui.Line06_71;
        default:
            return ui.Line07_72;
    }
}

// Trains leaving Bieblach westwards and entering it from the west cross the road inside the
// station: they get proceed only once the barriers are down.
bool bahnuebergangGesichert(const Screen& ui, int element) {
    return element != 6 || ui.LineBü05.colour == farbe::Gruen;
}

void malen(Game& g, int signal, Rgb farbe) {
    if (Shape* form = signalForm(g.ui, signal))
        form->fillColour = farbe;
}

Rgb farbeVon(Game& g, int signal) {
    const Shape* form = signalForm(g.ui, signal);
    return form ? form->fillColour : farbe::Schwarz;
}

// 1. Defaults: stop when nothing is set at this end, or when the signal no longer shows proceed.
void grundstellung(Game& g, int element) {
    const State& s = g.s;
    const int b = bahnhof(element);
    if (s.FahrStr[element] == 0 || s.SigFahrt[element] == 0)
        malen(g, element, farbe::Rot);
    for (int k = ersterGleis(b); k <= letzterGleis(b); ++k) {
        const int x = ausfahrSignal(element, k);
        if (s.FahrStr[element] == 0 || s.SigFahrt[x] == 0)
            malen(g, x, farbe::Rot);
    }
}

// 2. Entry: yellow once the entry route's points are set, green when the exit onwards from the
//    chosen track is set as well (a through route).
void einfahrt(Game& g, int element) {
    const State& s = g.s;
    const int dEin = einfahrRichtung(element);
    if (s.FahrStr[element] != dEin)
        return;
    if (gemeinsameLinie(g.ui, element).colour != farbe::Gruen)
        return;
    if (!bahnuebergangGesichert(g.ui, element))
        return;
    malen(g, element, farbe::Gelb);
    const int b = bahnhof(element);
    const int gegenueber = istWestende(element) ? ostElement(b) : westElement(b);
    for (int k = ersterGleis(b); k <= letzterGleis(b); ++k) {
        if (s.FahrStr[kehle(element, k)] == dEin && s.FahrStr[kehle(gegenueber, k)] == dEin) {
            malen(g, element, farbe::Gruen);
        }
    }
}

// 3. Exit: green when the exit route is set, whatever the points show; a failed signal never.
void ausfahrt(Game& g, int element) {
    const State& s = g.s;
    const int dAus = 3 - einfahrRichtung(element);
    if (s.FahrStr[element] != dAus)
        return;
    if (!bahnuebergangGesichert(g.ui, element))
        return;
    const int b = bahnhof(element);
    for (int k = ersterGleis(b); k <= letzterGleis(b); ++k) {
        const int x = ausfahrSignal(element, k);
        if (s.FahrStr[kehle(element, k)] == dAus && s.SigFahrt[x] < 5)
            malen(g, x, farbe::Gruen);
    }
}

// 4. and 5. What the trains obey: proceed as the shapes show it. A 5 is a signal failure that
//    only the disturbance itself lifts, and a failed signal is dark.
void buchfuehrung(Game& g, int b) {
    State& s = g.s;
    for (int e : {westElement(b), ostElement(b)}) {
        const Rgb f = farbeVon(g, e);
        s.SigFahrt[e] = f == farbe::Gruen || f == farbe::Gelb ? 1 : 0;
    }
    for (int e : {westElement(b), ostElement(b)}) {
        for (int k = ersterGleis(b); k <= letzterGleis(b); ++k) {
            const int x = ausfahrSignal(e, k);
            if (farbeVon(g, x) == farbe::Gruen) {
                s.SigFahrt[x] = 1;
            } else if (s.SigFahrt[x] < 5) {
                s.SigFahrt[x] = 0;
            }
            if (s.SigFahrt[x] == 5)
                malen(g, x, farbe::Schwarz);
        }
    }
}

}  // namespace

// What each signal shows, station by station. A shape that no rule touches keeps its colour: a
// signal that shows proceed goes on showing it while its train passes, until the train's tail has
// cleared it.
void Signale(Game& g) {
    for (int b = 1; b <= 3; ++b) {
        const int west = westElement(b);
        const int ost = ostElement(b);
        grundstellung(g, west);
        einfahrt(g, west);
        ausfahrt(g, west);
        grundstellung(g, ost);
        ausfahrt(g, ost);
        einfahrt(g, ost);
        buchfuehrung(g, b);
    }
}

}  // namespace wl
