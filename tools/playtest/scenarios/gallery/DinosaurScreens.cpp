/*
 * Puts the dinosaur side of the park on show in five steps: collection, research, nests, care of
 * an animal, and the egg. The steps share one running park and rely on their order, for the
 * fossils that the collection step puts in the backpack are what the research step moves to the
 * warehouse. A screen comes up either because the avatar is set down near something or because the
 * dialog is shown directly. The Exhibition then inspects it, and takes a picture where Present is
 * used.
 */
#include "app/GameCenter.h"
#include "app/storage/StaticTable.h"
#include "app/ui/DialogManager.h"
#include "content/island/IslandPlan.h"
#include "dinos/care/DinoInteractionDialog.h"
#include "dinos/collection/DinoInfoDialog.h"
#include "dinos/collection/DinoMapDialog.h"
#include "dinos/creatures/DinoAgent.h"
#include "dinos/creatures/DinoPresenter.h"
#include "dinos/nests/NestManager.h"
#include "dinos/nests/dialog/DinoNestedDialog.h"
#include "dinos/nests/dialog/DinoNestedStarDialog.h"
#include "dinos/registry/DinoManager.h"
#include "dinos/research/BackpackManager.h"
#include "dinos/research/ResearchCenterDialog.h"
#include "dinos/research/ResearchCreatureManager.h"
#include "dinos/reveal/NewDinoDialog.h"
#include "playtest/Keeper.h"
#include "playtest/Player.h"
#include "playtest/scenarios/gallery/Exhibition.h"

