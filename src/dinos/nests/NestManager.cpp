/*
 * Keeps the nests in nestModels_, joining each table row with its saved store, and answers which
 * nests are open, empty or fit for a dinosaur. Awake has to run first: it loads the nests and then
 * starts the timer that fills their stores. Completed grounds open a nest, and settling fills it.
 * A home is recorded twice, as the nest's SettledDinoType and as the dinosaur's nestedID, and
 * SettleDinoToNest sets both together.
 */
#include "dinos/nests/NestManager.h"

#include "app/GameCenter.h"
#include "app/NotificationCenter.h"
#include "app/storage/Saved.h"
#include "app/storage/StaticTable.h"
#include "app/telemetry/Tracker.h"
#include "dinos/registry/DinoManager.h"
#include "visitors/guide/ArrowGuideManager.h"

#include <algorithm>
#include <set>

namespace TWGame {
namespace {

constexpr char kTablePath[] = "Data/NestMetadata";
// The first accrual comes almost at once instead of a whole period later, but from the timer and
// not within Awake.
constexpr double kFirstNestAccrualSeconds = 0.001;

} // namespace

void NestManager::Awake() {
    LoadNests();
    // Loaded before the timer starts, since RefreshGoods advances this clock and pays by the span
    // it returns.
    accrualClock_.Load();
    Every(*this, kFirstNestAccrualSeconds, kAccrualPeriodSeconds, [this] { RefreshGoods(); });
}

void NestManager::LoadNests() {
    const auto stores = Saved::Read<Table<NestModel::StorageModel>>(Keys::NEST_SAVED_KEY);
    for (const auto& [id, row] : LoadTable<NestMetadataModel>(kTablePath)) {
        // DecorateValueForNestID divides by this count, so a bad row stops the loading here.
        if (row.groundCount <= 0)
            throw TableError(kTablePath, id + " needs a ground_count above 0");
        const NestModel::StorageModel* store = stores.Find(id);
        // The table decides which nests exist. A row without a saved store starts with an empty
        // one and is therefore locked.
        nestModels_[id] = {id, row, store ? *store : NestModel::StorageModel{}};
    }
    for (const auto& [id, store] : stores) {
        NestModel* nest = nestModels_.Find(id);
        if (!nest) {
            // Such a store never enters nestModels_, so the next Save would drop it. It is kept
            // aside before that happens.
            Saved::KeepAside(Keys::NEST_SAVED_KEY, fmt::format("there is no nest {}", id));
        } else if (store.StoredCoin < 0 || store.StoredDiamond < 0) {
            // Kept aside before the amounts are raised to 0, because the next Save writes the
            // corrected ones: -5 coins become 0, while a positive diamond count beside them is
            // left as it is.
            Saved::KeepAside(Keys::NEST_SAVED_KEY, fmt::format("{} holds less than nothing", id));
            nest->CurrentStorageModel.StoredCoin = std::max<std::int64_t>(0, store.StoredCoin);
            nest->CurrentStorageModel.StoredDiamond = std::max<std::int64_t>(0, store.StoredDiamond);
        }
    }
}

bool NestManager::Save() const {
    Table<NestModel::StorageModel> stores;
    for (const auto& [id, nest] : nestModels_)
        stores[id] = nest.CurrentStorageModel;
    // The clock is saved along with the stores. If the stores were newer than the clock, the same
    // span could be earned again after loading.
    accrualClock_.Save();
    Saved::Write(Keys::NEST_SAVED_KEY, stores);
    return true;
}

void NestManager::ReportProgress() {
    Tracker::Send("game", "progress", "opened_count", {.extra = {{"opened_nest_count", UnlockedNestModels().size()}}});
}

std::vector<NestModel*> NestManager::UnlockedNestModels() {
    std::vector<NestModel*> open;
    for (auto& [id, nest] : nestModels_) {
        if (nest.IsUnlocked())
            open.push_back(&nest);
    }
    return open;
}

std::vector<NestModel*> NestManager::NPCVisitableNestModels() {
    std::vector<NestModel*> nests = UnlockedNestModels();
    // Asks the dinosaurs where they live, whereas UnlockedEmptyNests reads the type recorded in
    // the nest itself.
    std::erase_if(nests, [this](const NestModel* nest) { return NestedDinoModelsWithNestID(nest->nestID).empty(); });
    return nests;
}

std::vector<NestModel*> NestManager::UnlockedEmptyNests() {
    std::vector<NestModel*> nests = UnlockedNestModels();
    std::erase_if(nests, [](const NestModel* nest) { return nest->CurrentStorageModel.SettledDinoType != 0; });
    return nests;
}

NestModel* NestManager::UnlockedNestForDinoType(int type) {
    for (NestModel* nest : UnlockedNestModels()) {
        if (nest->CurrentStorageModel.SettledDinoType == type)
            return nest;
    }
    return nullptr;
}

bool NestManager::IsGroundIDRelateNest(std::string_view nestID, std::string_view groundID) {
    // The method is static, so it reaches the nests through the park. An unknown nestID throws,
    // but an unknown groundID only gives false.
    return Park().nestManager->NestModelForID(nestID).metadataModel.HasGround(groundID);
}

void NestManager::NestGroundCompleted(std::string_view groundID) {
    for (auto& [id, nest] : nestModels_) {
        if (!nest.metadataModel.HasGround(groundID))
            continue;
        // Each call counts, so a ground must be reported only once. The step from 0 to 1 opens the
        // nest, and it comes before the notification so that observers already find it open.
        const int completed = ++nest.CurrentStorageModel.NestGroundCompleteCount;
        const std::string label = fmt::format("open_{}_{}", completed, nest.metadataModel.TotalRelatedGrounds());
        Tracker::Send("nest", "build", label, {.extra = {{"nest_id", id}}});
        // Posted for each completed ground, not just the last one.
        Bus().PostNotification(Notification::NestCompleted, id);
        // A ground counts for the first nest that lists it and for no other.
        return;
    }
}

void NestManager::NestConstructionCompleted(std::string_view nestID, int decorateValue) {
    int& decoration = NestModelForID(nestID).CurrentStorageModel.ConstructDecorateValue;
    decoration = SaturatingAdd(decoration, decorateValue);
}

DinoModels NestManager::NestedDinoModelsWithNestID(std::string_view nestID) const {
    return Park().dinoManager->UnlockedWhere(
        [nestID](const DinoModel& dino) { return dino.HaveNest() && dino.nestedID == nestID; });
}

DinoModels NestManager::UnNestedDinoModelsWithNestID(std::string_view nestID) const {
    std::set<int> housedTypes;
    // Takes in locked nests too, and the 0 of those where nobody has settled.
    for (const auto& [id, other] : nestModels_)
        housedTypes.insert(other.CurrentStorageModel.SettledDinoType);

    const NestModel& nest = nestModels_.at(nestID);
    const auto fits = [&](const DinoMetadataModel& species) {
        // Three cases, in this order. A nest that houses type 3 takes only more of type 3. An
        // empty dedicated nest takes only species that name it. Any other empty nest takes species
        // that name no nest and are not housed elsewhere.
        if (const int type = nest.CurrentStorageModel.SettledDinoType; type > 0)
            return species.type == type;
        if (nest.metadataModel.dedicated)
            return species.nestID == nestID;
        return species.nestID.empty() && !housedTypes.contains(species.type);
    };
    return Park().dinoManager->UnlockedWhere(
        [&fits](const DinoModel& dino) { return !dino.HaveNest() && fits(dino.metadata); });
}

bool NestManager::SettleDinoToNest(const DinoModelPtr& dinoModel, std::string_view nestID) {
    if (dinoModel->HaveNest() || nestID.empty())
        return false;
    // Looked up before the dinosaur is changed, so an unknown nestID throws while the dinosaur is
    // still homeless.
    NestModelForID(nestID).CurrentStorageModel.SettledDinoType = dinoModel->metadata.type;
    // Set before the notification, because NestPresenter compares nestedID with its own nest to
    // decide whether the newcomer is its concern. The count below relies on it as well.
    dinoModel->nestedID = nestID;
    Park().dinoManager->DinoRefreshEmotion(*dinoModel, dinoModel->emotion);
    Bus().PostNotification(Notification::DinoSettledNest, dinoModel);

    const std::size_t count = NestedDinoModelsWithNestID(nestID).size();
    Tracker::Send("nest", "settle", "dino", {.extra = {{"dino_id", dinoModel->metaID}, {"count", count}}});
    if (nestID == NEST_1_ID)
        Park().arrowGuideManager->TryDismissGuide(ArrowGuideManager::GUIDE_6);
    return true;
}

} // namespace TWGame
