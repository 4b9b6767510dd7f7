#include "ui/fault_window.h"

#include <algorithm>

#include "ui/sync.h"
#include "ui/twips.h"

namespace wl::ui {

namespace {

// The labels stand 720 twips apart, one per listed fault; the button follows the last one.
constexpr int kLinks = 120;
constexpr int kBreite = 6330;
constexpr int kAbstand = 720;
constexpr int kKnopfBreite = 3735;

}  // namespace

FaultWindow::FaultWindow(QWidget* parent, Game& g, std::function<void()> rendered)
    : GameDialog(parent, g, "frmStörung", rendered), g_(g) {
    for (int i = 0; i <= 7; ++i) {
        lines_[i] = addLabel(kLinks, 120 + kAbstand * i, kBreite, kAbstand - 60);
        lines_[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    const FrmStoerung& m = g.ui.frmStörung;
    ok_ = addCommandButton((m.width - kKnopfBreite) / 2 - 60, m.cmdOK.top, kKnopfBreite, 375,
                           "frmStörung.cmdOK");
    ok_->setDefault(true);
}

void FaultWindow::sync() {
    const FrmStoerung& m = g_.ui.frmStörung;
    // A single message has the room down to the button to itself.
    const bool einzeln = !m.lblStör[1].visible;
    for (int i = 0; i <= 7; ++i) {
        const Label& l = m.lblStör[i];
        setText(lines_[i], l.caption);
        setShown(lines_[i], l.visible);
        const int hoehe = einzeln && i == 0 ? std::max(kAbstand, m.cmdOK.top - 180) : kAbstand - 60;
        platzieren(lines_[i], kLinks, 120 + kAbstand * i, kBreite, hoehe);
    }
    platzieren(ok_, (m.width - kKnopfBreite) / 2 - 60, m.cmdOK.top, kKnopfBreite, 375);
    syncWindow(m);
}

}  // namespace wl::ui
