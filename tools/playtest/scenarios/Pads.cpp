// A newcomer stands on every price board on offer, in the middle of the pad and at places near its rim, standing still
// each time: in a new game, with the east quay open, with the first nest's second ground still rough, at the first
// nest, by the harbour before its bank, and in a park whose land is all open and whose buildings are all still to buy.
// Every board that shows a price takes coins within a second. Then, from a fresh install, wherever two boards' paying
// reaches meet she stands there until the nearer board is paid off, and stays: the other takes her coins once she has
// stood a second in sight of its price. The places near the rim are drawn from the seed. Before that the avatar walks
// straight for each pad from all round it: wherever nothing is drawn in its way, nothing may stop it before it pays.
#include "app/GameCenter.h"
#include "app/Layers.h"
#include "app/Tags.h"
#include "app/storage/Saved.h"
#include "app/ui/DialogManager.h"
#include "content/island/Land.h"
#include "content/scene/KeepInSight.h"
#include "content/world/PriceBoards.h"
#include "dinos/nests/dialog/DinoNestedDialog.h"
#include "economy/gates/TicketGateManager.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/LevelManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Visuals.h"
#include "engine/scene/World.h"
#include "playtest/FinishedPark.h"
#include "playtest/Player.h"
#include "playtest/PreparedPark.h"
#include "playtest/career/Outings.h"
#include "world/constructions/ConstructionItemPresenter.h"
#include "world/constructions/ConstructionManager.h"
#include "world/grounds/GroundItemPresenter.h"
#include "world/grounds/GroundManager.h"
#include "world/grounds/GroundNames.h"
#include "world/grounds/PriceBoardPresenter.h"
#include "world/paying/PayingPresenter.h"
#include "world/paying/VolumeOwner.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <random>
#include <utility>

