/*
 * Plays through the costume shop's day in four visits: the free costume, the same one for an
 * advertisement, the plain one, and the plain one refused while it rests. The visits build on each
 * other, so their order matters. EnterShop and StepOutside open and leave the dialog, and Perform
 * wears a costume among the visitors until it runs out. Whether a costume is on is read from the
 * avatar's status, and whether it has an audience from the visitors themselves.
 */
#include "app/GameCenter.h"
#include "app/ui/DialogManager.h"
#include "playtest/FinishedPark.h"
#include "playtest/scenarios/offers/Chapters.h"
#include "playtest/scenarios/offers/Steps.h"
#include "visitors/avatar/CharacterManager.h"
#include "visitors/cosplay/CosplayDialog.h"
#include "visitors/npc/NPCManager.h"
#include "visitors/npc/NPCPresenter.h"
#include "world/constructions/ConstructionManager.h"

#include <algorithm>

namespace Playtest::Offers {

using namespace TWGame;

namespace {

constexpr char kCostumeShop[] = "Constructions_costume_shop";
constexpr double kCrowdSeconds = 120;
constexpr Vec3 kBeforeTheShop{-3, 0, -3.5f};

bool IsInCostume() {
    return Park().characterManager->CurrentCharacterStatus() == CharacterManager::CharacterStatus::Cosplay;
}

// A visitor who has been interrupted on the way is taken to be watching. One is enough.
bool IsAnyoneWatching() {
    return std::ranges::any_of(NPCManager::Instance().ActiveNPCPresenters,
                               [](const auto& entry) { return entry.second->isInterrupted; });
}

// Gives the trigger object of the shop, whose position serves as the fixed point for StepOutside.
Object& Doorstep() {
    ConstructionManager& buildings = *Park().constructionManager;
    return *Ref(buildings.InteractionTriggerForItemModel(buildings.ItemModel(kCostumeShop)));
}

void StepOutside(Player& player) {
    player.WalkTo(Doorstep().Position() + kBeforeTheShop, 1);
}

void EnterShop(Player& player, std::string_view picture) {
    GoToDoorstep(player, kCostumeShop);
    player.WaitUntil("the costume shop's dialog", [&] { return player.CanPress("WearSenior"); });
    player.Shot(picture);
}

Ref<NPCPresenter> NearestWalker(Vec3 position) {
    Ref<NPCPresenter> nearest;
    const auto distanceOf = [&](NPCPresenter& one) { return glm::distance(one.GetObject().Position(), position); };
    for (const auto& [id, visitor] : NPCManager::Instance().ActiveNPCPresenters) {
        const bool isWalking = visitor->NpcModel->CurrentPurposeStatus == NPCModel::PurposeStatus::Move;
        // The first walker is taken without comparing, as there is nothing yet to measure against.
        // After that only a strictly nearer one replaces it: at distances 7, 4 and 4, the second
        // is kept.
        if (isWalking && (!nearest || distanceOf(*visitor) < distanceOf(*nearest)))
            nearest = visitor;
    }
    // Empty when nobody is walking, so the caller has to test it.
    return nearest;
}

/// Runs after visitors until the costume comes off by itself.
void Perform(Player& player, const std::string& name) {
    // Noted before anyone can have noticed the costume, so that the wait for payment and the final
    // note count the whole performance.
    const std::int64_t before = Coins();
    player.Wait(0.2);
    player.Shot(name + "-put-on");
    StepOutside(player);
    // Ends with the first onlooker, or with the costume if nobody looks in time. The walk below
    // stops early for the same two reasons.
    while (IsInCostume() && !IsAnyoneWatching()) {
        // Chosen anew in each round, because visitors move on and may stop walking. With none to
        // follow, the round is just a short wait.
        if (const Ref<NPCPresenter> visitor = NearestWalker(player.Position()))
            player.WalkTo(visitor->GetObject(), 3, [] { return !IsInCostume() || IsAnyoneWatching(); });
        player.Wait(0.3);
    }
    player.Shot(name + "-noticed");
    player.WaitUntil("the audience to pay", [before] { return Coins() > before; }, 10);
    player.Wait(6.3);
    player.Shot(name + "-paid");
    player.WaitUntil("the costume to run out", [] { return !IsInCostume(); });
    // Looked at only once the costume is off, since until then visitors may rightly stand and
    // watch.
    player.Expect(!IsAnyoneWatching(), "the audience to walk on");
    player.Expect(!Dialogs().GetCosplayDialog().IsShowing(), "the dialog to go with the costume");
    // The takings of this performance alone, under a key such as senior_coins.
    player.notes[name + "_coins"] = Coins() - before;
}

void TakeOffEarly(Player& player) {
    StepOutside(player);
    player.Press("TakeOff");
    player.Expect(!IsInCostume(), "the costume to come off");
}

void TakeFreeTry(Player& player) {
    EnterShop(player, "free-try");
    // Checked before the free costume is put on, because the next visit is to offer both.
    player.Expect(!player.CanPress("WearNormal"), "only the free costume on the day's first visit");
    player.Press("WearSenior");
    player.Expect(IsInCostume(), "the first costume without an ad");
}

} // namespace

void WearCostumes(Player& player) {
    player.Launch([] { SaveFinishedPark(GroundPartType::Part1); });
    // Two minutes for visitors to fill the park. Perform needs some of them walking about.
    player.Idle(kCrowdSeconds);
    StepOutside(player);
    player.Shot("shop");
    TakeFreeTry(player);
    TakeOffEarly(player);

    EnterShop(player, "both-costumes");
    // The costume being on is what shows that the advertisement paid off; the free try was used up
    // on the visit before.
    TakeOffer(player, "WearSenior", IsInCostume);
    Perform(player, "senior");

    EnterShop(player, "again");
    player.Press("WearNormal");
    Perform(player, "normal");

    EnterShop(player, "resting");
    // The press itself is allowed, but the costume must stay off, having only just run out.
    player.Press("WearNormal");
    player.Expect(!IsInCostume(), "the plain costume to need a rest");
    // Walking away is all that is done to close the dialog, and the check after it relies on that.
    StepOutside(player);
    player.Expect(!Dialogs().GetCosplayDialog().IsShowing(), "the dialog to close behind the avatar");
}

} // namespace Playtest::Offers
