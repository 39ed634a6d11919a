#pragma once

namespace Engine {
class Assets;
}

namespace Content {

/// The visitor's template, the spawner's place in the park, and the wharves' views and dialog.
void RegisterVisitorsAndWharves(Engine::Assets& assets);

} // namespace Content