namespace Playtest {

using namespace TWGame;

namespace {

constexpr double kPaysWithin = 1;
constexpr double kPaidOffWithin = 6; // a board's steps grow until any price is paid off in under three seconds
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
// The ways onto a pad: the avatar sets out this far from its middle, from each of this many directions, and walks
// straight for it. Where it sets out, the floor lies as high as the pad, give or take a kerb.
constexpr float kSetOutFrom = 7;
constexpr int kWaysOn = 16;
constexpr float kKerb = 0.3f;
constexpr double kWayOnSeconds = 5;
// How far a solid may reach out of what is drawn of it: a wall may stand a little proud of its paint.
constexpr float kDrawnGive = 0.08f;
// The avatar is stopped when it has come no nearer than this in this time.
constexpr float kLeastProgress = 0.3f;
constexpr double kStoppedSeconds = 0.6;
// Set out from where it was put, if it is not this near that after a moment: it fell, or something moved it on.
constexpr float kStillThere = 0.5f;
// The avatar's body is cast out from the middle of each pad in this many directions, as far as it sets out from.
constexpr int kFeelers = 64;
constexpr double kRisingSeconds = 3; // far longer than any building takes to rise into place

// On the first nest's doorstep, between the posts of its gateway: on the ring's rim beside the mat, and south of it
// where the avatar is drawn in the ring from the shoulders up, as a player stops who comes from the gate. Standing
// still there, the avatar has the nest's panel open within a second, and kept open for as long as it stands.
constexpr Vec3 kOnTheRing[] = {{2, 0, 0}, {-2, 0, 0}, {0, 0, -4.4f}, {1.5f, 0, -4}};
constexpr Vec3 kFromTheGate{0, 0, -9};
constexpr double kRingHeld = 2;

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

/// The pad drawn for the board, if it shows.
const Object* PadOf(const Board& board) {
    for (const Ref<const Content::PadOnOffer>& pad : Content::PadOnOffer::Shown()) {
        if (pad && board.volume && pad->GetObject().Parent()->Parent() == board.volume->Parent())
            return &pad->GetObject();
    }
    return nullptr;
}

/// She stood to pay one board off and stays where she is: of the others whose paying reach she stands in, one takes her
/// coins once she has stood a second in sight of its price. By the harbour one stood so on the bank's pad, the land
/// beside it just paid off, and nothing flowed for as long as she stood.
void StayAfterPayingOff(Player& player, const Board& paid, std::span<const Board> boards) {
    const Vec3 feet = player.Position();
    std::vector<const Board*> reached;
    for (const Board& other : boards) {
        const Object* pad = PadOf(other);
        if (&other != &paid && other.Owed() > 0 && pad && Content::InPayingReach(*pad, feet))
            reached.push_back(&other);
    }
    if (reached.empty())
        return;
    const auto owedNow = [&] {
        std::int64_t owed = 0;
        for (const Board* other : reached)
            owed += other->Owed();
        return owed;
    };
    const std::int64_t owed = owedNow();
    const double within = PayingPresenter::kSettleSeconds + kPaysWithin;
    bool paysOn = false;
    // A level-up or an offer that comes up starts her second again once it has gone.
    for (int tries = 0; !paysOn && tries < kMostTries; ++tries) {
        paysOn = player.Await([&] { return owedNow() < owed || !ParkTakesTouches(); }, within) && ParkTakesTouches();
        for (double waited = 0; !ParkTakesTouches() && waited < kMostDialogSeconds; waited += kDialogSeconds) {
            player.Wait(kDialogSeconds);
            player.onInterruption();
        }
    }
    // A building that rose where she stood may have moved her on.
    if (glm::distance(player.Position(), feet) > kStandReach)
        return;
    if (!paysOn)
        player.Shot("not-paying-on");
    player.Expect(paysOn, fmt::format("{} to take coins from an avatar who stays in its reach at ({:.2f}, {:.2f}) once "
                                      "{} is paid off",
                                      reached.front()->name, feet.x, feet.z, paid.name));
    player.notes["boards_paid_on"] = player.notes.value("boards_paid_on", 0) + 1;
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

struct Segment {
    Vec3 from;
    Vec3 to;
};

/// Whether the segment passes through the triangle.
bool Pierces(const Segment& segment, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    const float fromSide = glm::dot(segment.from - a, normal);
    const float toSide = glm::dot(segment.to - a, normal);
    if (fromSide * toSide >= 0 || glm::dot(normal, normal) < 1e-12f)
        return false;
    const Vec3 point = glm::mix(segment.from, segment.to, fromSide / (fromSide - toSide));
    return glm::dot(glm::cross(b - a, point - a), normal) >= 0 && glm::dot(glm::cross(c - b, point - b), normal) >= 0 &&
           glm::dot(glm::cross(a - c, point - c), normal) >= 0;
}

bool MayMeet(const Segment& segment, const Engine::Bounds& box) {
    return !glm::any(glm::lessThan(box.max, glm::min(segment.from, segment.to))) &&
           !glm::any(glm::greaterThan(box.min, glm::max(segment.from, segment.to)));
}

/// What is drawn still and solid in the park: not figures, which move, nor what is drawn see-through.
std::vector<Engine::PlacedMesh> DrawnScenery() {
    const auto isSolid = [](const Engine::MeshRenderer& renderer) {
        return std::ranges::any_of(renderer.materials,
                                   [](const Engine::MaterialPtr& m) { return !m || !m->translucent; });
    };
    std::vector<Engine::PlacedMesh> scenery;
    for (Object* root : Engine::Service<Engine::World>().Roots()) {
        for (Engine::PlacedMesh& placed : Engine::Visuals::Below(*root).meshes) {
            if (placed.pose.empty() && placed.source && isSolid(*placed.source))
                scenery.push_back(std::move(placed));
        }
    }
    return scenery;
}

/// What is drawn across the segment, if anything.
const Engine::PlacedMesh* DrawnAcross(std::span<const Engine::PlacedMesh> scenery, const Segment& segment) {
    for (const Engine::PlacedMesh& placed : scenery) {
        if (!MayMeet(segment, placed.bounds))
            continue;
        const Engine::Mesh& mesh = *placed.mesh;
        const auto corner = [&](std::uint32_t index) {
            return Vec3(placed.matrix * Engine::Vec4(mesh.positions[index], 1));
        };
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            if (Pierces(segment, corner(mesh.indices[i]), corner(mesh.indices[i + 1]), corner(mesh.indices[i + 2])))
                return &placed;
        }
    }
    return nullptr;
}

/// Whether what the avatar's body has met is drawn there: no deeper in than a drawn surface may lie under its solid,
/// and no farther out than the body reaches.
bool IsDrawnAt(std::span<const Engine::PlacedMesh> scenery, const Engine::RayHit& contact) {
    const Vec3 out = glm::normalize(Vec3(contact.normal.x, 0, contact.normal.z));
    return DrawnAcross(scenery, {contact.point + out * kAvatarRadius, contact.point - out * kDrawnGive}) != nullptr;
}

/// Where the avatar could set out from in that direction: on a floor as high as the pad, with room for its body.
std::optional<Vec3> SetOutPoint(Vec3 middle, Vec2 direction) {
    const Vec3 above = middle + Vec3(direction.x, 0, direction.y) * kSetOutFrom + kUp * (kBodyHeight + kKerb);
    const auto floor = Engine::Service<Engine::Physics>().SphereCast({above, -kUp}, kAvatarRadius,
                                                                     2 * (kBodyHeight + kKerb), Solids());
    if (!floor || std::abs(floor->point.y - middle.y) > kKerb)
        return std::nullopt;
    return Vec3(above.x, middle.y, above.z);
}

/// What first stops the avatar's body going that way from where it stands, within that reach, if anything does.
std::optional<Engine::RayHit> WhatStops(Vec3 at, Vec3 ahead, float reach) {
    auto& physics = Engine::Service<Engine::Physics>();
    std::optional<Engine::RayHit> nearest;
    for (const float lift : kBodyLifts) {
        const auto hit = physics.SphereCast({at + kUp * lift, ahead}, kAvatarRadius, reach, Solids());
        if (hit && (!nearest || hit->distance < nearest->distance))
            nearest = hit;
    }
    return nearest;
}

/// Whether a dinosaur is near enough to the way that the avatar walks to have bumped it aside, or to stand in it: it is
/// drawn, and moves.
bool DinosaurBy(const Segment& way) {
    for (const Collider* collider : Engine::Service<Engine::World>().FindAll<Collider>()) {
        const Object& body = collider->GetObject();
        if (body.Layer() != Layers::kCreature || !body.IsActive())
            continue;
        const auto* box = std::get_if<Engine::BoxShape>(&collider->Shape());
        const float reach = kAvatarRadius + (box ? std::max(box->size.x, box->size.z) / 2 : 0);
        const Vec3 middle = collider->WorldCenter();
        const Vec3 along = way.to - way.from;
        const float share =
            std::clamp(glm::dot(middle - way.from, along) / std::max(glm::dot(along, along), 1e-6f), 0.0f, 1.0f);
        const Vec3 nearest = way.from + along * share;
        if (glm::length(Vec2(middle.x - nearest.x, middle.z - nearest.z)) < reach)
            return true;
    }
    return false;
}

/// What keeps the avatar from closed land or the sea: it stands at the edge of the open land, behind the railing if
/// there is one, and is not drawn above that.
bool IsEdgeOfOpenLand(const Engine::Collider& collider) {
    for (const GroundItemPresenter* ground : Engine::Service<Engine::World>().FindAll<GroundItemPresenter>()) {
        const Object* shore = ground->GetObject().Find(fmt::format("Land/{}", Content::Island::kShore));
        if (shore && collider.GetObject().IsWithin(*shore))
            return true;
        for (const Side side : kSides) {
            const Ref<Object>& wall = ground->walls[side].collider;
            if (wall && collider.GetObject().IsWithin(*wall))
                return true;
        }
    }
    return false;
}

/// Names what the avatar was stopped by where nothing is drawn, in the result line, and fails the run.
void StoppedUnseen(Player& player, const std::string& solid, std::string_view where) {
    auto& unseen = player.notes["solids_not_drawn"];
    unseen[solid] = unseen.is_object() ? unseen.value(solid, 0) + 1 : 1;
    player.Expect(false, fmt::format("nothing unseen to stop the avatar, not {} {}", solid, where));
}

/// Whatever the avatar's body meets on its way out from the middle of the pad, in any direction, is drawn there: the
/// avatar walking for the pad is not stopped short of it by something unseen.
void FeelRound(Player& player, const Board& board, std::span<const Engine::PlacedMesh> scenery) {
    const Vec3 middle = board.volume->Parent()->Position();
    for (int turn = 0; turn < kFeelers; ++turn) {
        const float angle = 2 * kPi * static_cast<float>(turn) / kFeelers;
        const std::optional<Engine::RayHit> hit =
            WhatStops(middle, Vec3(std::cos(angle), 0, std::sin(angle)), kSetOutFrom);
        if (!hit || IsDrawnAt(scenery, *hit) || IsEdgeOfOpenLand(*hit->collider))
            continue;
        StoppedUnseen(
            player, hit->collider->GetObject().Path(),
            fmt::format("round {} at ({:.1f}, {:.1f}, {:.1f})", board.name, hit->point.x, hit->point.y, hit->point.z));
    }
}

/// Whether a building is still dropping, rising or popping into place, as its unlock clip plays: until it stands, what
/// is drawn of it and its solids, a yard's wares among them, are not yet where they will be.
bool IsABuildingRising() {
    return std::ranges::any_of(Engine::Service<Engine::World>().FindAll<ConstructionItemPresenter>(),
                               [](const ConstructionItemPresenter* view) {
                                   const auto* clip = view->GetObject().Get<Engine::ClipPlayer>();
                                   return clip && clip->IsPlaying();
                               });
}

/// The avatar sets out from all round the pad and walks straight for its middle. It must be paid from before it stops,
/// unless what stops it is drawn there.
void WalkOntoFromAllRound(Player& player, const Board& board) {
    if (board.Owed() == 0)
        return;
    player.Await([] { return !IsABuildingRising(); }, kRisingSeconds);
    const std::vector<Engine::PlacedMesh> scenery = DrawnScenery();
    FeelRound(player, board, scenery);
    const Vec3 middle = board.volume->Parent()->Position();
    for (int turn = 0; turn < kWaysOn; ++turn) {
        const float angle = 2 * kPi * static_cast<float>(turn) / kWaysOn;
        const Vec2 direction(std::cos(angle), std::sin(angle));
        const std::optional<Vec3> start = SetOutPoint(middle, direction);
        if (!start)
            continue;
        Park().PlayerObject()->SetPosition(*start);
        player.Wait(kDialogSeconds);
        for (double waited = 0; player.IsHeldUp() && waited < kMostDialogSeconds; waited += kDialogSeconds) {
            player.onInterruption();
            player.Wait(kDialogSeconds);
        }
        if (player.IsHeldUp() || glm::distance(player.Position(), *start) > kStillThere)
            continue;
        const std::int64_t owed = board.Owed();
        if (owed == 0)
            break;
        float nearest = kSetOutFrom;
        double lastProgress = player.SecondsPlayed();
        const auto isStopped = [&] {
            const float distance = glm::length(Vec2(middle.x - player.Position().x, middle.z - player.Position().z));
            if (distance < nearest - kLeastProgress) {
                nearest = distance;
                lastProgress = player.SecondsPlayed();
            }
            return player.SecondsPlayed() - lastProgress > kStoppedSeconds;
        };
        const auto isPaid = [&] { return board.Owed() < owed; };
        player.Push(-direction, kWayOnSeconds, [&] { return isPaid() || isStopped() || player.IsHeldUp(); });
        if (isPaid() || player.IsHeldUp()) {
            player.notes["ways_on_walked"] = player.notes.value("ways_on_walked", 0) + 1;
            continue;
        }
        const Vec3 at = player.Position();
        const Vec3 ahead = glm::normalize(Vec3(middle.x - at.x, 0, middle.z - at.z));
        const std::optional<Engine::RayHit> stop = WhatStops(at, ahead, kLeastProgress);
        if (stop && IsDrawnAt(scenery, *stop)) {
            player.notes["ways_on_stopped_by_what_is_drawn"] =
                player.notes.value("ways_on_stopped_by_what_is_drawn", 0) + 1;
            continue;
        }
        // As one that stands on the pad before her, between her and its middle.
        if (!stop && DinosaurBy({*start, middle})) {
            player.notes["ways_on_turned_by_dinosaurs"] = player.notes.value("ways_on_turned_by_dinosaurs", 0) + 1;
            continue;
        }
        player.Shot("stopped-on-the-way-on");
        StoppedUnseen(player, stop ? stop->collider->GetObject().Path() : "nothing solid",
                      fmt::format("on the way from ({:.1f}, {:.1f}) onto {}, at ({:.1f}, {:.1f})", start->x, start->z,
                                  board.name, at.x, at.z));
    }
}

/// Where the paying reaches of the two boards meet, as near the middle of the first's pad as the avatar's body has
/// room, and nearer it than the other's: there the first takes the coins.
std::optional<Vec3> WhereReachesMeet(const Board& first, const Board& second) {
    const Object* pad = PadOf(first);
    const Object* other = PadOf(second);
    if (!pad || !other || std::abs(pad->Position().y - other->Position().y) > kKerb)
        return std::nullopt;
    const Vec3 middle = first.volume->Parent()->Position();
    const Vec3 otherMiddle = second.volume->Parent()->Position();
    const auto flat = [](Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); };
    std::optional<Vec3> nearest;
    constexpr float kStep = 0.25f;
    const int steps = static_cast<int>(kSetOutFrom / kStep);
    for (int row = -steps; row <= steps; ++row) {
        for (int column = -steps; column <= steps; ++column) {
            const Vec3 feet = middle + Vec3(static_cast<float>(column), 0, static_cast<float>(row)) * kStep;
            if (nearest && flat(feet, middle) >= flat(*nearest, middle))
                continue;
            if (flat(feet, middle) + kStandReach < flat(feet, otherMiddle) && Content::InPayingReach(*pad, feet) &&
                Content::InPayingReach(*other, feet) && HasRoomFor(middle, feet))
                nearest = feet;
        }
    }
    return nearest;
}

/// Where two boards' paying reaches meet, the avatar stands until the nearer is paid off, and stays.
void PayOffWhereReachesMeet(Player& player, std::span<const Board> boards) {
    for (const Board& first : boards) {
        for (const Board& second : boards) {
            if (&first == &second || first.Owed() == 0 || second.Owed() == 0)
                continue;
            const std::optional<Vec3> spot = WhereReachesMeet(first, second);
            if (!spot)
                continue;
            player.WalkTo(first.volume->Parent()->Position(), kOffThePad);
            player.WalkTo(*spot, kStandReach);
            for (int tries = 0; first.Owed() > 0 && tries < kMostTries; ++tries) {
                player.Await([&] { return first.Owed() == 0 || !ParkTakesTouches(); }, kPaidOffWithin);
                for (double waited = 0; !ParkTakesTouches() && waited < kMostDialogSeconds; waited += kDialogSeconds) {
                    player.Wait(kDialogSeconds);
                    player.onInterruption();
                }
            }
            if (first.Owed() == 0 && glm::distance(player.Position(), *spot) <= kStandReach)
                StayAfterPayingOff(player, first, boards);
        }
    }
}

/// The park as `save` writes it, on a fresh install with coins enough, so that what was paid before counts for nothing.
void LaunchFresh(Player& player, const std::function<void()>& save) {
    player.Quit();
    std::filesystem::create_directories(player.GetOptions().dataFolder);
    for (const auto& entry : std::filesystem::directory_iterator(player.GetOptions().dataFolder))
        std::filesystem::remove_all(entry.path());
    player.Launch([&] {
        save();
        Saved::SetInt64(CoinManager::Keys::COIN_KEY, kBalance);
    });
}

/// From a fresh install each time.
void PlayEachPlace(Player& player, std::string_view park, const std::function<void()>& save) {
    const std::vector<Vec2> places = Places(player.GetOptions());
    for (std::size_t first = 0; first < places.size(); first += kPlacesPerLaunch) {
        LaunchFresh(player, save);
        const std::vector<Board> boards = BoardsOnOffer();
        player.Expect(!boards.empty(), fmt::format("boards on offer in {}", park));
        player.notes[std::string(park) + "_boards"] = boards.size();
        if (first == 0) {
            for (const Board& board : boards)
                WalkOntoFromAllRound(player, board);
        }
        const std::span shown(places.begin() + first, std::min(places.size() - first, kPlacesPerLaunch));
        for (const Board& board : boards)
            StandOn(player, board, shown, boards.front().name);
        player.Shot(park);
    }
    LaunchFresh(player, save);
    PayOffWhereReachesMeet(player, BoardsOnOffer());
}

void HoldOnTheRing(Player& player) {
    const Vec3 doorstep = NestDoorstep("nest_1");
    const auto isOpen = [] {
        const auto* panel = Dialogs().Loaded<DinoNestedDialog>();
        return panel && panel->IsShowing();
    };
    for (const Vec3& offset : kOnTheRing) {
        player.WalkTo(doorstep + kFromTheGate, kOffThePad);
        player.Await([&] { return !isOpen(); }, kDialogSeconds * 4);
        const std::optional<Vec3> spot = StandingSpot(doorstep, doorstep + offset);
        if (!spot)
            continue;
        player.WalkTo(*spot, kStandReach);
        const bool opened = player.Await(isOpen, kPaysWithin);
        player.Wait(kRingHeld);
        if (!opened || !isOpen())
            player.Shot("nest-panel-shut-on-the-ring");
        player.Expect(opened && isOpen(),
                      fmt::format("the nest's panel to open and stay open {} s with the avatar standing at ({:.1f}, "
                                  "{:.1f}) of its doorstep",
                                  kRingHeld, offset.x, offset.z));
        player.notes["ring_places_held"] = player.notes.value("ring_places_held", 0) + 1;
    }
}

/// A park past its guide with the main gate bought and these grounds open at these levels.
void SaveOpenGrounds(std::initializer_list<std::pair<const char*, GroundLevel>> grounds) {
    Table<GroundItemModel::RestrictionModel> progress;
    for (const auto& [id, level] : grounds)
        progress[id].level = level;
    Saved::Write(GroundManager::Keys::RESTRICTION_MODELS_KEY, progress);
    SaveBuildings({"Constructions_1_damen1"});
    SaveGuideDone();
}

void SaveFirstNest() {
    SaveOpenGrounds({{GroundManager::GROUND_1_0_ID, GroundLevel::Level1},
                     {GroundManager::GROUND_2_0_ID, GroundLevel::Level2},
                     {GroundManager::GROUND_2_1_ID, GroundLevel::Level2}});
    Saved::SetInt(LevelManager::Keys::LEVEL_KEY, 3);
    // The gate at its fourth level, with the towers behind its statues.
    Saved::SetText(TicketGateManager::Keys::SAVED_LEVEL_KEY, R"({"gate_1":4})");
}

} // namespace

