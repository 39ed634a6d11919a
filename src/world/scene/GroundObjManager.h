#pragma once

#include "app/Prelude.h"
#include "world/scene/ViewRegistry.h"

#include <string_view>

namespace TWGame {

class GroundItemPresenter;
class ParkScenePresenter;
struct GroundItemModel;

/// How the rest of the game finds the view of a ground, and has a newly opened one shown.
class GroundObjManager : public Tracked {
public:
    void RegistGrounds(Object& container) { views_.container = container; }
    void RegistParkScenePresenter(ParkScenePresenter& presenter);

    /// Null when the view is not in the scene.
    GroundItemPresenter* GroundItemPresenterForGID(std::string_view groundID);
    /// Shows the neighbour of `model` on the side of that name.
    bool UnlockAndShowGroundItem(const GroundItemModel& model, std::string_view direction, bool animated);
    void RefreshAliveGrounds();
    void TryRefreshGround(std::string_view groundID);

private:
    ViewRegistry views_;
    Ref<ParkScenePresenter> parkScenePresenter_;
};

} // namespace TWGame
