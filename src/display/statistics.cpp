#include "core/game.h"
#include "core/steps.h"

namespace wl {

// Not built yet: the step is called from its place in the tick or the pass.
void Statistik(Game&) {}

}  // namespace wl
