// The best list over any text. Whatever reads must write back to a list that reads the same and
// whose check line fits, so a list the game accepted once never turns into a "tampered" one.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "scoring/best_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)wl::pruefungStimmt(wl::bestenAusText(text, true).value_or(wl::BestenDatei{}));
    const auto d = wl::bestenAusText(text, false);
    if (!d)
        return 0;
    const auto zurueck = wl::bestenAusText(wl::bestenText(d->eintraege), true);
    if (!zurueck || !wl::pruefungStimmt(*zurueck))
        std::abort();
    for (std::size_t i = 0; i < 5; ++i) {
        const wl::BestenEintrag& a = d->eintraege[i];
        const wl::BestenEintrag& b = zurueck->eintraege[i];
        if (a.pkt != b.pkt || a.schnitt != b.schnitt || wl::bestenName(a.name) != b.name)
            std::abort();
    }
    return 0;
}
