#include "content/scene/KeepInSight.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Roster.h"
#include "engine/render/Camera.h"
#include "engine/render/JointedRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Content {

using namespace Engine;

namespace {

constexpr float kKneeShare = 0.1f; // of a figure's height above where it is kept: its knees, as its hands hang lower
// And its waist: what lies wholly higher, as a string or a sign strung over a lane, hangs over its feet where it is
// drawn over them, while a bush or a tuft beside them rises from the ground.
constexpr float kWaistShare = 0.5f;
// Of its legs and feet, what one thing must hide to fade: less than of the rest of it, since they are small on the
// screen, and a dinosaur that steps before her shins hides much of what is seen of them, as a visitor that walks
// past before one of her legs, hiding all of its shin, does.
constexpr float kHidesTheLegs = 0.1f;
constexpr float kFigureReach = 2.5f; // from its middle, flat: the guide's chevrons and a costume's rings lie farther
// A figure's middle is kept from its soles, so that a string or a rail high over the park that is drawn over its
// shoes fades, while what it stands among there stays whole: what rises no higher than the foot of the line that is
// watched, and a kerb's height more.
constexpr float kSoles = 0.02f;
constexpr float kKerb = 0.15f;

Roster<const PadOnOffer>& PadsShown() {
    static Roster<const PadOnOffer> shown;
    return shown;
}

Roster<const WholeWhileArriving>& ArrivalsShown() {
    static Roster<const WholeWhileArriving> shown;
    return shown;
}

Roster<const SeenClose>& SeenCloseShown() {
    static Roster<const SeenClose> shown;
    return shown;
}

// What of the polygon lies on the kept side of a level cut at that height: above it, or below it.
size_t CutAt(std::array<Vec3, 5>& polygon, size_t count, float height, bool keepsAbove) {
    std::array<Vec3, 5> kept{};
    size_t left = 0;
    for (size_t i = 0; i < count; ++i) {
        const Vec3 here = polygon[i];
        const Vec3 next = polygon[(i + 1) % count];
        const bool isKept = (here.y >= height) == keepsAbove;
        if (isKept)
            kept[left++] = here;
        if (isKept != ((next.y >= height) == keepsAbove))
            kept[left++] = glm::mix(here, next, (height - here.y) / (next.y - here.y));
    }
    polygon = kept;
    return left;
}

// What of the triangle lies between those heights, as triangles. What is seen over a figure's soles lies higher still,
// so the ground that it stands on is never drawn over what is kept of it.
void AppendBetween(const std::array<Vec3, 3>& corners, float low, float high, std::vector<Vec3>& triangles) {
    std::array<Vec3, 5> polygon{corners[0], corners[1], corners[2]};
    size_t count = CutAt(polygon, 3, low, true);
    count = count > 0 ? CutAt(polygon, count, high, false) : 0;
    for (size_t i = 1; i + 1 < count; ++i)
        triangles.insert(triangles.end(), {polygon[0], polygon[i], polygon[i + 1]});
}

// Whether the front of the triangle is turned to the eye: its back is not drawn, so nothing is drawn over it there. A
// mirrored placing turns the fronts round.
bool FacesTheEye(const std::array<Vec3, 3>& corners, Vec3 eye, bool isMirrored) {
    const float facing = glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), eye - corners[0]);
    return isMirrored ? facing < 0 : facing > 0;
}

} // namespace

// How far the point lies beyond the rim of the square, along it and across it: nothing while it is over it.
Vec2 PadOnOffer::BeyondTheRim(Vec3 point) const {
    const Object& object = GetObject();
    const Vec3 along = Flat(object.Forward());
    if (glm::length(along) < 1e-3f)
        return Vec2(std::numeric_limits<float>::infinity());
    const Vec3 forward = glm::normalize(along);
    const Vec3 offset = Flat(point - object.Position());
    const Vec2 local(glm::dot(offset, glm::cross(kUp, forward)), glm::dot(offset, forward));
    return glm::max(glm::abs(local) - halfWidth, Vec2(0));
}

