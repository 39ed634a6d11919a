#pragma once

#include "economy/facilities/UpgradeDialog.h"

#include <string>

namespace TWGame {

/// Shows a ticket gate's fare and the size of its till, with what the next level adds to each.
class GateDialog : public UpgradeDialog {
public:
    GateDialog& Initialize(std::string consID);

    Ref<Text> visitPriceLabel;
    Ref<Text> visitPriceAdditionLabel;
    Ref<Text> coinCapacityLabel;
    Ref<Text> coinCapacityAdditionLabel;

private:
    void RefreshInfo() override;
    bool UpgradeWithDiamonds() override;
    void UpgradeByWatchingAd() override;
};

} // namespace TWGame
