#include "visitors/avatar/DinoPrompt.h"

#include "app/Tags.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

namespace TWGame {

using namespace Engine;

void DinoPrompt::Refresh(const Ray& gaze, float reach) {
    for (const RayHit& hit : Service<Physics>().RaycastAll(gaze, reach)) {
        if (Object& object = hit.collider->GetObject(); object.Tag() == TWConstant::CREATURE_TAG) {
            if (!isDinoInteractionDialogShow_)
                TryOpen(object);
            return;
        }
    }
    if (isDinoInteractionDialogShow_)
        Close();
}

void DinoPrompt::TryOpen(Object& creature) {
    // PENDING(DinoPresenter): return unless creature.Get<DinoPresenter>() has a mood of at most 180 and no stroke game
    // runs; then dino.PlayerEnterNearby();
    // PENDING(DinoInteractionDialog): show it with the mood. Feed button: dino.FeedDino(callback), where the callback
    // does avatar_.RefreshAnimationState(CharacterAnimationState::FeedDino). Stroke button: dino.StrokeDino(). For
    // both, false plays the refusal feedback, true plays the click feedback and dismisses the dialog.
    dino_ = creature;
    isDinoInteractionDialogShow_ = true;
}

void DinoPrompt::Close() {
    // PENDING(DinoPresenter): if (dino_) dino_->Require<DinoPresenter>().PlayerExitNearby();
    // PENDING(DinoInteractionDialog): dismiss it, also when the dinosaur is gone.
    dino_ = nullptr;
    isDinoInteractionDialogShow_ = false;
}

} // namespace TWGame
