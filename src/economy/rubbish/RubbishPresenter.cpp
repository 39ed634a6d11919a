/*
 * Gives each piece of litter a random look and turn when it starts, and hands it to the manager
 * when it is picked up.
 */
#include "economy/rubbish/RubbishPresenter.h"

#include "app/audio/VibrateHelper.h"
#include "economy/rubbish/RubbishManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"

namespace TWGame {

void RubbishPresenter::Start() {
    constexpr int kLooks = 12;
    constexpr int kQuarterTurn = 90;
    Random& random = Service<Random>();
    // The remainder plus one keeps the number within 1 to 12: a draw of 25 gives Rubbish_2.
    InstantiateAsync(fmt::format("Rubbish_{}", random.Range(0, 100) % kLooks + 1), &GetObject());
    GetObject().Rotate(Vec3(0, random.Range(0, kQuarterTurn), 0));
}

void RubbishPresenter::PlayerRecycled() {
    RubbishManager::Instance().PlayerRecycleRubbish(GetObject());
    VibrateHelper::Vibrate();
}

} // namespace TWGame
