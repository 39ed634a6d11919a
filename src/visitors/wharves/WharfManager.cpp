/*
 * Keeps the level of each built wharf as a pointer to its row in the loaded table. Awake restores
 * the levels and the count of watched ads, grants what the ads have earned, and works out the
 * visitor flow. Later a level rises either by a diamond purchase or by the ad count, and both ways
 * end in Reach, which swaps the row, refreshes the flow and announces a new kind. Asking for a
 * wharf's record can also build it, so reads through ItemModel may change state.
 */
#include "visitors/wharves/WharfManager.h"

#include "ads/AdOffer.h"
#include "app/GameCenter.h"
#include "app/NotificationCenter.h"
#include "app/storage/Saved.h"
#include "app/storage/StaticTable.h"
#include "app/ui/DialogManager.h"
#include "economy/ledger/DiamondManager.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "engine/assets/Assets.h"
#include "engine/scene/World.h"
#include "visitors/wharves/WharfDialog.h"
#include "world/constructions/ConstructionManager.h"
#include "world/scene/ParkScenePresenter.h"

namespace TWGame {
namespace {

constexpr char kTablePath[] = "Data/WharfItems";
constexpr char kSegmentTemplate[] = "Prefabs/Constructions/Objects/WharfSegmentObj";
constexpr double kSegmentsAppearSeconds = 0.5;
constexpr double kSegmentGoesSeconds = 2;

/// What dresses a pier until its wharf is built.
struct Segment {
    const char* key;
    Vec3 position;
};

// The first wharf needs no segment, because loading puts it among the built ones when there are no
// others.
constexpr Segment kSegments[] = {{"wharf_2", {17.78f, 0, -17.78f}}, {"wharf_3", {-17.78f, 0, -17.78f}}};

} // namespace

WharfManager& Wharves() {
    return *Revenue().WharfManager;
}

void WharfManager::Awake() {
    baseWharfDataDict_ = LoadTable<Table<WharfMetaModel>>(kTablePath);
    if (!Row(BASIC_WHARF_1, 0))
        throw TableError(kTablePath, "the first wharf has no level 0");
    // The count must be read before the levels are granted, as they are compared with it. The flow
    // is refreshed separately because granting refreshes it only when a level is actually reached.
    wharfWatchedADCount_ = Saved::Int(Keys::UNLOCK_WHARF_WATCHED_AD_COUNT_KEY);
    LoadLevels();
    RefreshWharfSavedDict();
    RefreshFlow();
    After(*this, kSegmentsAppearSeconds, [this] { InitializeWharfSegments(); });
}

void WharfManager::LoadLevels() {
    for (const auto& [key, level] : Saved::Read<Table<int>>(Keys::SAVED_LEVEL_KEY)) {
        if (const WharfMetaModel* row = Row(key, level))
            currentSavedDict_[key] = row;
        else
            Saved::KeepAside(Keys::SAVED_LEVEL_KEY, fmt::format("there is no wharf {} at level {}", key, level));
    }
    // Also after a damaged save: without a wharf nobody would ever come.
    if (currentSavedDict_.empty())
        currentSavedDict_[BASIC_WHARF_1] = Row(BASIC_WHARF_1, 0);
}

bool WharfManager::Save() const {
    try {
        Table<int> levels;
        // Only level numbers are stored, and loading looks the rows up again, so changed table
        // values take effect on old saves.
        for (const auto& [key, record] : currentSavedDict_)
            levels[key] = record->Level;
        Saved::Write(Keys::SAVED_LEVEL_KEY, levels);
        Saved::SetInt(Keys::UNLOCK_WHARF_WATCHED_AD_COUNT_KEY, wharfWatchedADCount_);
        return true;
    } catch (const std::exception& error) {
        Log::Error("Save WharfManager Exception {}", error.what());
        return false;
    }
}

const WharfMetaModel* WharfManager::Row(std::string_view key, int level) const {
    const Table<WharfMetaModel>* rows = baseWharfDataDict_.Find(key);
    return rows ? rows->Find(std::to_string(level)) : nullptr;
}

int WharfManager::MaxLevelForFunctionKey(std::string_view key) const {
    const Table<WharfMetaModel>* rows = baseWharfDataDict_.Find(key);
    // The first wharf also has a row for level 0, which is not counted: 11 rows numbered 0 to 10
    // give a highest level of 10.
    return rows ? static_cast<int>(rows->size()) - (key == BASIC_WHARF_1 ? 1 : 0) : 0;
}

std::string WharfManager::FunctionKeyForConsID(std::string_view consID) {
    const ConstructionItemModel* building = Park().constructionManager->ItemModel(consID);
    return building ? building->FunctionKey() : std::string();
}

// Gives the existing record if the wharf is built, otherwise builds it. Null means that the
// construction is no wharf or that the table lacks its first row.
const WharfMetaModel* WharfManager::TryCreateAndSaveWharfDataForConstructionID(std::string_view consID) {
    const ConstructionItemModel* building = Park().constructionManager->ItemModel(consID);
    const std::string key = building && building->Type() == FunctionType::Wharf ? building->FunctionKey() : "";
    if (currentSavedDict_.contains(key)) {
        const WharfMetaModel* record = currentSavedDict_.at(key);
        // The first wharf can be held at level 0 before its construction is unlocked. Unlocking it
        // then tries to buy the next level at its diamond price.
        if (key == BASIC_WHARF_1 && record->Level == 0)
            UpgradeWharfWithDiamondFor(consID);
        return record;
    }
    const WharfMetaModel* first = Row(key, currentSavedDict_.empty() && key == BASIC_WHARF_1 ? 0 : 1);
    if (!first) {
        Log::Info("WharfManager create failure");
        return nullptr;
    }
    currentSavedDict_[key] = first;
    // A new wharf may at once earn levels from ads watched earlier, which replaces the entry just
    // stored. The record is therefore looked up anew for the return. The flow needs its own
    // refresh for the case where no level was earned.
    RefreshWharfSavedDict();
    RefreshFlow();
    After(*this, kSegmentGoesSeconds, [this, key] { RemoveWharfSegment(key); });
    return currentSavedDict_.at(key);
}

const WharfMetaModel* WharfManager::ItemModel(std::string_view consID) {
    const std::string key = FunctionKeyForConsID(consID);
    if (key.empty())
        return nullptr;
    return currentSavedDict_.contains(key) ? currentSavedDict_.at(key)
                                           : TryCreateAndSaveWharfDataForConstructionID(consID);
}

int WharfManager::LevelBuilt(std::string_view consID) const {
    const auto* built = currentSavedDict_.Find(FunctionKeyForConsID(consID));
    return built ? (*built)->Level : 0;
}

const WharfMetaModel* WharfManager::NextItemModel(const WharfMetaModel* record) const {
    return record ? Row(record->WharfFunctionKey, record->Level + 1) : nullptr;
}

const WharfMetaModel* WharfManager::NextUnlockNpcItemModel(std::string_view consID) {
    const WharfMetaModel* level = NextItemModelWithConsID(consID);
    // Skips levels that bring no kind or one missing from the visitor data. Ends with null when no
    // level is left.
    while (level && !NPCMetaDataForID(level->UnlockNPCID))
        level = NextItemModel(level);
    return level;
}

bool WharfManager::TryUpgradeWharf(std::string_view consID) {
    // The check comes first because it goes through ItemModel and so builds a missing wharf, while
    // the purchase itself finds only built ones.
    return IsWharfUpgradeEnable(consID) && UpgradeWharfWithDiamondFor(consID);
}

bool WharfManager::UpgradeWharfWithDiamondFor(std::string_view consID) {
    const auto* record = currentSavedDict_.Find(FunctionKeyForConsID(consID));
    const WharfMetaModel* next = record ? NextItemModel(*record) : nullptr;
    DiamondManager& diamonds = *Park().diamondManager;
    // Having exactly the price is enough. On refusal neither diamonds nor level change.
    if (!next || diamonds.Diamond() < next->UnlockDiamondPrice)
        return false;
    diamonds.ConsumeDiamond(next->UnlockDiamondPrice);
    Reach(*next);
    return true;
}

void WharfManager::TryUpgradeWharfByWatchAD(std::string_view consID) {
    // The wharf only decides whether an ad is offered. The reward goes to the shared count and can
    // raise other wharves as well.
    if (IsWharfUpgradeEnable(consID))
        OfferRewardedAd(*this, {.refer = "wharf_update", .onRewarded = [this] { CountWatchedAd(); }});
}

void WharfManager::CountWatchedAd() {
    wharfWatchedADCount_ = SaturatingAdd(wharfWatchedADCount_, 1);
    RefreshWharfSavedDict();
    Dialogs().GetWharfDialog().Refresh();
}

// Grants every level that the ads watched so far have earned.
void WharfManager::RefreshWharfSavedDict() {
    for (const auto& [key, record] : currentSavedDict_) {
        const WharfMetaModel* next = NextItemModel(record);
        // Ads are not used up, so each requirement is compared with the whole count: with 5
        // watched and levels requiring 2, 4 and 8, the first two are granted. A level that ads
        // cannot unlock stops the climb, whatever follows it. Reach overwrites the entry being
        // visited and adds no key, so the loop over the wharves can go on.
        for (; next && next->AdUnlockEnable && wharfWatchedADCount_ >= next->ADRequireNum; next = NextItemModel(next))
            Reach(*next);
    }
}

void WharfManager::Reach(const WharfMetaModel& level) {
    currentSavedDict_[level.WharfFunctionKey] = &level;
    // The flow is refreshed before the notification, so that whoever receives it already finds the
    // new kind among those considered.
    RefreshFlow();
    if (!level.UnlockNPCID.empty())
        Bus().PostNotification(Notification::WharfUpgraded, level.UnlockNPCID);
}

void WharfManager::InitializeWharfSegments() {
    for (const ParkScenePresenter* park : Service<World>().FindAll<ParkScenePresenter>()) {
        for (const Segment& segment : kSegments) {
            // Runs a moment after Awake, so wharves loaded or built by then get no segment.
            if (currentSavedDict_.contains(segment.key))
                continue;
            wharfSegmentObjectDictionary_[segment.key] =
                Instantiate(kSegmentTemplate, &*park->constructions,
                            [&segment](Object& made) { made.SetPosition(segment.position); });
        }
    }
}

void WharfManager::RemoveWharfSegment(const std::string& key) {
    // The entry is emptied before the object is destroyed, so a second call finds null and does
    // nothing. The same holds for a wharf that never had a segment.
    if (const Ref<Object> segment = std::exchange(wharfSegmentObjectDictionary_[key], nullptr))
        segment->Destroy();
}

} // namespace TWGame
