/*
 * Runs the cloning of fossils: they wait in a warehouse list, move to a free workbench with an end
 * time, and leave it as a dinosaur. Progress is that end time compared with the clock, so speeding
 * up means moving it into the past. Awake reads both lists and Save writes them back; the steps in
 * between do not save. Diamonds pay for unlocking benches and for speeding up.
 */
#include "dinos/research/ResearchCreatureManager.h"

#include "app/GameCenter.h"
#include "app/net/BaseUtilities.h"
#include "app/storage/Saved.h"
#include "app/storage/StaticTable.h"
#include "dinos/registry/DinoManager.h"
#include "economy/ledger/DiamondManager.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"

#include <algorithm>

namespace TWGame {

namespace {

constexpr std::int64_t kSecondBenchDiamonds = 200;
constexpr std::int64_t kThirdBenchDiamonds = 800;

constexpr std::int64_t kSpeedUpUnitMs = 600'000;
constexpr std::int64_t kSpeedUpUnitDiamonds = 10;
constexpr std::int64_t kFreeSpeedUpMs = 30'000;
constexpr std::int64_t kUnknownKindMs = 3'600'000;

/// An option whose species is not in the game passes its share on to the next.
std::shared_ptr<DinoModel> DrawDinosaur(const FossilMetaModel& kind) {
    // Walks the running total of the shares. With 0.2, 0.5 and 0.3, a draw of 0.6 passes the first
    // total, 0.2, and stops at the second, 0.7. If that species is missing, the third is taken, as
    // 0.6 is below 1.0 too.
    const double drawn = Service<Random>().Double();
    float sum = 0;
    for (const FossilCreaturesProbabilityModel& option : kind.ProbabilityModels) {
        sum += option.Probability;
        if (drawn >= sum)
            continue;
        if (Park().dinoManager->MetaModels.contains(option.MetaID))
            return Park().dinoManager->GenDinoModel(option.MetaID);
        Log::Error("没有对应的恐龙，别乱写");
    }
    return nullptr;
}

} // namespace

void ResearchCreatureManager::Awake() {
    FossilsMetaDataDict = LoadTable<FossilMetaModel>(FossilMetaModel::kTablePath);
    notClonedFossils_ = Saved::Read<std::vector<FossilModel>>(Keys::STORAGE_RESEARCHING_KEY);
    currentWorkbenchModels_ = Saved::Read<std::vector<WorkbenchModel>>(Keys::STORAGE_WORKBENCH_KEY);
    // Has to follow the read, as it sets up the starting benches only when none were saved.
    TryInitializeWorkbench();
}

// A failure here must not keep the revenue manager from saving what it saves after the research.
bool ResearchCreatureManager::Save() const {
    try {
        Saved::Write(Keys::STORAGE_WORKBENCH_KEY, currentWorkbenchModels_);
        Saved::Write(Keys::STORAGE_RESEARCHING_KEY, notClonedFossils_);
        return true;
    } catch (const std::exception& error) {
        Log::Error("Save ResearchCreatureManager Exception {}", error.what());
        return false;
    }
}

void ResearchCreatureManager::TryInitializeWorkbench() {
    if (!currentWorkbenchModels_.empty())
        return;
    currentWorkbenchModels_ = {
        {.UnlockType = CommonUnlockType::Unknown, .IsUnlocked = true},
        {.UnlockType = CommonUnlockType::Diamond, .Cost = kSecondBenchDiamonds},
        {.UnlockType = CommonUnlockType::Diamond, .Cost = kThirdBenchDiamonds},
    };
}

void ResearchCreatureManager::PutFossilInWareHouse(std::span<const FossilModel> fossils) {
    // The batch keeps its own order ahead of the older fossils. The span must not view this list
    // itself, since inserting may move its storage.
    notClonedFossils_.insert(notClonedFossils_.begin(), fossils.begin(), fossils.end());
}

// The fossil comes by value because the erase below shifts the waiting list, where the caller's
// own may lie. Both refusals come before any change.
bool ResearchCreatureManager::PutFossilIntoWorkbench(FossilModel fossil) {
    const auto bench = std::ranges::find_if(currentWorkbenchModels_, &WorkbenchModel::IsFree);
    if (fossil.MetaID.empty() || bench == currentWorkbenchModels_.end())
        return false;

    std::erase_if(notClonedFossils_, [&fossil](const FossilModel& waiting) { return waiting.ID == fossil.ID; });
    fossil.EndCloningTSUseMS = BaseUtilities::GetTimestampInMS() + CloningMilliseconds(fossil);
    bench->CloningFossilModel = std::move(fossil);
    // Told last, as the dialog's listener reads the filled bench back by this index.
    onCloningStarted(static_cast<std::size_t>(bench - currentWorkbenchModels_.begin()));
    return true;
}

std::int64_t ResearchCreatureManager::CloningMilliseconds(const FossilModel& fossil) const {
    if (const FossilMetaModel* kind = KindOf(fossil))
        return kind->DurationMs();
    Log::Error("ResearchCreatureManager{}没有对应的元数据值录入", fossil.MetaID);
    return kUnknownKindMs;
}

std::shared_ptr<DinoModel> ResearchCreatureManager::OpenFossilFromWorkbench(WorkbenchModel& bench) {
    if (!bench.IsUnlocked || !bench.IsBusy() || bench.CloningFossilModel->MillisecondsLeft() >= 0)
        return nullptr;
    const FossilMetaModel* kind = KindOf(*bench.CloningFossilModel);
    std::shared_ptr<DinoModel> dinosaur = kind ? DrawDinosaur(*kind) : nullptr;
    // A failed draw leaves the fossil on its bench.
    if (dinosaur)
        bench.CloningFossilModel.reset();
    return dinosaur;
}

bool ResearchCreatureManager::TryUnlockNewWorkbench(WorkbenchModel& bench) {
    DiamondManager& diamonds = *Park().diamondManager;
    if (bench.IsUnlocked || bench.UnlockType != CommonUnlockType::Diamond || diamonds.Diamond() < bench.Cost)
        return false;
    diamonds.ConsumeDiamond(bench.Cost);
    bench.IsUnlocked = true;
    return true;
}

int ResearchCreatureManager::SpeedUpCost(const FossilModel& fossil) {
    if (fossil.CurrentCloningStatus() != FossilModel::FossilCloningStatus::Cloning)
        return -1;
    const std::int64_t left = fossil.MillisecondsLeft();
    if (left < kFreeSpeedUpMs)
        return 0;
    // Whole units left, plus one: 25 minutes is 1'500'000 / 600'000 = 2, plus 1, so 30 diamonds.
    // Exactly 10 minutes costs 20.
    return Saturate<int>(kSpeedUpUnitDiamonds * (left / kSpeedUpUnitMs + 1));
}

bool ResearchCreatureManager::IsSpeedUpEnable(const FossilModel& fossil) {
    const int cost = SpeedUpCost(fossil);
    return cost >= 0 && Park().diamondManager->Diamond() >= cost;
}

bool ResearchCreatureManager::TrySpeedUpFossil(FossilModel& fossil) {
    if (!IsSpeedUpEnable(fossil))
        return false;
    // The cost is worked out again here, and the cloning may have ended since the check, which
    // gives -1; max turns that into a charge of 0.
    Park().diamondManager->ConsumeDiamond(std::max(SpeedUpCost(fossil), 0));
    // One millisecond ago rather than now, because OpenFossilFromWorkbench refuses while exactly 0
    // is left. The fossil must be the bench's own, as changing a copy would leave the bench
    // waiting.
    fossil.EndCloningTSUseMS = BaseUtilities::GetTimestampInMS() - 1;
    return true;
}

ResearchCreatureManager& Research() {
    return *Revenue().ResearchManager;
}

} // namespace TWGame
