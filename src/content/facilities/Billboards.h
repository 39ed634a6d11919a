#pragma once

#include "content/ui/Element.h"
#include "economy/facilities/RevenueBillBord.h"
#include "economy/facilities/RevenueConstructionBillboardPresenter.h"
#include "engine/core/Rect.h"

#include <string_view>
#include <vector>

namespace Engine {
class Camera;
} // namespace Engine

// What floats over buildings and nests: bubbles that are seen from afar, and a billboard that takes their place while
// the avatar is near.
namespace Content {

/// Fills in a presenter's `bubbles`, `billBord` and `revenueGroup`, on its object. The panel shows the title and the
/// level, then `details`, then the bars of the store; the last two make up the revenue group.
void BuildBillboard(TWGame::ConstructionBillboardPresenter& presenter, std::vector<Element> details = {});
/// The same with the fare and the earnings bubble.
void BuildRevenueBillboard(TWGame::RevenueConstructionBillboardPresenter& presenter);

/// What one visitor pays.
Element FareRow(Engine::Ref<Engine::Text>& fare);

/// Like the three below, it is hidden until the game shows it.
Engine::Object& AddBobbingBubble(Engine::Object& parent, std::string name, const Element& content,
    Engine::Vec3 position = {});
Engine::Object& AddIconBubble(Engine::Object& parent, std::string_view icon, Engine::Vec3 position = {});
/// Says that a store is worth collecting.
Engine::Object& AddEarningsBubble(Engine::Object& parent, Engine::Vec3 position = {});
/// Says that something can be bought.
Engine::Object& AddUpgradeBubble(Engine::Object& parent, Engine::Vec3 position = {});

/// Where the bubbles that show are drawn on the screen, in pixels, as low and as high as they bob.
std::vector<Engine::Rect> BubblesOnScreen(const Engine::Camera& camera);

} // namespace Content
