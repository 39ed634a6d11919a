#pragma once

namespace Engine {
class Assets;
}

namespace Content {

/// The layouts of the requests for a rating and for leave to notify.
void RegisterRequestDialogs(Engine::Assets& assets);

} // namespace Content
