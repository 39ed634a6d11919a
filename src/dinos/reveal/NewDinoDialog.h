#pragma once

#include "dinos/registry/DinoModel.h"
#include "dinos/reveal/RevealDialog.h"

#include <functional>

namespace TWGame {

/// Reveals a dinosaur that has just joined the park, and pays the diamonds of its species: once on closing, or three
/// times for an ad.
class NewDinoDialog : public RevealDialog {
public:
    Ref<Text> diamondCount;
    Ref<Button> dinoRewardButton;
    Ref<Text> dinoRewardButtonText;

    NewDinoDialog& SetInfo(const DinoModelPtr& dinoModel);
    /// Runs once, at the next closing.
    NewDinoDialog& OnDismiss(std::function<void()> callback);

private:
    void Awake() override;
    void OnShow(Sequence& opening) override;
    void OnDismissed() override;
    void Claim(std::int64_t diamonds);

    std::int64_t rewardDiamond_ = 0;
    std::function<void()> onDismiss_;
};

} // namespace TWGame
