/*
 * Keeps the HUD's counters, buttons and short animations in step with the park. Awake subscribes
 * to the notification bus for visitors, unlocks and nests. Start then fills the labels from the
 * managers, follows their change events and wires the buttons. Labels are written from the current
 * values, so the panel keeps no counts of its own; its state is the two animation handles, which
 * let a repeated event restart its animation.
 */
#include "hud/main/UIPanelPresenter.h"

#include "app/GameCenter.h"
#include "app/NotificationCenter.h"
#include "app/audio/SEPlayer.h"
#include "app/helpers/GameHelper.h"
#include "app/helpers/TwHelper.h"
#include "app/ui/DialogManager.h"
#include "app/ui/SettingDialog.h"
#include "dinos/collection/DinoMapDialog.h"
#include "dinos/nests/dialog/DinoNestedStarDialog.h"
#include "dinos/registry/DinoManager.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/DiamondManager.h"
#include "economy/ledger/LevelManager.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "visitors/npc/NPCManager.h"
#include "world/minimap/MinimapPresenter.h"

namespace TWGame {
namespace {

using Args = NotificationCenter::Args;

constexpr float kPopSeconds = 0.2f;
constexpr float kNewcomersStaySeconds = 0.3f;
constexpr float kBannerStaySeconds = 1;

void ShowNestStars(const Args& args) {
    Dialogs().GetDinoNestedStarDialog().Show(args.Get());
}

} // namespace

// Looks the panel up from the main UI on each call, so no pointer is kept here that could go
// stale.
UIPanelPresenter& UIPanelPresenter::Current() {
    return Dialogs().MainUI().Ancestor(1).Require<UIPanelPresenter>();
}

void UIPanelPresenter::Awake() {
    // Without a count among the arguments nothing happens, and the visitor total is not refreshed
    // either.
    Bus().AddObserver(*this, Notification::NewGenerateNPC, [this](const Args& args) {
        if (!args.empty())
            PlayTouristIncreaseAnim(args.Get<int>());
    });
    Bus().AddObserver(*this, Notification::NPCLeft, [this] { RefreshTouristCount(); });
    Bus().AddObserver(*this, Notification::ConstructionUnlockFinished, [this] { TouristPanelShiny(); });
    for (const Notification find : {Notification::DinoUnlocked, Notification::FossilUnlocked})
        Bus().AddObserver(*this, find, [this] { dinoMapUIShiny->Play(); });
    for (const Notification growth : {Notification::NestStarIncrease, Notification::NestCompleted})
        Bus().AddObserver(*this, growth, ShowNestStars);
}

void UIPanelPresenter::Start() {
    FollowLedger();
    FollowCollection();
    WireButtons();
    RefreshTouristCount();
}

void UIPanelPresenter::FollowLedger() {
    CoinManager& coins = *Park().coinManage;
    DiamondManager& diamonds = *Park().diamondManager;
    LevelManager& levels = *Park().levelManager;
    // First readings, so that the labels are right before anything changes; the subscriptions
    // below carry on from there.
    UpdateCoin(coins.CurrentCoin());
    UpdateDiamond(diamonds.Diamond());
    UpdateLevel(levels.Level());
    UpdateExp(levels.Exp(), levels.CurrentLvMaxExp());

    coins.OnCoinChanged.Add(*this, [this](std::int64_t coin) { UpdateCoin(coin); });
    diamonds.OnDiamondChanged.Add(*this, [this](std::int64_t diamond) { UpdateDiamond(diamond); });
    levels.OnLevelChanged.Add(*this, [this](int level) { UpdateLevel(level); });
    // The event brings only the new amount, so the maximum is read again each time. The manager is
    // captured by reference and must outlive this subscription.
    levels.OnExpChanged.Add(*this, [this, &levels](std::int64_t exp) { UpdateExp(exp, levels.CurrentLvMaxExp()); });
}

void UIPanelPresenter::FollowCollection() {
    DinoManager& dinos = *Park().dinoManager;
    // The value passed in is ignored: either count may have changed, and the label needs both.
    const auto refresh = [this, &dinos](int) {
        UpdateDinoButton(dinos.UnlockedDinoTypeCount.Value(), dinos.DinoTypeCount.Value());
    };
    dinos.UnlockedDinoTypeCount.Subscribe(*this, refresh);
    dinos.DinoTypeCount.Subscribe(*this, refresh);
}

void UIPanelPresenter::WireButtons() const {
    // The map button is left out, because its own handler plays a sound.
    for (const Ref<Button>& button : {settingButton, dinoMapButton})
        button->onClick.Add(GameHelper::PlayClickSoundAndVibration);
    settingButton->onClick.Add([] { Dialogs().GetSettingDialog().Show(); });
    dinoMapButton->onClick.Add([] { Dialogs().GetDinoMapDialog().Show(); });
    mapButton->onClick.Add(MapButtonClicked);
}

void UIPanelPresenter::UpdateCoin(std::int64_t coin) const {
    coinText->SetText(TwHelper::DisplayCoin(coin));
}

void UIPanelPresenter::UpdateDiamond(std::int64_t diamond) const {
    diamondText->SetText(TwHelper::DisplayCoin(diamond));
}

void UIPanelPresenter::UpdateLevel(int level) const {
    lvText->SetText(std::to_string(level));
}

// The slider takes a fraction: 150 of 600 gives 0.25. Dividing as floats matters, since whole
// numbers would give 0 until the bar is full. The maximum must not be 0.
void UIPanelPresenter::UpdateExp(std::int64_t exp, std::int64_t maxExp) const {
    expText->SetText(TwHelper::DisplayCoin(exp) + "/" + TwHelper::DisplayCoin(maxExp));
    expSlider->SetValue(static_cast<float>(exp) / static_cast<float>(maxExp));
}

// The button stays hidden until something is unlocked, though its label is written even then, as
// 0/12 for example.
void UIPanelPresenter::UpdateDinoButton(int unlockedCount, int maxCount) const {
    dinoMapButton->GetObject().SetActive(unlockedCount != 0);
    dinoButtonLable->SetText(fmt::format("{}/{}", unlockedCount, maxCount));
}

void UIPanelPresenter::RefreshTouristCount() const {
    touristCount->SetText(std::to_string(NPCManager::Instance().TotalNPCCount()));
}

void UIPanelPresenter::PlayTouristIncreaseAnim(int count) {
    // An older run must stop first, or its fade would work against the new one.
    touristIncreaseAnim_.Kill();
    RefreshTouristCount();
    touristIncremental->SetText(fmt::format("+{}", count));
    // The previous run ended with the label faded to 0. The new one takes 0.7 seconds: 0.2 to
    // grow, 0.3 to stay and 0.2 to fade.
    touristIncremental->SetAlpha(1);
    Object& label = touristIncremental->GetObject().SetLocalScale(0);
    touristIncreaseAnim_ = Sequence(label)
                               .Append(Tweens::Scale(label, 1, kPopSeconds))
                               .Wait(kNewcomersStaySeconds)
                               .Append(Tweens::Fade(*touristIncremental, 0, kPopSeconds));
}

void UIPanelPresenter::ShowManyTouristComingTip() {
    manyTouristsAnim_.Kill();
    // Shrunk before it is switched on, so the banner cannot flash at its old size.
    Object& banner = manyTouristComingTip->SetLocalScale(0).SetActive(true);
    // Lasts 1.4 seconds in all. The final callback refers to the banner object itself, not to a
    // local copy, so it may run long after this method returns, provided the object still exists.
    manyTouristsAnim_ = Sequence(banner)
                            .Append(Tweens::Scale(banner, 1, kPopSeconds).Eased(Ease::OutBack))
                            .Wait(kBannerStaySeconds)
                            .Append(Tweens::Scale(banner, 0, kPopSeconds).Eased(Ease::Linear))
                            .OnComplete([&banner] { banner.SetActive(false); });
}

void UIPanelPresenter::TouristPanelShiny() const {
    touristUIShiny->Play();
}

// Each tap makes a new map from its template instead of reopening an earlier one.
void UIPanelPresenter::MapButtonClicked() {
    Instantiate(ZOLM::TWGame::PlayRoom::MinimapPresenter::kTemplate);
    SEPlayer::Instance().PlayOneShot("MapOpening");
}

} // namespace TWGame
