#pragma once

namespace Engine {
class Assets;
}

namespace Content {

/// The layouts of the dialogs that sell boosts, coins and the liner.
void RegisterOfferDialogs(Engine::Assets& assets);

} // namespace Content
