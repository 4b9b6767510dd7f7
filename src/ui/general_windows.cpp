#include "ui/general_windows.h"

#include "game/windows.h"
#include "ui/artwork.h"
#include "ui/sync.h"
#include "ui/twips.h"

namespace wl::ui {

namespace {

// Runs a core handler and renders the result.
auto forward(Game& g, void (*handler)(Game&), const std::function<void()>& rendered) {
    return [&g, handler, rendered] {
        handler(g);
        rendered();
    };
}

}  // namespace

AboutWindow::AboutWindow(QWidget* parent, Game& g, std::function<void()> rendered)
    : GameDialog(parent, g.ui.frmVamo, true), g_(g) {
    auto* logo = addLabel(120, 120, 3360, 1100);
    logo->setPixmap(logoPixmap(px(3360), px(1100)));
    logo->setAlignment(Qt::AlignCenter);
    auto* text = addLabel(120, 1300, 3360, 1500);
    text->setAlignment(Qt::AlignCenter);
    text->setText(
        QStringLiteral("Die Stellwerks-Simulation einer erfundenen eingleisigen Strecke.\n\n"
                       "Wendlinie-Team\nAm Stellwerk 1, 07549 Gera\nwendlinie.example.org"));
    auto* ok = addButton(240, 2880, 3150, 375, g.ui.frmVamo.cmdOk.caption);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, forward(g, onAboutOk, rendered));
    onClose = forward(g, onAboutOk, rendered);
}

void AboutWindow::sync() {
    syncWindow(g_.ui.frmVamo);
}

PauseWindow::PauseWindow(QWidget* parent, Game& g, std::function<void()> rendered)
    : GameDialog(parent, g.ui.frmPause, true), g_(g) {
    auto* text = addLabel(120, 120, 2685, 375);
    text->setAlignment(Qt::AlignCenter);
    text->setText(qs(g.ui.frmPause.lblPause.caption));
    auto* ok = addButton(480, 600, 1965, 375, g.ui.frmPause.cmdWeiter.caption);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, forward(g, onPauseWeiter, rendered));
    onClose = forward(g, onPauseWeiter, rendered);
}

void PauseWindow::sync() {
    syncWindow(g_.ui.frmPause);
}

NoticeWindow::NoticeWindow(QWidget* parent, Game& g, std::function<void()> rendered)
    : GameDialog(parent, g.ui.frmHinweis, true), g_(g) {
    text_ = addLabel(120, 120, 4695, 600);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ok_ = addButton(600, 600, 3735, 375, g.ui.frmHinweis.cmdOk.caption);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, forward(g, onNoticeOk, rendered));
    onClose = forward(g, onNoticeOk, rendered);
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
    : GameDialog(parent, g.ui.frmFrage, true), g_(g) {
    text_ = addLabel(120, 120, 4215, 375);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    yes_ = addButton(240, 840, 1935, 375, g.ui.frmFrage.cmdJa.caption);
    no_ = addButton(2280, 840, 1935, 375, g.ui.frmFrage.cmdNein.caption);
    connect(yes_, &QPushButton::clicked, this, forward(g, onQuestionYes, rendered));
    connect(no_, &QPushButton::clicked, this, forward(g, onQuestionNo, rendered));
    onClose = forward(g, onQuestionNo, rendered);
}

void QuestionWindow::sync() {
    const FrmFrage& m = g_.ui.frmFrage;
    setText(text_, m.lblFrage.caption);
    QRect textRect = rectTw(120, 120, 4215, std::max(0, m.lblFrage.height));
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
    : GameDialog(parent, g.ui.frmAufhören, true), g_(g) {
    auto* text = addLabel(120, 120, 4215, 600);
    text->setAlignment(Qt::AlignCenter);
    text->setText(qs(g.ui.frmAufhören.lblText.caption));
    auto* yes = addButton(240, 960, 1935, 375, g.ui.frmAufhören.cmdJa.caption);
    auto* no = addButton(2280, 960, 1935, 375, g.ui.frmAufhören.cmdNein.caption);
    no->setDefault(true);
    connect(yes, &QPushButton::clicked, this, forward(g, onAufhoerenJa, rendered));
    connect(no, &QPushButton::clicked, this, forward(g, onAufhoerenNein, rendered));
    onClose = forward(g, onAufhoerenNein, rendered);
}

void QuitWindow::sync() {
    syncWindow(g_.ui.frmAufhören);
}

}  // namespace wl::ui
