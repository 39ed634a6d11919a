/*
 * Keeps the expected guest and the count of today's guests, and saves both. Awake restores them,
 * and TryInitialize picks a guest by weight if none is left and the field is on display. From then
 * on LandingFieldPresenter polls the guest, puts him down through GenerateOneNPC and asks for the
 * next one. The presenter shares the guest object with this class, so an arrival time changed here
 * reaches it on its next tick. The count belongs to the date in savedDayStr_, so FollowTheDate has
 * to run before the count is read or raised.
 */
#include "visitors/landing/LandingFieldManager.h"

#include "ads/AdOffer.h"
#include "app/GameCenter.h"
#include "app/net/BaseUtilities.h"
#include "app/storage/Saved.h"
#include "app/storage/StaticTable.h"
#include "app/telemetry/Tracker.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "engine/core/Random.h"
#include "visitors/npc/NPCManager.h"
#include "world/constructions/ConstructionManager.h"

#include <algorithm>
#include <chrono>

namespace TWGame {
namespace {

constexpr std::int64_t kShortestSavedWaitMs = 4000;

/// Like "2024_3_7".
std::string TodayText() {
    const auto now = BaseUtilities::GetCurrentZoneDateTime(BaseUtilities::GetTimestampInMS());
    const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(now));
    return fmt::format("{}_{}_{}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

bool IsKnownKind(const std::string& id) {
    return NPCManager::Instance().BaseNpcDataDict.contains(id);
}

/// Tells whether the value was written; an error is logged and costs nothing else.
bool TryWrite(std::string_view key, const auto& value) {
    try {
        Saved::Write(key, value);
        return true;
    } catch (const std::exception& error) {
        Log::Error("Save LandingFieldManager Exception {}", error.what());
        return false;
    }
}

} // namespace

LandingFieldManager& LandingField() {
    return *Revenue().LandingManager;
}

void LandingFieldManager::Awake() {
    for (const auto& [id, row] : LoadTable<LandingFieldNPCMetaData>("Data/LandingFieldNpcItems")) {
        // Rows that NPCManager has no data for are dropped here, so their weights do not count in
        // the draw either.
        if (IsKnownKind(id))
            landingFieldNpcMetaDataDict_[id] = row;
    }

    const auto saved = Saved::Read<LandingFieldNPCModel>(Keys::STORAGE_LANDING_FIELD_NPC_MODEL_KEY);
    // A guest whose time passed while the game was closed is dropped, and TryInitialize picks a
    // new one with a full wait.
    if (saved.ExpectedArrivalTs > BaseUtilities::GetTimestampInMS() && IsKnownKind(saved.MetaData.NPCID))
        currentNpcModel_ = std::make_shared<LandingFieldNPCModel>(saved);

    savedDayStr_ = TodayText();
    const auto days = Saved::Read<Table<int>>(Keys::STORAGE_LANDING_FIELD_FOR_CURRENT_DAY);
    // The save holds a single entry, the date and its count. Under another date it is ignored and
    // the count starts at 0.
    if (days.size() == 1 && days.contains(savedDayStr_))
        todayTotalCount_ = days.at(savedDayStr_);
    TryInitialize();
}

void LandingFieldManager::TryInitialize() {
    const auto status = Park().constructionManager->GetSingleConstructionIDStatus(LANDING_OBJ_ID);
    if (status != ConstructionStatus::UnlockedAndDisplaying)
        return;
    FollowTheDate();
    SaveDay();
    if (!currentNpcModel_)
        CreateNewSeniorTourist();
}

bool LandingFieldManager::Save() const {
    if (!currentNpcModel_ || currentNpcModel_->MillisecondsToArrival() < kShortestSavedWaitMs)
        return false;
    return TryWrite(Keys::STORAGE_LANDING_FIELD_NPC_MODEL_KEY, *currentNpcModel_);
}

LandingFieldManager::Guest LandingFieldManager::CreateNewSeniorTourist() {
    const LandingFieldNPCMetaData* row = ChooseOneNPCModel();
    if (!row)
        return nullptr;
    // The wait is fixed at the pick: a bonus that changes later does not move this guest's
    // arrival.
    const std::int64_t arrival = BaseUtilities::GetTimestampInMS() + row->CreateDuration();
    currentNpcModel_ = std::make_shared<LandingFieldNPCModel>(LandingFieldNPCModel{*row, arrival});
    return currentNpcModel_;
}

// Draws a row in proportion to its weight. With weights 5, 3 and 2 and a draw of 7, the first row
// leaves 2 and the second leaves -1, so the second is chosen. The pointer leads into the table,
// which is filled in Awake and not changed after, and the caller copies the row.
const LandingFieldNPCMetaData* LandingFieldManager::ChooseOneNPCModel() const {
    if (landingFieldNpcMetaDataDict_.empty())
        return nullptr;
    int totalWeight = 0;
    for (const auto& [id, row] : landingFieldNpcMetaDataDict_)
        totalWeight += row.CreateProbability;
    // The max keeps the range valid when the weights add up to 0. No row then brings the draw down
    // to 0, and the first row is returned below.
    int draw = Service<Random>().Range(1, std::max(totalWeight, 1) + 1);
    for (const auto& [id, row] : landingFieldNpcMetaDataDict_) {
        draw -= row.CreateProbability;
        if (draw <= 0)
            return &row;
    }
    return &landingFieldNpcMetaDataDict_.begin()->second;
}

bool LandingFieldManager::IsTodayReachedLimited() {
    FollowTheDate();
    return todayTotalCount_ >= kGuestsPerDay;
}

bool LandingFieldManager::SpeedUpByWatchingAd() {
    return OfferRewardedAd(*this, {.refer = "invite_vip_npc",
                                   .beforeDisplay = [] { Tracker::Send("construction", "airport", "invite"); },
                                   .onRewarded = [this] { BringGuestForward(); }});
}

void LandingFieldManager::BringGuestForward() {
    // A guest who has landed during the ad must not land again.
    if (currentNpcModel_ && currentNpcModel_->MillisecondsToArrival() >= 0)
        currentNpcModel_->ExpectedArrivalTs = BaseUtilities::GetTimestampInMS() - 1;
}

void LandingFieldManager::GenerateOneNPC(NPCModel npcModel, Vec3 startPoint) {
    NPCManager::Instance().TryGenerateSeniorNPC(std::move(npcModel), startPoint);
    // Before the count goes up, so that a guest who steps out just after midnight is the first of
    // the new day and not one more of the old.
    FollowTheDate();
    ++todayTotalCount_;
    SaveDay();
}

void LandingFieldManager::FollowTheDate() {
    if (std::string today = TodayText(); today != savedDayStr_) {
        savedDayStr_ = std::move(today);
        todayTotalCount_ = 0;
        SaveDay();
    }
}

void LandingFieldManager::SaveDay() const {
    TryWrite(Keys::STORAGE_LANDING_FIELD_FOR_CURRENT_DAY, Json{{savedDayStr_, todayTotalCount_}});
}

} // namespace TWGame
