#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Widget.h"

namespace TWGame {

/// Reveals a reward piece by piece: its icon, the light behind it, a tip, and last the button that multiplies it.
class RewardPresenter : public Engine::Component {
public:
    Engine::Ref<Engine::Widget> icon;
    Engine::Ref<Engine::Widget> light;
    Engine::Ref<Engine::Widget> tip;      ///< optional
    Engine::Ref<Engine::Widget> adButton; ///< optional

    /// Appends the reveal to the caller's sequence and pauses that; the caller plays it.
    Engine::Sequence AttachAnim(Engine::Sequence seq);
    void PlayLightRotationAnim();

    void OnEnable() override;

private:
    Engine::Tween tween_;
};

} // namespace TWGame
