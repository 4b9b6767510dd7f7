#pragma once

#include <QSettings>

#include "core/game.h"

namespace wl::ui {

class MainWindow;

// What the game remembers between runs (QSettings: ~/.config/wendlinie/wendlinie.conf): the zoom
// step, the speed the player last played at, and the places of the main window and of the
// windows he may put where he likes. The windows the game centres stay centred.

// Before the window is first shown: a remembered zoom step replaces the one that fits the screen,
// and the windows take their remembered places where a screen still shows them.
void einstellungenLaden(QSettings& s, MainWindow& w, Game& g);
// When the program ends.
void einstellungenSichern(QSettings& s, const MainWindow& w, const Game& g);

}  // namespace wl::ui
