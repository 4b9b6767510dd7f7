#pragma once

#include <QAbstractButton>
#include <QAction>
#include <functional>
#include <string_view>

#include "core/game.h"
#include "ui/clickable_label.h"

namespace wl::ui {

// Ties a widget to its row of the command table: the widget gets the control's name as its
// object name (the tests find it by that), and its click runs the command and renders. The
// widget's own handler is the table's, so the window, the script and the tests do the same.
void binde(QAbstractButton* w, Game& g, std::string_view befehl, std::function<void()> rendered);
void binde(ClickableLabel* w, Game& g, std::string_view befehl, std::function<void()> rendered);
void binde(QAction* a, Game& g, std::string_view befehl, std::function<void()> rendered);

// The command as a function, for a window's close box.
std::function<void()> befehlAls(Game& g, std::string_view befehl, std::function<void()> rendered);

}  // namespace wl::ui
