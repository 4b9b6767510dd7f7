/*
 * Lays out the emergency-stop dialog at fixed twip positions with the core's caption and one
 * default button; sync only mirrors the core's window state.
 */
#include "ui/emergency_window.h"

#include "ui/sync.h"

namespace wl::ui {

EmergencyStopWindow::EmergencyStopWindow(QWidget* parent, Game& g, std::function<void()> rendered)
    : GameDialog(parent, g, "frmNothalt", rendered), g_(g) {
    QLabel* text = addLabel(120, 120, 4695, 1200);
    text->setText(qs(g.ui.frmNothalt.lblNothalt.caption));
    addCommandButton(600, 1440, 3735, 375, "frmNothalt.cmdWeiter")->setDefault(true);
}

void EmergencyStopWindow::sync() {
    syncWindow(g_.ui.frmNothalt);
}

}  // namespace wl::ui
