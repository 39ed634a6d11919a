#pragma once

#include "app/Prelude.h"

#include <string>

namespace Engine {
class ImageView;
class Text;
} // namespace Engine

namespace TWGame {

class NestPresenter;
class RevenueBillBord;

/// What happens at a nest's gateway. From afar, bubbles tell of coins to collect and of a dinosaur that could move in;
/// nearer, the billboard takes their place; and on the doorstep the store is collected and the nest's dialog opens.
class NestTriggerPresenter : public Component {
public:
    Ref<Object> bubbles;
    Ref<Object> dinoBubble;
    Ref<ImageView> dinoIcon;
    Ref<Object> coinParticle;
    Ref<Text> fareText;
    Ref<RevenueBillBord> billBoard;
    Ref<Object> SettleDino; ///< the hint that the nest needs a dinosaur

    void PlayerEnterBigTrigger();
    void PlayerExitBigTrigger();
    void PlayerEnterSmallTrigger();
    void PlayerExitSmallTrigger();

private:
    void Awake() override;
    void Start() override;
    void UpdateTimerFired();
    void RefreshDinoBubble();
    void RefreshBillboard();
    void RefreshFare();

    Ref<NestPresenter> nestPresenter_; ///< on the parent
    bool playerIsInInteractionTrigger_ = false;
};

/// Sits on one of the two volumes below a NestTriggerPresenter, and tells it when the avatar comes and goes.
class NestVolume : public Component {
protected:
    using Report = void (NestTriggerPresenter::*)();

    NestVolume(Report onEnter, Report onExit) : onEnter_(onEnter), onExit_(onExit) {}

private:
    void OnTriggerEnter(Collider& other) override { Tell(other, onEnter_); }
    void OnTriggerExit(Collider& other) override { Tell(other, onExit_); }
    void Tell(const Collider& other, Report report) const;

    Report onEnter_;
    Report onExit_;
};

struct NestBigTriggerPresenter : NestVolume {
    NestBigTriggerPresenter()
        : NestVolume(&NestTriggerPresenter::PlayerEnterBigTrigger, &NestTriggerPresenter::PlayerExitBigTrigger) {}
};

struct NestSmallTriggerPresenter : NestVolume {
    NestSmallTriggerPresenter()
        : NestVolume(&NestTriggerPresenter::PlayerEnterSmallTrigger, &NestTriggerPresenter::PlayerExitSmallTrigger) {}
};

} // namespace TWGame
