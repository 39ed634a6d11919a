// A newcomer who walks where the guide's chevrons lead, as a finger follows those that show on the screen, through all
// the steps of the guide and on from the gate's doorstep. Wherever they lead the avatar must walk on: held up for long,
// it was led where it cannot go. Nor may they lead her onto a doorstep that is not her goal's, whose card would open
// over the way on. Wherever the straight way to the goal is open, as when she has walked straight at it up a gate's
// lane or halfway over a nest's fence, they point her along it.
#include "app/GameCenter.h"
#include "app/Layers.h"
#include "app/storage/Saved.h"
#include "content/avatar/Avatar.h"
#include "content/guide/GuideArrow.h"
#include "content/guide/Wayfinder.h"
#include "content/world/DoorstepReach.h"
#include "dinos/nests/NestManager.h"
#include "dinos/relics/RelicManager.h"
#include "economy/gates/TicketGateManager.h"
#include "economy/ledger/CoinManager.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "playtest/Player.h"
#include "playtest/PreparedPark.h"
#include "visitors/guide/ArrowGuideManager.h"
#include "visitors/guide/ArrowGuiderPresenter.h"
#include "world/constructions/ConstructionManager.h"
#include "world/grounds/GroundManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

namespace Playtest {

using namespace Engine;
using namespace TWGame;

namespace {

constexpr double kMostSeconds = 5 * 60;
constexpr double kPatienceSeconds = 20; // at the end of the chevrons
constexpr double kGlanceSeconds = 0.8;
constexpr float kReach = 1.5f;          // of the finger's drag, in the park's units
constexpr float kTrailEnds = 0.6f;      // a trail no longer than this has brought the avatar to its goal
constexpr float kProgress = 0.3f;       // the avatar has walked on once it is this far from where it stood
constexpr double kHeldUpSeconds = 1;    // longer than this, and it is stuck
constexpr double kNoticedSeconds = 0.4; // a hold-up this long gets a picture
constexpr float kSameDoorstep = 2;      // a doorstep this near the arrow's target is the goal's
// Those that lie this near the goal point on towards it, not back the way that she came, nor off past it.
constexpr float kTail = 4.5f;
constexpr float kTowardsTheGoal = 0.0f; // the cosine between where one points and where the goal lies
// Where nothing stands between her and the goal, the chevron nearest her points her there: one that points more than
// sixty degrees off sends her away from it, as along a fence that she stands in rather than on over it. Nothing stands
// between while a body as wide as the room that the way keeps goes straight there over level ground, up a gate's lane
// too, crossing no fence and no volume that the way keeps out of, up to the goal's ring.
constexpr float kTowardsAnOpenGoal = 0.5f;                   // the cosine
constexpr float kClearWidth = Content::kAvatarRadius + 0.2f; // of the body, to either side of the line
constexpr float kClearChest = 1.5f;
constexpr float kClearKnees = 0.5f;
constexpr float kGoalRing = 2.5f;        // short of the goal, where its ring, its mat or its building begins
constexpr float kFarFromTheGoal = 5;     // nearer than this, the way may end beside her
constexpr float kFloorStep = 0.5f;       // along the line, in looking for level ground
constexpr float kLevel = 0.4f;           // of the floor, up or down from her feet
constexpr float kLargestVolume = 8.5f;   // across: larger ones the way runs through
constexpr float kVolumeAtAnEnd = 3;      // a volume this near her or the goal holds that end
constexpr double kStraightSeconds = 1.5; // of walking straight at the goal, before she looks at the chevrons
constexpr double kStoodSeconds = 1.5;    // then stood still, as the way is found again round her
// A player who has raised the first nest's two grounds and all but paid for the feeder inside it, so that the guide
// points there, stands this far before the nest's front fence and makes for the feeder's pad straight over it.
constexpr char kFeeder[] = "Constructions_nest_1_feeder";
constexpr char kNestsRelic[] = "relic_2_0"; // dug up long since
constexpr std::int64_t kFeederLeft = 10;
constexpr float kBeforeTheFence = 2.5f;
constexpr float kFenceReach = 20; // south of the pad, in looking for the fence

std::optional<Vec3> ArrowTarget() {
    return Ref(ArrowGuiderPresenter::Find())->Target();
}

float Length(const std::vector<Vec3>& trail) {
    float length = 0;
    for (std::size_t i = 1; i < trail.size(); ++i)
        length += glm::length(Flat(trail[i] - trail[i - 1]));
    return length;
}

/// Which way a newcomer drags, as the chevrons that show nearest her point, or none where they have ended: she goes by
/// what shows, not by a way that is hidden behind her.
std::optional<Vec2> AlongTheChevrons() {
    const std::vector<Vec3> trail = Content::GuideTrail();
    const std::optional<Vec3> nearest = Content::GuideNearestChevron();
    if (trail.size() < 2 || Length(trail) <= kTrailEnds)
        return std::nullopt;
    // Where none show, she is at the ring, and walks onto it.
    const Vec3 way = nearest ? *nearest : Normalized(Flat(trail.back() - trail.front()));
    return Vec2(way.x, way.z) * kReach;
}

void AnswerTheScreen(Player& player) {
    for (const char* button : {"Egg", "Settle", "Claim", "Close"}) {
        if (player.CanPress(button)) {
            player.Shot(button);
            return player.Press(button);
        }
    }
}

/// How long the avatar has stood, while it was steered, since it last walked on.
struct HoldUps {
    Vec3 stood{0};
    double since = 0;
    bool isPictured = false;
    double longest = 0;
    Vec3 where{0};

