/*
 * Builds the small general dialogs at fixed twip positions on top of GameDialog, whose addLabel,
 * addCommandButton, platzieren and binde place widgets and tie them to named core commands. Fixed
 * texts are set once in the constructors. The notice and question windows instead read the
 * caption, label height and button tops from the core on every sync, so the core decides their
 * layout. Every sync ends with syncWindow on the matching core window model.
 */
#include "ui/general_windows.h"

#include <algorithm>

#include "core/version.h"
#include "ui/artwork.h"
#include "ui/commands.h"
#include "ui/sync.h"
#include "ui/twips.h"

namespace wl::ui {

AboutWindow::AboutWindow(QWidget* parent, Game& g, std::function<void()> rendered)
    : GameDialog(parent, g, "frmVamo", rendered), g_(g) {
    logo_ = addLabel(120, 120, 3360, 1100);
    // The constructor sizes the logo with px; zoomGeaendert paints it again with zpx at every zoom
    // step.
    logo_->setPixmap(logoPixmap(px(3360), px(1100)));
    logo_->setAlignment(Qt::AlignCenter);
    // What the program is, which release and under which licence; the project has no postal
    // address or web site to show.
    auto* text = addLabel(120, 1260, 3360, 1560);
    text->setObjectName(QStringLiteral("lblVamoText"));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    // The text is fixed here apart from the version, which replaces %1 and comes from
    // programmVersion.
    text->setText(QStringLiteral("Die Stellwerks-Simulation einer erfundenen eingleisigen "
                                 "Strecke.\nVersion %1\n© Die Entwickler von Wendlinie\n"
                                 "Freie Software unter der GNU General Public License, "
                                 "Version 3 oder neuer, ohne jede Gewährleistung.")
                      .arg(QString::fromUtf8(programmVersion())));
    addCommandButton(240, 2880, 3150, 375, "frmVamo.cmdOk")->setDefault(true);
}

void AboutWindow::sync() {
    syncWindow(g_.ui.frmVamo);
}

// The logo is painted anew at each step, so it stays sharp.
void AboutWindow::zoomGeaendert() {
    logo_->setPixmap(logoPixmap(zpx(3360), zpx(1100)));
}

PauseWindow::PauseWindow(QWidget* parent, Game& g, std::function<void()> rendered)
    : GameDialog(parent, g, "frmPause", rendered), g_(g) {
    auto* text = addLabel(120, 120, 2685, 375);
    text->setAlignment(Qt::AlignCenter);
    text->setText(qs(g.ui.frmPause.lblPause.caption));
    addCommandButton(480, 600, 1965, 375, "frmPause.cmdWeiter")->setDefault(true);
}

void PauseWindow::sync() {
    syncWindow(g_.ui.frmPause);
}

NoticeWindow::NoticeWindow(QWidget* parent, Game& g, std::function<void()> rendered)
    : GameDialog(parent, g, "frmHinweis", rendered), g_(g) {
    text_ = addLabel(120, 120, 4695, 600);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // These positions are only a start: sync places the label and the button again from the core's
    // label height and button top.
    ok_ = addCommandButton(600, 600, 3735, 375, "frmHinweis.cmdOk");
    ok_->setDefault(true);
}

void NoticeWindow::sync() {
    const FrmHinweis& m = g_.ui.frmHinweis;
    setText(text_, m.lblHinweis.caption);
    // std::max(0, …) keeps a negative height or top in the model from reaching the widget
    // geometry.
    platzieren(text_, 120, 120, 4695, std::max(0, m.lblHinweis.height));
    platzieren(ok_, 600, std::max(0, m.cmdOk.top), 3735, 375);
    syncWindow(m);
}

QuestionWindow::QuestionWindow(QWidget* parent, Game& g, std::function<void()> rendered)
    : GameDialog(parent, g, "frmFrage", rendered), g_(g) {
    text_ = addLabel(120, 120, 4215, 375);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    yes_ = addCommandButton(240, 840, 1935, 375, "frmFrage.cmdJa");
    no_ = addCommandButton(2280, 840, 1935, 375, "frmFrage.cmdNein");
}

void QuestionWindow::sync() {
    const FrmFrage& m = g_.ui.frmFrage;
    setText(text_, m.lblFrage.caption);
    // The sizes were made for a narrower font: a question may wrap onto one more line, so its
    // label reaches down to just above the buttons.
    const int textHoehe = std::max({0, m.lblFrage.height, m.cmdJa.top - 180});
    platzieren(text_, 120, 120, 4215, textHoehe);
    platzieren(yes_, 240, std::max(0, m.cmdJa.top), 1935, 375);
    platzieren(no_, 2280, std::max(0, m.cmdNein.top), 1935, 375);
    syncWindow(m);
}

QuitWindow::QuitWindow(QWidget* parent, Game& g, std::function<void()> rendered)
    : GameDialog(parent, g, "frmAufhören", rendered), g_(g) {
    auto* text = addLabel(120, 120, 4215, 375);
    text->setAlignment(Qt::AlignCenter);
    text->setText(qs(g.ui.frmAufhören.lblText.caption));
    // The caption is read once here; sync mirrors only the check state and the visibility.
    speichern_ = new QCheckBox(qs(g.ui.frmAufhören.chkSpeichern.caption), this);
    platzieren(speichern_, 600, 555, 3600, 285);
    binde(speichern_, g, "frmAufhören.chkSpeichern", rendered);
    addCommandButton(240, 960, 1935, 375, "frmAufhören.cmdJa");
    // Nein is the default button, so Enter declines to quit.
    addCommandButton(2280, 960, 1935, 375, "frmAufhören.cmdNein")->setDefault(true);
}

void QuitWindow::sync() {
    const CheckBox& box = g_.ui.frmAufhören.chkSpeichern;
    // The box is set only when it differs from the core's flag, so the core's value always wins.
    if (speichern_->isChecked() != box.checked)
        speichern_->setChecked(box.checked);
    setShown(speichern_, box.visible);
    syncWindow(g_.ui.frmAufhören);
}

}  // namespace wl::ui
