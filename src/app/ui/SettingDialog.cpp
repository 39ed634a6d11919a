/*
 * Lets the player flip sound, music and vibration, and open the policy, the terms or a feedback
 * mail. A switch press changes SettingManager first, then redraws all three switches from it, so
 * the dialog keeps no state of its own for them. Links and mail answer later through futures,
 * which wait in handed_ until Update collects them.
 */
#include "app/ui/SettingDialog.h"

#include "app/audio/SettingManager.h"
#include "app/helpers/GameHelper.h"
#include "app/net/BaseUtilities.h"
#include "app/net/URLHelper.h"
#include "app/telemetry/Tracker.h"
#include "app/ui/WeakTipDialog.h"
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

// The body opens with 12 line breaks, room for the player to write in, then a rule of 33 dashes,
// and below it the common parameters and the idfa as JSON, each on its own line.
std::future<bool> ComposeFeedback() {
    constexpr std::size_t kLinesForTheMessage = 12;
    constexpr std::size_t kRuleLength = 33;
    const std::string body =
        fmt::format("{}{}\n{}\n{}", std::string(kLinesForTheMessage, '\n'), std::string(kRuleLength, '-'),
                    URLHelper::CommonParams().dump(), Json{{"idfa", BaseUtilities::GetIDFA()}}.dump());
    return BaseUtilities::SendEmail(URLHelper::FeedbackEmail(), "feedback", "", "", body);
}

void ShowState(const SettingDialog::Switch& toggle, bool isOpen) {
    toggle.button->image->SetSprite(isOpen ? toggle.openSprite : toggle.closeSprite);
}

} // namespace

void SettingDialog::Awake() {
    ModalDialog::Awake();
    // Only the report is added: the base handlers already play the click and dismiss the dialog.
    closeButton->onClick.Add([] { Track("close"); });

    soundEffect.button->onClick.Add([this] {
        SettingManager::Instance().SwitchSoundEffect();
        // Read after the switch, so the label names the new state: a press that turns the sound on
        // reports "unmute_sound".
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

    privacyPolicyButton->onClick.Add([this] {
        handed_.push_back({BaseUtilities::OpenURL(URLHelper::PrivacyPolicyURL()), "setting_no_browser"});
        Acknowledge("privacy_policy");
    });
    termsButton->onClick.Add([this] {
        handed_.push_back({BaseUtilities::OpenURL(URLHelper::TermsOfUseURL()), "setting_no_browser"});
        Acknowledge("terms");
    });
    feedbackButton->onClick.Add([this] {
        Acknowledge("click_feedback");
        handed_.push_back({ComposeFeedback(), "setting_no_mail"});
    });

    versionText->SetText("v" + BaseUtilities::GetVersionName());
}

void SettingDialog::Update() {
    // A wait of zero seconds only looks at the future, so a slow answer never holds up the frame.
    // A future's get() may be called just once, so each link is dropped as soon as it has been
    // read, whether it was taken or refused.
    std::erase_if(handed_, [](Handed& link) {
        if (link.taken.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        if (!link.taken.get())
            Refuse(link.refusal);
        return true;
    });
}

// A switch thrown elsewhere since the dialog was built shows as it now is.
void SettingDialog::OnShow() {
    RefreshSwitches();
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
