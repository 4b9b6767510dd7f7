/*
 * Ends the fault notice: clears both pause flags and hides the window.
 */
#include "game/fault_window.h"

#include "core/game.h"

namespace wl {

void onStoerungOk(Game& g) {
    g.s.Pause = 0;
    g.s.ZeitPaus = 0;
    g.ui.frmStörung.visible = false;
}

}  // namespace wl
