#include "content/Catalogue.h"

#include "engine/assets/Assets.h"

namespace Content {

void RegisterAll([[maybe_unused]] Engine::Assets& assets) {
    // Each folder of content registers its own.
}

} // namespace Content