    void Start(const Player& player) {
        stood = player.Position();
        since = player.SecondsPlayed();
        isPictured = false;
    }

    void Watch(Player& player, std::string_view step) {
        const double held = player.SecondsPlayed() - since;
        if (glm::length(Flat(player.Position() - stood)) >= kProgress)
            return Start(player);
        if (held > longest) {
            longest = held;
            where = stood;
        }
        if (held >= kNoticedSeconds && !std::exchange(isPictured, true))
            player.Shot(fmt::format("{} held up", step));
        player.Expect(held <= kHeldUpSeconds,
                      fmt::format("the chevrons of {} to lead where the avatar walks on, not to ({:.1f}, {:.1f})", step,
                                  stood.x, stood.z));
    }
};

/// The doorsteps, and the mounds, that have the avatar: each takes its takings or opens its card, or its dig.
std::vector<Vec3> DoorstepsUnderfoot() {
    std::vector<Vec3> under;
    for (const Content::DoorstepReach* doorstep : Service<World>().FindAll<Content::DoorstepReach>()) {
        const Vec3 place = doorstep->GetObject().Position();
        if (Content::DoorstepReach::IsAvatarAt(place))
            under.push_back(place);
    }
    return under;
}

/// Where the chevrons lead she steps onto no doorstep but her goal's: another would open a card over the way on. One
/// that she stood on as she set out she may walk off.
struct StrayDoorsteps {
    std::vector<Vec3> setOutFrom;
    std::optional<Vec3> goal; ///< where the arrow pointed last: it makes way once she is there

    void Start() { setOutFrom = DoorstepsUnderfoot(); }

