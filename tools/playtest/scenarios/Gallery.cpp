// Pictures of all that there is to see, for judging the look: every screen, every model, and the finished park.
#include "app/GameCenter.h"
#include "app/i18n/I18N.h"
#include "app/storage/Saved.h"
#include "content/world/BuildingRecords.h"
#include "dinos/registry/DinoDisplay.h"
#include "dinos/registry/DinoManager.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/DiamondManager.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "playtest/FinishedPark.h"
#include "playtest/Player.h"
#include "playtest/PreparedPark.h"
#include "playtest/Presses.h"
#include "playtest/scenarios/gallery/Exhibition.h"
#include "viewer/ContactSheet.h"
#include "visitors/guide/ArrowGuiderPresenter.h"
#include "visitors/npc/NPCManager.h"

namespace Playtest {

using namespace TWGame;

namespace {

// Time for visitors to gather before the first view is taken.
constexpr double kCrowdSeconds = 150;
constexpr int kLevel = 29;
constexpr std::int64_t kExperience = 5'200'000;
constexpr std::int64_t kCoins = 48'600'000;
constexpr std::int64_t kDiamonds = 1'250;

// The name becomes part of the picture's, as in park-harbour, and the place is where StandAt puts
// the avatar. The height belongs to the place: the last two lie at 11, the others at 3.
constexpr std::pair<const char*, Vec3> kViews[] = {
    {"harbour", {3, 3, 1}},           {"first-nest", {12, 3, 32}},     {"pirate-ship", {-30, 3, 24}},
    {"seaside-pasture", {55, 3, 62}}, {"jungle", {-36, 3, 116}},       {"lagoon", {12, 3, 134.5f}},
    {"giants", {-43, 11, 164}},       {"ember-valley", {60, 11, 164}},
};

/// Each picture is named as the player knows it.
std::string SpeciesName(const std::string& key) {
    // The table goes by id while the sheet hands over a model's path, so this searches for the
    // species with that path.
    for (const auto& [id, species] : Park().dinoManager->MetaModels) {
        if (species.path == key)
            return DinoName(species);
    }
    // A model that no species claims is captioned with its path, so it still shows up on the
    // sheet.
    return key;
}

std::string VisitorName(const std::string& key) {
    // The lookup throws for an unknown id, but ShowModels takes its ids from this same table. A
    // visitor without a translated name is captioned with its id.
    return I18N::OptionalText(NPCManager::Instance().BaseNpcDataDict.at(key).DesciptionKey).value_or(key);
}

std::string BuildingName(const std::string& key) {
    // The key must begin with the folder of building models, which is cut off here. If hut is what
    // remains, the text looked up is building_hut, and the caption is plain hut when there is
    // none.
    const std::string model = key.substr(std::string_view(Content::kBuildingModels).size());
    return I18N::OptionalText("building_" + model).value_or(model);
}

// Needs a running park, since the captions and the list of visitors come from its managers.
// Visitors are listed one by one, while species and buildings are each given as one path prefix.
void ShowModels(Player& player) {
    constexpr int kCellSize = 300;
    std::vector<std::string> visitors;
    for (const auto& [id, kind] : NPCManager::Instance().BaseNpcDataDict)
        visitors.push_back(id);
    using Caption = std::string (*)(const std::string&);
    const auto showSheet = [&](std::string_view name, const std::vector<std::string>& keys, Caption caption) {
        player.Shot(name, [&] { return Viewer::DrawSheet({.keys = keys, .cellSize = kCellSize, .caption = caption}); });
    };
    showSheet("species", {"Dinos/"}, SpeciesName);
    showSheet("visitors", visitors, VisitorName);
    showSheet("buildings", {Content::kBuildingModels}, BuildingName);
}

} // namespace

void PlayScreens(Player& player) {
    std::optional<PressSize> smallest;
    const auto measure = [&](std::string_view screen) {
        // A screen with nothing to press is passed over. The comparison is strict, so of two
        // equally small presses the first one seen is kept: after 50, 44 and 44 it is the second
        // screen that gets named.
        if (auto press = SmallestPress(); press && (!smallest || press->units < smallest->units))
            smallest = PressSize{press->units, fmt::format("{}: {}", screen, press->what)};
    };
    Gallery::ShowScreens(Gallery::Exhibition(player, measure));
    // Stays empty if no screen had a press, so this is checked before its value is read.
    player.Expect(smallest.has_value(), "something to press");
    // Rounded to a tenth for the notes, so 43.27 becomes 43.3, while the check below judges the
    // exact size. The notes are set first, so that they are there when the check fails.
    player.notes["smallest_press_units"] = std::round(smallest->units * 10) / 10;
    player.notes["smallest_press"] = smallest->what;
    player.Expect(!smallest->IsTooSmall(),
                  fmt::format("{} to be {} units or more", smallest->what, Button::kMinTouchSize));
}

void PlayViews(Player& player) {
    player.Forget();
    player.Launch([] {
        SaveFinishedPark(GroundPartType::Part3);
        SaveGuideDone();
        SaveLevel(kLevel, kExperience);
        Saved::SetInt64(CoinManager::Keys::COIN_KEY, kCoins);
        Saved::SetInt64(DiamondManager::Keys::DIAMOND_KEY, kDiamonds);
    });
    ExpectSavedAmountsFit(player);
    const Gallery::Exhibition show(player);
    show.DismissWalkingHint();
    show.StandAside();
    player.Idle(kCrowdSeconds);
    for (const auto& [name, place] : kViews) {
        show.StandAt(place);
        // A moment for the view to settle after the avatar has been moved.
        player.Idle(1);
        // It would point the way to the bank in every picture.
        ArrowGuiderPresenter::Find()->TryDismiss();
        show.Present(fmt::format("park-{}", name), 0);
    }
}

// The views come first because they launch the finished park, which ShowModels relies on and does
// not launch itself.
void PlayGallery(Player& player) {
    PlayViews(player);
    ShowModels(player);
    PlayScreens(player);
}

} // namespace Playtest
