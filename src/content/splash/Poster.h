#pragma once

namespace Engine {
class Object;
}

namespace Content {

/// The picture behind the splash screen: dinosaurs on an islet far out at sea, with a camera of their own.
void AddPoster(Engine::Object& scene);

} // namespace Content
