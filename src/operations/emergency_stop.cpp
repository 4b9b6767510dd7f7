#include "core/game.h"
#include "core/notices.h"
#include "operations/operations.h"

namespace wl {

// The emergency stop is asked for first; the dynamics step brakes every train once the answer is
// "Selbstverständlich!" and counts the stop through its states. While a stop is being carried
// out, asking again would throw the braking back to the question.
void onNothalt(Game& g) {
    if (g.s.Nothalt > 1) {
        ablehnen(g, "", "Der Nothalt läuft schon.");
        return;
    }
    offeneFrageVerneinen(g);
    zeigeFrage(g, 2175, 495, 960,
               "Willst du wirklich einen Nothalt absetzen? Unter Umständen kann das "
               "schwerwiegende Folgen haben!",
               "0");
    g.s.Nothalt = 1;
}

}  // namespace wl
