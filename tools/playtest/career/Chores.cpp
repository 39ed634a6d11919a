/*
 * Chores that the scripted player can do in a running park, each call making at most one trip. A
 * chore first reads the game's state and returns false, with no game time spent, when there is
 * nothing to do. Otherwise it walks there, acts and returns true, which means that the trip was
 * made and not that it succeeded: a caller learns that from the state or by calling again. The
 * counts at the end tell how much digging and cloning is left.
 */
#include "playtest/career/Chores.h"

#include "app/GameCenter.h"
#include "app/Tags.h"
#include "app/ui/DialogManager.h"
#include "content/island/IslandPlan.h"
#include "dinos/care/DinoInteractionDialog.h"
#include "dinos/creatures/DinoPresenter.h"
#include "dinos/nests/NestManager.h"
#include "dinos/nests/dialog/DinoNestedDialog.h"
#include "dinos/registry/DinoManager.h"
#include "dinos/relics/RelicManager.h"
#include "dinos/research/BackpackManager.h"
#include "dinos/research/ResearchCenterDialog.h"
#include "dinos/research/ResearchCreatureManager.h"
#include "playtest/Keeper.h"
#include "playtest/career/Outings.h"
#include "world/constructions/ConstructionManager.h"
#include "world/grounds/GroundManager.h"

#include <algorithm>

