/*
 * Turns named interface actions into calls on the game: a label name, a button caption, a menu
 * caption or an option number is looked up in a fixed table and its handler runs on the Game. Each
 * lookup returns true when a handler ran and false when nothing matched, leaving the game
 * unchanged.
 */
#include "core/actions.h"

#include <array>

#include "core/game.h"
#include "core/windows.h"
#include "interlocking/interlocking.h"
#include "interlocking/layout.h"

namespace wl {

namespace {

using Handler = void (*)(Game&);

// Keeps the window with its button, so a caption only matches while that window is visible.
struct Knopf {
    const Window* fenster;
    const Button* knopf;
    Handler handler;
};

// The buttons of the windows; a button counts only while its window is open.
std::array<Knopf, 9> knoepfe(const Screen& ui) {
    // Built fresh from the given Screen on each call, so the pointers always refer to that Screen.
    return {{
        {&ui.frmVamo, &ui.frmVamo.cmdOk, onAboutOk},
        {&ui.frmPause, &ui.frmPause.cmdWeiter, onPauseWeiter},
        {&ui.frmHinweis, &ui.frmHinweis.cmdOk, onNoticeOk},
        {&ui.frmFrage, &ui.frmFrage.cmdJa, onQuestionYes},
        {&ui.frmFrage, &ui.frmFrage.cmdNein, onQuestionNo},
        {&ui.frmAufhören, &ui.frmAufhören.cmdJa, onAufhoerenJa},
        {&ui.frmAufhören, &ui.frmAufhören.cmdNein, onAufhoerenNein},
        {&ui.frmEinfahrt, &ui.frmEinfahrt.cmdOK, onEinfahrtStellen},
        {&ui.frmEinfahrt, &ui.frmEinfahrt.cmdAbbruch, onEinfahrtAbbrechen},
    }};
}

struct Menue {
    std::string_view caption;
    Handler handler;
};

const Menue kMenues[] = {
    {"Pause", onPause},
    {"Neu starten", onNeuStarten},
    {"Beenden", onBeenden},
    {"Über Wendlinie", onAboutMenu},
};

}  // namespace

bool klickeLabel(Game& g, std::string_view name) {
    if (name == "lblUhr") {
        onClockClicked(g);
        return true;
    }
    for (const DiagramTrackLabel& l : kDiagramTrackLabels) {
        if (name == l.name) {
            onGleisClicked(g, l.gleis);
            return true;
        }
    }
    return false;
}

// The first visible match in table order wins: with frmFrage and frmAufhören both open, "Ja" goes
// to onQuestionYes.
bool drueckeKnopf(Game& g, std::string_view caption) {
    for (const Knopf& k : knoepfe(g.ui)) {
        if (k.fenster->visible && k.knopf->caption == caption) {
            k.handler(g);
            return true;
        }
    }
    return false;
}

bool waehleMenue(Game& g, std::string_view caption) {
    for (const Menue& m : kMenues) {
        if (m.caption == caption) {
            m.handler(g);
            return true;
        }
    }
    return false;
}

bool setzeHaken(Game&, std::string_view, int) {
    return false;
}

bool waehleOption(Game& g, int n) {
    const FrmEinfahrt& w = g.ui.frmEinfahrt;
    // Only options 1 to 4 of an open, enabled choice are taken; n = 5 returns false without a
    // handler.
    if (!w.visible || n < 1 || n > 4 || !w.optGleis[n].enabled)
        return false;
    onEinfahrtOption(g, n);
    return true;
}

}  // namespace wl
