#pragma once

namespace Engine {
class Assets;
}

namespace Screens {

/// Registers three dialogs that show off the interface's vocabulary: "Sampler/Offer", "Sampler/List" (a scrolling list
/// with text in every script) and "Sampler/Park" (what lies over the park).
void RegisterSamplers(Engine::Assets& assets);

} // namespace Screens
