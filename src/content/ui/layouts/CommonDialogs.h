#pragma once

namespace Engine {
class Assets;
}

namespace Content {

/// The layouts of the message box, the toast and the settings.
void RegisterCommonDialogs(Engine::Assets& assets);

} // namespace Content
