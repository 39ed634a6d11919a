#pragma once

#include "app/Prelude.h"
#include "world/constructions/ConstructionItemModel.h"
#include "world/scene/ViewRegistry.h"

#include <string_view>

namespace TWGame {

class ConstructionItemPresenter;
class ParkScenePresenter;

/// How the rest of the game finds the view of a building, and has a newly revealed one shown. Every lookup gives null
/// for a building whose view is not in the scene.
class ConstructionObjManager {
public:
    Ref<TWGame::ParkScenePresenter> ParkScenePresenter;

    void RegistConstructions(Object& container) { views_.container = container; }
    void RegistParkScenePresenter(TWGame::ParkScenePresenter& presenter);

    Object* ConsTransformForConstructionID(std::string_view id) { return views_.Find(id); }
    ConstructionItemPresenter* ConstructionItemPresenterForConstructionID(std::string_view id);
    /// Any component of the building's object, such as the BaseEntertainmentPresenter of a ride.
    template <typename Presenter>
    Presenter* PresenterForConstructionID(std::string_view id) {
        return views_.FindView<Presenter>(id);
    }

    bool TryShowConstructionItem(ConstructionItemModel& model);
    void TryRefreshConstruction(std::string_view id);

private:
    ViewRegistry views_;
};

} // namespace TWGame
