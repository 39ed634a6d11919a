// The two ways to a dinosaur: out of an egg, and out of a fossil by way of the research centre. The clone is then
// settled and looked after.
#include "app/GameCenter.h"
#include "app/ui/DialogManager.h"
#include "content/island/IslandPlan.h"
#include "dinos/care/DinoInteractionDialog.h"
#include "dinos/creatures/DinoPresenter.h"
#include "dinos/nests/NestManager.h"
#include "dinos/registry/DinoManager.h"
#include "dinos/relics/RelicManager.h"
#include "dinos/research/BackpackManager.h"
#include "dinos/research/ResearchCenterDialog.h"
#include "dinos/research/ResearchCreatureManager.h"
#include "economy/ledger/DiamondManager.h"
#include "hud/main/UIPanelPresenter.h"
#include "playtest/FinishedPark.h"
#include "playtest/Keeper.h"
#include "playtest/Player.h"
#include "playtest/PreparedPark.h"
#include "world/constructions/ConstructionManager.h"

namespace Playtest {

using namespace Content::Island;
using namespace TWGame;

namespace {

constexpr char kCentre[] = "Constructions_research_centre";
constexpr char kEggGround[] = "Ground_2_0";
constexpr char kFossilGround[] = "Ground_3_1";
// Passed to WalkTo with the relic's place, so the walk may end this near the relic instead of
// right on it.
constexpr float kDiggingReach = 2;
constexpr int kKnocks = 4;
constexpr double kMoodSinkSeconds = 240;

/// A row of pictures of something that moves.
void Film(Player& player, std::string_view name, int pictures, double secondsApart) {
    // The wait comes before each picture, so filming also moves the game on: the eight pictures of
    // the reveal at 0.25 take two seconds of play. The steps that follow count on that time, so a
    // change to either number shifts them too.
    for (int picture = 0; picture < pictures; ++picture) {
        player.Wait(secondsApart);
        player.Shot(name);
    }
}

// Digs up the first relic in the ground's plan. The relic's place is relative to the ground, hence
// the sum with its origin, and a ground without relics throws at the lookup.
void DigOn(Player& player, std::string_view groundID) {
    const auto& ground = Service<IslandPlan>().Ground(groundID);
    const auto& relic = ground.relics.at(0);
    player.WalkTo(ground.Origin() + relic.at, kDiggingReach);
    Film(player, "digging", 2, 0.9);
    player.WaitUntil("the relic is open", [&] { return Park().relicManager->IsRelicOpened(relic.id); }, 3);
}

// Both the egg and the clone end here. It expects exactly one owned dinosaur, so it suits a park
// that began with none and cannot be called for a second one. What it returns refers to the
// manager's own model, not a copy.
const DinoModel& ClaimDinosaur(Player& player) {
    Film(player, "reveal", 8, 0.25);
    player.WaitUntil("the reward can be claimed", [&] { return player.CanPress("Rewards/Close"); }, 5);
    player.Shot("reward");
    // Read before the press, because the diamonds are already in the balance when the reward card
    // shows. With a reward of 30, the balance must be at least 30 here and the same after the
    // claim.
    const std::int64_t before = Park().diamondManager->Diamond();
    player.Press("Rewards/Close");

    const DinoModels& owned = Park().dinoManager->UnlockedDinoModels;
    player.Expect(owned.size() == 1, "one dinosaur");
    player.Expect(before >= owned[0]->metadata.RewardDiamond, "its diamonds to come with it");
    player.Expect(Park().diamondManager->Diamond() == before, "the claim not to pay them twice");
    return *owned[0];
}

void CarryToTheCentre(Player& player) {
    ConstructionManager& buildings = *Park().constructionManager;
    const Vec3 door = Ref(buildings.InteractionTriggerForItemModel(buildings.ItemModel(kCentre)))->Position();
    // A first stop farther off, for a picture of the building before the walk to the door sets off
    // the handing-in.
    player.WalkTo(door, 8);
    player.Shot("research-centre");
    player.WalkTo(door);
    Film(player, "handing-in", 2, 0.3);
    player.WaitUntil("the centre opens", [] { return Dialogs().GetResearchCenterDialog().IsShowing(); }, 3);
    player.Expect(Park().backpackManager->CurrentFossilModels().empty(), "an empty backpack");
}

// Ends with the press that takes the finished clone from its bench, so ClaimDinosaur has to follow
// directly to film the reveal.
void CloneTheFossil(Player& player) {
    Film(player, "benches", 1, 0.4);
    player.Press("Slot1");
    Film(player, "fossil", 1, 0.4);
    player.Press("Clone");
    Film(player, "cloning", 1, 2);
    // Index 0 is the bench pressed below as Bench1: the list counts from zero and the buttons from
    // one.
    player.WaitUntil("the cloning is over", [] { return Research().CurrentWorkbenchModels()[0].IsFinished(); }, 70);
    Film(player, "cloned", 1, 1.2);
    player.Press("Bench1");
}

void FindInTheCollection(Player& player) {
    player.Press(*UIPanelPresenter::Current().dinoMapButton);
    Film(player, "collection", 1, 0.4);
    player.Press("Row_1/Tile1");
    Film(player, "species", 1, 0.4);
    player.Press("FindNest");
}

// The presenter exists only once the dinosaur has arrived in the park, so this waits for it by
// species and hands it on to Tend.
DinoPresenter& Settle(Player& player, const DinoModel& dino) {
    OpenNest(player, NestManager::NEST_1_ID);
    player.Press("Settle");
    Film(player, "drone", 3, 1.2);
    return AwaitDino(player, dino.metaID);
}

void Tend(Player& player, DinoPresenter& dino) {
    // A reference and not a copy: the conditions below read it again and again, and must see the
    // mood change as the game runs.
    const int& mood = dino.CurrentModel()->emotion;
    // The mood has to sink to where stroking still counts, or the stroking below would prove
    // nothing.
    player.Idle(kMoodSinkSeconds, [&] { return mood <= DinoInteractionDialog::kHighestStrokedEmotion; });
    FaceDino(player, dino);
    StrokeDino(player);
    player.Expect(mood == DinoModel::kContentEmotion, "a stroking to make it content");

    // From the dinosaur towards the avatar, so the push leads straight away from it: with the
    // dinosaur at x 2 and the avatar at x 5 on the same line, she goes towards greater x. FaceDino
    // then has to bring her back before the meal.
    player.Push(XZ(glm::normalize(player.Position() - dino.GetObject().Position())), 0.7);
    FaceDino(player, dino);
    player.Press("Feed");
    player.WaitUntil("a meal to cheer it up", [&] { return mood >= DinoModel::kLowestHighEmotion; });
    Film(player, "feeding", 2, 0.3);
}

} // namespace

void PlayEgg(Player& player) {
    player.Launch([] { SaveCompleteGrounds(); });
    DigOn(player, kEggGround);
    Film(player, "egg", 4, 0.3);
    for (int knock = 0; knock < kKnocks; ++knock) {
        player.Press("Egg");
        Film(player, "knock", 2, 0.15);
    }
    Film(player, "hatching", 2, 0.2);
    player.Expect(ClaimDinosaur(player).metaID == "triceratops", "the egg's species");
    // Starting again shows that the opened relic was saved, and not just held in memory. The
    // claimed model is read before this, while the park it belongs to is still running.
    player.Relaunch();
    player.Expect(Park().relicManager->IsRelicOpened(RelicManager::Relic_2_ID), "the relic to stay open");
}

void PlayDinosaurs(Player& player) {
    player.Launch([] {
        SaveCompleteGrounds();
        // The research centre already stands, so the fossil can be carried there straight from the
        // dig.
        SaveBuildings({kCentre});
    });
    DigOn(player, kFossilGround);
    Film(player, "find", 8, 0.27);
    CarryToTheCentre(player);
    CloneTheFossil(player);
    const DinoModel& clone = ClaimDinosaur(player);
    // The collection opens from a button on the main panel, so the card still open is closed
    // first.
    player.Press("Close");
    FindInTheCollection(player);
    // Settle is an argument of Tend and so runs first: the clone is in its nest before anyone
    // tends it.
    Tend(player, Settle(player, clone));
}

} // namespace Playtest
