#include "content/Catalogue.h"

#include "app/Layers.h"
#include "engine/assets/Assets.h"

namespace Content {

void RegisterAll([[maybe_unused]] Engine::Assets& assets) {
    TWGame::SetUpLayersAndAgentTypes();
    // Each folder of content registers its own.
}

} // namespace Content
