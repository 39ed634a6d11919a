/*
 * Turns touches, the wheel and one key into edits of the buildings laid out under `buildings`. Two
 * callbacks on the input service settle what a press means: the finger going down decides whether
 * a drag will move the picked thing, and a tap moves the pick on. Update then applies each frame's
 * drag, wheel and save, and puts the arrow on whatever is picked. Edits live in the scene alone
 * until Save has the presenter write its tables.
 */
#include "layout/Editor.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "layout/BuildingMetaDataSavePresenter.h"

#include <algorithm>

namespace Layout {
namespace {

using Buildings = TWGame::BuildingMetaDataSavePresenter;

constexpr float kReachPixels = 45;
constexpr float kWobblePixels = 6; // a click may move this far without dragging anything
constexpr float kDegreesPerNotch = 15;
constexpr float kZoomPerNotch = 8;
// The height of the plane that a drag of the view is measured on. A picked thing is dragged at its
// own height instead.
constexpr float kGroundHeight = 3;

/// The building itself, its price board, its volumes and its billboard.
std::vector<Object*> ThingsOf(Object& building) {
    // PickNext steps through things in this order, so the building comes before its parts. One
    // with three functions gives five things, one without a function container two.
    std::vector<Object*> things{&building, &building.Child(Buildings::kTriggerContainer)};
    if (const Object* functions = building.Find(Buildings::kFunctionContainer))
        things.insert(things.end(), functions->Children().begin(), functions->Children().end());
    return things;
}

} // namespace

void Editor::Start() {
    Input& input = Service<Input>();
    // Settled once, when the finger goes down: a drag goes on moving the same thing even if the
    // pointer gets ahead of it.
    input.fingerDown.Add(
        *this, [this](const Touch& touch) { isDraggingPicked_ = picked_ && IsUnder(*picked_, touch.startPosition); });
    input.fingerTap.Add(*this, [this](const Touch& touch) { PickNext(touch.position); });
}

void Editor::Update() {
    const Input& input = Service<Input>();
    if (!input.Touches().empty())
        Drag(input.Touches().front());
    if (input.Wheel() != 0)
        TurnOrZoom(input.Wheel());
    if (input.WentDown(Key::S))
        Save();

    // Done after the input, so that the arrow shows this frame's move.
    selectionArrow->SetActive(picked_ != nullptr);
    if (picked_)
        selectionArrow->SetPosition(picked_->Position());
}

bool Editor::IsUnder(const Object& thing, Vec2 pointer) const {
    const Vec3 onScreen = camera->WorldToScreen(thing.Position());
    return thing.IsActive() && onScreen.z > 0 && glm::distance(Vec2(onScreen), pointer) < kReachPixels;
}

std::vector<Object*> Editor::ThingsUnder(Vec2 pointer) const {
    std::vector<Object*> found;
    for (Object* building : buildings->GetObject().Children()) {
        std::ranges::copy_if(ThingsOf(*building), std::back_inserter(found),
                             [&](const Object* thing) { return IsUnder(*thing, pointer); });
    }
    return found;
}

Vec3 Editor::GroundShift(const Touch& touch, float height) const {
    const auto onGround = [&](Vec2 pointer) {
        // Follows the ray through the pointer to the level plane at `height`: from 80 down to 3
        // with a direction.y of -0.7 that is 110 lengths of the direction. The ray must not be
        // level.
        const Ray ray = camera->ScreenToRay(pointer);
        return ray.origin + ray.direction * ((height - ray.origin.y) / ray.direction.y);
    };
    return Flat(onGround(touch.position) - onGround(touch.position - touch.delta));
}

void Editor::PickNext(Vec2 pointer) {
    const std::vector<Object*> things = ThingsUnder(pointer);
    const auto last = std::ranges::find(things, picked_.Get());
    // With A, B and C under the pointer, B picked gives C, while C or something elsewhere gives A.
    // The test against end() has to come first, since `last + 1` is only valid after it.
    const bool startsOver = last == things.end() || last + 1 == things.end();
    picked_ = things.empty() ? nullptr : startsOver ? things.front() : *(last + 1);
    // Shows the path below the container of buildings; the 1 skips the separator.
    status->SetText(picked_ ? picked_->Path().substr(buildings->GetObject().Path().size() + 1) : "");
}

void Editor::Drag(const Touch& touch) {
    if (glm::distance(touch.position, touch.startPosition) < kWobblePixels)
        return;
    if (isDraggingPicked_ && picked_) {
        picked_->SetLocalPosition(picked_->LocalPosition() + GroundShift(touch, picked_->Position().y));
    } else {
        Object& view = camera->GetObject();
        // The view goes against the pointer, so that the ground seems to follow the finger.
        view.SetPosition(view.Position() - GroundShift(touch, kGroundHeight));
    }
}

void Editor::TurnOrZoom(float notches) {
    if (!picked_) {
        Object& view = camera->GetObject();
        view.SetPosition(view.Position() + view.Forward() * notches * kZoomPerNotch);
        return;
    }
    // A building's record has no turn of its own: its models have.
    const Object* models = picked_->Find(Buildings::kModelContainer);
    // A building turns each of its models where it stands and leaves its triggers alone. A part
    // without a model container turns itself, 45 degrees for three notches.
    for (Object* turned : models ? models->Children() : std::vector{picked_.Get()})
        turned->Rotate({0, notches * kDegreesPerNotch, 0});
}

void Editor::Save() {
    try {
        buildings->SaveMetaData();
        status->SetText("Saved. Build again to play it.");
    } catch (const std::exception& error) {
        // The edits are still in the scene after a failure, so the author can mend the cause and
        // press S again.
        status->SetText(fmt::format("Not saved: {}", error.what()));
    }
}

} // namespace Layout
