/*
 * Spends diamonds on the next levels of gates, wharves and chosen abilities, and counts the levels
 * for the pace figures. LevelsOnOffer lists each next level with its building, price, dialog and a
 * closure that presses the right button. SpendDiamonds walks to the building of the cheapest one,
 * waits for its dialog, and lets BuyAnotherAt buy there until nothing more is worth it. The list
 * is rebuilt before every purchase, because each one changes prices and what comes next.
 */
#include "playtest/career/Diamonds.h"

#include "app/GameCenter.h"
#include "app/i18n/I18N.h"
#include "app/ui/DialogManager.h"
#include "economy/gates/GateDialog.h"
#include "economy/gates/TicketGateManager.h"
#include "economy/ledger/DiamondManager.h"
#include "economy/management/AbilityRowCellView.h"
#include "economy/management/ManagementCenterDialog.h"
#include "economy/management/ManagementCenterManager.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "playtest/career/Outings.h"
#include "visitors/wharves/WharfDialog.h"
#include "visitors/wharves/WharfManager.h"
#include "world/constructions/ConstructionManager.h"

#include <algorithm>

namespace Playtest {

using namespace TWGame;

namespace {

// It sets out with enough for this many of the cheapest level.
constexpr std::int64_t kLevelsWorthTheWalk = 2;
// Where it stands, it also buys what costs up to this many times the cheapest level in the park.
constexpr float kWorthSavingTheWalk = 1.5f;
constexpr int kMostScrolls = 6;
constexpr double kScrollSeconds = 0.6;
// These are the abilities that the player buys. AbilityLevels doesn't use this list; it counts the
// levels of all current abilities.
constexpr std::array kWantedAbilities{
    AbilityType::LandingCreate,        AbilityType::NPCVisitSpeedRate, AbilityType::BusinessConsEarnings,
    AbilityType::BusinessConsReserves, AbilityType::DinoVisit,         AbilityType::EntertainmentEarnings,
    AbilityType::EntertainmentReserves};

/// The next level of something, sold in the dialog that a building's doorstep opens.
struct Level {
    std::string buildingID;
    std::int64_t price = 0;
    BaseDialog* dialog = nullptr;
    std::function<bool(Player&)> buy;
};

std::int64_t Diamonds() {
    return Park().diamondManager->Diamond();
}

// A null `next` means that there is no further level to sell, and adds nothing. The button belongs
// to a dialog that all buildings of the kind share, so `buy` makes sense only while that dialog is
// open at this building.
template <typename Row>
void AddUpgrade(std::vector<Level>& levels, const std::string& buildingID, const Row* next, UpgradeDialog& dialog) {
    const auto buy = [&dialog](Player& player) { return player.TryPress(*dialog.levelUpButton); };
    if (next)
        levels.push_back({buildingID, next->UnlockDiamondPrice, &dialog, buy});
}

// Looks down the list and then back up it.
bool BuyAbility(Player& player, const std::string& descriptionKey) {
    const Object& list = Dialogs().GetManagementCenterDialog().GetObject();
    const Vec2 screen = Service<Screen>().Size();
    const Vec2 low = screen * Vec2(0.4f, 0.4f);
    const Vec2 high = screen * Vec2(0.4f, 0.55f);
    // Looks at the rows up to 13 times: after each of the first six looks it drags one way, and
    // after the others back again. If the list starts out scrolled part of the way, the way back
    // still reaches the rows that the first half missed. The search stops early when the park no
    // longer takes touches.
    for (int scroll = 0; scroll <= 2 * kMostScrolls && ParkTakesTouches(); ++scroll) {
        for (const AbilityRowCellView* row : list.GetAllInChildren<AbilityRowCellView>()) {
            // A row is recognised by its text in the current language. One that matches but can't
            // be pressed yet, for example because it is out of view, is passed over until a later
            // scroll.
            if (row->description->GetText() == I18N::Text(descriptionKey) && player.CanPress(*row->buyButton))
                return player.TryPress(*row->buyButton);
        }
        if (scroll < kMostScrolls)
            player.Drag(low, high, kScrollSeconds);
        else
            player.Drag(high, low, kScrollSeconds);
        player.Wait(kScrollSeconds);
    }
    return false;
}

void AddAbilities(std::vector<Level>& levels, const std::string& buildingID) {
    const ManagementCenterManager& abilities = *Park().managementCenterManager;
    for (const AbilityType type : kWantedAbilities) {
        if (const auto next = abilities.NextModelFor(abilities.CurrentBonus(type))) {
            // The closure takes the key by value, as `next` ends with this turn of the loop while
            // the level lives on in the list.
            levels.push_back({buildingID, next->UnlockPrice, &Dialogs().GetManagementCenterDialog(),
                              [key = next->DescriptionKey](Player& player) { return BuyAbility(player, key); }});
        }
    }
}

/// Cheapest first.
std::vector<Level> LevelsOnOffer() {
    std::vector<Level> levels;
    for (const auto& [id, building] : Park().constructionManager->DisplayedConstructionDict) {
        if (building->Type() == FunctionType::TicketGate)
            AddUpgrade(levels, id, Gates().NextItemModelForConsID(id), Dialogs().GetGateDialog());
        else if (building->Type() == FunctionType::Wharf)
            AddUpgrade(levels, id, Wharves().NextItemModelWithConsID(id), Dialogs().GetWharfDialog());
        else if (building->Type() == FunctionType::ManagementCenter)
            AddAbilities(levels, id);
    }
    // The callers rely on this order: the front is the cheapest level in the park, and the first
    // match for a building is the cheapest one there.
    std::ranges::sort(levels, {}, &Level::price);
    return levels;
}

bool BuyAnotherAt(Player& player, const std::string& buildingID) {
    const std::vector<Level> levels = LevelsOnOffer();
    const auto here = std::ranges::find(levels, buildingID, &Level::buildingID);
    const std::int64_t before = Diamonds();
    // The front may be read here because an empty list has already matched the first test. If the
    // park's cheapest level costs 10, one that costs 15 here is still bought, and one of 16 is
    // left.
    if (here == levels.end() || here->price > before ||
        static_cast<float>(here->price) > kWorthSavingTheWalk * static_cast<float>(levels.front().price))
        return false;
    // The press counts only if diamonds were really spent. Otherwise the loop in SpendDiamonds
    // would go on pressing a button that does nothing.
    return here->buy(player) && Diamonds() < before;
}

/// `count` gives a building's levels, bought and in all.
LevelCount CountLevels(FunctionType type, const std::function<LevelCount(const ConstructionItemModel&)>& count) {
    LevelCount total;
    for (const auto& [id, building] : Park().constructionManager->DisplayedConstructionDict) {
        if (building->Type() != type)
            continue;
        const LevelCount levels = count(*building);
        total.bought += levels.bought;
        total.all += levels.all;
    }
    return total;
}

} // namespace

bool SpendDiamonds(Player& player) {
    const std::vector<Level> levels = LevelsOnOffer();
    // With a cheapest level of 20 diamonds it stays at home until it has 40.
    if (levels.empty() || Diamonds() < kLevelsWorthTheWalk * levels.front().price)
        return false;
    const Level& cheapest = levels.front();
    const Vec3 doorstep = BuildingDoorstep(cheapest.buildingID);
    // An open dialog alone doesn't tell which building it was opened for, so the player must also
    // stand near the doorstep: 0.4 seconds are 3.6 units at walking speed.
    const auto isOpenHere = [&] { return SecondsTo(player, doorstep) < 0.4f && cheapest.dialog->IsShowing(); };
    if (StepOnto(player, doorstep, isOpenHere)) {
        player.Wait(kScrollSeconds);
        while (BuyAnotherAt(player, cheapest.buildingID))
            AttendToInterruptions(player);
    }
    // Says that it set out, not that it bought: the result is the same when the dialog never
    // opened.
    return true;
}

LevelCount GateLevels() {
    return CountLevels(FunctionType::TicketGate, [](const ConstructionItemModel& gate) {
        // A gate starts at level 1 without diamonds, so that level counts neither as bought nor in
        // the total: level 3 of 5 gives 2 of 4.
        return LevelCount{Gates().ItemMetaModel(gate.ConstructionID)->Level - 1,
                          Gates().MaxLevelForFunctionKey(gate.FunctionKey()) - 1};
    });
}

LevelCount WharfLevels() {
    return CountLevels(FunctionType::Wharf, [](const ConstructionItemModel& wharf) {
        // Wharves with the BASIC_WHARF_1 key count from level 0, the others from level 1. Level 2
        // of 4 is therefore 2 of 4 for the former, and 1 of 3 for the latter.
        const int first = wharf.FunctionKey() == WharfManager::BASIC_WHARF_1 ? 0 : 1;
        return LevelCount{Wharves().ItemModel(wharf.ConstructionID)->Level - first,
                          Wharves().MaxLevelForFunctionKey(wharf.FunctionKey()) - first};
    });
}

LevelCount AbilityLevels() {
    const ManagementCenterManager& abilities = *Park().managementCenterManager;
    LevelCount total;
    for (const ManagementCenterModel& ability : abilities.GetCurrentManagementModels()) {
        total.bought += ability.Level;
        total.all += abilities.MaxLevelFor(ability);
    }
    return total;
}

} // namespace Playtest
