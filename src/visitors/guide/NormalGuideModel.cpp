/*
 * Chooses what the arrow should lead to and finds the spot for it. The managers put forward their
 * own cheapest items, and CheapestOf compares these up to three candidates by what is still to
 * pay. Position then picks the object to stand at by the kind of target and reads its place anew
 * on each call. A model points either to a building or to a ground, and the price and the finished
 * check depend on which pointer is set.
 */
#include "visitors/guide/NormalGuideModel.h"

#include "app/GameCenter.h"
#include "world/constructions/ConstructionManager.h"
#include "world/grounds/GroundItemPresenter.h"
#include "world/grounds/GroundManager.h"
#include "world/scene/GroundObjManager.h"

namespace TWGame {
namespace {

using ModelType = NormalGuideModel::ModelType;

std::optional<NormalGuideModel> CheapestOf(const GroundItemModel* upgrade, const GroundItemModel* ground,
                                           const ConstructionItemModel* building) {
    std::optional<NormalGuideModel> best;
    const auto consider = [&best](const NormalGuideModel& candidate) {
        // Only a strictly lower price replaces the best, so the order of the calls below settles
        // ties: with an upgrade at 500 and a ground and a building at 300 each, the ground wins. A
        // candidate with nothing left to pay is passed over.
        if (candidate.NeedCoin() > 0 && (!best || candidate.NeedCoin() < best->NeedCoin()))
            best = candidate;
    };
    if (upgrade)
        consider({.modelType = ModelType::GroundUpgrade, .groundModel = upgrade});
    if (ground)
        consider({.modelType = ModelType::GroundUnlock, .groundModel = ground});
    if (building)
        consider({.modelType = ModelType::ConstructionUnlock, .consModel = building});
    return best;
}

const Object* UpgradeBoardOf(const GroundItemModel& ground) {
    const GroundItemPresenter* view = Park().groundObjManage->GroundItemPresenterForGID(ground.GroundID);
    return view ? view->UnlockToLv2Obj() : nullptr;
}

// A closed ground is sea, and only one of its shores has the board: its middle would lead the player into a wall.
const Object* OpeningBoardOf(const GroundItemModel& ground) {
    // The board belongs to the neighbour on the source side and stands on the edge that faces this
    // ground: with the source on the left, it is the left neighbour's right-hand board.
    const std::optional<Side> source = SideNamed(ground.SourceTriggerDirection);
    const GroundItemPresenter* view =
        source ? Park().groundObjManage->GroundItemPresenterForGID(ground.RelationModel[*source]) : nullptr;
    return view ? &view->PriceBoardForSide(Opposite(*source)) : nullptr;
}

const Object* PlaceOf(const NormalGuideModel& target) {
    switch (target.modelType) {
    case ModelType::ConstructionUnlock:
        return Park().constructionManager->PriceBoardObjectForItemModel(target.consModel);
    case ModelType::GroundUnlock:
        return OpeningBoardOf(*target.groundModel);
    case ModelType::GroundUpgrade:
        return UpgradeBoardOf(*target.groundModel);
    // A bank is built already, so the player is led to its interaction trigger and not to a price
    // board.
    case ModelType::Bank:
        return Park().constructionManager->InteractionTriggerForItemModel(target.consModel);
    }
    return nullptr;
}

} // namespace

std::optional<NormalGuideModel> NormalGuideModel::Cheapest() {
    GroundManager& grounds = *Park().groundManager;
    return CheapestOf(grounds.LeastCostLockingNeedUpgradeGroundItemModel(), grounds.LeastCostLockingGroundItemModel(),
                      Park().constructionManager->LeastCostLockingConstructionItemModel());
}

std::optional<NormalGuideModel> NormalGuideModel::CheapestAffordable() {
    GroundManager& grounds = *Park().groundManager;
    return CheapestOf(grounds.LeastCostCoinAvailableLockingUpgradeGroundItemModel(),
                      grounds.LeastCostCoinAvailableLockingGroundItemModel(),
                      Park().constructionManager->LeastCostCoinAvailableLockingConstructionItemModel());
}

std::int64_t NormalGuideModel::NeedCoin() const {
    // A set consModel outranks modelType, so a ground target must leave it null.
    if (consModel)
        return consModel->RemainingPrice();
    return modelType == ModelType::GroundUpgrade ? groundModel->RemainingUpgradePrice()
                                                 : groundModel->RemainingUnlockPrice();
}

bool NormalGuideModel::IsFinished() const {
    if (consModel)
        return consModel->IsUnlocked();
    return modelType == ModelType::GroundUpgrade ? groundModel->IsAtMaxLevel() : groundModel->IsUnlocked();
}

std::optional<Vec3> NormalGuideModel::Position() const {
    const Object* place = PlaceOf(*this);
    return place ? std::optional(place->Position()) : std::nullopt;
}

} // namespace TWGame
