#pragma once

#include <QIcon>
#include <QPixmap>

namespace wl::ui {

// The game's own pictures, painted in code: the logo (a single track with a passing loop) and
// the window icon.
QPixmap logoPixmap(int width, int height);
QIcon windowIcon();

// The pictures of the ten buttons of the main window, in the same navy line style as the logo.
enum class Knopfbild {
    Pause,
    Telefon,
    Stoerung,
    Nothalt,
    ZugInfo,
    StreckenInfo,
    GleisInfo,
    Grafik,
    Auswertung,
    Ende
};
QIcon knopfIcon(Knopfbild bild);

}  // namespace wl::ui
