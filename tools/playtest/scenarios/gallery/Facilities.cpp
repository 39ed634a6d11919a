/*
 * Takes the avatar round the park's buildings, first for their billboards and then for their
 * dialogs. Doorstep gives the spot by a building where its dialog opens by itself, and a spot a
 * little short of that brings up the billboard instead. The buildings' own dialogs are therefore
 * reached by moving the avatar, and close when Present is given them or when she leaves. The visit
 * changes the park as it goes: the gate is raised to its top level, and a costume is put on and
 * taken off.
 */
#include "app/GameCenter.h"
#include "app/ui/DialogManager.h"
#include "dinos/reveal/NewNPCDialog.h"
#include "economy/facilities/RevenueBillBord.h"
#include "economy/gates/GateDialog.h"
#include "economy/ledger/DiamondManager.h"
#include "economy/management/ManagementCenterDialog.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "hud/offers/OneTimeGainGoodsDialog.h"
#include "playtest/Player.h"
#include "playtest/scenarios/gallery/Exhibition.h"
#include "visitors/cosplay/CosplayDialog.h"
#include "visitors/landing/ApronDialog.h"
#include "visitors/npc/NPCManager.h"
#include "visitors/wharves/WharfDialog.h"
#include "world/constructions/ConstructionManager.h"

#include <algorithm>

namespace Playtest::Gallery {

using namespace TWGame;

namespace {

constexpr char kWharf[] = "Constructions_0_matou0";
constexpr char kLandingField[] = "Constructions_5_tingjiping";
constexpr char kManagementCentre[] = "Constructions_management_centre";
constexpr char kCostumeShop[] = "Constructions_costume_shop";
constexpr int kDiamondsForAnyLevel = 1000;
constexpr Vec3 kBesideTheNest{-4, 0, -2.4f};

/// One with each kind of billboard.
constexpr std::pair<const char*, const char*> kSigned[] = {
    {"gate", kGate},
    {"shop", "Constructions_ice_cream_3"},
    {"ride", "Constructions_8_haidaochuan5"},
    {"bank", ConstructionManager::kBankID},
    {"landing-field", kLandingField},
    {"management", kManagementCentre},
    {"research", "Constructions_research_centre"},
    {"costumes", kCostumeShop},
};

void ShowBillboards(const Exhibition& show) {
    // Comes before the first billboard, so that they are seen as they stand after ten minutes
    // away.
    show.player.GoToBackground(std::chrono::minutes(10));
    for (const auto& [name, id] : kSigned) {
        show.StandAt(Doorstep(id) + kShortOfDoorstep);
        show.Present(fmt::format("billboard-{}", name), 0.7);
    }
    // The nest is no construction with an id, so it has no entry in kSigned and gets its place
    // from the ground plan.
    show.StandAt(FirstNestDoorstep() + kShortOfDoorstep);
    show.Present("billboard-nest", 0.7);
    show.StandAt(FirstNestDoorstep() + kBesideTheNest);
    show.Present("billboard-nest-aside", 0.7);
    // The park holds many billboards at once. The avatar still stands beside the nest, and the one
    // whose canvas is active is the one up there. Its title is borrowed to try the name of each
    // building.
    const std::vector<RevenueBillBord*> billboards = Service<World>().FindAll<RevenueBillBord>();
    const auto shown = std::ranges::find_if(billboards, [](const auto* one) { return one->canvas->IsActive(); });
    show.player.Expect(shown != billboards.end(), "a billboard to be up");
    show.TryTexts(*(*shown)->title, "building_");
    show.StandAside();
}

void RaiseToTheTop(const Exhibition& show, UpgradeDialog& dialog) {
    constexpr int kMostLevels = 100;
    // The dialog hides its button group when there is nothing more to buy, which ends the loop.
    // The bound is only there so that a group that stays active cannot hold up the run for ever.
    for (int level = 0; level < kMostLevels && dialog.levelUpButtonGroup->IsActive(); ++level) {
        // Topped up before each level, so the diamonds of the save need not last to the top.
        Park().diamondManager->IncreaseDiamond(kDiamondsForAnyLevel);
        dialog.levelUpButton->onClick();
        show.Inspect("upgrade");
    }
}

void ShowWharf(const Exhibition& show) {
    show.StandAt(Doorstep(kWharf));
    show.Present("wharf");
    WharfDialog& dialog = Dialogs().GetWharfDialog();
    // One open dialog is enough to try the names of all kinds of visitor, since only the label
    // changes and TryTexts restores it.
    show.TryTexts(*dialog.touristName, "visitor_");
    dialog.previousTouristButton->onClick();
    show.Present("wharf-other-kind");
    // Both pictures were taken by name, so the dialog is still open. Leaving the doorstep closes
    // it, and StandAside checks that it did before the reveal goes up.
    show.StandAside();

    NewNPCDialog& reveal = Dialogs().GetNewNPCDialog();
    reveal.SetInfo(NPCManager::Instance().GenSingleNPCModel("Pig_Chef").value()).Show();
    show.Present("new-visitor", reveal, 3.5);
}

void ShowGate(const Exhibition& show) {
    show.StandAt(Doorstep(kGate));
    // The dialog opens by itself once the avatar is there, and gets up to five seconds for it.
    show.player.Idle(5, [] { return Dialogs().GetGateDialog().IsShowing(); });
    show.Present("gate", 1.5);
    GateDialog& dialog = Dialogs().GetGateDialog();
    RaiseToTheTop(show, dialog);
    show.Present("gate-top-level", dialog);
}

void ShowAbilities(const Exhibition& show) {
    show.StandAt(Doorstep(kManagementCentre));
    show.Present("management");
    ManagementCenterDialog& dialog = Dialogs().GetManagementCenterDialog();
    // The list is scrolled while the dialog is open. The Present after it shows the lower end and
    // then closes the dialog.
    show.ScrollThrough("management", *dialog.scroller);
    show.Present("management-end", dialog);
}

void ShowCostumes(const Exhibition& show) {
    const Vec3 doorstep = Doorstep(kCostumeShop);
    show.StandAt(doorstep);
    show.Present("costume-free");
    show.player.Press("WearSenior");
    // The costume is pictured out in the street, which also takes the avatar away from the shop so
    // that its dialog closes.
    show.StandAside();
    show.Present("costume-worn");
    show.player.Press("TakeOff");
    // The second visit shows the shop after the free costume has been worn; costume-free above is
    // the same shop before that.
    show.StandAt(doorstep);
    show.Present("costumes", Dialogs().GetCosplayDialog());
}

} // namespace

// Goes from the id to the item model and from there to its interaction trigger, whose position is
// the answer. Ask only for buildings whose trigger is in the world.
Vec3 Doorstep(std::string_view id) {
    ConstructionManager& buildings = *Park().constructionManager;
    return Ref(buildings.InteractionTriggerForItemModel(buildings.ItemModel(id)))->Position();
}

void ShowFacilities(const Exhibition& show) {
    ShowBillboards(show);
    show.StandAt(Doorstep(ConstructionManager::kBankID));
    show.Present("bank", Dialogs().GetOneTimeGainGoodsDialog());
    ShowWharf(show);
    ShowGate(show);
    show.StandAt(Doorstep(kLandingField));
    show.Present("landing-field", Dialogs().GetApronDialog());
    ShowAbilities(show);
    ShowCostumes(show);
    // The costume dialog is closed by now, but the avatar still stands at the shop. The next part
    // begins from the street.
    show.StandAside();
}

} // namespace Playtest::Gallery
