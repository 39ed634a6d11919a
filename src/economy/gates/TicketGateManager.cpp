/*
 * Keeps the level of each ticket gate in play and raises it for diamonds or watched ads. A level
 * is a pointer into the loaded table, stored under the gate's function key, so an upgrade just
 * points to the next row. Awake loads the table, then the saved progress, then puts the displayed
 * gates in play; the later steps need the earlier ones. One count of watched ads serves all gates,
 * and levels earned by it are granted after each change to the count or to the gates.
 */
#include "economy/gates/TicketGateManager.h"

#include "ads/AdOffer.h"
#include "app/GameCenter.h"
#include "app/storage/Saved.h"
#include "app/storage/StaticTable.h"
#include "app/ui/DialogManager.h"
#include "economy/gates/GateDialog.h"
#include "economy/ledger/DiamondManager.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "visitors/guide/ArrowGuideManager.h"
#include "world/constructions/ConstructionManager.h"

#include <algorithm>

namespace TWGame {
namespace {

constexpr char kTablePath[] = "Data/TicketGateItems";

/// Empty for a building that is no gate.
std::string GateKey(const ConstructionItemModel* building) {
    return building && building->Type() == FunctionType::TicketGate ? building->FunctionKey() : "";
}

} // namespace

TicketGateManager& Gates() {
    return *Revenue().TicketGateManager;
}

void TicketGateManager::Awake() {
    // Comes first, because SavedRow looks saved levels up in this table.
    LoadLevels();
    gateWatchedADCount_ = Saved::Int(Keys::UNLOCK_GATE_WATCHED_AD_COUNT_KEY);
    savedLevels_ = Saved::Read<Table<int>>(Keys::SAVED_LEVEL_KEY);
    for (const auto& [key, level] : savedLevels_) {
        // A saved level without a row in the table is set aside with a note, and its gate starts
        // again at level 1.
        if (!SavedRow(key))
            Saved::KeepAside(Keys::SAVED_LEVEL_KEY, fmt::format("there is no gate {} at level {}", key, level));
    }

    for (const auto& [id, building] : Park().constructionManager->DisplayedConstructionDict) {
        const std::string key = GateKey(building);
        if (key.empty())
            continue;
        // A gate with a valid saved level goes straight into play, without the guide step that
        // creating one can complete.
        if (const TicketGateMetaModel* restored = SavedRow(key))
            ticketGateModels_[key] = restored;
        else
            TryCreateTicketDataForConstructionID(id);
    }
    // The saved ad count may already cover further levels of the restored gates.
    RefreshGateSavedDict();
}

const TicketGateMetaModel* TicketGateManager::SavedRow(std::string_view key) const {
    const int* level = savedLevels_.Find(key);
    return level ? Row(key, *level) : nullptr;
}

void TicketGateManager::LoadLevels() {
    baseTicketGateDataDict_ = LoadTable<Table<TicketGateMetaModel>>(kTablePath);
    for (const auto& [id, building] : Park().constructionManager->ConstructionItemModels()) {
        const std::string key = GateKey(&building);
        if (key.empty())
            continue;
        // The lower bound of 1 makes a gate that is absent from the table fail too. Levels must
        // run from 1 without a gap: with three rows numbered 1, 2 and 4, the check throws at 3.
        for (int level = 1; level <= std::max(1, MaxLevelForFunctionKey(key)); ++level) {
            const TicketGateMetaModel* row = Row(key, level);
            if (!row || row->Level != level || row->FunctionKey != key)
                throw TableError(kTablePath, fmt::format("{} lacks its level {}", key, level));
        }
    }
}

bool TicketGateManager::Save() const {
    try {
        Saved::SetInt(Keys::UNLOCK_GATE_WATCHED_AD_COUNT_KEY, gateWatchedADCount_);
        Table<int> levels;
        for (const auto& [key, gate] : ticketGateModels_)
            levels[key] = gate->Level;
        // Keeps the saved level of a gate that is not in play now, which would otherwise be lost
        // with this write. Gates in play have already written their current level, and entries
        // without a table row are dropped.
        for (const auto& [key, level] : savedLevels_) {
            if (!levels.contains(key) && SavedRow(key))
                levels[key] = level;
        }
        Saved::Write(Keys::SAVED_LEVEL_KEY, levels);
        return true;
    } catch (const std::exception& error) {
        // A failure is logged and reported by the result, so the exception does not reach the
        // caller.
        Log::Error("Save TicketGateManager Exception {}", error.what());
        return false;
    }
}

const TicketGateMetaModel* TicketGateManager::TryCreateTicketDataForConstructionID(std::string_view consID) {
    const std::string key = GateKey(Park().constructionManager->ItemModel(consID));
    // Refuses a building that is no gate, and a key already in play, whose level would be
    // overwritten.
    if (key.empty() || ticketGateModels_.contains(key)) {
        Log::Info("TicketGateManager create failure");
        return nullptr;
    }
    const TicketGateMetaModel* restored = SavedRow(key);
    // The entry points into baseTicketGateDataDict_, so that table must stay unchanged while gates
    // are in play.
    ticketGateModels_[key] = restored ? restored : Row(key, 1);
    if (TicketGateCount() == 1)
        Park().arrowGuideManager->TryDismissGuide(ArrowGuideManager::GUIDE_2);
    RefreshGateSavedDict();
    // Read again after the refresh, which may have moved the gate above the level it was created
    // with.
    return ticketGateModels_.at(key);
}

// Not a plain lookup: a gate that is not in play yet is created here. LevelInPlay answers without
// that effect.
const TicketGateMetaModel* TicketGateManager::ItemMetaModel(std::string_view consID) {
    const std::string key = FunctionKeyForConsID(consID);
    if (key.empty())
        return nullptr;
    const auto* gate = ticketGateModels_.Find(key);
    return gate ? *gate : TryCreateTicketDataForConstructionID(consID);
}

int TicketGateManager::LevelInPlay(std::string_view consID) const {
    const auto* gate = ticketGateModels_.Find(FunctionKeyForConsID(consID));
    // Levels start at 1, so 0 means that the gate is not in play.
    return gate ? (*gate)->Level : 0;
}

const TicketGateMetaModel* TicketGateManager::NextItemModel(const TicketGateMetaModel* model) const {
    // The row after the top level does not exist, so the top level yields null.
    return model ? Row(model->FunctionKey, model->Level + 1) : nullptr;
}

const TicketGateMetaModel* TicketGateManager::NextItemModelForConsID(std::string_view consID) {
    return NextItemModel(ItemMetaModel(consID));
}

int TicketGateManager::MaxLevelForFunctionKey(std::string_view key) const {
    const auto* levels = baseTicketGateDataDict_.Find(key);
    // The number of rows is also the top level, since LoadLevels accepts no gaps.
    return levels ? static_cast<int>(levels->size()) : 0;
}

std::string TicketGateManager::FunctionKeyForConsID(std::string_view consID) {
    const ConstructionItemModel* building = Park().constructionManager->ItemModel(consID);
    return building ? building->FunctionKey() : "";
}

const TicketGateMetaModel* TicketGateManager::Row(std::string_view key, int level) const {
    const auto* levels = baseTicketGateDataDict_.Find(key);
    // Rows are stored under the level as text: level 2 is found under "2".
    return levels ? levels->Find(std::to_string(level)) : nullptr;
}

bool TicketGateManager::TryUpgradeTicketGateWithDiamond(std::string_view consID) {
    const TicketGateMetaModel* next = NextItemModelForConsID(consID);
    DiamondManager& diamonds = *Park().diamondManager;
    // Both checks come before the payment. With a price of 50 and 49 diamonds held, nothing is
    // spent and the level stays.
    if (!next || diamonds.Diamond() < next->UnlockDiamondPrice)
        return false;
    diamonds.ConsumeDiamond(next->UnlockDiamondPrice);
    ticketGateModels_[next->FunctionKey] = next;
    // The level after the bought one may already be covered by the ads watched, and is then
    // granted at once.
    RefreshGateSavedDict();
    return true;
}

void TicketGateManager::TryUpgradeTicketGateByWatchAD(std::string_view consID) {
    if (IsTicketGateUpgradeEnable(consID))
        OfferRewardedAd(*this, {.refer = "gate_update", .onRewarded = [this] { CountWatchedAD(); }});
}

void TicketGateManager::CountWatchedAD() {
    // Saturates at the largest value instead of overflowing.
    gateWatchedADCount_ = SaturatingAdd(gateWatchedADCount_, 1);
    RefreshGateSavedDict();
    Dialogs().GetGateDialog().Refresh();
}

void TicketGateManager::RefreshGateSavedDict() {
    const auto isEarned = [this](const TicketGateMetaModel* level) {
        return level && level->AdUnlockEnable && gateWatchedADCount_ >= level->ADRequireNum;
    };
    for (auto& [key, gate] : ticketGateModels_) {
        // Climbs one level at a time, and the count is not spent. With 5 ads watched, levels that
        // need 3 and 5 are both granted, and one that needs 6 ends the climb. A level that ads
        // cannot unlock also ends it, even if later ones could be earned.
        while (isEarned(NextItemModel(gate)))
            gate = NextItemModel(gate);
    }
}

TicketGateTag TicketGateManager::ChooseTagWithFunctionKey(std::string_view key) {
    if (key == "gate_1")
        return TicketGateTag::Gate1;
    if (key == "gate_2")
        return TicketGateTag::Gate2;
    return key == "gate_3" ? TicketGateTag::Gate3 : TicketGateTag::Unknown;
}

int TicketGateManager::SingleGateCheckInCount(std::string_view key) {
    return static_cast<int>(LanesOf(ChooseTagWithFunctionKey(key)).size());
}

int TicketGateManager::TotalCheckInCount() const {
    int total = 0;
    // Counts the lanes of gates in play, the same set that ChooseRandomTag walks, so its draw
    // cannot exceed the lanes on offer.
    for (const auto& [key, gate] : ticketGateModels_)
        total += SingleGateCheckInCount(key);
    return total;
}

std::int64_t TicketGateManager::CoinCapacity(const ConstructionItemModel& itemModel) const {
    // Looks without creating: a gate that is not in play has a capacity of 0.
    const auto* gate = ticketGateModels_.Find(itemModel.FunctionKey());
    return gate ? (*gate)->CoinCapacity : 0;
}

} // namespace TWGame
