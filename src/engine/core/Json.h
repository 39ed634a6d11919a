#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Engine {

/// A JSON value whose objects keep their members in order. Source files include <nlohmann/json.hpp> to use it.
using Json = nlohmann::ordered_json;

/// The double that prints as the float does: 0.1, where plain widening gives 0.10000000149011612.
double Unwidened(float value);

} // namespace Engine
