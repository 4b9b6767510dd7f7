#include "core/game.h"
#include "core/steps.h"

namespace wl {

// Not built yet: the step is called from its place in the tick or the pass.
void Baustellen_1(Game&) {}
void Baustellen_2(Game&) {}
void Baustellen_3(Game&) {}
void Baustellen_5(Game&) {}
void Baustellen_6(Game&) {}

}  // namespace wl
