#pragma once

#include <functional>

#include "core/game.h"
#include "core/table.h"
#include "ui/dialogs.h"

namespace wl::ui {

// The fault notice "Störungen & Besonderheiten": the day's faults one label each, or one message
// of a major disturbance. Its button ends a pause.
class FaultWindow : public GameDialog {
    Q_OBJECT
public:
    FaultWindow(QWidget* parent, Game& g, std::function<void()> rendered);
    void sync();

private:
    Game& g_;
    Table<QLabel*, 7> lines_;
    QPushButton* ok_;
};

}  // namespace wl::ui
