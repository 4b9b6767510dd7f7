#pragma once

namespace wl {

struct Game;

// "Damit muß ich heute wohl leben!" in the fault notice window: the notice is read, and a pause
// ends with it.
void onStoerungOk(Game& g);

}  // namespace wl
