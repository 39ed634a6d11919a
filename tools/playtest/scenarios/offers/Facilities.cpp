/*
 * Plays through four park facilities as one chapter, with UseFacilities running the steps in a
 * fixed order. The first two put up a building, walk to its doorstep and use what opens there; the
 * third only builds, and the last works from a HUD button. Results are read from the live managers
 * rather than from the screen. Each step closes or clears what it opened, because the next one
 * begins with a walk or a press.
 */
#include "app/GameCenter.h"
#include "app/ui/DialogManager.h"
#include "economy/management/ManagementCenterDialog.h"
#include "economy/management/ManagementCenterManager.h"
#include "hud/main/UIPanelPresenter.h"
#include "playtest/scenarios/offers/Chapters.h"
#include "playtest/scenarios/offers/Steps.h"
#include "visitors/landing/LandingFieldManager.h"
#include "visitors/npc/NPCManager.h"
#include "visitors/npc/NPCPresenter.h"

namespace Playtest::Offers {

using namespace TWGame;

namespace {

void BuyAnAbility(Player& player) {
    constexpr char kCentre[] = "Constructions_management_centre";
    Build(player, kCentre);
    GoToDoorstep(player, kCentre);
    Show(player, "management");
    // Adds up the levels of all abilities, since the press on the buy button does not tell which
    // one it raises. With levels 1, 0 and 2 the sum of 3 must become exactly 4.
    const auto levels = [] {
        int sum = 0;
        for (const ManagementCenterModel& ability : Park().managementCenterManager->GetCurrentManagementModels())
            sum += ability.Level;
        return sum;
    };
    const int before = levels();
    const ManagementCenterDialog& dialog = Dialogs().GetManagementCenterDialog();
    player.Press("Ability/Buy");
    player.Expect(levels() == before + 1, "diamonds to buy a level of an ability");
    player.Press(*dialog.closeButton);
}

// Gives the first active visitor of the Important level, or null if there is none, so the caller
// has to test the result.
Ref<NPCPresenter> SeniorGuest() {
    for (const auto& [id, visitor] : NPCManager::Instance().ActiveNPCPresenters) {
        if (visitor && visitor->NpcModel->level == NPCModel::Level::Important)
            return visitor;
    }
    return nullptr;
}

void InviteAGuest(Player& player) {
    constexpr const char* kField = LandingFieldManager::LANDING_OBJ_ID;
    Build(player, kField);
    GoToDoorstep(player, kField);
    Show(player, "landing-field");
    // Serves as the `reopen` of TakeOffer: between the broken-off ad and the second one the avatar
    // leaves the doorstep for 0.6 seconds and walks back, which brings the offer up again.
    const auto stepOffAndOn = [&] {
        player.Shot("countdown");
        player.Push({0, -1}, 0.6);
        GoToDoorstep(player, kField);
    };
    TakeOffer(player, "Invite now", [] { return LandingField().IsLanding; }, stepOffAndOn);
    Film(player, "landing", 10, 1.4);
    const Ref guest = SeniorGuest();
    player.Expect(static_cast<bool>(guest), "a senior guest");
    // Waits up to 900 seconds but ends as soon as the Ref empties, which happens when the guest is
    // gone. The check after it tells a departure from a timeout.
    player.Idle(900, [&] { return !guest; });
    player.Expect(!guest, "the guest to tour the park and leave");
}

void PassTheMail(Player& player) {
    Build(player, "Constructions_4_mail");
    ClearTheScreen(player);
}

void LookAtTheMap(Player& player) {
    player.Press(*UIPanelPresenter::Current().mapButton);
    Show(player, "map");
    player.Press("Close");
}

} // namespace

void UseFacilities(Player& player) {
    BuyAnAbility(player);
    InviteAGuest(player);
    PassTheMail(player);
    LookAtTheMap(player);
}

} // namespace Playtest::Offers
