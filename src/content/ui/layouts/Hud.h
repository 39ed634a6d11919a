#pragma once

#include "engine/core/Rect.h"

#include <optional>
#include <vector>

namespace Content {

/// Canvas units kept between the HUD's counters, tabs and buttons and the signs over the park beside them, the price
/// tags and the bubbles over buildings, as a card keeps round them: none seems to touch a button or tuck under it.
constexpr float kClearOfHud = 20;

/// Puts the HUD into the park scene.
void RegisterHud();

/// Where the HUD's counters and buttons are on the screen, in pixels, while it shows: what the signs over the park keep
/// clear of. `withGuideText`: the line that tells a beginner what to do next too, while it shows.
std::vector<Engine::Rect> HudRects(bool withGuideText = false);

/// Where the HUD's counters are on the screen, in pixels, while they show: what the player reads all the time, and
/// what nothing that pops up on the screen lies over, where it can help it.
std::vector<Engine::Rect> HudCounters();

/// Where the HUD's side tabs and the buttons in its bottom corners are on the screen, in pixels, while they show.
std::vector<Engine::Rect> HudButtons();

/// Where the HUD's side tabs are on the screen, in pixels, while they show, with what stands out of them.
std::vector<Engine::Rect> HudSideTabs();

/// Where that line is on the screen, in pixels, while it has something to say, though it be faded under a dialog.
std::optional<Engine::Rect> GuideTextRect();

} // namespace Content
