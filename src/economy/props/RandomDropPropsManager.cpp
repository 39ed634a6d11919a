/*
 * Spawns props about the park on a one-second timer and pays out what they are worth. A spawn
 * passes from TrySpawn, which picks a kind and a spot, to Spawn, which marks the spot as taken and
 * creates the object. The dialog's calls then count the opening, grant the reward and remove the
 * prop. The list of spawned props and the taken spots of each type describe the same props, so
 * they have to change together.
 */
#include "economy/props/RandomDropPropsManager.h"

#include "app/GameCenter.h"
#include "app/net/BaseUtilities.h"
#include "app/storage/Saved.h"
#include "app/storage/StaticTable.h"
#include "economy/boosts/BuffManager.h"
#include "economy/collection/FlyGoods.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/LevelManager.h"
#include "economy/props/RandomDropPropPresenter.h"
#include "economy/revenue/Accrual.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace TWGame {
namespace {

constexpr int kFirstLevelWithProps = 5;
constexpr char kWalletType[] = "Wallet";
constexpr float kFirstWalletSeconds = 150;
constexpr float kLeastDrivingRate = 1.01f;
constexpr std::int64_t kSecondsPerMinute = 60;

bool IsVehicle(const PropMetaModel& kind) {
    return kind.CurrentRewardType == PropMetaModel::RewardType::UserSpeed;
}

} // namespace

void RandomDropPropsManager::Start() {
    ReadTable("Data/DropPropsTypeItems", [this](const Json& rows) {
        FromJson(rows, singleTypePropsModelData_);
        // Spots are stored as text, and until they are parsed a type has no free spot and spawns
        // nothing.
        for (auto& [id, type] : singleTypePropsModelData_)
            type.ParsePositions();
    });
    propMetaModelData_ = LoadTable<PropMetaModel>("Data/DropPropsMetaData");
    singlePropsModelOpenedCountDict_ = Saved::Read<Table<int>>(Keys::SINGLE_PROPS_MODEL_KEY);

    Every(*this, 1, 1, [this] {
        if (Park().levelManager->Level() < kFirstLevelWithProps)
            return;
        for (auto& [id, type] : singleTypePropsModelData_)
            TrySpawn(id, type);
    });
}

void RandomDropPropsManager::TrySpawn(const std::string& typeID, Type& type) {
    if (type.IsCoolingDown() || type.IsFull())
        return;
    // A draw that gives no kind ends this attempt without starting the cooldown, so the type draws
    // again a second later. Shares that add up to less than 1 thus delay a spawn rather than cost
    // a whole cooldown.
    const PropMetaModel* kind = propMetaModelData_.Find(type.KindFor(Service<Random>().Double()));
    const std::vector<int> spots = type.FreeSpots();
    if (!kind || spots.empty())
        return;
    const int spot = Service<Random>().Pick(spots);
    // While a driving boost runs, its rate above 1.01, no further vehicle is offered. The attempt
    // is dropped before Spawn, so neither the spot nor the cooldown is used up.
    if (IsVehicle(*kind) && Park().buffManager->CurrentRateFor(GrowthType::VehicleDriving) > kLeastDrivingRate)
        return;
    Spawn({BaseUtilities::UUID(), *kind, typeID, spot}, type);
}

void RandomDropPropsManager::Spawn(PropModel prop, Type& type) {
    // DialogOpened creates the entry for a type, so props are free of ads until one of that type
    // has been opened. Several may be spawned free before that.
    prop.NeedAD = singlePropsModelOpenedCountDict_.contains(prop.SingleTypePropsModelID);
    // The first wallet is worth a fixed 150 seconds of production instead of its table value: 2500
    // coins in a park that makes 1000 a minute. Only this prop's copy of the row changes.
    if (!prop.NeedAD && prop.SingleTypePropsModelID == kWalletType)
        prop.MetaModel.RewardParameter = kFirstWalletSeconds;
    type.CreatedPositionIndexes.insert(prop.PositionIndex);
    type.createTime = Time::Now();

    Object& object = Instantiate(kPropTemplate, &GetObject()).SetPosition(type.CreatePositions[prop.PositionIndex]);
    // The component's Start reads the model name from this copy, so it has to be set before the
    // component starts.
    object.Require<RandomDropPropPresenter>().propModel = prop;
    spawned_.push_back({std::move(prop), object});
}

void RandomDropPropsManager::DialogOpened(const PropModel& prop) {
    // A type opened for the first time gets its entry here, and that entry alone is what Spawn
    // looks for. It is written at once, so the free prop is not offered again after a restart.
    int& count = singlePropsModelOpenedCountDict_[prop.SingleTypePropsModelID];
    count = SaturatingAdd(count, 1);
    Saved::Write(Keys::SINGLE_PROPS_MODEL_KEY, singlePropsModelOpenedCountDict_);
}

void RandomDropPropsManager::DialogConfirmed(const PropModel& prop) {
    if (IsVehicle(prop.MetaModel)) {
        Park().buffManager->IncreaseVehicle(prop.MetaModel.RewardParameter, prop.MetaModel.RewardDuration);
        // Runs over a copy because NeedRemove erases from spawned_, which would invalidate the
        // loop's iterator. The rented vehicle itself is left in place.
        for (const Spawned& other : std::vector(spawned_)) {
            if (IsVehicle(other.prop.MetaModel) && other.prop.ID != prop.ID)
                NeedRemove(other.prop);
        }
    } else if (prop.MetaModel.CurrentRewardType == PropMetaModel::RewardType::UnitProduction) {
        const std::int64_t amount = PropModelEarnings(prop);
        // The coins spring from the wallet at her feet, where she found it.
        const auto found = std::ranges::find(spawned_, prop.ID, [](const Spawned& entry) { return entry.prop.ID; });
        if (found != spawned_.end() && found->object)
            FlyGoodsFrom(found->object->Position(), CollectionType::Coin, amount);
        else
            FlyGoods(CollectionType::Coin, amount);
        Park().coinManage->IncreaseCoin(amount);
    }
}

void RandomDropPropsManager::NeedRemove(const PropModel& prop) {
    // Matched by the prop's own ID, as several props may share a type. A prop that is already gone
    // is ignored, so a second call does nothing.
    const auto found = std::ranges::find(spawned_, prop.ID, [](const Spawned& entry) { return entry.prop.ID; });
    if (found == spawned_.end())
        return;
    Type& type = singleTypePropsModelData_.at(prop.SingleTypePropsModelID);
    type.CreatedPositionIndexes.erase(prop.PositionIndex);
    // The spot is free again but remembered, so FreeSpots passes over it and the next prop of this
    // type appears elsewhere.
    type.LatestDestroyIndex = prop.PositionIndex;
    found->object->Destroy();
    spawned_.erase(found);
}

std::int64_t RandomDropPropsManager::PropModelEarnings(const PropModel& prop) {
    if (prop.MetaModel.CurrentRewardType != PropMetaModel::RewardType::UnitProduction)
        return 0;
    const auto seconds = Saturate<std::int64_t>(prop.MetaModel.RewardParameter);
    // Multiplied before the division to keep the precision: 100 coins a minute for 90 seconds give
    // 9000 / 60 = 150, while dividing first would give 90.
    return SaturatingMultiply(ParkCoinsPerMin(), seconds) / kSecondsPerMinute;
}

} // namespace TWGame
