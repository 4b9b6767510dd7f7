#pragma once

namespace wl {

struct Game;

// The train graph and the debrief windows: opened from the menu "Info", closed by their button.
void onBildfahrplan(Game& g);  // "Bildfahrplan" (Ctrl+P)
void onBildfahrplanZu(Game& g);
void onProtokoll(Game& g);  // "Protokoll" (Ctrl+L)
void onProtokollZu(Game& g);
void onSchichtbericht(Game& g);  // "Schichtbericht" (Ctrl+D)
void onSchichtberichtZu(Game& g);

// At the end of the shift the debrief opens by itself, once.
void schichtberichtAmSchichtende(Game& g);

}  // namespace wl
