// The frames in which something is built for the first time: a ground that opens, and a dialog.
#include "BusyPark.h"
#include "Timings.h"
#include "Trials.h"
#include "app/GameCenter.h"
#include "app/storage/StaticTable.h"
#include "app/ui/DialogManager.h"
#include "app/ui/SettingDialog.h"
#include "dinos/collection/DinoInfoDialog.h"
#include "dinos/collection/DinoMapDialog.h"
#include "dinos/nests/NestPresenter.h"
#include "dinos/nests/dialog/DinoNestedDialog.h"
#include "dinos/registry/DinoManager.h"
#include "dinos/research/ResearchCenterDialog.h"
#include "dinos/reveal/NewDinoDialog.h"
#include "dinos/reveal/NewNPCDialog.h"
#include "economy/gates/GateDialog.h"
#include "economy/gates/TicketGateManager.h"
#include "economy/ledger/LevelManager.h"
#include "economy/management/ManagementCenterDialog.h"
#include "engine/display/Display.h"
#include "hud/offers/DoubleBoostDialog.h"
#include "hud/offers/GainExtraCoinDialog.h"
#include "hud/offers/HaveNoMoneyDialog.h"
#include "hud/offers/OneTimeGainGoodsDialog.h"
#include "hud/offers/OnetimeRaiseDinosUpDialog.h"
#include "hud/rewards/LevelUpDialog.h"
#include "visitors/cosplay/CosplayDialog.h"
#include "visitors/landing/ApronDialog.h"
#include "visitors/npc/NPCManager.h"
#include "visitors/wharves/WharfDialog.h"
#include "world/constructions/ConstructionManager.h"
#include "world/grounds/GroundItemPresenter.h"
#include "world/grounds/GroundManager.h"
#include "world/scene/GroundObjManager.h"