bool PadOnOffer::Holds(Vec3 point) const {
    return BeyondTheRim(point) == Vec2(0);
}

void PadOnOffer::OnEnable() {
    PadsShown().Join(*this);
}

void PadOnOffer::OnDisable() {
    PadsShown().Leave(*this);
}

std::span<const Ref<const PadOnOffer>> PadOnOffer::Shown() {
    return PadsShown().Members();
}

void WholeWhileArriving::OnEnable() {
    ArrivalsShown().Join(*this);
}

void WholeWhileArriving::OnDisable() {
    ArrivalsShown().Leave(*this);
}

bool WholeWhileArriving::IsArriving() const {
    const auto* clip = GetObject().Get<ClipPlayer>();
    return clip && clip->IsPlaying();
}

std::span<const Ref<const WholeWhileArriving>> WholeWhileArriving::Shown() {
    return ArrivalsShown().Members();
}

void SeenClose::OnEnable() {
    SeenCloseShown().Join(*this);
}

void SeenClose::OnDisable() {
    SeenCloseShown().Leave(*this);
}

std::span<const Ref<const SeenClose>> SeenClose::Shown() {
    return SeenCloseShown().Members();
}

void KeepInSight::Watch(const Object& subject, float low, float high, bool byItsFigure) {
    watched_.push_back({subject, low, high, byItsFigure});
}

void KeepInSight::LeaveOut(const Object& subject, const Object& part) {
    for (Watched& watched : watched_) {
        if (watched.subject.Get() == &subject)
            watched.leftOut.emplace_back(part);
    }
}

bool KeepInSight::Watched::LeavesOut(const MeshRenderer& renderer) const {
    return std::ranges::any_of(
        leftOut, [&](const Ref<const Object>& part) { return part && renderer.GetObject().IsWithin(*part); });
}

void KeepInSight::WatchMark(const Object& subject) {
    watched_.push_back({.subject = subject, .isMark = true});
}

void KeepInSight::WatchFaces(const Object& subject, Faces faces) {
    faces_.emplace_back(subject, std::move(faces));
}

float KeepInSight::TopOf(const Watched& watched) {
    float top = watched.high;
    if (watched.high <= watched.low)
        return top;
    const float foot = watched.subject->Position().y;
    for (const MeshRenderer* renderer : watched.subject->GetAllInChildren<MeshRenderer>()) {
        if (renderer->IsRunning() && renderer->mesh && !watched.LeavesOut(*renderer))
            top = std::max(top, renderer->LocalBounds().Transformed(renderer->GetObject().WorldMatrix()).max.y - foot);
    }
    return top;
}

void KeepInSight::LateUpdate() {
    if (!camera_)
        camera_ = GetObject().Require<Camera>();
    std::vector<Camera::Sight>& sights = camera_->keepInSight;
    sights.clear();
    std::erase_if(watched_, [](const Watched& watched) { return !watched.subject; });
    // A close-up leaves out the people to look at something else: nothing then fades for them, nor for the pads and
    // the way that they would walk, but what is drawn before what it looks at does.
    const bool looksElsewhere = !watched_.empty() && std::ranges::none_of(watched_, [this](const Watched& watched) {
        return (camera_->cullingMask & (1U << watched.subject->Layer())) != 0;
    });
    if (looksElsewhere) {
        KeepWhatIsSeenClose(sights);
        return;
    }
    for (const Watched& watched : watched_) {
        if (!watched.subject->IsActive())
            continue;
        const Vec3 foot = watched.subject->Position();
        const float top = TopOf(watched);
        const float low = watched.byItsFigure ? std::min(watched.low, kSoles) : watched.low;
        sights.push_back({.from = foot + kUp * low,
                          .to = foot + kUp * top,
                          .subject = watched.subject,
                          .fadesFigures = !watched.isMark,
                          .standsAmong = watched.byItsFigure ? watched.low - low + kKerb : 0});
        if (watched.byItsFigure) {
            const float knees = watched.low + (top - watched.low) * kKneeShare;
            Outline(watched, {.from = knees, .to = std::numeric_limits<float>::max()}, sights);
            Outline(watched,
                    {.from = low,
                     .to = knees,
                     .standsAmong = watched.low - low + kKerb,
                     .hangsOver = (top - low) * kWaistShare,
                     .hidesAShare = kHidesTheLegs},
                    sights);
        }
    }
    std::erase_if(faces_, [](const auto& each) { return !each.first; });
    for (const auto& [subject, faces] : faces_) {
        if (!subject->IsActive())
            continue;
        const size_t given = sights.size();
        faces(*camera_, sights);
        for (size_t face = given; face < sights.size(); ++face)
            sights[face].fadesFigures = false;
    }
    KeepPads(sights);
    KeepArrivals(sights);
}

