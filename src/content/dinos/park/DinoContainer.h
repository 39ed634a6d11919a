#pragma once

namespace Engine {
class Object;
}

namespace Content {

/// All of a dinosaur in a nest but the species' model: its behaviour, its feed bubble, its tip and its effects.
void BuildDinoContainer(Engine::Object& root);

} // namespace Content
