#include "visitors/avatar/DinoPrompt.h"

#include "app/GameCenter.h"
#include "app/Tags.h"
#include "app/helpers/GameHelper.h"
#include "app/ui/DialogManager.h"
#include "dinos/care/DinoInteractionDialog.h"
#include "dinos/creatures/DinoFigure.h"
#include "dinos/creatures/DinoPresenter.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "visitors/avatar/CharacterManager.h"
#include "visitors/avatar/NormalCharacterController.h"

namespace TWGame {

namespace {

void Accept() {
    GameHelper::PlayClickSoundAndVibration();
    Dialogs().GetDinoInteractionDialog().Dismiss();
}

void Answer(bool isAccepted) {
    if (!isAccepted)
        return GameHelper::PlayClickErrorSoundAndVibration();
    Accept();
}

} // namespace

void DinoPrompt::Refresh(const Ray& gaze, float reach) {
    if (isDinoInteractionDialogShow_ && !dino_)
        Close();
    if (Object* creature = Faced(gaze, reach)) {
        if (!isDinoInteractionDialogShow_)
            TryOpen(creature->Get<DinoPresenter>());
        return;
    }
    if (isDinoInteractionDialogShow_)
        Close();
}

// A ray never hits the bulk that it starts in: the avatar that has leaned on an animal until it could squeeze past
// stands within it, nearer than anything that the ray could meet.
Object* DinoPrompt::Faced(const Ray& gaze, float reach) {
    for (DinoFigure* figure : Service<World>().FindAll<DinoFigure>()) {
        if (Object& object = figure->GetObject();
            object.Tag() == TWConstant::CREATURE_TAG && figure->Holds(gaze.origin))
            return &object;
    }
    for (const RayHit& hit : Service<Physics>().RaycastAll(gaze, reach)) {
        if (Object& object = hit.collider->GetObject(); object.Tag() == TWConstant::CREATURE_TAG)
            return &object;
    }
    return nullptr;
}

void DinoPrompt::TryOpen(DinoPresenter* dino) {
    if (!dino || DinoPresenter::isStrokingDino())
        return;
    const int emotion = dino->CurrentModel()->emotion;
    if (emotion > DinoPresenter::kHighestInterestedEmotion)
        return;
    dino_ = dino;
    isDinoInteractionDialogShow_ = true;
    Dialogs()
        .GetDinoInteractionDialog()
        .SetFeedingButtonListener([this, avatar = Ref(avatar_)] {
            // A dinosaur that wants an ad when none is ready has told the player so, with the error feedback.
            if (!avatar || !dino_)
                return GameHelper::PlayClickErrorSoundAndVibration();
            if (Feed())
                Accept();
        })
        .SetStrokeButtonListener([this, avatar = Ref(avatar_)] { Answer(avatar && Stroke()); })
        .SetSubject(dino->GetObject())
        .SetAlwaysFree(dino->EatsForFree())
        .Show(emotion);
    dino->PlayerEnterNearby();
}

bool DinoPrompt::Feed() const {
    return dino_ && dino_->FeedDino(
                        [avatar = Ref(avatar_)] { avatar->RefreshAnimationState(CharacterAnimationState::FeedDino); });
}

// Touch is off while another scene has the camera.
bool DinoPrompt::Stroke() const {
    return dino_ && Park().characterManager->IsTouchActive() && dino_->StrokeDino();
}

void DinoPrompt::Close() {
    if (dino_)
        dino_->PlayerExitNearby();
    Dialogs().GetDinoInteractionDialog().Dismiss();
    dino_ = nullptr;
    isDinoInteractionDialogShow_ = false;
}

} // namespace TWGame
