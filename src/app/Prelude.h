#pragma once

#include "engine/async/Task.h"
#include "engine/async/Timers.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Saturate.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <cstdint>

// The engine's everyday vocabulary, which the game uses without its namespace.
namespace TWGame {
using namespace Engine;
}

namespace ZOLT {
using namespace Engine;
}
