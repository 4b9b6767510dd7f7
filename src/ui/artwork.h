#pragma once

#include <QIcon>
#include <QPixmap>

#include "game/commands.h"

namespace wl::ui {

// The game's own pictures, painted in code: the logo (a single track with a passing loop) and
// the window icon.
QPixmap logoPixmap(int width, int height);
QIcon windowIcon();

// The pictures of the ten buttons of the main window (the command table names them), in the same
// navy line style as the logo.
using Knopfbild = Bild;
QIcon knopfIcon(Knopfbild bild);

}  // namespace wl::ui
