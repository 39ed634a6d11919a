#include "app/ui/SettingDialog.h"

#include "app/audio/SettingManager.h"
#include "app/helpers/GameHelper.h"
#include "app/net/BaseUtilities.h"
#include "app/net/URLHelper.h"
#include "app/telemetry/Tracker.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

namespace TWGame {
namespace {

void Track(std::string_view label) {
    Tracker::Send("setting", "dialog", label);
}

void Acknowledge(std::string_view label) {
    Track(label);
    GameHelper::PlayClickSoundAndVibration();
}

void ComposeFeedback() {
    constexpr std::size_t kLinesForTheMessage = 12;
    constexpr std::size_t kRuleLength = 33;
    const std::string body =
        fmt::format("{}{}\n{}\n{}", std::string(kLinesForTheMessage, '\n'), std::string(kRuleLength, '-'),
                    URLHelper::CommonParams().dump(), Json{{"idfa", BaseUtilities::GetIDFA()}}.dump());
    BaseUtilities::SendEmail(URLHelper::FeedbackEmail(), "feedback", "", "", body);
}

void ShowState(const SettingDialog::Switch& toggle, bool isOpen) {
    toggle.button->image->SetSprite(isOpen ? toggle.openSprite : toggle.closeSprite);
}

} // namespace

void SettingDialog::Awake() {
    ModalDialog::Awake();
    closeButton->onClick.Add([] { Track("close"); });

    soundEffect.button->onClick.Add([this] {
        SettingManager::Instance().SwitchSoundEffect();
        Switched(SettingManager::Instance().IsSoundEffectOpen() ? "unmute_sound" : "mute_sound");
    });
    music.button->onClick.Add([this] {
        SettingManager::Instance().SwitchMusic();
        Switched(SettingManager::Instance().IsMusicOpen() ? "unmute_bgm" : "mute_bgm");
    });
    vibration.button->onClick.Add([this] {
        SettingManager::Instance().SwitchVibration();
        Switched(SettingManager::Instance().IsVibrationOpen() ? "open_vibrate" : "close_vibrate");
    });

    privacyPolicyButton->onClick.Add([] {
        BaseUtilities::OpenURL(URLHelper::PrivacyPolicyURL());
        Acknowledge("privacy_policy");
    });
    termsButton->onClick.Add([] {
        BaseUtilities::OpenURL(URLHelper::TermsOfUseURL());
        Acknowledge("terms");
    });
    feedbackButton->onClick.Add([] {
        Acknowledge("click_feedback");
        ComposeFeedback();
    });

    versionText->SetText("v" + BaseUtilities::GetVersionName());
}

void SettingDialog::OnShow() {
    Track("show");
}

void SettingDialog::RefreshSwitches() const {
    const SettingManager& settings = SettingManager::Instance();
    ShowState(soundEffect, settings.IsSoundEffectOpen());
    ShowState(music, settings.IsMusicOpen());
    ShowState(vibration, settings.IsVibrationOpen());
}

void SettingDialog::Switched(std::string_view label) const {
    RefreshSwitches();
    Acknowledge(label);
}

} // namespace TWGame
