/*
 * Builds the dispatcher's three fault dialogs (driver phone, written order, fault help) from the
 * core's screen model. Each constructor lays out labels and buttons in twips and binds every
 * control to its core command by name. Each `sync` then copies the model back into those widgets
 * on each render.
 */
#include "ui/operations_windows.h"

#include "ui/commands.h"
#include "ui/twips.h"

namespace wl::ui {

namespace {

// The core keeps the choice; the option buttons only show it, so that every opening starts with
// none chosen.
QRadioButton* option(GameDialog* parent, int x, int y, int w, int h) {
    auto* o = new QRadioButton(parent);
    parent->platzieren(o, x, y, w, h);
    // Without this, Qt would keep one button of a group checked and refuse to clear it, so a model
    // with no choice made could not be shown.
    o->setAutoExclusive(false);
    return o;
}

// The control name of option i of a window's table of options: the first carries no number.
std::string steuerung(const char* name, int i) {
    // For example, `i == 0` gives "frmTeleFdl.optZugAusw" and `i == 3` gives
    // "frmTeleFdl.optZugAusw3".
    return i == 0 ? std::string(name) : name + std::to_string(i);
}

void syncOption(QRadioButton* o, const OptionButton& m) {
    setText(o, m.caption);
    setEnabled(o, m.enabled);
    // Only a state that differs from the model is written, so a button the model already agrees
    // with is left untouched.
    if (o->isChecked() != m.selected)
        o->setChecked(m.selected);
}

}  // namespace

PhoneWindow::PhoneWindow(QWidget* parent, Game& g, std::function<void()> rendered)
    : GameDialog(parent, g, "frmTeleFdl", rendered), g_(g) {
    const FrmTeleFdl& m = g.ui.frmTeleFdl;
    // There are seven info rows, 255 twips apart, with row 0 bold. Their indices match
    // `lblZugInfo` in `sync`.
    for (int i = 0; i <= 6; ++i) {
        QLabel* l = addLabel(120, 120 + i * 255, 4335, 255);
        if (i == 0) {
            l->setFont(fett());
        }
        info_[static_cast<size_t>(i)] = LabelView(l);
    }
    QLabel* ausw = addLabel(120, 1980, 4335, 255);
    ausw->setFont(fett());
    ausw->setText(qs(m.lblZugAusw.caption));
    // There are nine train choices. The last starts at 2250 + 8·255 = 4290 and ends at 4545, just
    // above the buttons at 4620.
    for (int i = 0; i <= 8; ++i) {
        QRadioButton* o = option(this, 240, 2250 + i * 255, 4215, 255);
        binde(o, g, steuerung("frmTeleFdl.optZugAusw", i), rendered);
        options_[static_cast<size_t>(i)] = o;
    }
    QPushButton* ok = addButton(240, 4620, 1935, 375, m.cmdOK.caption);
    ok->setDefault(true);
    QPushButton* no = addButton(2400, 4620, 1935, 375, m.cmdNO.caption);
    binde(ok, g, "frmTeleFdl.cmdOK", rendered);
    binde(no, g, "frmTeleFdl.cmdNO", rendered);
}

void PhoneWindow::sync() {
    const FrmTeleFdl& m = g_.ui.frmTeleFdl;
    for (int i = 0; i <= 6; ++i)
        info_[static_cast<size_t>(i)].sync(m.lblZugInfo[i]);
    for (int i = 0; i <= 8; ++i)
        syncOption(options_[static_cast<size_t>(i)], m.optZugAusw[i]);
    syncWindow(m);
}

OrderWindow::OrderWindow(QWidget* parent, Game& g, std::function<void()> rendered)
    : GameDialog(parent, g, "frmTeleBef", rendered), g_(g) {
    const FrmTeleBef& m = g.ui.frmTeleBef;
    addLabel(120, 120, 4935, 495)->setText(qs(m.lblText1.caption));
    // The middle text's height comes from the model, since the order text can need more lines.
    QLabel* text = addLabel(120, 660, 4935, m.lblText2.height);
    text->setFont(fett());
    text_ = LabelView(text);
    addLabel(120, 1200, 4935, 420)->setText(qs(m.lblText3.caption));
    ok_ = addButton(960, m.cmdOK.top, 3255, 375, m.cmdOK.caption);
    ok_->setDefault(true);
    binde(ok_, g, "frmTeleBef.cmdOK", rendered);
}

void OrderWindow::sync() {
    const FrmTeleBef& m = g_.ui.frmTeleBef;
    text_.sync(m.lblText2);
    // The text and the button are placed again on every sync, because `lblText2.height` and
    // `cmdOK.top` can change after the window was built.
    platzieren(text_.widget(), 120, 660, 4935, m.lblText2.height);
    platzieren(ok_, 960, m.cmdOK.top, 3255, 375);
    syncWindow(m);
}

FaultHelpWindow::FaultHelpWindow(QWidget* parent, Game& g, std::function<void()> rendered)
    : GameDialog(parent, g, "frmStörHilfe", rendered), g_(g) {
    const FrmStoerHilfe& m = g.ui.frmStörHilfe;
    addLabel(120, 120, 4695, 1335)->setText(qs(m.lblStörHilfe.caption));
    QLabel* frage = addLabel(120, 1500, 4695, 255);
    frage->setFont(fett());
    frage->setText(qs(m.lblFrage.caption));
    // There are three answers, 300 twips apart, under the bold question.
    for (int i = 0; i <= 2; ++i) {
        QRadioButton* o = option(this, 360, 1800 + i * 300, 3000, 285);
        binde(o, g, steuerung("frmStörHilfe.optAuswahl", i), rendered);
        options_[static_cast<size_t>(i)] = o;
    }
    QPushButton* ok = addButton(240, 2820, 2055, 375, m.cmdOK.caption);
    ok->setDefault(true);
    QPushButton* no = addButton(2520, 2820, 2055, 375, m.cmdNO.caption);
    binde(ok, g, "frmStörHilfe.cmdOK", rendered);
    binde(no, g, "frmStörHilfe.cmdNO", rendered);
}

void FaultHelpWindow::sync() {
    const FrmStoerHilfe& m = g_.ui.frmStörHilfe;
    for (int i = 0; i <= 2; ++i)
        syncOption(options_[static_cast<size_t>(i)], m.optAuswahl[i]);
    syncWindow(m);
}

}  // namespace wl::ui
