#pragma once

#include "app/SingletonMono.h"

#include <cstdint>
#include <exception>
#include <memory>

namespace TWGame {

class ArrowGuideManager;
class BackpackManager;
class BuffManager;
class CharacterManager;
class CoinManager;
class ConstructionManager;
class DiamondManager;
class DinoManager;
class GroundManager;
class GroundObjManager;
class LevelManager;
class ManagementCenterManager;
class NestManager;
class PlayerPresenter;
class RelicManager;

/// The root of the park. It owns the managers, which hold all of the park's state; wakes them, saves them together and
/// drives the slow timers. It is the first thing in the park scene, so the managers are awake before any view.
class GameCenter : public ZOLT::Utility::SingletonMono<GameCenter> {
public:
    GameCenter();
    ~GameCenter() override;

    /// Saves every manager and commits the store. Unless forced, does nothing within two seconds of the last save.
    void TrySave(bool force);
    void ReportProgress();

    /// Why the managers could not wake, if they could not. The scene is then switched off, and nothing is ever saved.
    std::exception_ptr WakeError() const { return wakeError_; }

    /// The avatar, or null.
    Object* PlayerObject() const;
    /// The avatar's front end. Throws when there is no avatar.
    TWGame::PlayerPresenter& PlayerPresenter() const;

    // In the order they are made.
    std::unique_ptr<LevelManager> levelManager;
    std::unique_ptr<GroundManager> groundManager;
    std::unique_ptr<ConstructionManager> constructionManager;
    std::unique_ptr<CoinManager> coinManage;
    std::unique_ptr<DiamondManager> diamondManager;
    std::unique_ptr<GroundObjManager> groundObjManage;
    std::unique_ptr<RelicManager> relicManager;
    std::unique_ptr<ArrowGuideManager> arrowGuideManager;
    std::unique_ptr<ManagementCenterManager> managementCenterManager;
    std::unique_ptr<CharacterManager> characterManager;
    std::unique_ptr<DinoManager> dinoManager;
    std::unique_ptr<NestManager> nestManager;
    std::unique_ptr<BuffManager> buffManager;
    std::unique_ptr<BackpackManager> backpackManager;

private:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    void WakeManagers();

    int timerCounter_ = 0;
    std::int64_t latelySavedTS_ = 0; ///< Unix milliseconds
    std::exception_ptr wakeError_;
};

/// The way to the managers: `Park().coinManage->IncreaseCoin(reward)`.
inline GameCenter& Park() {
    return GameCenter::Instance();
}

} // namespace TWGame
