#pragma once

#include "app/ui/BaseDialog.h"

namespace TWGame {

class DinoNestedCellViewPresenter;
class NestPresenter;
class RatingBarPresenter;

/// The panel of the nest whose doorstep the avatar stands on: its stars, what it earns and holds, the dinosaurs that
/// may move in and those that have. It is as high as its list needs, up to the limit that its layout sets.
class DinoNestedDialog : public BaseDialog {
public:
    Ref<RatingBarPresenter> ratingBar;
    Ref<Text> dinoVisitPriceLabel;
    Ref<Text> constructAdditionPriceLabel;
    Ref<Text> coinCapacityLabel;
    Ref<DinoNestedCellViewPresenter> dinoNestedCellViewPresenter;
    Ref<Object> guiderHand;
    /// Canvas units: the panel is no higher than this, with its list sized to whole rows.
    float MaxHeight = 600;

    /// Null leaves it as it was.
    DinoNestedDialog& Initialize(NestPresenter* nestPresenter);

    void Refresh() override { Initialize(nestPresenter_.Get()); }
    Object* PanelOf() const override;
    void Show() override;
    /// For when the avatar walks off: it stays a moment longer.
    void Dismiss() override;
    void DismissImmediately();
    /// Also what ends the lingering.
    void DismissWithScale() override;
    /// Sizes the panel to its list, within `MaxHeight`.
    void UpdateHeight();

private:
    void Awake() override;
    void FollowMoods();
    void ShowGuiderHandIfDue();
    void HideGuiderHand();

    Ref<NestPresenter> nestPresenter_;
    Tween guiderHandAnim_;
    bool isLeaving_ = false;
    bool followsMoods_ = false;
};

} // namespace TWGame
