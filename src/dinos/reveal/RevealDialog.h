#pragma once

#include "app/ui/BaseDialog.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class ImageView;
class ParticleEffect;
} // namespace Engine

namespace TWGame {

class RewardPresenter;

/// Celebrates something new in the park. It hides every other dialog, dims the screen, pops its title in, and spins a
/// model in on a pedestal in a burst of stars.
class RevealDialog : public BaseDialog {
public:
    Ref<ImageView> bgImage;
    Ref<Object> banner;   ///< holds the title
    Ref<Object> pedestal; ///< upright; it is scaled and spun in
    Ref<Object> stand;    ///< on the pedestal, the parent of the model
    Ref<ParticleEffect> particle;
    Ref<RewardPresenter> rewardPresenter;

    void Show() final;
    void Dismiss() final;

protected:
    /// Replaces the model on the pedestal by one made from that template.
    Object& PlaceModel(std::string_view key, float scale);

    /// May add steps to the end of the opening.
    virtual void OnShow(Sequence& /*opening*/) {}
    virtual void OnDismissed() {}

private:
    Sequence Entrance();
    void Burst() const;

    Tween opening_;
};

} // namespace TWGame
