#pragma once

#include "world/billboards/ConstructionBillboardPresenter.h"

#include <cstdint>

namespace Engine {
class Text;
}

namespace TWGame {

/// What floats over the landing field: how long until the helicopter comes.
class ApronBillboardPresenter : public ConstructionBillboardPresenter {
public:
    /// Unlike other buildings that earn nothing, the field has something to show under its name.
    void Start() override {}

    /// In red for the last minute, and "landing" when no time is left.
    void ShowTimeLeft(std::int64_t milliseconds) const;
    void ShowLanding() const;
    void ShowNoMoreToday() const;

    Ref<Text> countDownText;
};

} // namespace TWGame
