/*
 * Shows one building according to the status that the construction manager gives for its id.
 * RefreshCurrentObjStatus turns that status into active children: the building and its function
 * triggers when it stands, the price board's container when it is on offer, and the building as a
 * ghost when the avatar is also in the preview volume. DealUnlockedConsAnimation plays the
 * entrance of the parts, and its end leads to AnimationFinished, which tells the manager and
 * refreshes the view.
 */
#include "world/constructions/ConstructionItemPresenter.h"

#include "app/GameCenter.h"
#include "app/Layers.h"
#include "app/helpers/CameraHelper.h"
#include "economy/gates/GatePresenter.h"
#include "engine/anim/KeyframeClip.h"
#include "engine/render/MeshRenderer.h"
#include "world/constructions/ConstructionManager.h"
#include "world/constructions/ConstructionPriceBoardPresenter.h"
#include "world/scene/UnlockShow.h"

namespace TWGame {

namespace {

constexpr int kRiseAnimation = 1;
constexpr int kFallAnimation = 2;
constexpr float kRiseDepth = 10;
constexpr float kFallHeight = 35;
constexpr float kPartInterval = 0.1f; // seconds from one part to the next
constexpr float kSettleSeconds = 0.5f;

// Any type other than 1 and 2 gets the pop, including the 0 that is passed for a building without
// a functional model.
void AddEntrance(KeyframeClip& clip, Object& part, int animationType, float delay) {
    if (animationType == kRiseAnimation) {
        UnlockShow::AddTravel(clip, part, -kRiseDepth, delay);
    } else if (animationType == kFallAnimation) {
        UnlockShow::AddTravel(clip, part, kFallHeight, delay);
    } else {
        UnlockShow::AddPop(clip, part,
                           {{0, Vec3(0)},
                            {0.16f, {0.88f, 1.2f, 1.2f}},
                            {0.25f, {1.2f, 1.12f, 1.12f}},
                            {0.41f, {0.97f, 0.9f, 0.9f}},
                            {0.5f, Vec3(1)}},
                           delay);
    }
}

} // namespace

void ConstructionItemPresenter::Awake() {
    // A view is made after its frame's starts have run, and must not be drawn or met with everything switched on.
    RefreshStatus();
}

Object* ConstructionItemPresenter::InteractionTrigger() const {
    const Object* container = FunctionTriggerContainer();
    return container ? container->Find(Keys::INTERACTION_TRIGGER) : nullptr;
}

ConstructionItemModel* ConstructionItemPresenter::ItemModel() const {
    return Park().constructionManager->ItemModel(ConstructionID());
}

void ConstructionItemPresenter::RefreshStatus() {
    RefreshCurrentObjStatus();
    RefreshPriceBoardStatus();
}

void ConstructionItemPresenter::RefreshTranslucentStatus(bool translucent) {
    isTranslucent_ = translucent;
    RefreshStatus();
}

void ConstructionItemPresenter::RefreshCurrentObjStatus() {
    // Asking can change state: the manager marks a fully paid building as unlocked while it works
    // out the status.
    const auto status = Park().constructionManager->GetSingleConstructionIDStatus(ConstructionID());
    const bool stands = status == ConstructionStatus::UnlockedAndDisplaying;
    const bool onOffer = status == ConstructionStatus::TriggerEnabled;
    wantsPreview_ = onOffer && isTranslucent_;
    const bool previewed = wantsPreview_ && !CameraHelper::IsCloseUp();
    isPreviewShown_ = previewed;
    // The ghost is set up before the container is switched on below.
    if (previewed)
        BeginPreview();
    ConstructionContainer().SetActive(stands || previewed);
    if (!previewed)
        preview_.End();
    if (Object* functionTriggers = FunctionTriggerContainer())
        functionTriggers->SetActive(stands);
    TriggerContainer().SetActive(onOffer);
}

// A close-up shows what is there: the ghost of a building on offer by what it looks at waits until it is over.
void ConstructionItemPresenter::LateUpdate() {
    // The two flags are equal just when the view is out of date: a ghost shown in a close-up, or
    // none shown outside one. A refresh makes them differ, so it runs once per change.
    if (wantsPreview_ && isPreviewShown_ == CameraHelper::IsCloseUp())
        RefreshCurrentObjStatus();
}

void ConstructionItemPresenter::BeginPreview() {
    preview_.Begin(ConstructionContainer(), [](const MeshRenderer& renderer) {
        const int layer = renderer.GetObject().Layer();
        return layer == Layers::kNpcEnter || layer == Layers::kEntertainmentEnter;
    });
}

void ConstructionItemPresenter::RefreshPriceBoardStatus() {
    PriceBoardGameObject().Require<ConstructionPriceBoardPresenter>().RefreshModel(ItemModel());
}

void ConstructionItemPresenter::DealUnlockedConsAnimation() {
    TriggerContainer().SetActive(false);
    ConstructionContainer().SetActive(true);
    preview_.End();
    if (ConstructionContainer().Children().empty()) {
        // With no model there is nothing to animate, but the manager must still hear that the
        // unlock is over.
        AnimationFinished();
        return;
    }

    const ConstructionItemModel& building = *ItemModel();
    const auto& function = building.MetaData.FunctionalModel;
    // The parts are the children of the model, which is the container's first child.
    const std::vector<Object*>& parts = ConstructionContainer().Children().front()->Children();
    KeyframeClip clip;
    float delay = 0;
    for (Object* part : parts) {
        if (!part->IsActiveSelf())
            continue; // dressing of a level not reached
        AddEntrance(clip, *part, function ? function->UnlockAnimationType : 0, delay);
        delay += kPartInterval;
    }
    // Three active parts start at 0, 0.1 and 0.2 s and leave the delay at 0.3, so the event falls
    // at 0.8, after the last pop has settled at 0.7.
    clip.Event(delay + kSettleSeconds, [this] { AnimationFinished(); });

    // Sounds of one frame drown each other, and the parts' sound comes first.
    const bool isOrnament = building.Type() == FunctionType::Unknown || building.Type() == FunctionType::Decoration;
    // The rare sound is for a building with a function other than decoration whose model has no
    // separate parts. Inactive parts count as parts here.
    const char* sound = parts.empty() && !isOrnament ? "RareUnlock" : "CommonUnlock";
    UnlockShow::Play(GetObject(), std::move(clip), sound, "Effects/BuildingUnlocked");
}

void ConstructionItemPresenter::AnimationFinished() {
    // The manager is told first, because RefreshStatus reads the building's status back from it.
    Park().constructionManager->UnlockAnimationFinished(*ItemModel());
    RefreshStatus();
    if (auto* gate = GetObject().Get<GatePresenter>())
        gate->NeedBuildNavMesh();
}

} // namespace TWGame
