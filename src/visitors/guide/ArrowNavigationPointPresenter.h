#pragma once

#include "app/Prelude.h"
#include "visitors/guide/ArrowHold.h"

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

    /// Not on entering only: the avatar may be there already when it is sent.
    void OnTriggerStay(Collider& other) override;
    void OnDisable() override { TryDismissArrow(); }

private:
    ArrowHold arrow_;
};

} // namespace TWGame