// A face upright behind the figure, facing the camera, that each of its corners drawn between those heights is seen
// through: as wide on the screen as what is drawn of it there reaches, and as high. It names the figure's triangles, as
// they are posed now, so only what is drawn over a real share of them fades (`SightLines::kHidesAShare`): not what
// stands before a hand or a brim alone, nor a dinosaur beside the figure or behind it, where the face is empty or the
// figure comes first, nor a wall at its back. Its legs and feet are kept apart from the rest of it, by a face of their
// own, so that a bush or a visitor before them fades as what hides a real share of them, though it hides little of the
// whole figure; while what the figure stands among there, as a kerb or the ground, rises too little to be in the way.
void KeepInSight::Outline(const Watched& watched, Between between, std::vector<Camera::Sight>& sights) const {
    const Vec3 eye = camera_->GetObject().Position();
    const Vec3 foot = watched.subject->Position();
    const Vec3 along = Flat(foot - eye);
    if (glm::length(along) < 1e-3f)
        return;
    const Vec3 forward = glm::normalize(along);
    const Vec3 right = glm::cross(kUp, forward);
    const auto isPart = [&](Vec3 corner) {
        return glm::length(Flat(corner - foot)) <= kFigureReach && glm::dot(corner - eye, forward) >= 1e-3f;
    };
    std::vector<Vec3> drawn;
    std::vector<Vec3> placed;
    for (const MeshRenderer* renderer : watched.subject->GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsRunning() || !renderer->mesh || watched.LeavesOut(*renderer))
            continue;
        const bool isSolid = std::ranges::any_of(
            renderer->materials, [](const MaterialPtr& material) { return !material || !material->translucent; });
        if (!isSolid)
            continue;
        const Mesh& mesh = *renderer->mesh;
        const bool isMirrored = glm::determinant(glm::mat3(renderer->GetObject().WorldMatrix())) < 0;
        PlaceVertices(*renderer, placed);
        size_t section = 0;
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            while (section < mesh.sectionStarts.size() && mesh.sectionStarts[section] <= i)
                ++section;
            const MaterialPtr& material = renderer->materials[std::min(section, renderer->materials.size() - 1)];
            const std::array<Vec3, 3> corners{placed[mesh.indices[i]], placed[mesh.indices[i + 1]],
                                              placed[mesh.indices[i + 2]]};
            const bool isDrawn = (material && material->twoSided) || FacesTheEye(corners, eye, isMirrored);
            if (isDrawn && std::ranges::all_of(corners, isPart))
                AppendBetween(corners, foot.y + between.from, foot.y + between.to, drawn);
        }
    }
    const float middleDepth = glm::dot(foot - eye, forward);
    float backDepth = middleDepth;
    for (const Vec3& corner : drawn)
        backDepth = std::max(backDepth, glm::dot(corner - eye, forward));
    // Seen on the face, what lies nearer is drawn lower: the bottom is where the nearest of its lowest corners is seen.
    float left = std::numeric_limits<float>::max();
    float rightmost = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::lowest();
    for (const Vec3& corner : drawn) {
        const Vec3 seen = eye + (corner - eye) * (backDepth / glm::dot(corner - eye, forward));
        left = std::min(left, glm::dot(seen - foot, right));
        rightmost = std::max(rightmost, glm::dot(seen - foot, right));
        bottom = std::min(bottom, seen.y - foot.y);
        top = std::max(top, seen.y - foot.y);
    }
    if (left > rightmost || top <= bottom)
        return;
    const Vec3 middle = foot + forward * (backDepth - middleDepth) + right * ((left + rightmost) / 2);
    sights.push_back({.from = middle + kUp * bottom,
                      .to = middle + kUp * top,
                      .subject = watched.subject,
                      .across = right * ((rightmost - left) / 2),
                      .drawn = std::move(drawn),
                      .standsAmong = between.standsAmong,
                      .hangsOver = between.hangsOver,
                      .hidesAShare = between.hidesAShare});
}

