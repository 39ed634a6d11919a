#pragma once

#include "app/Prelude.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "world/constructions/ConstructionItemModel.h"

#include <string_view>

namespace TWGame {

class PterosaurPresenter;
struct GroundItemModel;

/// The root of the park scene. It loads a view for every open ground and for every building that is to be seen, at
/// the start and as the park grows. Views arrive in a later frame, each named by its id under its container.
class ParkScenePresenter : public Component {
public:
    Ref<Object> grounds;
    Ref<Object> originalGround; ///< where Ground_0_0 stands
    Ref<Object> constructions;
    Ref<PterosaurPresenter> pterosaur;

    void Start() override;

    /// An animated ground is announced with GroundUnlocked once it has risen.
    void TryShowGroundItem(const GroundItemModel& model, bool animated);
    /// Shows the neighbour of `model` on the side of that name, and tells whether there is one.
    bool ShowGroundItem(const GroundItemModel& model, std::string_view direction, bool animated);
    /// False for a building that is still hidden.
    bool TryShowConstructionItem(ConstructionItemModel& model);

private:
    void TryShowGrounds();
    void TryShowConstructions();
    Engine::Routine TryShowGroundItemAsync(const GroundItemModel* model, bool animated);
    Engine::Routine TryShowBuildingItemAsync(const ConstructionItemModel* model);

    int initLoadGroundCount_ = -1; ///< InitGroundLoaded is posted for each ground that leaves this at 0 or less
    bool groundInitLoadedNotified_ = false;
};

} // namespace TWGame
