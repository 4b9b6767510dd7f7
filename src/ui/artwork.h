#pragma once

#include <QIcon>
#include <QPixmap>

namespace wl::ui {

// The game's own pictures, painted in code: the logo (a single track with a passing loop) and
// the window icon.
QPixmap logoPixmap(int width, int height);
QIcon windowIcon();

}  // namespace wl::ui
