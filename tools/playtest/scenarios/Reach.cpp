// A newcomer who walks into a pen and drags straight at one of its animals, from here and there in it, as one does who
// wants to see it close: the buttons to feed and stroke it must come up. Nothing tells her to face it, so whatever
// keeps her off an animal, a fence, a trough or a way of roaming, keeps the buttons from her.
#include "app/GameCenter.h"
#include "app/Tags.h"
#include "app/ui/DialogManager.h"
#include "content/island/IslandPlan.h"
#include "dinos/care/DinoInteractionDialog.h"
#include "dinos/creatures/DinoPresenter.h"
#include "playtest/FinishedPark.h"
#include "playtest/Keeper.h"
#include "playtest/Player.h"

#include <fmt/format.h>

#include <filesystem>
#include <random>

namespace Playtest {

using namespace Content::Island;
using namespace TWGame;

namespace {

constexpr int kApproaches = 6;
constexpr int kDrags = 2;
constexpr int kLeastMet = 4; // of the approaches
constexpr double kDragSeconds = 1.2;
constexpr double kLookSeconds = 1.1; // after she lets go: the avatar looks for an animal every half second
constexpr float kArrived = 1;
constexpr int kMostTries = 12; // of places drawn that will not do
constexpr int kLowMood = 80;   // well under the mood up to which the popup offers to feed and to stroke

bool IsOffered() {
    return Dialogs().GetDinoInteractionDialog().IsShowing();
}

const GroundPlan& HomeOf(const DinoPresenter& dino) {
    for (const GroundPlan& ground : Service<IslandPlan>().Grounds()) {
        if (ground.nest && ground.nest->id == dino.CurrentModel()->nestedID && ground.nest->entrance)
            return ground;
    }
    throw Failure(fmt::format("no nest for the {}", dino.CurrentModel()->metaID));
}

} // namespace

// With the first part's nests full, or in the saved game of --data-dir.
void PlayReach(Player& player) {
    if (std::filesystem::exists(player.GetOptions().dataFolder / "prefs.sqlite3"))
        player.Launch();
    else
        player.Launch([] { SaveFullNests(GroundPartType::Part1, kLowMood); });
    player.WaitUntil("a dinosaur", [] { return !Object::FindAllWithTag(TWConstant::CREATURE_TAG).empty(); });
    std::vector<std::string> species;
    for (const Object* creature : Object::FindAllWithTag(TWConstant::CREATURE_TAG))
        species.push_back(creature->Require<DinoPresenter>().CurrentModel()->metaID);
    std::mt19937 random(static_cast<unsigned>(player.GetOptions().seed));
    for (const std::string& name : species) {
        DinoPresenter& dino = AwaitDino(player, name);
        const GroundPlan& home = HomeOf(dino);
        const Rect pen = home.nest->pen;
        const Vec3 origin = home.Origin();
        std::uniform_real_distribution<float> x(pen.min.x, pen.max.x);
        std::uniform_real_distribution<float> z(pen.min.y, pen.max.y);
        int met = 0;
        for (int approach = 0, tries = 0; approach < kApproaches;) {
            // A point in a trough or a pond is not to be reached, and one where she ends up facing an animal is no
            // start: another is drawn.
            try {
                player.WalkTo(origin + Vec3(x(random), kWalkHeight, z(random)), kArrived);
            } catch (const Failure&) {
                if (++tries > kMostTries)
                    throw;
                continue;
            }
            if (!IsOffered())
                player.CloseTopDialog(); // the nest's, as she passed its doorstep
            if (IsOffered() || player.Await(IsOffered, kLookSeconds)) {
                player.Expect(++tries <= kMostTries, "a place in the pen where she faces no animal");
                continue;
            }
            ++approach;
            // Where the first drag did not bring them up, as from far off, she drags again, at where it has got to.
            for (int drag = 0; drag < kDrags; ++drag) {
                const Vec3 there = dino.GetObject().Position() - player.Position();
                player.Push(glm::normalize(Vec2(there.x, there.z)), kDragSeconds, IsOffered);
                if (IsOffered() || player.Await(IsOffered, kLookSeconds)) {
                    ++met;
                    player.Shot(name);
                    break;
                }
            }
        }
        player.notes[name] = met;
        player.Expect(met >= kLeastMet,
                      fmt::format("a drag at the {} to bring up the buttons, not {} of {}", name, met, kApproaches));
    }
}

} // namespace Playtest
