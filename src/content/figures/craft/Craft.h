#pragma once

#include "content/kit/AnimatedModels.h"

#include <vector>

namespace Engine {
class Assets;
}

// What visitors arrive in. A vessel floats with its waterline at y = 0 and its bow towards +x.
namespace Content::Figures {

/// "Models/Ships/1" to "7", upright; "Prefabs/Vehicle/ship1" to "7", the same but upright when pitched by -90 degrees;
/// "Liner"; "Models/Helicopter".
void RegisterCraft(Engine::Assets& assets);

/// From the humblest to the grandest.
std::vector<ModelRecipe> Ships();
Model Liner();

Model Helicopter();
/// Starts parked. The animator lifts and lowers the machine itself: "Fly" cruises, "Landing" comes down in 3 s,
/// "TakeOff" is back up in 4 s, and "Stop" puts it out of sight.
Motion HelicopterMotion();

} // namespace Content::Figures
