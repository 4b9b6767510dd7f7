#include "core/game.h"
#include "core/steps.h"

namespace wl {

// Not built yet: the occupancy walk calls these where a train passes.
void AuslöserBahnübergang(Game&, int, int, int) {}
void AuslöserOberleitung(Game&, int, int, int) {}
void AuslöserGleisfreimeldung(Game&, int, int, int, int, int, int, bool, int) {}
void AuslöserBahnhofsgleis(Game&, int) {}

}  // namespace wl
