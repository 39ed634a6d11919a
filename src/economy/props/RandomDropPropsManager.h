#pragma once

#include "app/SingletonMono.h"
#include "app/Table.h"
#include "economy/props/PropModel.h"
#include "economy/props/SingleTypePropsModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace TWGame {

/// From level 5 on, leaves lost property and vehicles for hire about the park, as its children, and grants what they
/// are worth. Only how often each type has been opened is saved.
class RandomDropPropsManager : public SingletonMono<RandomDropPropsManager> {
public:
    struct Keys {
        static constexpr char SINGLE_PROPS_MODEL_KEY[] = "RandomDropPropsManager.SINGLE_PROPS_MODEL_KEY";
    };

    static constexpr char kPropTemplate[] = "Prefabs/DropProp/DropProp";

    /// From now on props of its type ask for an ad.
    void DialogOpened(const PropModel& prop);
    /// Grants the reward. Renting a vehicle also removes the other vehicles.
    void DialogConfirmed(const PropModel& prop);
    void NeedRemove(const PropModel& prop);
    /// The coins of a lost property; 0 for any other kind.
    static std::int64_t PropModelEarnings(const PropModel& prop);

private:
    using Type = ZOLM::TWGame::Model::SingleTypePropsModel;

    struct Spawned {
        PropModel prop;
        Ref<Object> object;
    };

    void Start() override;
    void TrySpawn(const std::string& typeID, Type& type);
    void Spawn(PropModel prop, Type& type);

    Table<Type> singleTypePropsModelData_;
    Table<PropMetaModel> propMetaModelData_;
    Table<int> singlePropsModelOpenedCountDict_;
    std::vector<Spawned> spawned_;
};

} // namespace TWGame
