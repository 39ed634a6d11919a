#pragma once

namespace Engine {
class Assets;
}

namespace Content {

/// The layouts of the placeholder ad and of the developers' count-down dialog.
void RegisterAdScreens(Engine::Assets& assets);

} // namespace Content
