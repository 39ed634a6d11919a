#pragma once

namespace Engine {
class Object;
}

namespace Sandbox {

/// One fenced nest in the sea, in which two free-roaming dinosaurs do as they please.
void BuildPaddock(Engine::Object& scene);

} // namespace Sandbox
