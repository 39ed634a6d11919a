#pragma once

namespace Engine {
class Assets;
}

namespace Content {

/// The management centre's view, its dialog and the icons of its abilities.
void RegisterManagementCentre(Engine::Assets& assets);

} // namespace Content