void PlayPads(Player& player) {
    PlayEachPlace(player, "new_game", [] {});
    // The east quay open beside the first, with its coast wall and the east gate's board by it.
    PlayEachPlace(player, "east_quay", [] {
        SaveOpenGrounds({{GroundManager::GROUND_1_0_ID, GroundLevel::Level1},
                         {"Ground_0_1", GroundLevel::Level1},
                         {"Ground_1_1", GroundLevel::Level1}});
        Saved::SetInt(LevelManager::Keys::LEVEL_KEY, 4);
    });
    // The nest's second ground opened and still rough, its second level on offer beside the first.
    PlayEachPlace(player, "nest_to_raise", [] {
        SaveOpenGrounds({{GroundManager::GROUND_1_0_ID, GroundLevel::Level1},
                         {GroundManager::GROUND_2_0_ID, GroundLevel::Level2},
                         {GroundManager::GROUND_2_1_ID, GroundLevel::Level1}});
    });
    PlayEachPlace(player, "first_nest", SaveFirstNest);
    // The harbour's land open up to the bank's plot, the land east of it still to buy beside the bank's pad.
    PlayEachPlace(player, "harbour", [] {
        SaveOpenGrounds({{GroundManager::GROUND_1_0_ID, GroundLevel::Level1},
                         {GroundManager::GROUND_2_0_ID, GroundLevel::Level2},
                         {GroundManager::GROUND_2_1_ID, GroundLevel::Level2},
                         {"Ground_1_-1", GroundLevel::Level1},
                         {"Ground_2_-1", GroundLevel::Level1},
                         {"Ground_3_-1", GroundLevel::Level1}});
        Saved::SetInt(LevelManager::Keys::LEVEL_KEY, 4);
    });
    HoldOnTheRing(player);
    PlayEachPlace(player, "finished_park", [] {
        SaveFullNests();
        SaveGuideDone();
        Saved::SetInt(LevelManager::Keys::LEVEL_KEY, kTopLevel);
    });
}

} // namespace Playtest
