/*
 * Keeps the log window in step with the game's log. The constructor builds a read-only text area
 * and a close button bound to a game command. sync mirrors the window's visibility from the game's
 * screen state and appends only the entries not yet shown. gezeigt_ counts the lines already in
 * the text, so each sync adds just the new ones, and a shorter log makes it start over. Closing
 * through the frame tells the game and then re-renders.
 */
#include "ui/log_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/protokoll.h"
#include "display/rueckblick.h"
#include "ui/commands.h"
#include "ui/sync.h"
#include "ui/twips.h"

namespace wl::ui {

LogWindow::LogWindow(QWidget* parent, Game& g, std::function<void()> rendered)
    // An ordinary window with a sizable border, without minimise and maximise buttons.
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      g_(g),
      rendered_(std::move(rendered)) {
    setObjectName(QStringLiteral("frmProtokoll"));
    setModal(false);
    setWindowTitle(qs(g.ui.frmProtokoll.caption));
    resize(px(g.ui.frmProtokoll.width), px(g.ui.frmProtokoll.height));
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("txtProtokoll"));
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    auto* schliessen = new QPushButton(QString::fromUtf8("Schließen"), this);
    schliessen->setAutoDefault(false);
    binde(schliessen, g, "frmProtokoll.cmdSchliessen", rendered_);
    knoepfe->addWidget(schliessen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_, 1);
    layout->addLayout(knoepfe);
}

void LogWindow::sync() {
    const Window& m = g_.ui.frmProtokoll;
    if (isVisible() != m.visible)
        setVisible(m.visible);
    vorholenFalls(this, m, vorgeholt_);
    if (!m.visible)
        return;
    const auto& eintraege = g_.protokoll.eintraege;
    // A new or loaded game starts its log afresh.
    if (eintraege.size() < gezeigt_) {
        text_->clear();
        gezeigt_ = 0;
    }
    if (eintraege.size() == gezeigt_)
        return;
    QScrollBar* bar = text_->verticalScrollBar();
    // Read before appending, because new lines raise the maximum, so a check made afterwards would
    // always find the bar above the bottom.
    const bool unten = bar->value() == bar->maximum();
    for (; gezeigt_ < eintraege.size(); ++gezeigt_)
        text_->appendPlainText(qs(protokollZeile(eintraege[gezeigt_])));
    // The newest entry comes into view, unless the player is reading further up.
    if (unten)
        bar->setValue(bar->maximum());
}

void LogWindow::closeEvent(QCloseEvent* e) {
    // The game is told first and the event accepted; rendered_ then syncs every window from the
    // changed game state.
    onProtokollZu(g_);
    e->accept();
    rendered_();
}

}  // namespace wl::ui
