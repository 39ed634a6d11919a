// A newcomer stands on every price board on offer, in the middle of the pad and at places near its rim, standing still
// each time: in a new game, at the first nest, and in a park whose land is all open and whose buildings are all still
// to buy. Every board that shows a price takes coins within a second. The places near the rim are drawn from the seed.
#include "app/GameCenter.h"
#include "app/Layers.h"
#include "app/Tags.h"
#include "app/storage/Saved.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/LevelManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "playtest/FinishedPark.h"
#include "playtest/Player.h"
#include "playtest/PreparedPark.h"
#include "world/constructions/ConstructionItemPresenter.h"
#include "world/constructions/ConstructionManager.h"
#include "world/grounds/GroundManager.h"
#include "world/grounds/GroundNames.h"
#include "world/grounds/PriceBoardPresenter.h"
#include "world/paying/VolumeOwner.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <random>

namespace Playtest {

using namespace TWGame;

namespace {

constexpr double kPaysWithin = 1;
constexpr std::int64_t kBalance = 900'000'000'000;
constexpr int kTopLevel = 30;
// A pad is a square 3.2 across with corners rounded to 0.7. The places near its rim lie on a line from the middle to a
// point of the rim, between these fractions of the way: at the last the avatar's middle is just off the pad.
constexpr float kPadHalf = 1.6f;
constexpr float kCornerRadius = 0.7f;
constexpr float kNearRim[] = {0.8f, 1.1f};
// The avatar's body is a capsule of this radius, 3 tall: the spheres of its radius at these heights fill it.
constexpr float kAvatarRadius = 0.7f;
constexpr float kBodyHeight = 3;
constexpr float kBodyLifts[] = {0.75f, 1.5f, 2.3f};
// Where a place has no room, how far from it the avatar may stand instead: its body still reaches the place, give or
// take the 0.01 by which the pads at a ground's edge run under the wall there.
constexpr float kSpotsAside[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.75f};
constexpr float kStandReach = 0.25f;
constexpr int kMostTries = 3;
constexpr double kDialogSeconds = 0.5; // for a dialog to come up in full
constexpr double kMostDialogSeconds = 60;
// Far enough from the middle to be off the pad.
constexpr float kOffThePad = 4.5f;
// Places on each board in one launch: more would pay off the cheapest boards of a new game before they are tried.
constexpr std::size_t kPlacesPerLaunch = 3;
constexpr int kUsualPlaces = 3;

/// A board on offer, known by its paying volume.
struct Board {
    Ref<Object> volume;
    std::string name;

