/*
 * Turns a button, known by a name or by reference, into touches on the simulated screen. A test
 * picks the button out of those the pointer reports as pressable, PressWhenReady waits for its
 * position to settle, and Tap is a Drag that goes nowhere. Pressing runs frames of the game and so
 * takes game time, while CanPress only looks at the present moment.
 */
#include "playtest/Player.h"

#include "app/ui/BaseDialog.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "hud/offers/SteamerDialog.h"

#include <algorithm>

namespace Playtest {

using namespace Engine;

namespace {

constexpr int kFinger = 1;
constexpr double kTapSeconds = 0.05;
constexpr double kButtonWaitSeconds = 5;
constexpr double kGlanceSeconds = 1;
// A button that moves more than this in a frame is still flying in.
constexpr float kStillPixels = 0.5f;

using ButtonTest = std::function<bool(const Button&)>;

// The test keeps the view and not a copy, so the name must outlive it. The slash put before both
// path and name makes whole segments match: "Close" fits "SettingDialog/Close" but not
// "SettingDialog/BigClose".
ButtonTest Named(std::string_view name) {
    return [name](const Button& button) {
        const auto says = [name](const Text* text) { return text->IsRunning() && text->GetText() == name; };
        return ("/" + button.GetObject().Path()).ends_with("/" + std::string(name)) ||
               std::ranges::any_of(button.GetObject().GetAllInChildren<Text>(), says);
    };
}

ButtonTest Being(const Button& wanted) {
    return [&wanted](const Button& button) { return &button == &wanted; };
}

// When several buttons match, the first in the pointer's order is taken.
std::optional<Vec2> WhereToTap(const ButtonTest& matches) {
    for (const Pointer::Target& target : Service<Pointer>().PressableButtons()) {
        if (matches(*target.button))
            return target.position;
    }
    return std::nullopt;
}

// A close button is returned as soon as it is met. A button of the steamer dialog is only
// remembered, and serves if the list ends without one.
Ref<Button> FindWayOutOfDialog() {
    Ref<Button> welcome;
    for (const Pointer::Target& target : Service<Pointer>().PressableButtons()) {
        const auto* dialog = target.button->GetObject().GetInParents<TWGame::BaseDialog>();
        if (!dialog || !dialog->IsShowing())
            continue;
        if (dialog->closeButton == target.button)
            return target.button;
        if (dynamic_cast<const TWGame::SteamerDialog*>(dialog))
            welcome = target.button;
    }
    return welcome;
}

} // namespace

void Player::Press(std::string_view name) {
    if (!PressWhenReady(Named(name), kButtonWaitSeconds))
        Fail(fmt::format("cannot press \"{}\"", name));
}

void Player::Press(Button& button) {
    // Read before the wait, because the frames run meanwhile may do away with the button and the
    // message still needs its path.
    const std::string path = button.GetObject().Path();
    if (!PressWhenReady(Being(button), kButtonWaitSeconds))
        Fail(fmt::format("cannot press \"{}\"", path));
}

bool Player::TryPress(std::string_view name) {
    return PressWhenReady(Named(name), kGlanceSeconds);
}

bool Player::TryPress(Button& button) {
    return PressWhenReady(Being(button), kGlanceSeconds);
}

bool Player::CanPress(std::string_view name) const {
    return WhereToTap(Named(name)).has_value();
}

bool Player::CanPress(const Button& button) const {
    return WhereToTap(Being(button)).has_value();
}

bool Player::PressWhenReady(const ButtonTest& matches, double seconds) {
    std::optional<Vec2> position;
    // Needs two sightings in a row less than half a pixel apart, so the first check never
    // succeeds, and a button that vanishes has to be seen twice again.
    const auto standsStill = [&] {
        const std::optional<Vec2> before = std::exchange(position, WhereToTap(matches));
        return before && position && glm::distance(*before, *position) < kStillPixels;
    };
    // Some buttons never stop bobbing.
    if (!Await(standsStill, seconds) && !position)
        return false;
    // The latest sighting: a button still moving when time runs out is tapped where it was last
    // seen.
    Tap(*position);
    return true;
}

bool Player::CloseTopDialog() {
    const Ref<Button> button = FindWayOutOfDialog();
    if (!button)
        return false;
    // No frame has run since the button was found, so it is still pressable and has a position.
    Tap(WhereToTap(Being(*button)).value());
    return true;
}

void Player::Tap(Vec2 position) {
    Drag(position, position, kTapSeconds);
}

void Player::Drag(Vec2 from, Vec2 to, double seconds) {
    Input& input = Service<Input>();
    input.Press(kFinger, from);
    Step();
    const double start = secondsPlayed_;
    for (float share = 0; share < 1; Step()) {
        // The lower bound keeps a drag of zero seconds from dividing by zero and holds the finger
        // down for at least 0.05 seconds.
        share = static_cast<float>((secondsPlayed_ - start) / std::max(seconds, kTapSeconds));
        input.Move(kFinger, Lerp(from, to, share));
    }
    input.Release(kFinger);
    Step();
}

} // namespace Playtest
