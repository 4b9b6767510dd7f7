/*
 * Computes the dispatcher's score anew from the separate point accounts in the game state.
 */
#include "scoring/punkte.h"

#include "core/state.h"

namespace wl {

int punkteSumme(const State& s) {
    // Seven accounts count for the player and five against; the stored PktGesamt plays no part
    // here.
    return s.PktRzVersp + s.PktGzVersp + s.PktBonVerfr + s.PktBonLangs + s.PktErsStör +
           s.PktErsVersp + s.PktErsAusf - s.PktStrBü - s.PktStrGl - s.PktStrPass - s.PktStrCheat -
           s.PktStrAnnehm;
}

}  // namespace wl
