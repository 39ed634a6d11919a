#pragma once

#include "economy/facilities/UpgradeDialog.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Skin.h"

#include <string>
#include <vector>

namespace Engine {
class ImageView;
}

namespace TWGame {

struct NPCMetaData;

/// Sells a wharf's next level, and leafs through the kinds of visitor that the wharf has brought, up to the one it will
/// bring next.
class WharfDialog : public UpgradeDialog {
public:
    WharfDialog& Initilaze(std::string consID);

    Ref<ImageView> touristBg;
    Ref<ImageView> touristIcon;
    Ref<Object> touristLock;
    Ref<Text> touristName;
    Ref<Text> touristRarnings;
    Ref<Button> previousTouristButton;
    Ref<Button> nextTouristButton;
    SpritePtr unknownTouristIcon;
    Skin unlockedTouristBg;
    Skin lockedTouristBg;
    Skin unknownTouristBg;

private:
    void Awake() override;
    void RefreshInfo() override;
    bool UpgradeWithDiamonds() override;
    void UpgradeByWatchingAd() override;

    void RefreshTourist();
    void SwitchTourist(int step);

    std::vector<const NPCMetaData*> tourists_;
    int currentTouristIndex_ = 0;
};

} // namespace TWGame
