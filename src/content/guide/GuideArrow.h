#pragma once

namespace Engine {
class Object;
}

namespace Content {

/// Gives `carrier` the guidance arrow: chevrons that run from its feet towards the target, and on the target a ring
/// with a bouncing pointer. Returns the object that has the ArrowGuiderPresenter.
Engine::Object& AddGuideArrow(Engine::Object& carrier);

} // namespace Content
