#pragma once

// The fake platform lives with the headless runner, which plays on it too.
#include "sim/fake_platform.h"
