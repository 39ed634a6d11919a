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

// The everyday vocabulary of the engine and of the app's services, which the game uses without their namespaces.
namespace ZOLT {
using namespace Engine;
namespace Global {}
namespace Utility {}
} // namespace ZOLT

namespace TWGame {
using namespace Engine;
using namespace ZOLT::Global;
using namespace ZOLT::Utility;
} // namespace TWGame
