#pragma once

namespace Engine {
class Assets;
}

namespace Content {

/// The visitor's template, the spawner's place in the park, and the views and dialogs of the wharves and the landing
/// field.
void RegisterVisitorsAndWharves(Engine::Assets& assets);

} // namespace Content
