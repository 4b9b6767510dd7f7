#include "core/game.h"
#include "core/steps.h"

namespace wl {

namespace {

// The kind of major fault that b selects; 0 for none. The evening window knows fewer kinds.
int stoerungsArt(int b, bool abends) {
    if (b < 10 || b > 89)
        return 0;
    int art = b / 10;
    if (abends && art != 1 && art != 3 && art != 6 && art != 8)
        return 0;
    return art;
}

// Station track of a signal fault, chosen by the first draw.
int signalstoerungGleis(int a) {
    static constexpr int kGrenzen[] = {14, 24, 34, 44, 54, 64, 74, 84, 94};
    static constexpr int kGleise[] = {11, 12, 13, 21, 22, 23, 24, 31, 32};
    if (a < 5)
        return 0;
    for (int i = 0; i < 9; ++i) {
        if (a <= kGrenzen[i])
            return kGleise[i];
    }
    return 0;
}

}  // namespace

// Not built yet: the step is called from its place in the tick or the pass.
void Baustellen_4(Game&) {}

void GrosseStoerungen(Game& g) {
    State& s = g.s;
    if (s.Stoer[30] != 0) {
        Baustellen_4(g);
        // Barriers of the Bieblach crossing that are not open while nothing runs over it: the
        // crossing has failed, and with it the signals of the station.
        if (g.ui.LineBü05.colour != farbe::Rot && s.FahrStr[6] == 0) {
            s.Stoer[6] = 8;
            s.Stoer[31] = 8;
            s.Stoer[32] = 8;
            s.Stoer[30] = 11;
            s.Stoer[37] = 2;
            s.Stoer[39] = static_cast<int16_t>(s.ZeitZeit);
            s.Stoer[49] = 1;
        }
        return;
    }
    int a = static_cast<int>(99 * g.rndFromClock()) + 1;
    int b = static_cast<int>(109 * g.rndFromClock()) + 1;
    int c = static_cast<int>(79 * g.rndFromClock()) + 1;
    int d = static_cast<int>(59 * g.rndFromClock()) + 1;
    if (a % 20 != 0 || c % 15 != 0)
        return;

    const int zeit = s.ZeitZeit;
    auto setze = [&](int art, int flagge) {
        if (art == 0)
            return;
        s.Stoer[30] = static_cast<int16_t>(art);
        s.Stoer[flagge] = 1;
    };
    if (s.Stoer[46] == 0 && 600 + d < zeit && zeit < 780)
        setze(stoerungsArt(b, false), 46);
    if (s.Stoer[47] == 0 && 960 + d < zeit && zeit < 1140)
        setze(stoerungsArt(b, false), 47);
    if (s.Stoer[48] == 0 && 1320 + d < zeit && zeit < 1500)
        setze(stoerungsArt(b, true), 48);
    if (s.Stoer[49] == 0 && b >= 90 && b <= 94)
        setze(9, 49);
    if (s.Stoer[49] == 0 && b >= 95 && b <= 99) {
        int gleis = signalstoerungGleis(a);
        if (gleis != 0) {
            s.Stoer[gleis] = 8;
            s.Stoer[39] = static_cast<int16_t>(zeit);
            s.Stoer[37] = c < 40 ? 1 : 2;
        }
        setze(11, 49);
    }
}

}  // namespace wl
