#pragma once

namespace Engine {
class Assets;
}

namespace Content {

/// Registers every species under its "path" with both its icons, the pterosaur that circles the park
/// ("Props/Pterosaur"), two dinosaurs that roam by themselves ("Roamers/"), and the things that go with dinosaurs
/// (props/Props.h). The root of an animal has its Animator and the AudioSource of its growl; the first child of its
/// first child draws it.
void RegisterDinoModels(Engine::Assets& assets);

} // namespace Content
