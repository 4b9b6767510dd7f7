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

// The file's text of `s` and `b`, record by record.
std::string spielstandSchreiben(const State& s, const SpielstandBild& b);

// Reads a whole save file into `s` and `b`. Every line is checked: its end (CR LF), the number's
// form, and the value against the table it stands for; then the whole state, as no day can reach
// it otherwise or as it would never end. On the first fault it stops and returns
// false; `s` and `b` are then partly overwritten, so callers read into a scratch copy.
bool spielstandLesen(std::string_view text, State& s, SpielstandBild& b, Ladefehler& fehler);

}  // namespace wl
