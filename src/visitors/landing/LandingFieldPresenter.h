#pragma once

#include "economy/facilities/BaseConsFunctionPresenter.h"
#include "visitors/landing/LandingFieldNPCModel.h"

#include <memory>
#include <optional>

namespace TWGame {
class ApronBillboardPresenter;
class HelicopterPresenter;
class NPCModel;
} // namespace TWGame

namespace ZOLT::Game::PlayRoom {

/// The view of the landing field, which runs the round of arrivals by the wall clock: the helicopter lands, the guest
/// steps out as it takes off, and the next is picked. A phase that passes while the game is away is not made up for.
class LandingFieldPresenter : public BaseConsFunctionPresenter {
public:
    enum class SeniorTouristStatus { Preparing, Landing, PreparingInterval, Unknown };

    static constexpr Vec3 kSeniorTouristStartPosition{39.92f, 3, 33.72f};

    void OnInfoTriggerEntered() override;
    void OnInfoTriggerExited() override;
    void OnInteractionTriggerEntered() override;
    void OnInteractionTriggerExited() override;

    Ref<::TWGame::ApronBillboardPresenter> billboardPresenter;
    Ref<::TWGame::HelicopterPresenter> helicopter;

private:
    using Guest = std::shared_ptr<const ::TWGame::LandingFieldNPCModel>;

    static SeniorTouristStatus JudgeLandingSeniorTouristStatus(const Guest& model);

    void Start() override;
    void Tick();
    void Follow(Guest guest);
    void BeginLanding() const;
    void SetGuestDown() const;
    void ExpectNextGuest();
    std::optional<::TWGame::NPCModel> CreateSeniorTourist() const;
    void ReFreshCountDown();

    Guest nextSeniorTourist_;
    SeniorTouristStatus currentSeniorTouristStatus_ = SeniorTouristStatus::Unknown;
    Timer countDown_;
};

} // namespace ZOLT::Game::PlayRoom

namespace TWGame {
using ZOLT::Game::PlayRoom::LandingFieldPresenter;
}
