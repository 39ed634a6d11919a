#pragma once

#include <string>

namespace Engine {
class ImageView;
}

// How a species is shown, wherever that is. An image is left as it was when its sheet lacks the species.
namespace TWGame {

struct DinoMetadataModel;

std::string DinoName(const DinoMetadataModel& species);
/// The round badge with its head.
void ShowPortrait(Engine::ImageView& image, const DinoMetadataModel& species);
void ShowWholeBody(Engine::ImageView& image, const DinoMetadataModel& species);

} // namespace TWGame
