#include "playtest/Player.h"

#include "app/ui/BaseDialog.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Playtest {

using namespace Engine;

namespace {

constexpr int kFinger = 1;
constexpr double kTapSeconds = 0.05;
constexpr double kButtonWaitSeconds = 5;
// A button that moves more than this in a frame is still flying in.
constexpr float kStillPixels = 0.5f;

using ButtonTest = std::function<bool(const Button&)>;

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

std::optional<Vec2> WhereToTap(const ButtonTest& matches) {
    for (const Pointer::Target& target : Service<Pointer>().PressableButtons()) {
        if (matches(*target.button))
            return target.position;
    }
    return std::nullopt;
}

Ref<Button> FindWayOutOfDialog() {
    std::vector<Ref<Button>> inDialogs;
    for (const Pointer::Target& target : Service<Pointer>().PressableButtons()) {
        const auto* dialog = target.button->GetObject().GetInParents<TWGame::BaseDialog>();
        if (!dialog || !dialog->IsShowing())
            continue;
        if (dialog->closeButton == target.button)
            return target.button;
        inDialogs.push_back(target.button);
    }
    return inDialogs.size() == 1 ? inDialogs.front() : nullptr;
}

} // namespace

void Player::Press(std::string_view name) {
    PressWhenReady(name, Named(name));
}

void Player::Press(Button& button) {
    PressWhenReady(button.GetObject().Path(), Being(button));
}

bool Player::CanPress(std::string_view name) const {
    return WhereToTap(Named(name)).has_value();
}

bool Player::CanPress(const Button& button) const {
    return WhereToTap(Being(button)).has_value();
}

void Player::PressWhenReady(std::string_view name, const ButtonTest& matches) {
    std::optional<Vec2> position;
    const auto standsStill = [&] {
        const std::optional<Vec2> before = std::exchange(position, WhereToTap(matches));
        return before && position && glm::distance(*before, *position) < kStillPixels;
    };
    // Some buttons never stop bobbing.
    if (!Await(standsStill, kButtonWaitSeconds) && !position)
        Fail(fmt::format("cannot press \"{}\"", name));
    Tap(*position);
}

bool Player::CloseTopDialog() {
    const Ref<Button> button = FindWayOutOfDialog();
    if (!button)
        return false;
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
        share = static_cast<float>((secondsPlayed_ - start) / std::max(seconds, kTapSeconds));
        input.Move(kFinger, Lerp(from, to, share));
    }
    input.Release(kFinger);
    Step();
}

} // namespace Playtest
