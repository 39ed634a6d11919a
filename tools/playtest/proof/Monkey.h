#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"

#include <functional>
#include <optional>

namespace Playtest {

class FlakyServer;
class Player;

/// Plays without sense, on a phone where everything goes wrong: it taps, drags and walks at random, leaves in the
/// middle of things, sets the clock both ways, and has the ads and the server fail. All of it follows from the seed.
class Monkey {
public:
    explicit Monkey(Player& player);

    void Launch(const std::function<void()>& prepare = {});
    /// Fails on a negative balance, on an avatar in the sea, and when closing what is open leaves something held.
    void Play(double seconds);

private:
    void Act();
    void ExpectSoundPark() const;
    void MendTheWorld() const;

    void PressAButton();
    void DoubleTapAButton();
    void TapAnywhere();
    void DragAnywhere();
    void MoveASpareFinger();
    void Stagger();
    void Walk();
    void Linger();
    void Hitch();
    void LeaveAndReturn();
    void SetTheClock();
    void Relaunch();
    void SpoilTheAds();
    void SpoilTheServer();

    std::optional<Engine::Vec2> AnyButton();
    Engine::Vec2 AnyPixel();

    Player& player_;
    Engine::Random random_;
    FlakyServer* server_ = nullptr;
    bool isSpareFingerDown_ = false;
};

} // namespace Playtest
