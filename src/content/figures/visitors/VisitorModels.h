#pragma once

#include "content/kit/AnimatedModels.h"

#include <string>
#include <vector>

namespace Engine {
class Assets;
}

namespace Content::Figures {

struct VisitorKind {
    std::string id;
    Model (*build)();
};

/// Those who come by ship, from the first three to the grandest.
std::vector<VisitorKind> DayTrippers();
/// Those who come by helicopter.
std::vector<VisitorKind> SeniorGuests();

/// Reads "state": 0 idle, 1 walk, 2 gaze around, 3 pay, 4 take a picture, 5 angry.
Motion VisitorMotion();

/// Each kind under its id, with its icon; and "Models/Phone", with the children "Body", which is white so that a
/// material can tint it, and "Flash". Put at (0, 1.95, 1.05) of a visitor, the phone lies in its raised hand.
void RegisterVisitors(Engine::Assets& assets);

} // namespace Content::Figures
