#pragma once

#include "app/ui/BaseDialog.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Skin.h"

#include <string>
#include <vector>

namespace Engine {
class ImageView;
}

namespace TWGame {

struct NPCMetaData;

/// Open while the avatar stands at a wharf. It shows the level, sells the next one, and leafs through the kinds of
/// visitor that the wharf has brought, up to the one it will bring next.
class WharfDialog : public BaseDialog {
public:
    WharfDialog& Initilaze(std::string consID);
    void Refresh() override;
    void Show() override;
    /// For the avatar walking away: it lingers a moment.
    void Dismiss() override;

    Ref<Text> levelLabel;
    Ref<Object> levelUpButtonGroup;
    Ref<Button> levelUpButton;
    Ref<Text> levelUpPrice;
    Ref<Button> levelUpADButton;
    Ref<Text> levelUpADButtonText;
    Ref<Object> maxLevelButtonGroup;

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
    void LevelUp();
    void RefreshInfo();
    void RefreshTourist();
    void SwitchTourist(int step);

    std::string wharfName_; ///< the construction id
    std::vector<const NPCMetaData*> tourists_;
    int currentTouristIndex_ = 0;
    Timer lingering_;
};

} // namespace TWGame
