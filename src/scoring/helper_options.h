#pragma once

namespace wl {

struct Game;
struct Screen;

// The helper window "Helferlein": its captions, set once when the program starts.
void helferleinAnlegen(Screen& ui);

// The switches that follow their boxes every tick (time lapse, no automatic saving, faster
// clock, slow running, the small fault) read back into the boxes: after a load the boxes show
// what the saved game had on, and the next tick does not switch it off.
void helferleinKaestchenSetzen(Game& g);

// A click on the logo opens the helper window; its time-lapse box shows whether the lapse runs.
void onLogoClicked(Game& g);
// "Okay, mir wurde genug geholfen!"
void onCheatOk(Game& g);
// A click on check box n (0..9) of the helper window turns it on or off.
void onCheatClicked(Game& g, int n);
// Whether check box n can be used now: the options with nothing to remove are disabled.
bool cheatFrei(const Game& g, int n);

// The tick's step of the helper options: what their boxes switch on or off.
void Cheats(Game& g);

}  // namespace wl