    void Watch(Player& player, std::string_view step) {
        const std::vector<Vec3> under = DoorstepsUnderfoot();
        const auto isUnder = [&under](const Vec3& place) { return std::ranges::find(under, place) != under.end(); };
        std::erase_if(setOutFrom, [&](const Vec3& place) { return !isUnder(place); });
        if (const std::optional<Vec3> target = ArrowTarget())
            goal = target;
        for (const Vec3& place : under) {
            const bool isGoal = goal && glm::length(Flat(place - *goal)) <= kSameDoorstep;
            if (isGoal || std::ranges::find(setOutFrom, place) != setOutFrom.end())
                continue;
            player.Shot(fmt::format("{} stray doorstep", step));
            player.Expect(false, fmt::format("the chevrons of {} to lead over no doorstep but their goal's, not over "
                                             "({:.1f}, {:.1f})",
                                             step, place.x, place.z));
        }
    }
};

/// The chevrons at the tail of the way point on to its goal.
void WatchTheTail(Player& player, std::string_view step) {
    const std::optional<Vec3> goal = ArrowTarget();
    if (!goal)
        return;
    for (const Content::GuideChevron& chevron : Content::GuideChevrons()) {
        const Vec3 there = Flat(*goal - chevron.at);
        if (glm::length(there) > kTail || glm::length(there) <= 0 ||
            glm::dot(chevron.pointing, Normalized(there)) >= kTowardsTheGoal)
            continue;
        player.Shot(fmt::format("{} tail points back", step));
        player.Expect(false, fmt::format("the chevrons of {} near their goal to point to it, not the one at ({:.1f}, "
                                         "{:.1f}) pointing ({:.2f}, {:.2f})",
                                         step, chevron.at.x, chevron.at.z, chevron.pointing.x, chevron.pointing.z));
    }
}

/// The most that a volume reaches across, whichever way it lies.
float Across(const Collider& volume) {
    const ColliderShape& shape = volume.Shape();
    const Vec3 scale = glm::abs(volume.GetObject().WorldScale());
    if (const auto* box = std::get_if<BoxShape>(&shape))
        return std::max(box->size.x * scale.x, box->size.z * scale.z);
    if (const auto* capsule = std::get_if<CapsuleShape>(&shape))
        return std::max(capsule->height, 2 * capsule->radius) * std::max({scale.x, scale.y, scale.z});
    if (const auto* sphere = std::get_if<SphereShape>(&shape))
        return 2 * sphere->radius * std::max({scale.x, scale.y, scale.z});
    return std::numeric_limits<float>::max();
}

/// Whether a straight walk from her feet to the goal's ring is open: level ground, nothing solid beside the line as
/// wide as her body and a little more, and no fence nor price board nor doorstep on the way.
bool IsStraightWayOpen(Vec3 feet, Vec3 goal) {
    const Vec3 way = Flat(goal - feet);
    const float length = glm::length(way) - kGoalRing;
    if (length <= 0)
        return false;
    const Vec3 ahead = Normalized(way);
    const Vec3 side = glm::cross(kUp, ahead);
    Physics& physics = Service<Physics>();
    const RayFilter solids = Content::StandingSolids();
    if (physics.SphereCast({feet + kUp * kClearChest, ahead}, kClearWidth, length, solids))
        return false;
    RayFilter fences{.layers = Layers::Mask(Layers::kFence), .triggers = false};
    for (const float off : {-kClearWidth, 0.0f, kClearWidth}) {
        const Ray knees{feet + kUp * kClearKnees + side * off, ahead};
        if (physics.Raycast(knees, length, solids) || physics.Raycast(knees, length, fences))
            return false;
        for (const RayHit& hit : physics.RaycastAll(knees, length)) {
            const Collider& volume = *hit.collider;
            const Vec3 middle = volume.WorldCenter();
            if (volume.IsTrigger() && physics.layers.Meet(volume.GetObject().Layer(), Layers::kAvatar) &&
                glm::length(Flat(middle - feet)) > kVolumeAtAnEnd &&
                glm::length(Flat(middle - goal)) > kVolumeAtAnEnd && Across(volume) <= kLargestVolume)
                return false;
        }
    }
    for (float along = 0; along <= length; along += kFloorStep) {
        for (const float off : {-kClearWidth, kClearWidth}) {
            const Vec3 over = feet + ahead * along + side * off + kUp * 2.0f;
            const auto floor = physics.Raycast({over, -kUp}, 2 + 2 * kLevel, solids);
            if (!floor || std::abs(floor->point.y - feet.y) > kLevel)
                return false;
        }
    }
    return true;
}

/// Where the straight way to the goal is open, the chevron nearest her points towards it, not off the way she came.
void WatchTheSetOut(Player& player, std::string_view step, float& worst) {
    const std::optional<Vec3> goal = ArrowTarget();
    const std::optional<Vec3> nearest = Content::GuideNearestChevron();
    const Vec3 feet = player.Position();
    if (!goal || !nearest || glm::length(Flat(*goal - feet)) < kFarFromTheGoal || !IsStraightWayOpen(feet, *goal))
        return;
    const float towards = glm::dot(*nearest, Normalized(Flat(*goal - feet)));
    worst = std::min(worst, towards);
    if (towards >= kTowardsAnOpenGoal)
        return;
    player.Shot(fmt::format("{} points away", step));
    player.Expect(false, fmt::format("the chevron nearest her at ({:.1f}, {:.1f}) to point towards the goal at "
                                     "({:.1f}, {:.1f}) with the straight way there open, not ({:.2f}, {:.2f})",
                                     feet.x, feet.z, goal->x, goal->z, nearest->x, nearest->z));
}

/// As a newcomer does who makes for the pointer rather than the chevrons, she walks straight at the goal for a while,
/// into a gate's lane or over a nest's fence, and stops: wherever the straight way is open the chevrons must point
/// her on along it, as they must once she stops.
void HeadStraightFor(Player& player, std::string_view step, const Player::Condition& isDone, float& worst) {
    const auto straight = [&player]() -> std::optional<Vec2> {
        const std::optional<Vec3> goal = ArrowTarget();
        if (player.IsHeldUp() || !goal || glm::length(Flat(*goal - player.Position())) < kFarFromTheGoal)
            return std::nullopt;
        const Vec3 way = Normalized(Flat(*goal - player.Position()));
        return Vec2(way.x, way.z) * kReach;
    };
    player.Follow(straight, kStraightSeconds, [&] {
        WatchTheSetOut(player, step, worst);
        return isDone();
    });
    for (double until = player.SecondsPlayed() + kStoodSeconds; player.SecondsPlayed() < until && !isDone();) {
        player.Wait(kGlanceSeconds / 4);
        WatchTheSetOut(player, step, worst);
    }
}

/// Follows the chevrons until `isDone`, and notes the longest hold-up under `step`.
void FollowTheChevrons(Player& player, std::string_view step, const Player::Condition& isDone) {
    HoldUps holdUps;
    StrayDoorsteps doorsteps;
    doorsteps.Start();
    player.WaitUntil(fmt::format("the arrow of {}", step), [] { return ArrowTarget().has_value(); }, 3);
    player.Wait(kGlanceSeconds);
    player.Shot(step);
    double patienceEnds = -1;
    float worstTowards = 1; // of the chevron nearest her where the straight way is open
    WatchTheSetOut(player, step, worstTowards);
    HeadStraightFor(player, step, isDone, worstTowards);
    while (!isDone()) {
        player.Expect(player.SecondsPlayed() < kMostSeconds, "the guide to take less than five minutes");
        doorsteps.Watch(player, step);
        if (player.IsHeldUp()) {
            player.Wait(kGlanceSeconds);
            AnswerTheScreen(player);
            continue;
        }
        if (!AlongTheChevrons()) {
            if (patienceEnds < 0)
                patienceEnds = player.SecondsPlayed() + kPatienceSeconds;
            player.Expect(player.SecondsPlayed() < patienceEnds, fmt::format("{} to end where its chevrons do", step));
            if (!player.Await(isDone, kGlanceSeconds))
                AnswerTheScreen(player);
            continue;
        }
        holdUps.Start(player);
        player.Follow([&player] { return player.IsHeldUp() ? std::nullopt : AlongTheChevrons(); }, kMostSeconds,
                      [&] {
                          // Once the step is done the arrow points on, and the doorstep of its goal is left behind.
                          if (isDone())
                              return true;
                          holdUps.Watch(player, step);
                          doorsteps.Watch(player, step);
                          WatchTheTail(player, step);
                          WatchTheSetOut(player, step, worstTowards);
                          return false;
                      });
    }
    player.notes[std::string(step)] = {{"second", std::lround(player.SecondsPlayed())},
                                       {"longest_hold_up", holdUps.longest},
                                       {"least_towards_open_goal", worstTowards},
                                       {"x", holdUps.where.x},
                                       {"z", holdUps.where.z}};
}

/// The park of a player at level 3 with the first nest raised and its feeder all but paid for.
void SaveFeederAllButPaid() {
    SaveGroundsUpToLevel(2);
    auto progress = Saved::Read<Table<GroundItemModel::RestrictionModel>>(GroundManager::Keys::RESTRICTION_MODELS_KEY);
    progress[GroundManager::GROUND_2_0_ID].level = GroundLevel::Level2;
    progress[GroundManager::GROUND_2_1_ID].level = GroundLevel::Level2;
    Saved::Write(GroundManager::Keys::RESTRICTION_MODELS_KEY, progress);
    Table<NestModel::StorageModel> nests;
    nests[NestManager::NEST_1_ID] = {.NestGroundCompleteCount = 2};
    Saved::Write(NestManager::Keys::NEST_SAVED_KEY, nests);
    Table<bool> relics;
    relics[kNestsRelic] = true;
    Saved::Write(RelicManager::Keys::RELIC_SAVED_KEY, relics);
    SaveBuildings({TicketGateManager::kFirstGateID});
    auto buildings =
        Saved::Read<Table<ConstructionItemModel::RestrictionModel>>(ConstructionManager::Keys::PLAYER_PREFS_KEY);
    const Json feeder = Json::parse(Service<Assets>().Text("Data/ConstructionMetaItems")).at(kFeeder);
    buildings[kFeeder].consumedCoin = feeder.at("unlock_price").get<std::int64_t>() - kFeederLeft;
    Saved::Write(ConstructionManager::Keys::PLAYER_PREFS_KEY, buildings);
    SaveLevel(3, 0);
    Saved::SetInt64(CoinManager::Keys::COIN_KEY, kFeederLeft);
    SaveGuideDone();
}

/// From the promenade before the nest's front fence she makes for the feeder straight over the fence, and then goes by
/// the chevrons: halfway over they point on into the nest, not back along the fence outside.
void PlayOverTheFence(Player& player) {
    player.Forget();
    player.Launch(SaveFeederAllButPaid);
    ConstructionManager& buildings = *Park().constructionManager;
    ConstructionItemModel* found = buildings.ItemModel(kFeeder);
    player.Expect(found != nullptr, "the first nest's feeder in the catalogue");
    ConstructionItemModel& feeder = *found;
    const Vec3 pad = Ref(buildings.PriceBoardObjectForItemModel(&feeder))->Position();
    player.WaitUntil("the arrow on the feeder", [&pad] {
        const std::optional<Vec3> target = ArrowTarget();
        return target && glm::length(Flat(*target - pad)) < kFarFromTheGoal;
    });
    const RayFilter fences{.layers = Layers::Mask(Layers::kFence), .triggers = false};
    const auto fence = Service<Physics>().Raycast({pad + kUp * kClearKnees, -kForward}, kFenceReach, fences);
    player.Expect(fence.has_value(), "a fence between the feeder and the promenade");
    player.WalkTo(Flat(fence->point) + kUp * player.Position().y - kForward * kBeforeTheFence);
    FollowTheChevrons(player, "over_the_fence", [&feeder] { return feeder.IsUnlocked(); });
}

} // namespace

void PlayChevrons(Player& player) {
    player.onInterruption = [&player] { AnswerTheScreen(player); };
    player.Launch();
    for (const std::string_view step : ArrowGuideManager::GUIDE_ORDER)
        FollowTheChevrons(player, step, [step] { return Park().arrowGuideManager->IsShowed(step); });
    // Then, as a newcomer does, she takes the gate's takings on its doorstep, beside its kiosk, and goes on where the
    // chevrons lead from there, to the board that they point at.
    ConstructionManager& buildings = *Park().constructionManager;
    player.WalkTo(*Ref(buildings.InteractionTriggerForItemModel(buildings.ItemModel(TicketGateManager::kFirstGateID))));
    player.Wait(kGlanceSeconds);
    player.CloseTopDialog();
    const std::optional<Vec3> next = ArrowTarget();
    FollowTheChevrons(player, "from_the_gate", [next] { return ArrowTarget() != next; });
    PlayOverTheFence(player);
}

} // namespace Playtest
