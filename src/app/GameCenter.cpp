/*
 * Builds the park's managers, wakes them in a set order, then saves them and reports their
 * progress. Awake comes before Start, whose timers drive the dinosaurs, the arrow guide and the
 * regular save; a pause forces one more save. Saving goes through TrySave, which a failure in
 * WakeManagers blocks for good through wakeError_.
 */
#include "app/GameCenter.h"

#include "app/NotificationCenter.h"
#include "app/Tags.h"
#include "app/net/BaseUtilities.h"
#include "dinos/nests/NestManager.h"
#include "dinos/registry/DinoManager.h"
#include "dinos/relics/RelicManager.h"
#include "dinos/research/BackpackManager.h"
#include "economy/boosts/BuffManager.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/DiamondManager.h"
#include "economy/ledger/LevelManager.h"
#include "economy/management/ManagementCenterManager.h"
#include "engine/storage/Prefs.h"
#include "hud/push/PushNotificationManager.h"
#include "visitors/avatar/CharacterManager.h"
#include "visitors/avatar/PlayerPresenter.h"
#include "visitors/guide/ArrowGuideManager.h"
#include "world/constructions/ConstructionManager.h"
#include "world/grounds/GroundManager.h"
#include "world/scene/GroundObjManager.h"

namespace TWGame {
namespace {

constexpr double kSaveEverySeconds = 20;
constexpr std::int64_t kLeastSaveGapMs = 2000;

/// One manager's failure must not cost the others their save. The failure goes to the log file only: the player can
/// do nothing about it, and the next save tries again.
template <typename Manager>
void Save(std::string_view name, Manager& manager) {
    // Only exceptions derived from std::exception are held here; anything else would leave TrySave
    // before the commit.
    try {
        manager.Save();
    } catch (const std::exception& error) {
        Log::Info("Save {} Exception {}", name, error.what());
    }
}

} // namespace

GameCenter::GameCenter() {
    levelManager = std::make_unique<LevelManager>();
    groundManager = std::make_unique<GroundManager>();
    constructionManager = std::make_unique<ConstructionManager>();
    coinManage = std::make_unique<CoinManager>();
    diamondManager = std::make_unique<DiamondManager>();
    groundObjManage = std::make_unique<GroundObjManager>();
    relicManager = std::make_unique<RelicManager>();
    arrowGuideManager = std::make_unique<ArrowGuideManager>();
    managementCenterManager = std::make_unique<ManagementCenterManager>();
    characterManager = std::make_unique<CharacterManager>();
    dinoManager = std::make_unique<DinoManager>();
    nestManager = std::make_unique<NestManager>();
    buffManager = std::make_unique<BuffManager>();
    backpackManager = std::make_unique<BackpackManager>();
}

// Defined here because the header only forward-declares the managers, and unique_ptr needs the
// full types to delete them. They go in the reverse order of declaration, backpackManager first
// and levelManager last.
GameCenter::~GameCenter() = default;

void GameCenter::Awake() {
    try {
        // The first manager to throw leaves those after it asleep. With wakeError_ set, TrySave
        // returns early, so a half-loaded park cannot overwrite the stored one.
        WakeManagers();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        wakeError_ = std::current_exception();
        GetObject().Root().SetActive(false);
    }
}

// The order matters: the guide reads the level, and the constructions read the grounds, as they wake.
void GameCenter::WakeManagers() {
    buffManager->Awake();
    managementCenterManager->Awake();
    levelManager->Awake();
    groundManager->Awake();
    constructionManager->Awake();
    coinManage->Awake();
    diamondManager->Awake();
    characterManager->Awake();
    dinoManager->Awake();
    nestManager->Awake();
    relicManager->Awake();
    arrowGuideManager->Awake();
    backpackManager->Awake();
}

void GameCenter::Start() {
    // The counter is passed before it is raised, so the first tick gets 0.
    Every(*this, 0.01, 1, [this] { dinoManager->TimerFired(timerCounter_++); });
    Every(*this, 1.5, 0.5, [this] { arrowGuideManager->DealNormalArrowGuide(); });
    Every(*this, kSaveEverySeconds, kSaveEverySeconds, [this] { TrySave(false); });
}

void GameCenter::TrySave(bool force) {
    // With a last save at 10,000 ms, an unforced try at 11,999 is skipped, since 9,999 < 10,000,
    // and one at 12,000 goes through. With the clock set back to 5,000, the first half of the test
    // fails and the save goes ahead.
    const std::int64_t now = BaseUtilities::GetTimestampInMS();
    // A last save that lies in the future means the clock was set back, which must not stop the saving.
    const bool savedLately = latelySavedTS_ <= now && now - kLeastSaveGapMs < latelySavedTS_;
    if (wakeError_ || (savedLately && !force))
        return;
    // Marked before the managers save, and by forced saves too, so a save in which a manager fails
    // also starts the two-second gap.
    latelySavedTS_ = now;

    Save("GroundManager", *groundManager);
    Save("ConstructionManager", *constructionManager);
    Save("CoinManager", *coinManage);
    Save("LevelManager", *levelManager);
    Save("DiamondManager", *diamondManager);
    Save("DinoManager", *dinoManager);
    Save("NestManager", *nestManager);
    Save("RelicManager", *relicManager);
    Save("ManagementCenterManager", *managementCenterManager);
    Save("BackpackManager", *backpackManager);
    Save("ArrowGuideManager", *arrowGuideManager);
    // Comes last, so that one commit covers what the managers above have saved.
    Service<Prefs>().Commit();
}

void GameCenter::ReportProgress() {
    groundManager->ReportProgress();
    constructionManager->ReportProgress();
    coinManage->ReportProgress();
    diamondManager->ReportProgress();
    dinoManager->ReportProgress();
    nestManager->ReportProgress();
}

void GameCenter::OnApplicationPause(bool paused) {
    if (paused) {
        Log::Guarded("the storage notice", PushNotificationManager::SetLocalNotification);
        // Forced, since a phone's system may end a paused app without another call, and the
        // two-second gap could otherwise skip this save.
        TrySave(true);
        ReportProgress();
    } else {
        PushNotificationManager::ClearNotification();
        Bus().PostNotification(Notification::DidEnterForeground);
    }
}

Object* GameCenter::PlayerObject() const {
    return Object::FindWithTag(TWConstant::PLAYER_TAG);
}

PlayerPresenter& GameCenter::PlayerPresenter() const {
    // The type needs its namespace here, because inside the class the plain name means this
    // method.
    return Ref<Object>(PlayerObject())->Require<TWGame::PlayerPresenter>();
}

} // namespace TWGame
