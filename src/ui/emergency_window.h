#pragma once

#include <functional>

#include "core/game.h"
#include "ui/dialogs.h"

namespace wl::ui {

// "Nothalt!": shown once every train stands after an emergency stop; its button only hides it.
class EmergencyStopWindow : public GameDialog {
    Q_OBJECT
public:
    EmergencyStopWindow(QWidget* parent, Game& g, std::function<void()> rendered);
    void sync();

private:
    Game& g_;
};

}  // namespace wl::ui
