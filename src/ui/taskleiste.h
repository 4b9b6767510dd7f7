#pragma once

class QWidget;

namespace wl::ui {

// Keeps an ordinary window (one without a parent, so that it can go behind the main window) out
// of the desktop's task bar, where only the about window and the main window belong. Qt has no
// word for it, so on X11 the window asks the window manager itself; elsewhere it does nothing.
// Call it before each showing: the window manager forgets the wish when the window is hidden.
void ausDerTaskleiste(QWidget* fenster);

}  // namespace wl::ui
