// A newcomer who walks where the guide's chevrons lead, as a finger follows them on the screen, through all the steps
// of the guide. Wherever they lead the avatar must walk on: held up for long, it was led where it cannot go.
#include "app/GameCenter.h"
#include "content/guide/GuideArrow.h"
#include "playtest/Player.h"
#include "visitors/guide/ArrowGuideManager.h"
#include "visitors/guide/ArrowGuiderPresenter.h"

#include <cmath>

namespace Playtest {

using namespace Engine;
using namespace TWGame;

namespace {

constexpr double kMostSeconds = 5 * 60;
constexpr double kPatienceSeconds = 20; // at the end of the chevrons
constexpr double kGlanceSeconds = 0.8;
constexpr float kLookAhead = 1.5f;      // along the chevrons, where the finger points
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

/// The way from the avatar to the point `kLookAhead` along the chevrons, or none where they have ended.
std::optional<Vec2> AlongTheChevrons(Vec3 from) {
    const std::vector<Vec3> trail = Content::GuideTrail();
    if (trail.size() < 2 || Length(trail) <= kTrailEnds)
        return std::nullopt;
    float left = kLookAhead;
    Vec3 ahead = trail.back();
    for (std::size_t i = 1; i < trail.size(); ++i) {
        const Vec3 leg = Flat(trail[i] - trail[i - 1]);
        if (const float length = glm::length(leg); length >= left) {
            ahead = trail[i - 1] + leg * (left / length);
            break;
        } else {
            left -= length;
        }
    }
    return Vec2(ahead.x - from.x, ahead.z - from.z);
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

void FollowTheChevronsThrough(Player& player, std::string_view step, HoldUps& holdUps) {
    const auto isDone = [step] { return Park().arrowGuideManager->IsShowed(step); };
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
        if (!AlongTheChevrons(player.Position())) {
            if (patienceEnds < 0)
                patienceEnds = player.SecondsPlayed() + kPatienceSeconds;
            player.Expect(player.SecondsPlayed() < patienceEnds, fmt::format("{} to end where its chevrons do", step));
            if (!player.Await(isDone, kGlanceSeconds))
                AnswerTheScreen(player);
            continue;
        }
        holdUps.Start(player);
        player.Follow([&player] { return player.IsHeldUp() ? std::nullopt : AlongTheChevrons(player.Position()); },
                      kMostSeconds,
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
    for (const std::string_view step : ArrowGuideManager::GUIDE_ORDER) {
        HoldUps holdUps;
        FollowTheChevronsThrough(player, step, holdUps);
    }
}

} // namespace Playtest
