#pragma once

#include "app/ui/BaseDialog.h"

#include <string_view>

namespace TWGame {

class RatingBarPresenter;

/// The toast that tells of a nest's new stars. It pops up, rises, and soon fades by itself.
class DinoNestedStarDialog : public BaseDialog {
public:
    /// Canvas units that it rises by as it pops up, from the middle of its frame.
    static constexpr float kRise = 200;

    Ref<RatingBarPresenter> ratingBar;

    using BaseDialog::Show;
    /// Starts over if it is showing.
    void Show(std::string_view nestID);

private:
    Tween rise_;
};

} // namespace TWGame
