#pragma once

#include "app/ui/BaseDialog.h"
#include "engine/ui/Skin.h"

namespace Engine {
class ImageView;
class Slider;
} // namespace Engine

namespace TWGame {

/// The costume shop's counter. It offers the senior costume, free once a day and then for an ad, and from then on the
/// normal one too. While a costume is worn it shrinks to a strip with the time left, which goes along with the avatar.
class CosplayDialog : public BaseDialog {
public:
    struct Keys {
        static constexpr char TODAY_COSPLAY_COUNT_KEY[] = "TW.StorageKeys.CosplayDialog.TODAY_COSPLAY_COUNT_KEY";
    };

    void Show() override;
    void Dismiss() override;
    static bool IsCosplay();

    // On the panel.
    Ref<Button> SeniorButton;
    Ref<Object> adIcon;
    Ref<Object> freeTag;
    Ref<Object> normalGroup;
    Ref<Button> normalButton;
    Ref<ImageView> normalButtonImage;
    Skin normalSprite;
    Skin coolDownSprite;
    Ref<Text> timeLimitText; ///< the day's count
    Ref<Object> wearCaption; ///< on the normal button, in turn with the cool-down
    Ref<Text> coolDownText;
    Ref<Object> disableImage; ///< over the normal costume when the day's count is used up

    // On the strip.
    Ref<Object> wornStrip;
    Ref<Object> seniorPortrait;
    Ref<Object> normalPortrait;
    Ref<Slider> progressBar;
    Ref<Text> timeLeftText;
    Ref<Button> finishButton;

private:
    void Awake() override;

    void OnSeniorPressed();
    void OnNormalPressed();
    void OnFinishPressed();
    /// Tells whether the costume was put on; only then does the strip replace the panel.
    bool TryWear(bool isSeniorType);

    void UpdateProgressBar();
    void UpdateCoolDown();

    Timer timer_;
};

} // namespace TWGame
