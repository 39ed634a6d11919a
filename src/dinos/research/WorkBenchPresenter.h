#pragma once

#include "app/Prelude.h"
#include "engine/ui/Skin.h"

#include <array>

namespace Engine {
class Button;
class ImageView;
class Text;
} // namespace Engine

namespace TWGame {

namespace ResearchModel {
struct WorkbenchModel;
}

/// One workbench in the research centre's dialog: a tank with a plate under it. A press unlocks it, cuts its cloning
/// short or collects its dinosaur, whichever is next.
class WorkBenchPresenter : public Component {
public:
    enum class State { Locked, Unlock, Cloning, Finish };

    /// What differs between the states.
    struct Look {
        Skin tank;
        Skin plate;
        Ref<Object> contents; ///< what is in the tank besides the fossil
    };

    std::array<Look, 4> looks; ///< by state
    Ref<Button> button;
    Ref<ImageView> bgImage;
    Ref<ImageView> plate;
    Ref<ImageView> fossillcon;
    Ref<Text> instructionText;
    Ref<Object> cost;
    Ref<ImageView> costIcon;
    Ref<Text> costText;
    Ref<Object> countdownBg;
    Ref<Text> countdownText;

    /// The bench must outlive the view, as those of the research manager do.
    void SetModel(ResearchModel::WorkbenchModel& workbenchModel);
    /// The same for a bench that has just taken a fossil, which drops into the tank.
    void PlayArrival(ResearchModel::WorkbenchModel& workbenchModel);
    State CurrentState() const { return state_; }

private:
    void Awake() override;
    void SetState(State state);
    void ShowPrice();
    void Clone();
    void ShowCountdown();

    void OnPressed();
    void UnlockCloneCell();
    void FinishCloning();
    void CollectDinosaur();

    ResearchModel::WorkbenchModel* workbenchModel_ = nullptr;
    State state_ = State::Locked;
    Timer timer_;
};

} // namespace TWGame
