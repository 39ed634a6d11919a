/*
 * Fills the park scene with views of grounds and buildings, at the start and later on request
 * through the two object managers. A request checks the model at once, but the view is made by a
 * routine in a later frame, which first looks for an existing view of that id. The routines keep
 * pointers to the models, so a model must stay in place until its routine has run.
 */
#include "world/scene/ParkScenePresenter.h"

#include "app/GameCenter.h"
#include "app/NotificationCenter.h"
#include "dinos/pterosaur/PterosaurPresenter.h"
#include "engine/assets/Assets.h"
#include "engine/async/Timers.h"
#include "engine/core/Log.h"
#include "world/constructions/ConstructionManager.h"
#include "world/grounds/GroundItemPresenter.h"
#include "world/grounds/GroundManager.h"
#include "world/scene/GroundObjManager.h"

#include <algorithm>

namespace TWGame {

namespace {

constexpr double kSingleGroundDelay = 0.5; // seconds

void AnnounceGroundsLoaded() {
    Bus().PostNotification(Notification::InitGroundLoaded);
}

} // namespace

void ParkScenePresenter::Start() {
    // Containers and scene are registered before anything is loaded, so that lookups and requests
    // from elsewhere can already reach them.
    Park().groundObjManage->RegistGrounds(*grounds);
    Park().groundObjManage->RegistParkScenePresenter(*this);
    Park().constructionManager->ObjManager->RegistConstructions(*constructions);
    Park().constructionManager->ObjManager->RegistParkScenePresenter(*this);
    pterosaur->StartFly();
    TryShowGrounds();
    TryShowConstructions();
    // Posted while the views asked for above are still to come; InitGroundLoaded is the notice
    // that concerns the grounds.
    Bus().PostNotification(Notification::ParkSceneStartFinished);
}

void ParkScenePresenter::TryShowGrounds() {
    GroundManager& groundManager = *Park().groundManager;
    // Added to the initial -1. Three open grounds give 2, so the second view to arrive leaves 0
    // and posts InitGroundLoaded, and the third leaves -1 and posts it too.
    initLoadGroundCount_ += groundManager.UnlockedGroundCount();
    for (const auto& [id, ground] : groundManager.GroundItemModels()) {
        if (ground.IsUnlocked())
            TryShowGroundItem(ground, false);
    }
    if (groundManager.UnlockedGroundCount() == 1) {
        // The routine of the single ground resumes only in a later frame and finds this flag set,
        // so it does not post; the timer does.
        groundInitLoadedNotified_ = true;
        After(*this, kSingleGroundDelay, AnnounceGroundsLoaded);
    }
}

void ParkScenePresenter::TryShowConstructions() {
    auto& manager = *Park().constructionManager;
    for (auto& [id, building] : manager.ConstructionItemModels()) {
        // A building that has been replaced by another gets no view at the start.
        if (manager.GetSingleConstructionStatus(building) != ConstructionStatus::UnlockedAndReplaced)
            TryShowConstructionItem(building);
    }
}

void ParkScenePresenter::TryShowGroundItem(const GroundItemModel& model, bool animated) {
    TryShowGroundItemAsync(&model, animated);
}

bool ParkScenePresenter::ShowGroundItem(const GroundItemModel& model, std::string_view direction, bool animated) {
    if (model.GroundID.empty() || direction.empty()) {
        Log::Info("Error ParkScenePresenter GroundID Empty Error!!!!");
        return false;
    }
    const GroundItemModel* neighbour = Park().groundManager->ItemModel(model.GroundID, direction);
    if (neighbour)
        TryShowGroundItem(*neighbour, animated);
    return neighbour != nullptr;
}

bool ParkScenePresenter::TryShowConstructionItem(ConstructionItemModel& model) {
    auto& manager = *Park().constructionManager;
    if (manager.GetSingleConstructionStatus(model) == ConstructionStatus::None)
        return false;
    std::vector<std::string>& displayed = manager.DisplayedConstructionIDs;
    // The same building may be asked for more than once, but its id is listed a single time.
    if (std::ranges::find(displayed, model.ConstructionID) == displayed.end())
        displayed.push_back(model.ConstructionID);
    TryShowBuildingItemAsync(&model);
    return true;
}

Routine ParkScenePresenter::TryShowGroundItemAsync(const GroundItemModel* model, bool animated) {
    co_await NextFrame();
    const std::string& id = model->GroundID;
    // Tested after the wait, not before it, so that of two requests made in the same frame the
    // second finds the view of the first.
    if (grounds->Find(id))
        co_return;
    const Vec3 place = originalGround->Position() + model->GridPosition();
    Object& view = Instantiate("Prefabs/Grounds/" + id, &*grounds, [place](Object& made) { made.SetPosition(place); });
    if (animated) {
        // The callback runs when the animation is over, possibly long after this routine has
        // ended, so it holds its own copy of the id.
        view.Require<GroundItemPresenter>().DealUnlockedGroundAnimation([id] {
            Park().groundObjManage->RefreshAliveGrounds();
            Bus().PostNotification(Notification::GroundUnlocked, id);
        });
    }
    if (--initLoadGroundCount_ <= 0 && !groundInitLoadedNotified_)
        AnnounceGroundsLoaded();
}

Routine ParkScenePresenter::TryShowBuildingItemAsync(const ConstructionItemModel* model) {
    co_await NextFrame();
    const std::string key = "Prefabs/ConstructionsNew/" + model->ConstructionID;
    // A building without a template is passed over silently, although TryShowConstructionItem has
    // already returned true for it.
    if (constructions->Find(model->ConstructionID) || !Service<Assets>().Has<Template>(key))
        co_return;
    const Vec3 place = model->MetaData.Position.Position();
    Instantiate(key, &*constructions, [place](Object& made) { made.SetLocalPosition(place); });
}

} // namespace TWGame
