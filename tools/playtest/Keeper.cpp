/*
 * Plays the scripted player's dealings with dinosaurs: going to a nest, finding an animal, walking
 * up to it and stroking it. Each step ends by waiting for or expecting something the game shows,
 * so a script that goes astray stops there. AwaitDino supplies the animal for FaceDino, which has
 * to succeed before StrokeDino can press its button.
 */
#include "playtest/Keeper.h"

#include "app/GameCenter.h"
#include "app/Tags.h"
#include "app/ui/DialogManager.h"
#include "content/island/IslandPlan.h"
#include "dinos/care/DinoInteractionDialog.h"
#include "dinos/creatures/DinoPresenter.h"
#include "dinos/nests/dialog/DinoNestedDialog.h"
#include "engine/render/Screen.h"
#include "playtest/Player.h"
#include "visitors/avatar/CharacterManager.h"

namespace Playtest {

using namespace Content::Island;
using namespace TWGame;

namespace {

constexpr int kMostApproaches = 200;
constexpr float kNearDino = 9;
constexpr double kStepSeconds = 0.1;
constexpr double kHaltSeconds = 1.2;
constexpr int kMostStrokes = 12;
constexpr double kStrokeSeconds = 0.7;

} // namespace

void OpenNest(Player& player, std::string_view nestID) {
    // The entrance is given relative to its ground, hence the origin. A nest without an entrance
    // in the plan sets off no walk, and the wait below then fails unless the dialog is up already.
    for (const auto& ground : Service<IslandPlan>().Grounds()) {
        if (ground.nest && ground.nest->id == nestID && ground.nest->entrance)
            player.WalkTo(ground.Origin() + ground.nest->entrance->at);
    }
    player.WaitUntil("the nest's dialog", [] { return Dialogs().GetDinoNestedDialog().IsShowing(); }, 5);
    player.Wait(0.4);
    player.Shot("nest");
}

DinoPresenter& AwaitDino(Player& player, std::string_view species) {
    DinoPresenter* found = nullptr;
    player.WaitUntil("the dinosaur to be in its nest", [&] {
        for (const Object* creature : Object::FindAllWithTag(TWConstant::CREATURE_TAG)) {
            if (auto& dino = creature->Require<DinoPresenter>(); dino.CurrentModel()->metaID == species)
                found = &dino;
        }
        return found != nullptr;
    });
    // WaitUntil throws when its time runs out, so the pointer is set here.
    return *found;
}

void FaceDino(Player& player, DinoPresenter& dino) {
    const auto isOffered = [] { return Dialogs().GetDinoInteractionDialog().IsShowing(); };
    // An animal on the move may come to a halt just out of sight, which ends the offer.
    const auto offerLasts = [&] { return isOffered() && !player.Await(std::not_fn(isOffered), kHaltSeconds); };
    player.WalkTo(dino.GetObject(), kNearDino);
    // An offer that closes after half a second doesn't count, and the walk goes on. The limit
    // keeps an animal that is never caught up with from holding the script for good: 200 pushes of
    // 0.1 s are 20 s of walking.
    for (int step = 0; step < kMostApproaches && !offerLasts(); ++step) {
        if (!Park().characterManager->IsTouchActive())
            player.CloseTopDialog();
        // The direction is worked out anew for each push, since the animal may have moved.
        player.Push(glm::normalize(XZ(dino.GetObject().Position() - player.Position())), kStepSeconds);
    }
    player.Expect(isOffered(), "the offer to feed the dinosaur");
    player.Shot("offer");
}

void StrokeDino(Player& player) {
    player.Press("Stroke");
    PlayStrokeGame(player);
}

void PlayStrokeGame(Player& player) {
    player.Wait(1.6);
    player.Shot("stroke-hint");
    const Vec2 screen = Service<Screen>().Size();
    // The game may end after any stroke, so it is asked before each one; twelve take 8.4 s at
    // most.
    for (int stroke = 0; stroke < kMostStrokes && DinoPresenter::isStrokingDino(); ++stroke) {
        // Given as shares of the screen to suit any size: on 1280 by 900 the finger goes from
        // (960, 495) to (384, 360).
        player.Drag(screen * Vec2(0.75f, 0.55f), screen * Vec2(0.3f, 0.4f), kStrokeSeconds);
        if (stroke == 2)
            player.Shot("stroking");
    }
    player.Expect(!DinoPresenter::isStrokingDino(), "the stroke game to end");
    player.Wait(1.3);
    player.Shot("stroked");
}

} // namespace Playtest
