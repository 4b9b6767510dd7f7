#pragma once

namespace wl {

struct Game;
struct Screen;

// The helper window "Helferlein": its captions, set once when the program starts.
void helferleinAnlegen(Screen& ui);

// A click on the logo opens the helper window; its time-lapse box shows whether the lapse runs.
void onLogoClicked(Game& g);
// "Okay, mir wurde genug geholfen!"
void onCheatOk(Game& g);
// A click on check box n (0..9) of the helper window turns it on or off.
void onCheatClicked(Game& g, int n);
// Whether check box n can be used now: the options with nothing to remove are disabled.
bool cheatFrei(const Game& g, int n);

}  // namespace wl
