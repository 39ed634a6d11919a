#include "visitors/wharves/WharfManager.h"

#include "engine/core/Random.h"
#include "engine/core/StableSort.h"
#include "visitors/npc/NPCManager.h"

#include <array>
#include <set>

// The half of WharfManager that turns the wharves' levels into kinds of visitor and the flow that the park earns from.
namespace TWGame {
namespace {

constexpr std::array kStarterKinds{"Cat_B_Casual_C", "Dog_A_Casual_B", "Chicken_Casual_A"};
/// Of the average rate, from the humblest kind up.
constexpr std::array kCumulativeShares{0.3f, 0.55f, 0.75f, 0.9f, 1.0f};

} // namespace

const NPCMetaData* WharfManager::NPCMetaDataForID(std::string_view id) {
    return NPCManager::Instance().BaseNpcDataDict.Find(id);
}

std::vector<const NPCMetaData*> WharfManager::UnlockedNPCMetaData(std::string_view consID) {
    std::vector<const NPCMetaData*> kinds;
    const WharfMetaModel* record = ItemModel(consID);
    if (!record)
        return kinds;
    if (record->WharfFunctionKey == BASIC_WHARF_1) {
        for (const char* id : kStarterKinds)
            kinds.push_back(NPCMetaDataForID(id));
    }
    // The levels that were bought or earned: a new game starts at level 0.
    for (const std::string& id : KindsUpTo(*record, 1))
        kinds.push_back(NPCMetaDataForID(id));
    std::erase(kinds, nullptr);
    return kinds;
}

std::vector<std::string> WharfManager::KindsUpTo(const WharfMetaModel& record, int fromLevel) const {
    std::vector<std::string> ids;
    for (int level = fromLevel; level <= record.Level; ++level) {
        if (const WharfMetaModel* row = Row(record.WharfFunctionKey, level); row && !row->UnlockNPCID.empty())
            ids.push_back(row->UnlockNPCID);
    }
    return ids;
}

// The five with the highest rates, the humblest first.
std::vector<const NPCMetaData*> WharfManager::BestKinds() const {
    std::set<std::string> unlocked(kStarterKinds.begin(), kStarterKinds.end());
    for (const auto& [key, record] : currentSavedDict_) {
        const std::vector<std::string> ids = KindsUpTo(*record);
        unlocked.insert(ids.begin(), ids.end());
    }
    std::vector<const NPCMetaData*> kinds;
    for (const auto& [id, kind] : NPCManager::Instance().BaseNpcDataDict) {
        if (unlocked.contains(kind.ID))
            kinds.push_back(&kind);
    }
    StableSortBy(kinds, &NPCMetaData::Rate);
    if (kinds.size() > kCumulativeShares.size())
        kinds.erase(kinds.begin(), kinds.end() - kCumulativeShares.size());
    return kinds;
}

// Run whenever a wharf opens or reaches a level, however it was paid for: a level bought with diamonds or
// ads raises the flow and lets its new kinds arrive at once, not only after the next launch.
void WharfManager::RefreshFlow() {
    RefreshTotalNpcRate();
    RefreshIsAbleToGenerateNPCStrs();
}

void WharfManager::RefreshIsAbleToGenerateNPCStrs() {
    IsAbleToGenerateNPCStrs.clear();
    for (const NPCMetaData* kind : BestKinds())
        IsAbleToGenerateNPCStrs.insert(IsAbleToGenerateNPCStrs.begin(), kind->ID);
}

void WharfManager::RefreshTotalNpcRate() {
    const std::vector<const NPCMetaData*> kinds = BestKinds();
    NPCAvgRate = 0;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const float share = kCumulativeShares[k] - (k > 0 ? kCumulativeShares[k - 1] : 0);
        NPCAvgRate += share / kCumulativeShares[kinds.size() - 1] * kinds[k]->Rate;
    }
    NPCTotalCountPerMin = static_cast<float>(NPCManager::Instance().RealityGenNPCCountPerMin());
}

WharfTag WharfManager::ChooseRandomWharfTag() const {
    if (currentSavedDict_.size() < 2)
        return WharfTag::Wharf1;
    return ChooseTagWithFunctionKey(Service<Random>().Pick(currentSavedDict_).first);
}

WharfTag WharfManager::ChooseTagWithFunctionKey(std::string_view key) {
    if (key == BASIC_WHARF_1)
        return WharfTag::Wharf1;
    if (key == "wharf_2")
        return WharfTag::Wharf2;
    return key == "wharf_3" ? WharfTag::Wharf3 : WharfTag::Unknown;
}

} // namespace TWGame
