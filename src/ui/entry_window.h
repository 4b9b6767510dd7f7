#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <functional>

#include "core/game.h"
#include "ui/dialogs.h"

namespace wl::ui {

// The entry-route dialog `frmEinfahrt`: the station tracks as four options, filled by the core
// when the player clicks a line track. Modeless and top-most; the game runs on while it is open.
class EntryWindow : public GameDialog {
    Q_OBJECT
public:
    EntryWindow(QWidget* parent, Game& g, std::function<void()> rendered);
    void sync();

private:
    Game& g_;
    QLabel* text_;
    std::array<QRadioButton*, 4> options_{};
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace wl::ui
