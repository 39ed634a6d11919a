// A newcomer who walks where the guide's chevrons lead, as a finger follows those that show on the screen, through all
// the steps of the guide and on from the gate's doorstep. Wherever they lead the avatar must walk on: held up for long,
// it was led where it cannot go.
#include "app/GameCenter.h"
#include "content/guide/GuideArrow.h"
#include "economy/gates/TicketGateManager.h"
#include "playtest/Player.h"
#include "visitors/guide/ArrowGuideManager.h"
#include "visitors/guide/ArrowGuiderPresenter.h"
#include "world/constructions/ConstructionManager.h"

#include <cmath>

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

/// Follows the chevrons until `isDone`, and notes the longest hold-up under `step`.
void FollowTheChevrons(Player& player, std::string_view step, const Player::Condition& isDone) {
    HoldUps holdUps;
    player.WaitUntil(fmt::format("the arrow of {}", step), [] { return ArrowTarget().has_value(); }, 3);
    player.Wait(kGlanceSeconds);
    player.Shot(step);
    double patienceEnds = -1;
    while (!isDone()) {
        player.Expect(player.SecondsPlayed() < kMostSeconds, "the guide to take less than five minutes");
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
                          holdUps.Watch(player, step);
                          return isDone();
                      });
    }
    player.notes[std::string(step)] = {{"second", std::lround(player.SecondsPlayed())},
                                       {"longest_hold_up", holdUps.longest},
                                       {"x", holdUps.where.x},
                                       {"z", holdUps.where.z}};
}

} // namespace

void PlayChevrons(Player& player) {
    player.onInterruption = [&player] { AnswerTheScreen(player); };
    player.Launch();
    for (const std::string_view step : ArrowGuideManager::GUIDE_ORDER)
        FollowTheChevrons(player, step, [step] { return Park().arrowGuideManager->IsShowed(step); });
    // Then, as a newcomer does, she takes the gate's takings on its doorstep, behind its kiosk, and goes on where the
    // chevrons lead from there, to the board that they point at.
    ConstructionManager& buildings = *Park().constructionManager;
    player.WalkTo(*Ref(buildings.InteractionTriggerForItemModel(buildings.ItemModel(TicketGateManager::kFirstGateID))));
    player.Wait(kGlanceSeconds);
    player.CloseTopDialog();
    const std::optional<Vec3> next = ArrowTarget();
    FollowTheChevrons(player, "from_the_gate", [next] { return ArrowTarget() != next; });
}

} // namespace Playtest