namespace Bench {

using namespace TWGame;

namespace {

constexpr double kAftermathSeconds = 2.5;
constexpr double kOpeningSeconds = 1.5;

// One dialog to try. The name labels both its figures and its picture, and open shows the dialog
// and returns it so that the caller can dismiss it afterwards.
struct Opening {
    const char* name;
    BaseDialog& (*open)();
};

// The getter is a template argument rather than a parameter, so that each instantiation is a plain
// function that fits the open pointer in the table.
template <auto Get>
BaseDialog& ShowPlain() {
    BaseDialog& dialog = (Dialogs().*Get)();
    dialog.Show();
    return dialog;
}

// Takes a dialog that has already been given its content and shows it. It returns the base type,
// so the lambdas below, which deduce their result from it, also convert to the open pointer.
BaseDialog& Shown(BaseDialog& dialog) {
    dialog.Show();
    return dialog;
}

// Needs at least one unlocked dinosaur, since front() has nothing to return from an empty list.
const DinoModelPtr& SomeDinosaur() {
    return Park().dinoManager->UnlockedDinoModels.front();
}

// The entries are opened in this order within one process. Whatever two dialogs share is therefore
// built during the earlier one and charged to it, so moving an entry can move the cost to another
// name.
const Opening kOpenings[] = {
    {"settings", ShowPlain<&DialogManager::GetSettingDialog>},
    {"collection", ShowPlain<&DialogManager::GetDinoMapDialog>},
    {"research", ShowPlain<&DialogManager::GetResearchCenterDialog>},
    {"management", ShowPlain<&DialogManager::GetManagementCenterDialog>},
    {"costumes", ShowPlain<&DialogManager::GetCosplayDialog>},
    {"double coins", ShowPlain<&DialogManager::GetDoubleCoinDialog>},
    {"double visitors", ShowPlain<&DialogManager::GetDoubleNPCDialog>},
    {"extra coins", ShowPlain<&DialogManager::GetGainExtraCoinDialog>},
    {"no money", ShowPlain<&DialogManager::GetHaveNoMoneyDialog>},
    {"moods", ShowPlain<&DialogManager::GetOnetimeRaiseDionsUp>},
    {"bank", ShowPlain<&DialogManager::GetOneTimeGainGoodsDialog>},
    {"gate", []() -> auto& { return Shown(Dialogs().GetGateDialog().Initialize(TicketGateManager::kFirstGateID)); }},
    {"wharf",
     []() -> auto& { return Shown(Dialogs().GetWharfDialog().Initilaze(ConstructionManager::kFirstWharfID)); }},
    {"landing field",
     []() -> auto& { return Shown(Dialogs().GetApronDialog().Initilaze("Constructions_5_tingjiping")); }},
    {"nest",
     []() -> auto& {
         // The first nest found will do. With no nest in the world, at(0) throws and the trial
         // fails rather than skipping this dialog.
         return Shown(Dialogs().GetDinoNestedDialog().Initialize(Service<World>().FindAll<NestPresenter>().at(0)));
     }},
    {"dinosaur", []() -> auto& { return Shown(Dialogs().GetDinoInfoDialog().SetDinoModel(SomeDinosaur())); }},
    {"new dinosaur", []() -> auto& { return Shown(Dialogs().GetNewDinoDialog().SetInfo(SomeDinosaur())); }},
    {"new visitor",
     []() -> auto& {
         return Shown(
             Dialogs().GetNewNPCDialog().SetInfo(NPCManager::Instance().GenSingleNPCModel("Pig_Chef").value()));
     }},
    {"level-up",
     []() -> auto& {
         return Shown(Dialogs().GetLevelUpDialog().SetInfo(LoadTable<LevelInfoModel>("Data/Level").at("3")));
     }},
};

/// Keeps the longest of many spells of frames, and the name of its spell.
struct Worst {
    // Ties keep the earlier spell, since a later one must be strictly longer: spells whose longest
    // frames take 12, 30 and 30 ms leave the second one's name. The samples must not be empty,
    // because Longest goes through Percentile, which throws then.
    void Consider(const Samples& samples, std::string_view name) {
        if (samples.Longest() > milliseconds)
            *this = {samples.Longest(), std::string(name)};
    }

