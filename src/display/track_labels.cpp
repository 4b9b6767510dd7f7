#include "core/game.h"
#include "display/train_list.h"

namespace wl {

void gleisTafeln(Game&) {}

}  // namespace wl
