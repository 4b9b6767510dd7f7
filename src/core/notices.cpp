#include "core/notices.h"

#include "core/game.h"
#include "core/protokoll.h"

namespace wl {

// The text label and the button follow the window's height.
void zeigeHinweis(Game& g, int hoehe, std::string text) {
    FrmHinweis& w = g.ui.frmHinweis;
    w.height = hoehe;
    w.lblHinweis.height = hoehe - 1680;
    w.cmdOk.top = hoehe - 1215;
    w.lblHinweis.caption = std::move(text);
    w.visible = true;
    protokollieren(g, Eintragsart::Hinweis, w.lblHinweis.caption);
}

void zeigeFrage(Game& g, int hoehe, int labelHoehe, int knopfTop, std::string frage,
                std::string tag) {
    FrmFrage& w = g.ui.frmFrage;
    w.height = hoehe;
    w.lblFrage.height = labelHoehe;
    w.cmdJa.top = knopfTop;
    w.cmdNein.top = knopfTop;
    w.lblFrage.caption = std::move(frage);
    w.cmdJa.tag = std::move(tag);
    w.visible = true;
}

void offeneFrageVerneinen(Game& g) {
    State& s = g.s;
    // a route take-back waits in the question cells of the three stations
    s.FahrStr[10] = 0;
    s.FahrStr[20] = 0;
    s.FahrStr[30] = 0;
    // the emergency stop waits for its answer in state 1
    if (s.Nothalt == 1)
        s.Nothalt = 0;
    // the restart and the load questions hold the game in states 4 and 3; a route or an
    // emergency stop is asked only while a game runs
    if (s.Spiel == 3 || s.Spiel == 4)
        s.Spiel = 1;
}

void ablehnen(Game& g, std::string steuerung, std::string grund) {
    g.platform.beep();
    Ablehnung& a = g.ui.ablehnung;
    a.steuerung = std::move(steuerung);
    a.grund = std::move(grund);
    ++a.nummer;
}

}  // namespace wl
