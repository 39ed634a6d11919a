#include "visitors/guide/ArrowNavigationPointPresenter.h"

#include "app/GameCenter.h"
#include "app/NotificationCenter.h"
#include "app/Tags.h"
#include "engine/physics/Collider.h"
#include "world/constructions/ConstructionManager.h"

namespace TWGame {
namespace {

constexpr double kArrowDelaySeconds = 0.5;

/// Its doorstep once it stands, and its price board until then.
const Object* ResearchCenterEntrance() {
    ConstructionManager& buildings = *Park().constructionManager;
    ConstructionItemModel* centre = buildings.ItemModelForType(FunctionType::ResearchCenter);
    if (centre && buildings.GetSingleConstructionStatus(*centre) == ConstructionStatus::UnlockedAndDisplaying)
        return buildings.InteractionTriggerForItemModel(centre);
    return buildings.PriceBoardObjectForItemModel(centre);
}

} // namespace

void ArrowNavigationPointPresenter::FixedUpdate() {
    KeepAtTheEntrance();
}

// The volume goes along, so that the arrow always ends where it leads, and one who stands there already is seen to
// before it is sent.
void ArrowNavigationPointPresenter::KeepAtTheEntrance() {
    if (const Object* entrance = navigationPointID == RESEARCH_CENTER_POINT_ID ? ResearchCenterEntrance() : nullptr)
        GetObject().SetPosition(entrance->Position());
}

void ArrowNavigationPointPresenter::NavToThisPoint() {
    KeepAtTheEntrance();
    arrow_.Begin(kArrowDelaySeconds, [this] { return GetObject().Position(); });
}

void ArrowNavigationPointPresenter::TryDismissArrow() {
    if (!IsGuiding())
        return;
    arrow_.End();
    Bus().PostNotification(Notification::GuideFinishForNestOrResearchCenter);
}

void ArrowNavigationPointPresenter::OnTriggerEnter(Collider& other) {
    if (other.GetObject().Tag() == TWConstant::PLAYER_TAG)
        hasAvatar_ = true;
}

void ArrowNavigationPointPresenter::OnTriggerStay(Collider& other) {
    if (other.GetObject().Tag() != TWConstant::PLAYER_TAG)
        return;
    hasAvatar_ = true;
    TryDismissArrow();
}

void ArrowNavigationPointPresenter::OnTriggerExit(Collider& other) {
    if (other.GetObject().Tag() == TWConstant::PLAYER_TAG)
        hasAvatar_ = false;
}

} // namespace TWGame
