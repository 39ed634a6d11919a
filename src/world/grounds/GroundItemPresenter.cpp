/*
 * Keeps the view of one ground in step with its model: walls, price boards, the surfaces of both
 * levels and the preview of the second. RefreshStatus works everything out anew from the model,
 * which is looked up in the ground manager at each use and not held here. It runs on waking, when
 * this ground, its prerequisite or a neighbour is upgraded, and at both ends of an animation. The
 * two animations share BeginAnimation, which refreshes the view before the clip is filled, and
 * UnlockedFinished, which refreshes it again and then calls the caller's handler.
 */
#include "world/grounds/GroundItemPresenter.h"

#include "app/GameCenter.h"
#include "app/NotificationCenter.h"
#include "app/helpers/CameraHelper.h"
#include "engine/anim/KeyframeClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "world/grounds/GroundManager.h"
#include "world/grounds/GroundNames.h"
#include "world/grounds/PriceBoardPresenter.h"
#include "world/scene/UnlockShow.h"

#include <algorithm>
#include <utility>

namespace TWGame {

using namespace TWConstant;

namespace {

constexpr float kRiseDepth = 5;
constexpr float kOpeningSeconds = 0.5f;
constexpr float kUpgradeSeconds = 0.6f;
constexpr float kEmptyUpgradeSeconds = 0.2f;
constexpr float kPreviewSink = 0.01f; // keeps the ghost from flickering against the first level

bool IsQuay(std::string_view groundID) {
    return groundID == "Ground_0_0" || groundID == "Ground_0_1" || groundID == "Ground_0_-1";
}

void RaiseChildren(KeyframeClip& clip, const Object& parent) {
    for (Object* child : parent.Children())
        UnlockShow::AddTravel(clip, *child, -kRiseDepth);
}

// Accepts null, since a ground may lack the group. Children that are switched off get no keys, so
// the view must be refreshed before this is called.
void PopActiveChildren(KeyframeClip& clip, const Object* parent) {
    if (!parent)
        return;
    for (Object* child : parent->Children()) {
        if (child->IsActiveSelf())
            UnlockShow::AddPop(clip, *child, {{0, Vec3(0)}, {0.15f, {0.88f, 1, 1}}, {0.3f, Vec3(1)}});
    }
}

// True for a renderer inside one of these three groups of the second level, which the preview is
// to leave alone. A group that the tile lacks counts as no match.
bool KeepsItsLook(const Object& level2, const MeshRenderer& renderer) {
    return std::ranges::any_of(std::array{NEST_TRIGGER, DINO_NAV_POINTS, BARRIER_COLLIDER}, [&](const char* name) {
        const Object* group = level2.Find(name);
        return group && renderer.GetObject().IsWithin(*group);
    });
}

} // namespace

void GroundItemPresenter::Awake() {
    // A view is made after its frame's starts have run, and must not be drawn or met with everything switched on.
    RefreshStatus();
}

void GroundItemPresenter::Start() {
    Bus().AddObserver(*this, Notification::GroundUpgraded,
                      [this](const NotificationCenter::Args& args) { ReceivedGroundUpgraded(args.Get()); });
    // Only the boards: the level may have come from opening a neighbour, whose wall must stand until it has risen.
    Bus().AddObserver(*this, Notification::LevelUp, [this] { RefreshPriceBoardStatus(); });
}

// The ground manager must know this id, as the result is not checked for null.
const GroundItemModel& GroundItemPresenter::ItemModel() const {
    return *Park().groundManager->ItemModel(GroundID());
}

const GroundItemModel* GroundItemPresenter::Neighbour(Side side) const {
    return Park().groundManager->ItemModel(GroundID(), side);
}

Object& GroundItemPresenter::Surface(std::string_view name) const {
    return GetObject().Child(SURFACE).Child(name);
}

// Stays true through the frame after the end: an animation that ends in frame 100 still counts in
// 101, and no longer in 102.
bool GroundItemPresenter::IsAnimating() const {
    return isAnimating_ || Time::Frame() <= animationEndFrame_ + 1;
}

bool GroundItemPresenter::HasNeedDigRelic() const {
    const Object* relics = GetObject().Child(SURFACE).Find(RELIC);
    return relics && std::ranges::any_of(relics->Children(), &Object::IsActiveSelf);
}

Object* GroundItemPresenter::UnlockToLv2Obj() const {
    return ItemModel().IsUnlocked() ? &Surface(LEVEL1).Child(UNLOCK_TO_LV2) : nullptr;
}

Object& GroundItemPresenter::PriceBoardForSide(Side side) const {
    return GetObject().Child(PRICE_BOARDS).Child(SideName(side));
}

void GroundItemPresenter::RefreshStatus() {
    for (const Side side : kSides)
        RefreshWall(side);
    RefreshPriceBoardStatus();
    RefreshLv2Status();
    // Passes on the current wish, so a preview ends by itself once the ground is complete.
    ChangePreviewStatus(isPreviewing_);
}

void GroundItemPresenter::RefreshWall(Side side) {
    const GroundItemModel& ground = ItemModel();
    const GroundItemModel* neighbour = Neighbour(side);
    const bool isOpen = neighbour && neighbour->IsUnlocked();
    // Bridges and slopes are not plain, nor is a row that names no type.
    const bool bothPlain = isOpen && ground.IsTypeGround() && neighbour->IsTypeGround();
    const bool isLevel = bothPlain && ground.Altitude == neighbour->Altitude;
    // The three quay grounds have no neighbour below, yet visitors must get through to the pier
    // there.
    const bool leadsToPier = !neighbour && side == Side::Down && IsQuay(GroundID());

    const Wall& wall = walls[side];
    // The way is opened between plain grounds of equal height, to or from an open bridge or slope,
    // and to the pier. Two plain grounds at different heights keep their collider. Nothing here
    // switches a collider back on.
    if (isLevel || (isOpen && !bothPlain) || leadsToPier)
        wall.collider->SetActive(false);
    // The look of the wall is decided apart from its collider. A rule other than Normal wins
    // outright; under Normal the wall goes only where the two grounds are level.
    const GroundWallActiveType rule = ground.Level() == GroundLevel::Level2 ? wall.lv2Type : wall.lv1Type;
    if (rule != GroundWallActiveType::Normal)
        wall.base->SetActive(rule == GroundWallActiveType::Active);
    else if (isLevel)
        wall.base->SetActive(false);
}

void GroundItemPresenter::RefreshPriceBoardStatus() {
    for (const Side side : kSides) {
        Object& group = PriceBoardForSide(side);
        // The board decides for itself whether to show, given the neighbour that it would open;
        // sides without a trigger are switched off whole.
        if (ItemModel().TriggerDirection[side])
            group.Child(PRICE_BOARD).Require<PriceBoardPresenter>().RefreshModelForUnlockLv1(Neighbour(side));
        else
            group.SetActive(false);
    }
}

void GroundItemPresenter::RefreshLv2Status() {
    const GroundItemModel& ground = ItemModel();
    if (ground.IsLocked())
        return;
    const GroundItemModel* prerequisite = Park().groundManager->ItemModel(ground.UpgradeL2PreID);
    // A ground without a prerequisite is on offer as soon as it is open; otherwise the other
    // ground must first reach its own top level.
    const bool onOffer = ground.IsUpgradable() && (!prerequisite || prerequisite->IsAtMaxLevel());
    Surface(LEVEL1).SetActive(ground.Level() == GroundLevel::Level1);
    TryDealUnlockLv2TriggerActiveStatus(onOffer);
    // The group cannot be null here, because locked grounds have returned above.
    if (onOffer)
        UnlockToLv2Obj()->Child(PRICE_BOARD).Require<PriceBoardPresenter>().RefreshModelForUnlockLv2(ground);
}

void GroundItemPresenter::TryDealUnlockLv2TriggerActiveStatus(bool active) {
    if (Object* group = UnlockToLv2Obj())
        group->SetActive(active);
}

void GroundItemPresenter::ChangePreviewStatus(bool isPreview) {
    const bool isComplete = ItemModel().Level() >= ItemModel().MaxLevel;
    // isPreviewing_ holds whether a preview is wanted, isPreviewShown_ whether it can be seen now.
    // They differ during a close-up, which hides the preview without forgetting it.
    isPreviewing_ = isPreview && !isComplete;
    isPreviewShown_ = isPreviewing_ && !CameraHelper::IsCloseUp();
    Object& level2 = Surface(LEVEL2);
    if (isPreviewShown_)
        preview_.Begin(level2, [&level2](const MeshRenderer& renderer) { return KeepsItsLook(level2, renderer); });
    // The second level is on both for a complete ground and for a preview, but only the preview is
    // sunk, by 0.01.
    level2.SetLocalPosition({0, isPreviewShown_ ? -kPreviewSink : 0, 0}).SetActive(isComplete || isPreviewShown_);
    if (!isPreviewShown_)
        preview_.End();
}

// The avatar that stands by the board as a close-up begins, of an egg she dug up beside it, is still there.
void GroundItemPresenter::LateUpdate() {
    // The two flags should be opposites, so equal values mean that the camera has changed: shown
    // in a close-up has to be hidden, hidden outside one has to return.
    if (isPreviewing_ && isPreviewShown_ == CameraHelper::IsCloseUp())
        ChangePreviewStatus(true);
}

void GroundItemPresenter::ReceivedGroundUpgraded(const std::string& groundID) {
    const GroundItemModel& ground = ItemModel();
    // Neighbours matter because the walls and the boards on each side depend on whether the ground
    // there is open.
    const bool isNeighbour =
        std::ranges::any_of(kSides, [&](Side side) { return ground.RelationModel[side] == groundID; });
    if (groundID == ground.GroundID || groundID == ground.UpgradeL2PreID || isNeighbour)
        RefreshStatus();
}

void GroundItemPresenter::DealUnlockedGroundAnimation(std::function<void()> completionHandler) {
    KeyframeClip clip;
    BeginAnimation(clip, kOpeningSeconds, std::move(completionHandler));
    // Must follow BeginAnimation, whose refresh may have switched the upgrade board on. The
    // refresh at the end brings it back if it is on offer.
    TryDealUnlockLv2TriggerActiveStatus(false);
    RaiseChildren(clip, GetObject());
    PopActiveChildren(clip, GetObject().Child(SURFACE).Find(RELIC));
    PopActiveChildren(clip, GetObject().Find(PRICE_BOARDS));
    UnlockShow::Play(GetObject(), std::move(clip), "AdvancedUnlock", "Effects/GroundOpened");
}

void GroundItemPresenter::DealUpgradeL2Animation(std::function<void()> onCompleted) {
    const Object& level2 = Surface(LEVEL2);
    KeyframeClip clip;
    // With nothing on the second level to raise, the animation lasts 0.2 seconds instead of 0.6.
    BeginAnimation(clip, level2.Children().empty() ? kEmptyUpgradeSeconds : kUpgradeSeconds, std::move(onCompleted));
    // The refresh just made hides the first level once the model is at Level2; it is shown again
    // so that the ground is not bare while the second rises. The last refresh hides it.
    Surface(LEVEL1).SetActive(true);
    RaiseChildren(clip, level2);
    UnlockShow::Play(GetObject(), std::move(clip), "RareUnlock", "Effects/GroundUpgraded");
}

// The caller adds its movements to the clip after this returns, so that they start from the
// refreshed view. The handler is kept in a single member, which the next animation overwrites.
void GroundItemPresenter::BeginAnimation(KeyframeClip& clip, float seconds, std::function<void()> onCompleted) {
    isAnimating_ = true;
    animationCompletionHandler_ = std::move(onCompleted);
    clip.Event(seconds, [this] { UnlockedFinished(); });
    RefreshStatus();
}

void GroundItemPresenter::UnlockedFinished() {
    const Vec3 at = GetObject().Children().front()->Position();
    Log::Info("UnlockedFinished({:.1f}, {:.1f}, {:.1f})", at.x, at.y, at.z);
    isAnimating_ = false;
    animationEndFrame_ = Time::Frame();
    // Refreshes before the handler runs, so that the handler finds the ground settled and no
    // longer marked as animating.
    RefreshStatus();
    // The member is emptied before the call, so a handler that starts another animation can store
    // a new one without losing it.
    if (const auto handler = std::exchange(animationCompletionHandler_, {}))
        handler();
}

} // namespace TWGame
