#include "core/notices.h"

#include "core/game.h"

namespace wl {

// The text label and the button follow the window's height.
void zeigeHinweis(Game& g, int hoehe, std::string text) {
    FrmHinweis& w = g.ui.frmHinweis;
    w.height = hoehe;
    w.lblHinweis.height = hoehe - 1680;
    w.cmdOk.top = hoehe - 1215;
    w.lblHinweis.caption = std::move(text);
    w.visible = true;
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

}  // namespace wl
