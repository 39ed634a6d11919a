#pragma once

#include "app/ui/LingeringDialog.h"

#include <cstdint>
#include <string>

namespace TWGame {

/// What the dialogs of a gate and of a wharf share. It is open while the avatar stands at the building, shows its
/// level, and sells the next one for diamonds or for watched ads.
class UpgradeDialog : public LingeringDialog {
public:
    void Refresh() final;

    Ref<Text> levelLabel;
    Ref<Object> levelUpButtonGroup;
    Ref<Button> levelUpButton;
    Ref<Text> levelUpPrice;
    Ref<Button> levelUpADButton;
    Ref<Text> levelUpADButtonText;
    Ref<Object> maxLevelButtonGroup;

protected:
    void Awake() override;

    /// Turns to that building, unless there is none.
    void SetBuilding(std::string consID);
    const std::string& BuildingID() const { return buildingID_; }

    virtual void RefreshInfo() = 0;
    /// False when the diamonds do not suffice.
    virtual bool UpgradeWithDiamonds() = 0;
    virtual void UpgradeByWatchingAd() = 0;

    /// Takes rows of a table of levels; `next` is null at the top.
    template <typename Row>
    void ShowLevel(const Row& current, const Row* next, int watchedAds) {
        ShowLevel(current.Level, next != nullptr, next && next->AdUnlockEnable);
        if (next)
            ShowPrices(next->UnlockDiamondPrice, watchedAds, next->ADRequireNum);
    }

private:
    void ShowLevel(int level, bool hasNext, bool adsCount);
    void ShowPrices(std::int64_t diamonds, int watchedAds, int requiredAds);
    void LevelUp();

    std::string buildingID_;
};

} // namespace TWGame
