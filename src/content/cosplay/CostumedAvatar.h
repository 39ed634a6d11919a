#pragma once

namespace Engine {
class Object;
}

namespace Content {

inline constexpr char kCostumeModel[] = "Models/Costume";
inline constexpr char kSeniorCostumeModel[] = "Models/CostumeSenior";

/// Both suits, of which the controller shows one, in a ring of stars that marks how far the show reaches.
void BuildCostumedAvatar(Engine::Object& root);

} // namespace Content
