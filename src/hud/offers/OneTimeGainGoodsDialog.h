#pragma once

#include "app/ui/LingeringDialog.h"
#include "world/grounds/GroundTypes.h"

#include <cstdint>

namespace TWGame {

/// The bank's offer to collect all that is waiting in one part of the park. The avatar can walk on while it shows.
/// The park goes on earning while it is up, so its sums follow the stores: what it says is what the claim pays.
class OneTimeGainGoodsDialog : public LingeringDialog {
public:
    /// `bank`: the bank whose panel this is, whose card gives way to it while it is up.
    void Show(GroundPartType part, Object* bank = nullptr);
    /// For the avatar leaving: the dialog lingers a moment, and a Show in that time keeps it open.
    void Dismiss() override;

    Object* PanelOf() const override { return bank_.Get(); }

    OneTimeGainGoodsDialog& SetCoinAndDiamond(std::int64_t coin, std::int64_t diamond);

    Ref<Text> coinLabel;
    Ref<Text> diamondLabel;
    Ref<Button> button;

private:
    void Awake() override;
    void Update() override;
    /// There is nothing to offer without a part.
    void Show() override {}

    void Claim();
    void ShowWhatIsWaiting(GroundPartType part);

    GroundPartType part_ = GroundPartType::Part1;
    Ref<Object> bank_;
    bool isLingering_ = false;
};

} // namespace TWGame
