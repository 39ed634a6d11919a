#pragma once

#include "app/Prelude.h"
#include "visitors/guide/ArrowHold.h"

#include <string_view>

namespace TWGame {

/// Marks the place of one step of the beginner guide. It draws the arrow to itself while it is that step's turn, and
/// goes when the step is done.
class ArrowGuiderPointPresenter : public Component {
public:
    explicit ArrowGuiderPointPresenter(std::string_view guideID) : guideID_(guideID) {}

    void Start() override;
    void OnDestroy() override;

private:
    void RefreshStatus();

    std::string guideID_;
    ArrowHold arrow_;
};

} // namespace TWGame
