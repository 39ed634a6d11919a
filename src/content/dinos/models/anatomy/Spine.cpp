/*
 * Turns the proportions of torso, neck and tail into a curve with an elliptical cross-section at
 * each station. At picks the region and hands it a share from 0 to 1 that runs forward along the
 * torso, or outwards from it along tail and neck. Tail and neck both start from the torso's own
 * end ring, so the line has no break at hips or chest. Between, Surface and AddJoints read the
 * curve through At, which keeps joints and attached shapes on the same line.
 */
#include "content/dinos/models/anatomy/Spine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace Content::Dinos {

namespace {

using Engine::kPi;

constexpr int kTorsoBands = 5;

struct Link {
    const char* joint;
    float along; ///< share of the tail or the neck, from the torso outwards
};

// Keep each chain in rising order of `along`: CarrierOf takes the last link passed, and AddJoints
// makes each link the parent of the next.
constexpr std::array kTailLinks{Link{"Tail1", 0.1f}, Link{"Tail2", 0.3f}, Link{"Tail3", 0.52f}, Link{"Tail4", 0.74f}};
constexpr std::array kNeckLinks{Link{"Neck1", 0.05f}, Link{"Neck2", 0.35f}, Link{"Neck3", 0.65f}};

const char* CarrierOf(std::span<const Link> links, float along) {
    const char* joint = "Body";
    for (const Link& link : links) {
        if (along > link.along) {
            joint = link.joint;
        }
    }
    return joint;
}

/// Rounds the end of the torso off into what grows from it.
Vec2 Swell(float ownRadius, Vec2 torsoRadius, float distance) {
    // The weight of the torso's radius is 1 at distance 0, so the first ring matches the torso
    // exactly. It falls to about 0.37 at 0.85 of the torso's half depth, and to about 0.02 at
    // twice that.
    const float reach = distance / (0.85f * torsoRadius.y);
    return glm::mix(Vec2(ownRadius), torsoRadius, std::exp(-reach * reach));
}

/// Crowds the rings towards the torso, where the girth changes fastest.
float Crowded(int ring, int rings) {
    // The ends stay at 0 and 1, while ring 1 of 4 moves from 0.25 in to about 0.19.
    return std::pow(static_cast<float>(ring) / rings, 1.2f);
}

} // namespace

Ring Spine::At(float station) const {
    if (station < kHips) {
        return TailAt(-station);
    }
    return station <= kChest ? TorsoAt(station) : NeckAt(station - kChest);
}

Ring Spine::TorsoAt(float along) const {
    const float bulge = std::sin(kPi * along);
    const float height = glm::mix(torso_.hipHeight, torso_.chestHeight, along) + torso_.arch * bulge;
    // With the default chest girth of 0.8 this gives 0.86 at the hips, 0.83 + 0.17 = 1 in the
    // middle and 0.8 at the chest. Only the ends, where the bulge is at most 0.1, are carried by
    // Body, so breathing leaves them still.
    const float girth = glm::mix(0.86f, torso_.chestGirth, along) + 0.17f * bulge;
    return {{0, height, torso_.length * along}, torso_.radius * girth, bulge > 0.1f ? "Belly" : "Body"};
}

Ring Spine::TailAt(float along) const {
    const Ring hips = TorsoAt(0);
    // Both terms start with no slope, so the tail leaves the hips level. The sag is gone again at
    // the tip, which therefore ends exactly `lift` above the hips.
    const float rise = tail_.lift * along * along - tail_.sag * std::sin(kPi * along) * std::min(1.0f, 3 * along);
    // Leaves about 7% of the radius at the tip. The max keeps a negative base out of pow, which
    // would give NaN.
    const float radius = tail_.radius * std::pow(std::max(0.0f, 1 - 0.95f * along), 0.9f);
    return {hips.at + Vec3(0, rise, -tail_.length * along), Swell(radius, hips.radius, tail_.length * along),
            CarrierOf(kTailLinks, along)};
}

Ring Spine::NeckAt(float along) const {
    const Ring chest = TorsoAt(1);
    const Vec3 end(0, neck_.up, neck_.forward);
    const Vec3 bend(0, 0.22f * neck_.up, 0.62f * neck_.forward + neck_.bow);
    // A quadratic Bézier curve from the chest to `end` with `bend` as its control point. The
    // middle takes half of `bend`, so a bow of 0.2 moves it forward by 0.1.
    const Vec3 offset = 2 * along * (1 - along) * bend + along * along * end;
    const float radius = glm::mix(neck_.baseRadius, neck_.topRadius, std::pow(along, 0.7f));
    const float distance = glm::length(offset) * (1 + along);
    return {chest.at + offset, Swell(radius, chest.radius, distance), CarrierOf(kNeckLinks, along)};
}

