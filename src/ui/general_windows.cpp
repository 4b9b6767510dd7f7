#include "ui/general_windows.h"

#include <algorithm>

#include "ui/artwork.h"
#include "ui/sync.h"
#include "ui/twips.h"

namespace wl::ui {

AboutWindow::AboutWindow(QWidget* parent, Game& g, std::function<void()> rendered)
    : GameDialog(parent, g, "frmVamo", rendered), g_(g) {
    auto* logo = addLabel(120, 120, 3360, 1100);
    logo->setPixmap(logoPixmap(px(3360), px(1100)));
    logo->setAlignment(Qt::AlignCenter);
    auto* text = addLabel(120, 1300, 3360, 1500);
    text->setAlignment(Qt::AlignCenter);
    text->setText(
        QStringLiteral("Die Stellwerks-Simulation einer erfundenen eingleisigen Strecke.\n\n"
                       "Wendlinie-Team\nAm Stellwerk 1, 07549 Gera\nwendlinie.example.org"));
    addCommandButton(240, 2880, 3150, 375, "frmVamo.cmdOk")->setDefault(true);
}

void AboutWindow::sync() {
    syncWindow(g_.ui.frmVamo);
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
    ok_ = addCommandButton(600, 600, 3735, 375, "frmHinweis.cmdOk");
    ok_->setDefault(true);
}

void NoticeWindow::sync() {
    const FrmHinweis& m = g_.ui.frmHinweis;
    setText(text_, m.lblHinweis.caption);
    QRect textRect = rectTw(120, 120, 4695, std::max(0, m.lblHinweis.height));
    if (text_->geometry() != textRect)
        text_->setGeometry(textRect);
    QRect okRect = rectTw(600, std::max(0, m.cmdOk.top), 3735, 375);
    if (ok_->geometry() != okRect)
        ok_->setGeometry(okRect);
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
    QRect textRect = rectTw(120, 120, 4215, textHoehe);
    if (text_->geometry() != textRect)
        text_->setGeometry(textRect);
    QRect yesRect = rectTw(240, std::max(0, m.cmdJa.top), 1935, 375);
    if (yes_->geometry() != yesRect)
        yes_->setGeometry(yesRect);
    QRect noRect = rectTw(2280, std::max(0, m.cmdNein.top), 1935, 375);
    if (no_->geometry() != noRect)
        no_->setGeometry(noRect);
    syncWindow(m);
}

QuitWindow::QuitWindow(QWidget* parent, Game& g, std::function<void()> rendered)
    : GameDialog(parent, g, "frmAufhören", rendered), g_(g) {
    auto* text = addLabel(120, 120, 4215, 600);
    text->setAlignment(Qt::AlignCenter);
    text->setText(qs(g.ui.frmAufhören.lblText.caption));
    addCommandButton(240, 960, 1935, 375, "frmAufhören.cmdJa");
    addCommandButton(2280, 960, 1935, 375, "frmAufhören.cmdNein")->setDefault(true);
}

void QuitWindow::sync() {
    syncWindow(g_.ui.frmAufhören);
}

}  // namespace wl::ui