    /// What is still to pay; 0 once it has been paid off, also when a building that replaces it has been bought in turn
    /// and its view is gone.
    std::int64_t Owed() const {
        if (!volume)
            return 0;
        const Collider& collider = volume->Require<Collider>();
        GroundManager& grounds = *Park().groundManager;
        if (volume->Tag() == TWConstant::UNLOCK_GROUND_TRIGGER_TAG) {
            const std::string origin =
                VolumeOwner::Ground(collider, volume->Tag(), VolumeOwner::kOpeningBoardDepth, "");
            const GroundItemModel& target = *grounds.ItemModel(origin, volume->Parent()->Name());
            return target.IsUnlocked() ? 0 : target.RemainingUnlockPrice();
        }
        if (volume->Tag() == TWConstant::GROUND_TO_LV2_TRIGGER_TAG) {
            const GroundItemModel& ground =
                *grounds.ItemModel(VolumeOwner::Ground(collider, volume->Tag(), VolumeOwner::kUpgradeBoardDepth, ""));
            return ground.IsAtMaxLevel() ? 0 : ground.RemainingUpgradePrice();
        }
        const ConstructionItemModel& building =
            *Park().constructionManager->ItemModel(VolumeOwner::Construction(collider, volume->Tag()));
        return building.IsUnlocked() ? 0 : building.RemainingPrice();
    }
};

/// The boards that show a price: not those that show a lock.
std::vector<Board> BoardsOnOffer() {
    std::vector<Board> boards;
    for (const Collider* collider : Engine::Service<Engine::World>().FindAll<Collider>()) {
        Object& volume = collider->GetObject();
        const std::string& tag = volume.Tag();
        if (!volume.IsActive())
            continue;
        if (tag == TWConstant::UNLOCK_GROUND_TRIGGER_TAG || tag == TWConstant::GROUND_TO_LV2_TRIGGER_TAG) {
            const auto& board = volume.Parent()->Child(TWConstant::PRICE_BOARD).Require<PriceBoardPresenter>();
            const auto isShown = [](const Ref<Object>& icon) { return icon && icon->IsActive(); };
            const bool showsPrice =
                board.GetObject().IsActive() && (isShown(board.coinSprite) || isShown(board.groundLv2Sprite));
            if (showsPrice)
                boards.push_back({volume, volume.Ancestor(tag == TWConstant::UNLOCK_GROUND_TRIGGER_TAG ? 3 : 4).Name() +
                                              "/" + volume.Parent()->Name()});
        } else if (tag == TWConstant::UNLOCK_CONSTRUCTION_TRIGGER &&
                   volume.Parent()->Child(ConstructionItemPresenter::Keys::CONSTRUCTION_PRICE_BOARD_OBJ).IsActive()) {
            boards.push_back({volume, volume.Ancestor(2).Name()});
        }
    }
    return boards;
}

/// What the avatar bumps into and stays where it is.
Engine::RayFilter Solids() {
    const auto& physics = Engine::Service<Engine::Physics>();
    std::uint32_t solids = 0;
    for (int layer = 0; layer < Engine::LayerMatrix::kLayerCount; ++layer) {
        if (physics.layers.Meet(layer, Layers::kAvatar) && layer != Layers::kAvatar && layer != Layers::kCreature)
            solids |= 1U << layer;
    }
    return {.layers = solids, .triggers = false};
}

/// Whether the avatar's body, moving straight from the middle of the pad at `middle`, fits at `spot`.
bool HasRoomFor(Vec3 middle, Vec3 spot) {
    auto& physics = Engine::Service<Engine::Physics>();
    const Vec3 way = spot - middle;
    const auto meetsNothing = [&](float lift) {
        return !physics.SphereCast({middle + kUp * lift, glm::normalize(way)}, kAvatarRadius, glm::length(way),
                                   Solids());
    };
    return glm::length(way) < 0.01f || std::ranges::all_of(kBodyLifts, meetsNothing);
}

/// Where the avatar stands to cover `place` with its body: there if it fits, else as near as it fits.
std::optional<Vec3> StandingSpot(Vec3 middle, Vec3 place) {
    if (HasRoomFor(middle, place))
        return place;
    constexpr int kTurns = 16;
    for (const float away : kSpotsAside) {
        for (int turn = 0; turn < kTurns; ++turn) {
            const float angle = 2 * kPi * static_cast<float>(turn) / kTurns;
            const Vec3 spot = place + away * Vec3(std::cos(angle), 0, std::sin(angle));
            if (HasRoomFor(middle, spot))
                return spot;
        }
    }
    return std::nullopt;
}

bool IsOnPad(Vec2 point) {
    const Vec2 beyond = glm::abs(point) - (kPadHalf - kCornerRadius);
    return glm::length(glm::max(beyond, Vec2(0))) + std::min(std::max(beyond.x, beyond.y), 0.0f) <= kCornerRadius;
}

/// Something solid that stands on what is drawn of the pad of `board`, as high as the avatar is tall.
std::optional<Engine::RayHit> SolidOnPad(const Object& board) {
    constexpr float kGrid = 0.2f;
    constexpr float kAboveThePad = 0.3f;
    const int steps = static_cast<int>(std::round(2 * kPadHalf / kGrid));
    for (int row = 0; row <= steps; ++row) {
        for (int column = 0; column <= steps; ++column) {
            const Vec2 point = Vec2(column, row) * kGrid - kPadHalf;
            if (!IsOnPad(point))
                continue;
            const Vec3 top = board.ToWorld(Vec3(point.x, kBodyHeight, point.y));
            if (auto hit =
                    Engine::Service<Engine::Physics>().Raycast({top, -kUp}, kBodyHeight - kAboveThePad, Solids()))
                return hit;
        }
    }
    return std::nullopt;
}

/// How far the rim lies from the middle in that direction.
float RimAlong(Vec2 direction) {
    float inside = 0;
    float outside = 2 * kPadHalf;
    for (int halving = 0; halving < 20; ++halving) {
        const float middle = (inside + outside) / 2;
        (IsOnPad(direction * middle) ? inside : outside) = middle;
    }
    return inside;
}

/// The middle first, then places near the rim, the same for every board and turned with it.
std::vector<Vec2> Places(const Options& options) {
    std::mt19937_64 chance(options.seed);
    std::uniform_real_distribution<float> angle(0, 2 * kPi);
    std::uniform_real_distribution<float> fraction(kNearRim[0], kNearRim[1]);
    std::vector<Vec2> places{{0, 0}};
    while (std::ssize(places) < options.places.value_or(kUsualPlaces)) {
        const float turn = angle(chance);
        const Vec2 direction(std::cos(turn), std::sin(turn));
        places.push_back(direction * RimAlong(direction) * fraction(chance));
    }
    return places;
}

void StandOn(Player& player, const Board& board, std::span<const Vec2> places, std::string_view boardToShow) {
    if (board.Owed() == 0)
        return;
    const Vec3 middle = board.volume->Parent()->Position();
    if (const std::optional<Engine::RayHit> solid = SolidOnPad(*board.volume->Parent())) {
        player.Expect(false,
                      fmt::format("nothing solid on what is drawn of {}'s pad, not {} at ({:.2f}, {:.2f})", board.name,
                                  solid->collider->GetObject().Path(), solid->point.x, solid->point.z));
    }
    player.WalkTo(middle, kOffThePad);
    const Vec3 aside = player.Position();
    for (const Vec2& offset : places) {
        if (board.Owed() == 0)
            break;
        const Vec3 place = board.volume->Parent()->ToWorld(Vec3(offset.x, 0, offset.y));
        const std::optional<Vec3> spot = StandingSpot(middle, place);
        if (!spot) {
            // Just off the pad a wall may stand; on what is drawn of it, the avatar must find room.
            player.Expect(!IsOnPad(offset), fmt::format("room for the avatar at ({:.2f}, {:.2f}) of the middle of {}",
                                                        offset.x, offset.y, board.name));
            player.notes["places_without_room"] = player.notes.value("places_without_room", 0) + 1;
            continue;
        }
        if (*spot != place)
            player.notes["places_stood_beside"] = player.notes.value("places_stood_beside", 0) + 1;
        // Off the pad before each stand, so that each starts paying anew. Not once it is paid, also on the way off: a
        // building bought may stand where the avatar came from.
        player.WalkTo(aside, 0.5f, [&] { return board.Owed() == 0; });
        if (board.Owed() == 0)
            break;
        // A liner or an offer may come up on the way: the player sends it off and steps on again.
        bool paid = false;
        for (int tries = 0; !paid && tries < kMostTries; ++tries) {
            player.WalkTo(*spot, kStandReach);
            const std::int64_t owed = board.Owed();
            paid = owed == 0 || player.Await([&] { return board.Owed() < owed || !ParkTakesTouches(); }, kPaysWithin);
            if (ParkTakesTouches())
                break;
            paid = false;
            for (double waited = 0; !ParkTakesTouches() && waited < kMostDialogSeconds; waited += kDialogSeconds) {
                player.Wait(kDialogSeconds);
                player.onInterruption();
            }
        }
        if (!paid) {
            player.Shot("not-paying");
            player.Expect(false,
                          fmt::format("{} to take coins from an avatar standing at ({:.2f}, {:.2f}) of its middle",
                                      board.name, offset.x, offset.y));
        }
        if (board.name == boardToShow && offset != Vec2(0))
            player.Shot("paying-near-the-rim");
        player.notes["places_stood_on"] = player.notes.value("places_stood_on", 0) + 1;
    }
}

/// From a fresh install each time, so that what was paid before counts for nothing.
void PlayEachPlace(Player& player, std::string_view park, const std::function<void()>& save) {
    const std::vector<Vec2> places = Places(player.GetOptions());
    for (std::size_t first = 0; first < places.size(); first += kPlacesPerLaunch) {
        player.Quit();
        for (const auto& entry : std::filesystem::directory_iterator(player.GetOptions().dataFolder))
            std::filesystem::remove_all(entry.path());
        player.Launch([&] {
            save();
            Saved::SetInt64(CoinManager::Keys::COIN_KEY, kBalance);
        });
        const std::vector<Board> boards = BoardsOnOffer();
        player.Expect(!boards.empty(), fmt::format("boards on offer in {}", park));
        player.notes[std::string(park) + "_boards"] = boards.size();
        const std::span shown(places.begin() + first, std::min(places.size() - first, kPlacesPerLaunch));
        for (const Board& board : boards)
            StandOn(player, board, shown, boards.front().name);
        player.Shot(park);
    }
}

} // namespace

void PlayPads(Player& player) {
    PlayEachPlace(player, "new_game", [] {});
    PlayEachPlace(player, "first_nest", [] {
        Table<GroundItemModel::RestrictionModel> progress;
        progress[GroundManager::GROUND_1_0_ID].level = GroundLevel::Level1;
        progress[GroundManager::GROUND_2_0_ID].level = GroundLevel::Level2;
        progress[GroundManager::GROUND_2_1_ID].level = GroundLevel::Level2;
        Saved::Write(GroundManager::Keys::RESTRICTION_MODELS_KEY, progress);
        SaveBuildings({"Constructions_1_damen1"});
        SaveGuideDone();
        Saved::SetInt(LevelManager::Keys::LEVEL_KEY, 3);
    });
    PlayEachPlace(player, "finished_park", [] {
        SaveFullNests();
        SaveGuideDone();
        Saved::SetInt(LevelManager::Keys::LEVEL_KEY, kTopLevel);
    });
}

} // namespace Playtest
