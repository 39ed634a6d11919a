#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace Engine {
class MeshRenderer;
}

namespace Content {

/// On a price board's pad while it asks for coins. A camera that keeps things in sight keeps the pad that the guide
/// points at, so that no neck, roof giant or tree hides it. Others show their price tags over everything, and what
/// stands before them stays whole, as does what stands beside the avatar or behind it on its way to one.
class PadOnOffer : public Engine::Component {
public:
    static constexpr float kTop = 0.25f; ///< above the board: its face

    float halfWidth = 1.6f; ///< of the square that is drawn, to its rim: all of it is kept in sight

    /// Whether the point lies over the square that is drawn.
    bool Holds(Engine::Vec3 point) const;

    void OnEnable() override;
    void OnDisable() override;

    /// Those on an active object.
    static std::span<const Engine::Ref<const PadOnOffer>> Shown();

private:
    Engine::Vec2 BeyondTheRim(Engine::Vec3 point) const;
};

/// On something that makes an entrance by a clip on its object, such as a building just bought: while the clip plays,
/// none of it fades, so that the player sees it arrive whole. The avatar before it may be drawn behind its parts for
/// that second or so; once it stands, whatever of it is in the way fades again.
class WholeWhileArriving : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    bool IsArriving() const;

    /// Those on an active object.
    static std::span<const Engine::Ref<const WholeWhileArriving>> Shown();
};

/// Keeps things in the sight of the camera on its object: whatever the camera draws in the way to one of them fades,
/// however it is modelled, and comes back once the way is clear.
class KeepInSight : public Engine::Component {
public:
    /// Kept in sight while it is active, upright from `low` to `high` above where it stands, or for a line, to the top
    /// of what is drawn of it if that is higher, such as a rider on a car. `byItsFigure` keeps, from its knees up, also
    /// the whole of it as the camera sees it: what covers a real share of a figure fades though it keeps off its
    /// middle, while what covers no more than a hand or the brim of a hat stays whole.
    struct Watched {
        Engine::Ref<const Engine::Object> subject;
        float low = 0;
        float high = 0;
        bool byItsFigure = false;
        bool isMark = false; ///< on the ground, kept against what is built only
        std::vector<Engine::Ref<const Engine::Object>> leftOut{};

        /// Whether it is drawn by what is left out of it.
        bool LeavesOut(const Engine::MeshRenderer& renderer) const;
    };

    void Watch(const Engine::Object& subject, float low, float high, bool byItsFigure = false);

    /// Leaves a part of what is watched out of what is kept of its figure, such as the board that the avatar rides: a
    /// tree or a wall before only that, beside the rider, stays whole.
    void LeaveOut(const Engine::Object& subject, const Engine::Object& part);

    /// Keeps a mark on the ground in sight while it is active, such as the ring round the guide's goal, and the pad on
    /// offer that it lies on: whatever is built in the way fades, but not a figure that stands on it, who walks off by
    /// itself.
    void WatchMark(const Engine::Object& subject);

    /// Gives the faces to keep in sight of something drawn flat by code, such as the guide's chevrons, while `subject`
    /// is active: `faces` adds them for the camera as it is on this frame. They are marks on the ground too.
    using Faces = std::function<void(const Engine::Camera& camera, std::vector<Engine::Camera::Sight>& sights)>;
    void WatchFaces(const Engine::Object& subject, Faces faces);

    void LateUpdate() override;

private:
    static float TopOf(const Watched& watched);
    /// Heights above where a figure stands; below `from` plus `standsAmong` what it stands among there, above `from`
    /// plus `hangsOver` what hangs over it, and the share of it that one thing must hide to fade
    /// (`Engine::Camera::Sight`).
    struct Between {
        float from = 0;
        float to = 0;
        float standsAmong = 0;
        float hangsOver = 0;
        float hidesAShare = 0;
    };
    void Outline(const Watched& watched, Between between, std::vector<Engine::Camera::Sight>& sights) const;
    void KeepPads(std::vector<Engine::Camera::Sight>& sights) const;
    void KeepArrivals(std::vector<Engine::Camera::Sight>& sights) const;

    std::vector<Watched> watched_;
    std::vector<std::pair<Engine::Ref<const Engine::Object>, Faces>> faces_;
    Engine::Ref<Engine::Camera> camera_;
};

} // namespace Content
