#pragma once

// What the fault and disturbance steps share.

#include <string>

namespace wl {

// "Die Beeinträchtigung im Gleis … ist soeben aufgehoben wurden …" for track text `gleis` ("12",
// "03").
std::string aufgehobenText(const std::string& gleis);

}  // namespace wl
