#pragma once

namespace Engine {
class Object;
}

namespace Content::Island {

/// Everything round the park: the sea, its islets and its sandbanks. `parent` stands at the world's origin.
void AddSeascape(Engine::Object& parent);

} // namespace Content::Island
