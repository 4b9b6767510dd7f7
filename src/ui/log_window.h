#pragma once

#include <QDialog>
#include <QPlainTextEdit>
#include <functional>

#include "core/game.h"

namespace wl::ui {

// The window "Protokoll": the log of the running game, one line per entry, the newest at the
// bottom. It only appends what is new, and does nothing while it is hidden.
class LogWindow : public QDialog {
    Q_OBJECT
public:
    LogWindow(QWidget* parent, Game& g, std::function<void()> rendered);
    void sync();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Game& g_;
    std::function<void()> rendered_;
    QPlainTextEdit* text_;
    std::size_t gezeigt_ = 0;  // entries on view
    uint32_t vorgeholt_ = 0;
};

}  // namespace wl::ui