namespace Playtest::Gallery {

using namespace Content::Island;
using namespace TWGame;

namespace {

constexpr char kFirstNestGround[] = "Ground_2_0";
// Eighteen letters, which makes it the hardest name for the info dialog to fit in.
constexpr char kLongestName[] = "pachycephalosaurus";
constexpr double kRevealSeconds = 6;
constexpr Vec3 kByTheGatepost{2, 0, -3.4f}; // of the first nest's ground

// Generates a model, unlocks it and hands back the same pointer, so that a dialog can show that
// very dinosaur. It gives the animal no nest.
DinoModelPtr Adopt(std::string_view species) {
    DinoModelPtr dino = Park().dinoManager->GenDinoModel(species);
    Park().dinoManager->UnlockDino(dino);
    return dino;
}

void ShowCollection(const Exhibition& show) {
    // One fossil of each kind in the table. ShowResearch depends on these still being in the
    // backpack.
    for (const auto& [id, kind] : Research().FossilsMetaDataDict)
        Park().backpackManager->Append(id);
    const DinoModelPtr homeless = Adopt("tyrannosaurus");
    Adopt("styracosaurus");

    DinoMapDialog& collection = Dialogs().GetDinoMapDialog();
    collection.Show();
    show.Present("collection");
    show.ScrollThrough("collection", *collection.scroller);
    show.Present("collection-end");

    DinoInfoDialog& info = Dialogs().GetDinoInfoDialog();
    info.SetDinoModel(homeless).Show();
    show.Present("species-without-nest");
    // The dialog stays up and only its model is swapped, so the whole register is gone through
    // under the metaIDs without a picture for each.
    for (const DinoModelPtr& dino : Park().dinoManager->FetchAllDinoModels()) {
        info.SetDinoModel(dino);
        show.Inspect(dino->metaID);
    }
    info.SetDinoModel(AwaitDino(show.player, kLongestName).CurrentModel());
    show.Present("species");
    info.SetFossilModel(Research().FossilsMetaDataDict.at("amber"));
    show.Present("fossil", info);
    // The info dialog was closed by the Present above, which was given the dialog itself. The
    // collection was presented by name alone, so it has to be dismissed here.
    collection.Dismiss();
}

void ShowResearch(const Exhibition& show) {
    show.StandAside();
    ResearchCenterDialog& centre = Dialogs().GetResearchCenterDialog();
    centre.Show();
    show.Present("research-empty");
    // The models must be handed over before the backpack is cleared. The dialog was already open
    // and empty by then, hence the refresh before its first slot is pressed.
    Research().PutFossilInWareHouse(Park().backpackManager->CurrentFossilModels());
    Park().backpackManager->ClearFossils();
    centre.RefreshInfo();
    show.player.Press("Slot1");
    show.Present("research-fossil");
    show.player.Press("Clone");
    show.Present("research-cloning", 1.5);
    // Two hours in the background let the cloning finish without the run having to sit through it.
    show.player.GoToBackground(std::chrono::hours(2));
    show.Present("research-done", centre, 1.5);
}

void ShowNests(const Exhibition& show) {
    show.StandAt(FirstNestDoorstep());
    // Nothing here calls Show: standing on the doorstep opens the dialog, which gets up to five
    // seconds to do so. The next Present expects it to be open.
    show.player.Idle(5, [] { return Dialogs().GetDinoNestedDialog().IsShowing(); });
    show.Present("nest", Dialogs().GetDinoNestedDialog(), 1.5);
    show.StandAside();
    for (const auto& [id, nest] : LoadTable<NestMetadataModel>("Data/NestMetadata")) {
        Dialogs().GetDinoNestedStarDialog().Show(id);
        show.Inspect(id);
    }
    // The dialog still shows whichever nest the loop ended on, so the first one is put up again
    // for the picture.
    Dialogs().GetDinoNestedStarDialog().Show(NestManager::NEST_1_ID);
    show.Present("nest-stars");
    show.player.Idle(2);
}

void ShowCare(const Exhibition& show) {
    DinoPresenter& dino = AwaitDino(show.player, "triceratops");
    // Just inside the gateway, where the close-up looks at its face past a gatepost.
    const GroundPlan& ground = Service<IslandPlan>().Ground(kFirstNestGround);
    const Vec3 place = ground.Origin() + kByTheGatepost;
    // Only x and z come from the ground plan. The animal keeps its own height, as the ground's
    // origin need not be at the height of its feet.
    dino.GetObject().SetPosition({place.x, dino.GetObject().Position().y, place.z});
    // Stopped so that it stays put: the avatar is placed by its position on the next line, four
    // units off along x.
    dino.agent->Stop();
    show.StandAt(dino.GetObject().Position() + Vec3(-4, 0, 0));
    DinoInteractionDialog& offer = Dialogs().GetDinoInteractionDialog();
    show.player.Idle(0.3);
    offer.Show(dino.CurrentModel()->emotion);
    show.Present("feed-or-stroke", 0.3);
    offer.Dismiss();
    dino.StrokeDino();
    show.Present("stroke-game", 1.8);
    show.player.Press("Close");
    show.StandAside();
}

void ShowEgg(const Exhibition& show) {
    const GroundPlan& ground = Service<IslandPlan>().Ground(kFirstNestGround);
    // The relic's place is relative to the ground's origin, so the two are added, and the avatar
    // stops 1.8 short of it along z.
    show.StandAt(ground.Origin() + ground.relics.at(0).at + Vec3(0, 0, -1.8f));
    show.Present("digging", 1);
    // The digging goes on while the avatar stands there. The wait ends once the egg can be
    // pressed, after eight seconds at most.
    show.player.Idle(8, [&] { return show.player.CanPress("Egg"); });
    show.Present("egg-game", 1.2);
    show.player.Press("Close");
    show.StandAside();

    NewDinoDialog& reveal = Dialogs().GetNewDinoDialog();
    reveal.SetInfo(Adopt("spinosaurus")).Show();
    show.Present("new-dinosaur", reveal, kRevealSeconds);
}

} // namespace

Vec3 FirstNestDoorstep() {
    const GroundPlan& ground = Service<IslandPlan>().Ground(kFirstNestGround);
    // Both places are relative to the ground's origin. The plan of this ground must have a nest,
    // and that nest an entrance.
    return ground.Origin() + ground.nest.value().entrance.value().at;
}

void ShowDinosaurScreens(const Exhibition& show) {
    ShowCollection(show);
    ShowResearch(show);
    ShowNests(show);
    ShowCare(show);
    ShowEgg(show);
}

} // namespace Playtest::Gallery
