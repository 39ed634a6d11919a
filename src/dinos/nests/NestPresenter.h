#pragma once

#include "dinos/nests/NestModel.h"
#include "dinos/registry/DinoModel.h"
#include "economy/facilities/BaseConsFunctionPresenter.h"

#include <string>
#include <vector>

namespace Engine {
class NavSurface;
}

namespace TWGame {

class DinoPresenter;

/// The view of a nest, at its gateway. It keeps the dinosaurs' navigation mesh and points up to date, places a
/// dinosaur for each one settled here, has newcomers flown in, and opens the nest's dialog and answers its questions.
class NestPresenter : public BaseConsFunctionPresenter {
public:
    std::string nestID;
    Ref<NavSurface> firstNavSurface;

    TWGame::NestModel& NestModel() const;
    /// The homeless dinosaurs that may settle here.
    DinoModels UnNestedDinoModelsWithNestID() const;
    DinoModels NestedDinoModelsWithNestID() const;
    /// From 1 to 10.
    int StarValue() const;
    std::int64_t CoinCapacity() const { return NestModel().metadataModel.CoinCapacity; }
    std::int64_t DinoVisitPrice() const;
    /// What decoration and bonuses add to the dinosaurs' share.
    std::int64_t ConstructAdditionPrice() const;

    void PlayerEnterManagerTrigger();
    void PlayerExitManagerTrigger();
    void DealGainGoods() override;

private:
    void Start() override;
    void OnEnable() override;
    void ReceivedDinoSettled(const DinoModelPtr& model);
    void PlaceResidents();
    void RefreshNav();
    void RefreshNavPositions();
    void GenDinoObj(const DinoModelPtr& model, bool isSettling);
    Object& PickFreePoint() const;

    std::vector<Ref<Object>> navPointObjs_;
    std::vector<Ref<DinoPresenter>> dinos_;
    bool residentsAreDue_ = false; ///< once the nest's other grounds are in place
};

} // namespace TWGame
