#include "display/format.h"

namespace wl {

const char* gattungNachNummer(int32_t nr) {
    // The last threshold that the number exceeds names the category.
    struct Schwelle {
        int32_t ab;
        const char* text;
    };
    static constexpr Schwelle schwellen[] = {
        {220, "EC"},    {760, "IC"},   {3050, "RE"},  {6400, "RB"},  {45070, "TEC"}, {47180, "GAG"},
        {50710, "ICG"}, {51670, "DG"}, {52340, "DG"}, {60880, "NG"}, {80900, "SDZ"}, {88990, "DST"},
    };
    const char* text = nullptr;
    for (const Schwelle& s : schwellen) {
        if (nr > s.ab)
            text = s.text;
    }
    return text;
}

}  // namespace wl