std::vector<float> Spine::Stations() const {
    const float girth = torso_.radius.y;
    // Rings are spaced by girth, within limits: a tail of length 2 on a half depth of 1 gives 5.6,
    // cut to 5 bands.
    const int tailBands = std::clamp(static_cast<int>(2.8f * tail_.length / girth), 3, 9);
    const int neckBands = std::clamp(static_cast<int>(2.6f * std::hypot(neck_.forward, neck_.up) / girth), 2, 7);
    std::vector<float> stations;
    // Counting down makes the stations rise from -1. Ring 0 is left to the torso, as is the
    // neck's, so no station occurs twice.
    for (int ring = tailBands; ring > 0; --ring) {
        stations.push_back(-Crowded(ring, tailBands));
    }
    for (int ring = 0; ring <= kTorsoBands; ++ring) {
        stations.push_back(static_cast<float>(ring) / kTorsoBands);
    }
    for (int ring = 1; ring <= neckBands; ++ring) {
        stations.push_back(kChest + Crowded(ring, neckBands));
    }
    return stations;
}

// Adds up the lengths of 64 short chords, then takes the first sample at which the sum reaches the
// share. The answer is thus one of the samples, not a value between them, and `from` may lie
// beyond `to`.
float Spine::Between(float from, float to, float share) const {
    constexpr int kSteps = 64;
    const auto stationAt = [&](std::ptrdiff_t step) { return glm::mix(from, to, static_cast<float>(step) / kSteps); };
    std::array<float, kSteps + 1> walked{};
    for (int step = 1; step <= kSteps; ++step) {
        walked[step] = walked[step - 1] + glm::distance(At(stationAt(step - 1)).at, At(stationAt(step)).at);
    }
    return stationAt(std::ranges::lower_bound(walked, share * walked.back()) - walked.begin());
}

Engine::Mat4 Spine::Surface(float station, float around) const {
    constexpr float kStep = 0.03f;
    const auto skinAt = [&](float where, float angle) {
        const Ring ring = At(where);
        const Vec3 ahead = At(std::min(where + kStep, kNape)).at - At(std::max(where - kStep, kTailTip)).at;
        // The order of the product matters: for a line running along z it gives +y, and swapped it
        // would point down into the belly.
        const Vec3 up = glm::normalize(glm::cross(ahead, Vec3(1, 0, 0)));
        // A little inside the ellipse, since the facets cut its corners.
        return ring.at + 0.96f * (up * ring.radius.y * std::cos(angle) + Vec3(ring.radius.x * std::sin(angle), 0, 0));
    };
    const float angle = glm::radians(around);
    const Vec3 forward = glm::normalize(skinAt(std::min(station + kStep, kNape), angle) -
                                        skinAt(std::max(station - kStep, kTailTip), angle));
    const Vec3 out =
        glm::normalize(glm::cross(forward, skinAt(station, angle + kStep) - skinAt(station, angle - kStep)));
    // The columns are the x, y and z axes and the position. `out` and `forward` are perpendicular
    // unit vectors, so their product needs no normalising.
    return {glm::vec4(glm::cross(out, forward), 0), glm::vec4(out, 0), glm::vec4(forward, 0),
            glm::vec4(skinAt(station, angle), 1)};
}

void Spine::AddJoints(Model& model) const {
    model.Joint("Root", "", {0, 0, 0});
    model.Joint("Body", "Root", At(kHips).at);
    model.Joint("Belly", "Body", At(0.5f).at);
    // `direction` turns a share into a station: Tail2 lands at -0.3 and Neck2 at 1.35. Parents are
    // added before their children.
    const auto addChain = [&](std::span<const Link> links, float from, float direction) {
        const char* parent = "Body";
        for (const Link& link : links) {
            model.Joint(link.joint, parent, At(from + direction * link.along).at);
            parent = link.joint;
        }
    };
    addChain(kTailLinks, kHips, -1);
    addChain(kNeckLinks, kChest, 1);
    model.Joint("Head", kNeckLinks.back().joint, At(kNape).at);
}

} // namespace Content::Dinos