namespace Playtest {

using namespace Content::Island;
using namespace TWGame;

namespace {

constexpr char kResearchCentre[] = "Constructions_research_centre";
constexpr float kDiggingReach = 2;
constexpr double kDiggingSeconds = 4;
constexpr double kFindSeconds = 1;
constexpr float kNearDino = 6;
constexpr int kMostStepsToDino = 15;
constexpr double kStepSeconds = 0.1;
// A dinosaur is stroked if it earns at least this share of what the best one does.
constexpr float kShareWorthStroking = 0.4f;

bool IsDug(const RelicPlan& relic) {
    return Park().relicManager->IsRelicOpened(relic.id);
}

int FossilsWaiting() {
    return static_cast<int>(Park().backpackManager->CurrentFossilModels().size() +
                            Research().CurrentNotClonedFossilModels().size());
}

// The best price is taken over every dinosaur that has a model, but only a moping land dweller can
// be chosen. If the best earns 100, a moping one at 50 is worth the walk and one at 30 is not.
// Null when none qualifies.
DinoPresenter* WorthStroking() {
    std::int64_t bestPrice = 0;
    DinoPresenter* moping = nullptr;
    const auto price = [](const DinoPresenter& dino) { return dino.CurrentModel()->metadata.visitPrice; };
    for (const Object* creature : Object::FindAllWithTag(TWConstant::CREATURE_TAG)) {
        auto* dino = creature->Get<DinoPresenter>();
        if (!dino || !dino->CurrentModel())
            continue;
        bestPrice = std::max(bestPrice, price(*dino));
        const bool mopes = dino->CurrentModel()->EmotionType() == DinoModel::DinoEmotionType::Down;
        if (mopes && dino->CurrentModel()->metadata.IsTerrestrial() && (!moping || price(*dino) > price(*moping)))
            moping = dino;
    }
    return moping && static_cast<float>(price(*moping)) >= kShareWorthStroking * static_cast<float>(bestPrice)
               ? moping
               : nullptr;
}

} // namespace

bool Dig(Player& player) {
    for (const GroundPlan& ground : Service<IslandPlan>().Grounds()) {
        // The first relic still buried, in the order of the plan; a ground that is dug out or
        // still locked is passed over.
        const auto relic = std::ranges::find_if_not(ground.relics, IsDug);
        if (relic == ground.relics.end() || !Park().groundManager->IsGroundUnlocked(ground.id))
            continue;
        player.WalkTo(ground.Origin() + relic->at, kDiggingReach);
        // Whether it opened in time is not looked at. A relic that stayed shut is found again by
        // the next call.
        player.Await([&] { return IsDug(*relic); }, kDiggingSeconds);
        player.Wait(kFindSeconds);
        return true;
    }
    return false;
}

bool Settle(Player& player) {
    NestManager& nests = *Park().nestManager;
    for (const NestModel* nest : nests.UnlockedNestModels()) {
        if (nests.UnNestedDinoModelsWithNestID(nest->nestID).empty())
            continue;
        const Vec3 doorstep = NestDoorstep(nest->nestID);
        // The same dialog is asked whichever nest it is, so its showing counts only when this
        // doorstep is less than a second away.
        const auto isOpenHere = [&] {
            return SecondsTo(player, doorstep) < 1 && Dialogs().GetDinoNestedDialog().IsShowing();
        };
        if (StepOnto(player, doorstep, isOpenHere) && player.TryPress("Settle"))
            player.Wait(kFindSeconds);
        return true;
    }
    return false;
}

bool Clone(Player& player) {
    if (!Park().constructionManager->DisplayedConstructionDict.contains(kResearchCentre))
        return false;
    const ResearchModel::WorkbenchModel& bench = Research().CurrentWorkbenchModels().front();
    // A finished clone is reason enough to go, even with no fossils left. A free bench needs a
    // fossil to put on it, and a bench still at work leaves nothing to do.
    if (!bench.IsFinished() && !(bench.IsFree() && FossilsWaiting() > 0))
        return false;

    const auto isOpen = [] { return Dialogs().GetResearchCenterDialog().IsShowing(); };
    if (!StepOnto(player, BuildingDoorstep(kResearchCentre), isOpen))
        return true;
    // Collecting comes first because it can free the bench. The state is then asked anew below, so
    // that one visit can both fetch a clone and start the next.
    if (bench.IsFinished() && player.TryPress("Bench1")) {
        player.Wait(kFindSeconds);
        AttendToInterruptions(player);
    }
    if (bench.IsFree() && FossilsWaiting() > 0 && player.TryPress("Slot1"))
        player.TryPress("Clone");
    return true;
}

bool Stroke(Player& player) {
    const DinoPresenter* dino = WorthStroking();
    if (!dino)
        return false;
    const auto isOffered = [] { return Dialogs().GetDinoInteractionDialog().IsShowing(); };
    // Being offered a stroke ends the walk early only within two seconds of this dinosaur, since
    // the dialog may be showing for another one passed on the way.
    player.WalkTo(dino->GetObject(), kNearDino,
                  [&] { return SecondsTo(player, dino->GetObject().Position()) < 2 && isOffered(); });
    // The walk may end a few units short, so up to 15 nudges of 0.1 seconds close the gap. Each
    // aims afresh, as the dinosaur may be moving, and they stop once the offer shows or the park
    // takes no touches.
    for (int step = 0; step < kMostStepsToDino && !isOffered() && ParkTakesTouches(); ++step)
        player.Push(XZ(dino->GetObject().Position() - player.Position()), kStepSeconds);
    // The press alone does not prove that stroking began, so the game is played only if the
    // presenter says so.
    if (player.TryPress("Stroke") && DinoPresenter::isStrokingDino())
        PlayStrokeGame(player);
    return true;
}

// Counts locked grounds as well, so it can be above zero while Dig finds nothing to do.
int RelicsLeft() {
    int left = 0;
    for (const GroundPlan& ground : Service<IslandPlan>().Grounds())
        left += static_cast<int>(std::ranges::count_if(ground.relics, std::not_fn(IsDug)));
    return left;
}

int FossilsLeft() {
    // Busy benches are counted across the whole list, though Clone works only with the first.
    const auto cloning =
        std::ranges::count_if(Research().CurrentWorkbenchModels(), &ResearchModel::WorkbenchModel::IsBusy);
    return FossilsWaiting() + static_cast<int>(cloning);
}

} // namespace Playtest
