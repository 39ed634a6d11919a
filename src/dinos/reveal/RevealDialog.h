#pragma once

#include "app/ui/BaseDialog.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class ImageView;
class ParticleEffect;
} // namespace Engine

namespace TWGame {

class DinoPedestalPresenter;
class RewardPresenter;

/// Celebrates something new in the park. It hides every other dialog, dims the screen, pops its title in, and spins a
/// model in on a pedestal in a burst of stars.
class RevealDialog : public BaseDialog {
public:
    Ref<ImageView> bgImage;
    Ref<Object> banner; ///< holds the title
    Ref<DinoPedestalPresenter> pedestal;
    Ref<ParticleEffect> particle;
    Ref<RewardPresenter> rewardPresenter;

    void Show() final;
    void Dismiss() final;

protected:
    /// May add steps to the end of the opening.
    virtual void OnShow(Sequence& /*opening*/) {}
    virtual void OnDismissed() {}

private:
    Sequence Entrance();

    Tween opening_;
};

} // namespace TWGame
