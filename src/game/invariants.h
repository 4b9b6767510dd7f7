#pragma once

// The whole-state check lives with the rules, where the save-game loader can ask it too.
#include "interlocking/invariants.h"
