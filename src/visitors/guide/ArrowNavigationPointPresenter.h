#pragma once

#include "app/Prelude.h"
#include "visitors/guide/ArrowHold.h"

#include <functional>
#include <string>
#include <utility>

namespace TWGame {

/// A place that dialogs can send the player to: a nest's doorstep or the research centre. It keeps the arrow until the
/// avatar is in the volume on its object.
class ArrowNavigationPointPresenter : public Component {
public:
    static constexpr char RESEARCH_CENTER_POINT_ID[] = "anp_research_center";

    explicit ArrowNavigationPointPresenter(std::string pointID) : navigationPointID(std::move(pointID)) {}

    const std::string navigationPointID;

    void NavToThisPoint();
    void TryDismissArrow();
    bool IsGuiding() const { return arrow_.IsHeld(); }

    /// Whether the avatar is there already: in its volume, or where `isReachedBeside` finds her.
    bool HasAvatar() const { return hasAvatar_ || (isReachedBeside && isReachedBeside()); }
    /// Where else it counts as reached, as anywhere on the doorstep that it lies on.
    std::function<bool()> isReachedBeside;

    /// The research centre's moves with its entrance, as the price board gives way to the doorstep.
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    /// Not on entering only: the avatar may be there already when it is sent.
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override {
        hasAvatar_ = false;
        TryDismissArrow();
    }

private:
    void KeepAtTheEntrance();

    ArrowHold arrow_;
    bool hasAvatar_ = false;
};

} // namespace TWGame