    double milliseconds = 0;
    std::string where;
};

// A ground is bought at a board that belongs to its neighbour. The ground names the side on which
// that neighbour lies, and seen from the neighbour the same border is on the opposite side, hence
// Opposite.
Vec3 OpeningBoard(const GroundItemModel& ground) {
    const Side source = SideNamed(ground.SourceTriggerDirection).value();
    const Ref neighbour = Park().groundObjManage->GroundItemPresenterForGID(ground.RelationModel[source]);
    return neighbour->PriceBoardForSide(Opposite(source)).Position();
}

// Buys by standing the avatar at the board and letting the game run until the model says that it
// is unlocked. The waiting goes through the player's frames, so the caller's timing hook sees the
// opening and what follows it. The model is held by reference and read again at each check.
void BuyGround(Playtest::Player& player, const GroundItemModel& ground) {
    StandAt(OpeningBoard(ground));
    player.WaitUntil(ground.GroundID + " to open", [&] { return ground.IsUnlocked(); });
    player.Wait(kAftermathSeconds);
    if (!ground.IsUpgradable())
        return;
    // The upgrade spot is looked up after the opening, and the avatar is moved there to set off
    // the second purchase, whose frames count towards the same ground.
    StandAt(Ref(Park().groundObjManage->GroundItemPresenterForGID(ground.GroundID))->UnlockToLv2Obj()->Position());
    player.WaitUntil(ground.GroundID + " to be upgraded", [&] { return ground.IsAtMaxLevel(); });
    player.Wait(kAftermathSeconds);
}

} // namespace

// A finished park has no ground left to open, so this begins with a finished harbour and buys all the rest.
Figures MeasureGrounds(Playtest::Player& player) {
    OpenBusyPark(player, GroundPartType::Part1);
    GroundManager& grounds = *Park().groundManager;
    // Grounds that the save had already opened are subtracted at the end, so the figure counts
    // those bought during the trial.
    const int openBefore = grounds.UnlockedGroundCount();
    Worst byClock;
    Worst byProcessor;
    // Ends when the manager has no further ground to offer. That alone could also mean that the
    // buying got stuck, so the expectation after the loop checks that the whole island is open.
    while (const GroundItemModel* ground = grounds.LeastCostCoinAvailableLockingGroundItemModel()) {
        // A fresh set for each ground lets the worst frame be put down to the ground that caused
        // it.
        Timings updates;
        // Puts a timed wrapper in place of the frame runner and keeps the former one. The wrapper
        // refers to updates, so the former one has to be put back before this round ends.
        const auto untimed = std::exchange(player.runFrame, [&](const auto& frame) { updates.Measure(frame); });
        BuyGround(player, *ground);
        player.runFrame = untimed;
        byClock.Consider(updates.clock, ground->GroundID);
        byProcessor.Consider(updates.processor, ground->GroundID);
    }
    player.Expect(grounds.UnlockedGroundCount() == grounds.TotalGroundCount(), "every ground to open");
    return {{"unlock_frame_ms", byClock.milliseconds},
            {"at", byClock.where},
            {"processor_ms", byProcessor.milliseconds},
            {"processor_at", byProcessor.where},
            {"grounds", grounds.UnlockedGroundCount() - openBefore}};
}

// Glyphs and icons are made when they are first drawn, so the longest drawing is given too.
Figures MeasureDialogs(Playtest::Player& player) {
    OpenBusyPark(player);
    Timings updates;
    Timings drawings;
    // At most one opening waits here. The wrapper below takes it out and runs it at the start of
    // the next frame.
    std::function<void()> press;
    const auto untimed = std::exchange(player.runFrame, [&](const auto& frame) {
        // The opening runs inside the measured work, so building the dialog counts towards the
        // same frame as its first update. Exchanging press for null before the call makes it run
        // just once.
        updates.Measure([&] {
            if (press)
                std::exchange(press, nullptr)();
            frame();
        });
        // Drawing is timed apart from the update, so that a slow first drawing does not hide in
        // the update figures.
        drawings.Measure([] { Service<Display>().DrawFrame(); });
    });
    // Lets the park itself be drawn first. Otherwise its own first-time work would be charged to
    // the first dialog in the table; the samples taken here are dropped when the loop clears both
    // sets.
    player.Wait(kAftermathSeconds);

    Worst byClock;
    Worst byProcessor;
    Worst drawing;
    Worst drawingByProcessor;
    for (const Opening& opening : kOpenings) {
        updates = drawings = {};
        Ref<BaseDialog> dialog;
        // Both captures are references to things of this round. That holds because the wait below
        // runs the frame that uses them up before the round is over.
        press = [&] { dialog = opening.open(); };
        player.Wait(kOpeningSeconds);
        byClock.Consider(updates.clock, opening.name);
        byProcessor.Consider(updates.processor, opening.name);
        drawing.Consider(drawings.clock, opening.name);
        drawingByProcessor.Consider(drawings.processor, opening.name);
        // The samples have been weighed by now, so neither the picture nor the dismissal can add
        // to this dialog's figures.
        player.Shot(opening.name);
        if (dialog)
            dialog->Dismiss();
        // Frames spent on closing are sampled too, but the next round starts by clearing them.
        player.Wait(0.5);
    }
    player.runFrame = untimed;
    return {{"unlock_frame_ms", byClock.milliseconds},
            {"at", byClock.where},
            {"processor_ms", byProcessor.milliseconds},
            {"processor_at", byProcessor.where},
            {"drawing_ms", drawing.milliseconds},
            {"drawing_at", drawing.where},
            {"drawing_processor_ms", drawingByProcessor.milliseconds}};
}

} // namespace Bench