// A pad is kept by the whole of its face: what is built over any of it on the screen, its corners and rim too, fades.
// Only the pad that a mark lies on, the guide's goal, is kept: the others show their price tags over everything, and a
// neck, a kiosk or a tree before one of them stays whole, also while the avatar walks up to it or stands on it. What is
// drawn over the avatar there fades for the avatar.
void KeepInSight::KeepPads(std::vector<Camera::Sight>& sights) const {
    const auto isKept = [this](const PadOnOffer& pad) {
        return std::ranges::any_of(watched_, [&](const Watched& watched) {
            return watched.isMark && watched.subject->IsActive() && pad.Holds(watched.subject->Position());
        });
    };
    for (const Ref<const PadOnOffer>& pad : PadOnOffer::Shown()) {
        if (!isKept(*pad))
            continue;
        const Object& object = pad->GetObject();
        const Vec3 middle = object.Position() + kUp * PadOnOffer::kTop;
        const Vec3 along = Flat(object.Forward());
        if (glm::length(along) < 1e-3f)
            continue;
        const Vec3 forward = glm::normalize(along) * pad->halfWidth;
        const Vec3 across = glm::cross(kUp, forward);
        const auto onScreen = [&](Vec3 point) {
            const Vec3 seen = camera_->WorldToViewport(point);
            return seen.z > camera_->nearPlane && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
        };
        const bool isSeen = std::ranges::any_of(std::array{middle, middle - forward - across, middle - forward + across,
                                                           middle + forward + across, middle + forward - across},
                                                onScreen);
        if (isSeen)
            sights.push_back({.from = middle - forward,
                              .to = middle + forward,
                              .subject = object,
                              .across = across,
                              .fadesFigures = false});
    }
}

// What a close-up looks at, where it is on the screen, by its figure: the avatar who stands before it fades.
void KeepInSight::KeepWhatIsSeenClose(std::vector<Camera::Sight>& sights) const {
    for (const Ref<const SeenClose>& seen : SeenClose::Shown()) {
        const Vec3 at = camera_->WorldToViewport(seen->GetObject().Position());
        if (at.z > camera_->nearPlane && at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1)
            Outline({.subject = seen->GetObject()}, {.to = std::numeric_limits<float>::max()}, sights);
    }
}

// What is kept in sight never fades. A sight that lies at the eye leads through nothing, and so keeps only itself.
void KeepInSight::KeepArrivals(std::vector<Camera::Sight>& sights) const {
    const Vec3 eye = camera_->GetObject().Position();
    for (const Ref<const WholeWhileArriving>& arriving : WholeWhileArriving::Shown()) {
        if (arriving->IsArriving())
            sights.push_back({.from = eye, .to = eye, .subject = arriving->GetObject()});
    }
}

} // namespace Content
