#pragma once

#include "app/ui/ModalDialog.h"
#include "engine/render/Sprite.h"

#include <future>
#include <vector>

namespace TWGame {

/// The settings: three switches, the maker's two pages, a feedback mail and the version.
class SettingDialog : public ModalDialog {
public:
    /// A button whose picture shows whether something is on.
    struct Switch {
        Ref<Button> button;
        SpritePtr openSprite;
        SpritePtr closeSprite;
    };

    Switch soundEffect;
    Switch music;
    Switch vibration;
    Ref<Button> privacyPolicyButton;
    Ref<Button> termsButton;
    Ref<Button> feedbackButton;
    Ref<Text> versionText;

private:
    /// A link handed to the system, and the toast that says that nothing could open it.
    struct Handed {
        std::future<bool> taken;
        std::string_view refusal;
    };

    void Awake() override;
    void Update() override;
    void OnEnable() override { RefreshSwitches(); }
    void OnShow() override;

    void RefreshSwitches() const;
    void Switched(std::string_view label) const;

    std::vector<Handed> handed_;
};

} // namespace TWGame
