#pragma once

namespace Engine {
class Assets;
}

namespace Content {

/// The three ticket gates: their models, their views and their dialog.
void RegisterGates(Engine::Assets& assets);

} // namespace Content
