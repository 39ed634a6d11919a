// A new player levels up to each kind of reward. Then one with a grown park runs out of coins, goes down the chain of
// side buttons, cheers the dinosaurs up, has the bank collect, walks until two liners have called, and takes what lies
// on the road.
#include "app/GameCenter.h"
#include "app/helpers/CameraHelper.h"
#include "app/storage/Saved.h"
#include "app/storage/StaticTable.h"
#include "app/ui/DialogManager.h"
#include "dinos/registry/DinoManager.h"
#include "economy/boosts/BuffManager.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/DiamondManager.h"
#include "economy/ledger/LevelManager.h"
#include "economy/props/RandomDropPropPresenter.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "hud/offers/SteamerDialog.h"
#include "playtest/FinishedPark.h"
#include "playtest/Player.h"
#include "playtest/PreparedPark.h"
#include "visitors/avatar/CharacterManager.h"
#include "world/constructions/ConstructionItemPresenter.h"
#include "world/constructions/ConstructionManager.h"
#include "world/grounds/GroundItemPresenter.h"
#include "world/grounds/GroundManager.h"
#include "world/scene/GroundObjManager.h"

namespace Playtest {

using namespace TWGame;

namespace {

// Waits for a grant allow two seconds more than this, 5.3 in all.
constexpr double kAdSeconds = 3.3;

std::int64_t Coins() {
    return Park().coinManage->CurrentCoin();
}

void Show(Player& player, std::string_view name, double afterSeconds = 0.6) {
    player.Wait(afterSeconds);
    player.Shot(name);
}

/// Breaks the ad off, and then watches it.
void TakeOffer(Player& player, std::string_view button, const Player::Condition& isGranted) {
    player.Wait(1.5);
    player.Press(button);
    player.Press("CloseAd");
    player.Wait(1.5);
    player.Expect(!isGranted(), "nothing for an ad that was broken off");
    player.Press(button);
    player.WaitUntil("the grant", isGranted, kAdSeconds + 2);
}

// The dialog has 0.6 seconds to go. After that touches, a HUD button and the camera's offset are
// checked separately, since each can be left held without the others.
void ExpectBackInThePark(Player& player) {
    player.Wait(0.6);
    player.Expect(Park().characterManager->IsTouchActive(), "the park to take touches");
    player.Expect(player.CanPress("Settings"), "the HUD");
    player.Expect(glm::distance(Camera::Main()->GetObject().LocalPosition(), CameraHelper::kUsualOffset) < 0.01f,
                  "the camera behind the avatar");
}

/// Starts on the brink of the next level, and steps on the first price board.
void LevelUpFrom(Player& player, int level) {
    player.Launch([=] {
        Saved::SetInt(LevelManager::Keys::LEVEL_KEY, level);
        // Saves one point less than the level's table entry: for an entry of 100 it saves 99, and
        // the first purchase tips it over.
        Saved::SetInt64(LevelManager::Keys::EXP_KEY,
                        LoadTable<LevelInfoModel>("Data/Level").at(std::to_string(level)).exp - 1);
        Saved::SetInt64(CoinManager::Keys::COIN_KEY, CoinManager::InitialCoin);
        Saved::SetText(GroundManager::Keys::RESTRICTION_MODELS_KEY, "");
    });
    player.Wait(1);
    const Ref quay = Park().groundObjManage->GroundItemPresenterForGID("Ground_0_0");
    player.WalkTo(quay->PriceBoardForSide(Side::Up).Position());
    player.WaitUntil("the next level", [=] { return Park().levelManager->Level() > level; });
    Show(player, "level-up-begins", 1.3);
    Show(player, "level-up", 3.7);
}

// Three launches cover three ways out of the level dialog: a better reward without an ad at level
// 1, one behind an ad at level 2, and plain closing at level 3.
void TakeLevelRewards(Player& player) {
    LevelUpFrom(player, 1);
    // Read after the level-up, so the coins spent on the price board don't blur the comparison.
    const std::int64_t before = Coins();
    player.Press("BetterReward");
    player.Expect(Coins() > before, "the first tripled reward without an ad");
    ExpectBackInThePark(player);
    player.Quit();

    LevelUpFrom(player, 2);
    TakeOffer(player, "BetterReward", [] { return !Park().dinoManager->UnlockedDinoModels.empty(); });
    player.Quit();

    LevelUpFrom(player, 3);
    player.Press("Close");
    player.Expect(Park().diamondManager->Diamond() > 0, "the plain reward for closing");
    ExpectBackInThePark(player);
    player.Quit();
}

void SaveGrownPark() {
    SaveCompleteGrounds();
    SaveBuildings({"Constructions_1_damen1", "Constructions_ice_cream_1", ConstructionManager::kBankID});
    Saved::SetInt(LevelManager::Keys::LEVEL_KEY, 12);
    // Ten coins are too few for the burger shop, which is what brings up the offer of help in
    // RunOutOfCoins.
    Saved::SetInt64(CoinManager::Keys::COIN_KEY, 10);
    std::vector<DinoModel> dinos;
    for (int i = 0; i < 4; ++i) {
        // The reference is used only within this turn of the loop, since the next emplace_back may
        // move the elements.
        DinoModel& dino = dinos.emplace_back("triceratops");
        dino.unlocked = true;
        dino.nestedID = "nest_1";
        // Four dinosaurs in this mood are enough for GoDownTheChain to find too many of them down.
        dino.emotion = DinoModel::kHighestDownEmotion;
    }
    Saved::Write(DinoManager::Keys::DinoSavedKey, dinos);
}

void RunOutOfCoins(Player& player) {
    const Ref shop =
        Park().constructionManager->ObjManager->ConstructionItemPresenterForConstructionID("Constructions_burger_1");
    player.WalkTo(shop->PriceBoardGameObject().Position());
    player.WaitUntil("the offer of help", [&] { return player.CanPress("Claim"); });
    Show(player, "no-money");
    player.Press("Claim");
    player.Expect(Coins() > 0, "the first help without an ad");
    // Walks off the price board, back to the middle of the park, before the side buttons are
    // tried.
    player.WalkTo(Vec3(0));
}

void BuyBoost(Player& player, std::string_view sideButton, GrowthType boost, int watches) {
    // This is a reference to the live model, so the condition below sees BuffEndTs change as ads
    // are granted.
    const BuffModel& model = Park().buffManager->CurrentBuffModelFor(boost);
    player.Press(sideButton);
    Show(player, sideButton);
    // The capture end is taken anew for each watch, so every ad must push the end further: with
    // two watches, the second is measured against the end left by the first.
    for (int watch = 0; watch < watches; ++watch)
        TakeOffer(player, "Add time", [&model, end = model.BuffEndTs] { return model.BuffEndTs > end; });
    Show(player, "boost-bought", 0.85);
    player.Press("Close");
    Show(player, "side-buttons", 1.5);
}

// The links must be taken in this order. DoubleCoin and ExtraCoin can't be pressed at first, and
// each purchase leads on to the next button.
void GoDownTheChain(Player& player) {
    const BuffManager& boosts = *Park().buffManager;
    player.Expect(!player.CanPress("DoubleCoin") && !player.CanPress("ExtraCoin"), "only the first link of the chain");
    BuyBoost(player, "DoubleNPC", GrowthType::DoubleNPC, BuffManager::kPeriod);
    BuyBoost(player, "DoubleCoin", GrowthType::DoubleCoin, 2);

    player.Press("ExtraCoin");
    Show(player, "extra-coins");
    // The balance is captured when the lambda is made, before the first press, so coins granted
    // for the broken-off ad would be noticed.
    TakeOffer(player, "Claim", [before = Coins()] { return Coins() > before; });

    player.Press("RaiseMoods");
    Show(player, "raise-moods");
    // TakeOffer first expects this condition to be false, which also proves that the saved moods
    // were low enough.
    TakeOffer(player, "Cheer up", [&] { return !boosts.IsTooManySettledDinoEmotionDown(); });
    ExpectBackInThePark(player);
}

void CallAtTheBank(Player& player) {
    ConstructionManager& buildings = *Park().constructionManager;
    // The bank already stands, because SaveGrownPark saved it as built; its trigger gives the
    // place to walk to.
    player.WalkTo(*buildings.InteractionTriggerForItemModel(buildings.ItemModel(ConstructionManager::kBankID)));
    Show(player, "bank");
    TakeOffer(player, "Collect", [before = Coins()] { return Coins() > before; });
}

void WalkIntoProp(Player& player, PropMetaModel::RewardType kind) {
    // Filled in by the condition below while WaitUntil polls it, and set by the time that wait
    // succeeds.
    Ref<Object> found;
    const auto liesAbout = [&] {
        // Props of other kinds are passed over. If several of the right kind lie about, the last
        // one visited is taken.
        for (const auto& prop : Service<World>().FindAll<RandomDropPropPresenter>()) {
            if (prop->propModel.MetaModel.CurrentRewardType == kind)
                found = prop->GetObject();
        }
        return static_cast<bool>(found);
    };
    // Props turn up in their own time, hence a limit of 300 seconds.
    player.WaitUntil("something lies on the road", liesAbout, 300);
    player.WalkTo(*found);
    Show(player, "found", 1);
}

void TakeWhatIsFound(Player& player) {
    WalkIntoProp(player, PropMetaModel::RewardType::UnitProduction);
    const std::int64_t before = Coins();
    player.Press("Keep it");
    // The ad is watched to its end here, without breaking it off first as TakeOffer does.
    player.WaitUntil("the finder's coins", [=] { return Coins() > before; }, kAdSeconds + 2);
    ExpectBackInThePark(player);

    WalkIntoProp(player, PropMetaModel::RewardType::UserSpeed);
    player.Press("Rent");
    // The ride is a boost like those of the side buttons, so its model tells when it has begun.
    const BuffModel& ride = Park().buffManager->CurrentBuffModelFor(GrowthType::VehicleDriving);
    player.WaitUntil("the ride", [&] { return ride.IsActive(); }, kAdSeconds + 2);
    Show(player, "riding", 8);
    ExpectBackInThePark(player);
}

void WelcomeLiner(Player& player) {
    player.WalkTo(Vec3(0));
    const auto isOffered = [] {
        // The dialog may not have been loaded yet, so the pointer is tested before use.
        const auto* dialog = Dialogs().Loaded<SteamerDialog>();
        return dialog && dialog->IsShowing();
    };
    // Pushes right and left in turn, half a second each, so the avatar keeps walking yet stays
    // near the middle. The 400 legs come to 200 seconds at most.
    for (int leg = 0; leg < 400 && !isOffered(); ++leg)
        player.Push({leg % 2 == 0 ? 1 : -1, 0}, 0.5);
    Show(player, "liner");
    player.Press("Welcome");
    player.WaitUntil("the liner to be let in", [&] { return !isOffered(); });
    Show(player, "liner-coming");
    ExpectBackInThePark(player);
}

} // namespace

// Running out of coins comes first in the grown park, because every later step adds to the
// balance.
void PlayBoosts(Player& player) {
    TakeLevelRewards(player);
    player.Launch(SaveGrownPark);
    player.Wait(2);
    RunOutOfCoins(player);
    GoDownTheChain(player);
    CallAtTheBank(player);
    // Called twice, so the second liner shows that the offer returns after one has been welcomed.
    WelcomeLiner(player);
    WelcomeLiner(player);
    TakeWhatIsFound(player);
}

} // namespace Playtest
