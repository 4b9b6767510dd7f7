#include "movement/target_speed.h"

#include "movement/movement.h"

namespace wl {

float sichtGeschwindigkeit(const State& s) {
    const auto minute = static_cast<float>(s.ZeitZeit);
    float v = tempo::Kmh15;
    if (s.Sonne1 - 15.0f < minute && minute < s.Sonne2 + 15.0f)
        v = tempo::Kmh25;
    if (s.Sonne1 + 15.0f < minute && minute < s.Sonne2 - 15.0f)
        v = tempo::Kmh40;
    return v;
}

// Every pass each train on the line gets the speed its driver may run at and the next point at
// which he must be able to stop. Trains that wait outside, stand at a platform, are parked,
// finished or cancelled keep what they have.
void Sollgeschwindigkeit(Game& g) {
    State& s = g.s;
    for (int z = 1; z <= kMessZug; ++z) {
        const int status = s.ZugStatus[z];
        if (status >= 4 && status <= 7) {
            Zug t(g, z);
            if (t.richt == 1) {
                sollRichtung1(t);
            } else if (t.richt == 2) {
                sollRichtung2(t);
            }
        }
        // Last of all, whatever the status: never above the train's own top speed.
        if (s.ZugSoll[z] * 3.6f > static_cast<float>(s.ZugHG[z])) {
            s.ZugSoll[z] = static_cast<float>(s.ZugHG[z]) / 3.6f + 0.01f;
        }
    }
}

}  // namespace wl
