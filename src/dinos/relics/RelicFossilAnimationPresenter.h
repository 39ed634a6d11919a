#pragma once

#include "app/Prelude.h"
#include "economy/collection/ScatterRandom.h"
#include "engine/render/Sprite.h"

#include <string>

namespace TWGame {

/// Throws one copy of a fossil out of its position each time it plays: the copy hops twice, hovers, and gives way to
/// its picture on the HUD, which flies to the dinosaur map button. The relic's own animation plays it.
class RelicFossilAnimationPresenter : public Component {
public:
    std::string fossil3DObj;    ///< the template of the copy
    SpritePtr fossil2DSprite;   ///< the picture that takes over on the HUD
    float stayDuration = 0.35f; ///< seconds of hovering
    float flySpeed = 0.2f;      ///< seconds of the picture's flight

    void PlayOnce();

    /// The hop from `start` to `end` at `t` (held to 0 to 1), `height` above the straight line half-way.
    static Vec3 Parabola(Vec3 start, Vec3 end, float height, float t);
    /// Where the main camera sees `point`, as an offset from the middle of the HUD canvas.
    Vec2 WorldToUGUIPosition(Vec3 point) const;

private:
    void Start() override;
    void FindHud();
    void FlyToHud(Object& copy);

    ScatterRandom random_; ///< where the copies land
    Ref<Object> canvas_;
    Ref<Object> collectionIcons_; ///< where the pictures fly
    Ref<Object> destinationObj_;
};

} // namespace TWGame
