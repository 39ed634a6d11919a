#pragma once

namespace Engine {
class Object;
}

namespace TWGame {
class BaseCharacterController;
}

namespace Content {

/// The avatar's body is an upright capsule this wide each way from its middle: it fits wherever a gap is twice as wide.
inline constexpr float kAvatarRadius = 0.7f;
/// Two things that stop her stand against each other, or this far apart: through a narrower gap she cannot pass, and
/// walking along one of them into the other she is caught by both at once, as in a corner, where she expected to slip
/// on past.
inline constexpr float kRoomToPass = 2 * kAvatarRadius + 0.2f;

/// Adds the player's avatar, standing on the first quay, with the main camera above it. Returns its root, which is
/// tagged "Player". For use while `parent` is being built.
Engine::Object& AddAvatar(Engine::Object& parent);

/// How the avatar walks and turns, whatever it wears.
void SetAvatarPace(TWGame::BaseCharacterController& controller);

} // namespace Content
