#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/state.h"
#include "scoring/savegame.h"

namespace wl {

struct Screen;

// What the save file keeps of the screen: the colours of the three level-crossing lines and the
// ticks of the announcement boxes (rows 1..5).
struct SpielstandBild {
    double farbe[3] = {0, 0, 0};
    int16_t chkLi[kPanelRows + 1] = {};
    int16_t chkRe[kPanelRows + 1] = {};
};

SpielstandBild bildAufnehmen(const Screen& ui);

// A crossing line's colour as the file keeps it: the game's own numbers, red in the low byte (red
// 255, yellow 65535, green 65280), where the screen model keeps red in the high byte.
double dateiFarbe(uint32_t rgb);
// And back. Saves written before the file kept the game's numbers hold the screen's red 16711680
// and yellow 16776960, which are no crossing colour in the file's numbers: they are taken as they
// stand (green reads the same either way).
uint32_t bildFarbe(double wert);

// The file's text of `s` and `b`, record by record.
std::string spielstandSchreiben(const State& s, const SpielstandBild& b);

// Reads a whole save file into `s` and `b`. Every line is checked: its end (CR LF), the number's
// form, and the value against the table it stands for; then the whole state, as no day can reach
// it otherwise or as it would never end. On the first fault it stops and returns
// false; `s` and `b` are then partly overwritten, so callers read into a scratch copy.
bool spielstandLesen(std::string_view text, State& s, SpielstandBild& b, Ladefehler& fehler);

}  // namespace wl
