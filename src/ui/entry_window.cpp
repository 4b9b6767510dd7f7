#include "ui/entry_window.h"

#include "ui/commands.h"
#include "ui/sync.h"
#include "ui/twips.h"

namespace wl::ui {

EntryWindow::EntryWindow(QWidget* parent, Game& g, std::function<void()> rendered)
    : GameDialog(parent, g, "frmEinfahrt", rendered), g_(g) {
    const FrmEinfahrt& m = g.ui.frmEinfahrt;
    text_ = addLabel(120, 120, 4215, 255);
    text_->setText(qs(m.lblFrage.caption));
    for (int i = 1; i <= 4; ++i) {
        auto* o = new QRadioButton(this);
        platzieren(o, 240, 420 + (i - 1) * 300, 3975, 285);
        // The core keeps the choice; the buttons only show it, so that every opening can
        // start with none chosen.
        o->setAutoExclusive(false);
        binde(o, g, "frmEinfahrt.optGleis" + std::to_string(i), rendered);
        options_[static_cast<size_t>(i - 1)] = o;
    }
    ok_ = addCommandButton(240, 1740, 1935, 375, "frmEinfahrt.cmdOK");
    ok_->setDefault(true);
    // Escape and the window's frame answer "Nee, doch nicht" (the window table says so): a
    // request left without an answer would block every further route request.
    cancel_ = addCommandButton(2280, 1740, 1935, 375, "frmEinfahrt.cmdAbbruch");
}

void EntryWindow::sync() {
    const FrmEinfahrt& m = g_.ui.frmEinfahrt;
    setText(text_, m.lblFrage.caption);
    for (int i = 1; i <= 4; ++i) {
        QRadioButton* o = options_[static_cast<size_t>(i - 1)];
        const OptionButton& opt = m.optGleis[i];
        setText(o, opt.caption);
        ui::setEnabled(o, opt.enabled);
        if (o->isChecked() != opt.selected)
            o->setChecked(opt.selected);
    }
    setText(ok_, m.cmdOK.caption);
    // Greyed until a track is chosen: "Einfahrt stellen!" with none closed the dialog and set
    // nothing. Only the window greys it; the rule and the runner's scripts are unchanged.
    bool gewaehlt = false;
    for (int i = 1; i <= 4; ++i)
        gewaehlt = gewaehlt || m.optGleis[i].selected;
    ui::setEnabled(ok_, gewaehlt);
    setText(cancel_, m.cmdAbbruch.caption);
    syncWindow(m);
}

}  // namespace wl::ui
