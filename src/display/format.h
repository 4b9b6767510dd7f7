#pragma once

#include <cstdint>

#include "core/text.h"

namespace wl {

// Category shown in the details window, found from the train number; nullptr for numbers up to
// 220, which no category claims.
const char* gattungNachNummer(int32_t zugNr);

}  // namespace wl
