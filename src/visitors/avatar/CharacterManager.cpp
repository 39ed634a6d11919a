/*
 * Passes the game's requests on to the avatar's controllers and keeps the count that decides
 * whether touch walks the avatar. NormalCharacterController registers itself in its Awake; before
 * that the count still moves, but there is nobody to apply it to. Touch changes go to both the
 * normal and the costumed character, while the walking time is read from the normal one alone.
 */
#include "visitors/avatar/CharacterManager.h"

#include "visitors/avatar/NormalCharacterController.h"
#include "world/joystick/TouchController.h"

namespace TWGame {
namespace {

void ApplyTouchState(BaseCharacterController& character, bool isActive) {
    auto& joystick = character.GetObject().Require<TouchController>();
    joystick.CleanTouch();
    joystick.SetNeedTouchRespond(isActive);
    // Clears the stored direction and the velocity, which would otherwise outlast the change of
    // touch state.
    character.StopMoveImmediately();
}

} // namespace

void CharacterManager::TryChangeTouchActiveStatus(bool isActive) {
    // The count starts at -1, so the first true brings it to 0 and touch on. Two dialogs then take
    // it to -2, and touch returns only when both have closed.
    enableTouchCount_ += isActive ? 1 : -1;
    ChangeTouchActiveStatus(IsTouchActive());
}

void CharacterManager::ChangeTouchActiveStatus(bool isActive) {
    if (normal_)
        ApplyTouchState(*normal_, isActive);
    if (costume_)
        ApplyTouchState(*costume_, isActive);
}

void CharacterManager::SetAsideFingersDown(double seconds) {
    if (normal_)
        normal_->GetObject().Require<TouchController>().SetAsideFingersDown(seconds);
    if (costume_)
        costume_->GetObject().Require<TouchController>().SetAsideFingersDown(seconds);
}

NormalCharacterController& CharacterManager::CurrentNormalCharacterController() const {
    return *normal_;
}

TouchController& CharacterManager::NormalTouchController() const {
    return normal_->GetObject().Require<TouchController>();
}

Object& CharacterManager::CurrentCharacterTransform() const {
    return normal_->GetObject().Ancestor(1);
}

bool CharacterManager::IsCurrentCharacterMoving() const {
    // Only the controller being worn is asked; a costume that is not there counts as standing
    // still.
    if (status_ == CharacterStatus::Cosplay)
        return costume_ && costume_->IsMoving();
    return normal_->IsMoving();
}

void CharacterManager::RefreshAnimationState(CharacterAnimationState state) {
    if (status_ == CharacterStatus::Normal)
        normal_->RefreshAnimationState(state);
}

float CharacterManager::WalkingTotalDuration() const {
    // This holds in a costume too: the total lives in the normal controller's meter.
    return normal_->WalkingTotalDuration();
}

void CharacterManager::ClearWalkingTotalDuration() {
    normal_->ClearWalkingTotalDuration();
}

bool CharacterManager::IsCalculatingWalkingDuration() const {
    return normal_->IsCalculatingWalkingDuration();
}

void CharacterManager::SetCharacterController(NormalCharacterController& controller) {
    normal_ = controller;
}

} // namespace TWGame
