/*
 * Shapes the head from a few proportions: skull, jaw, eyes and lids, with nostrils and teeth where
 * the kind of mouth calls for them. The helpers work in the head's space, hang everything in front
 * of the skull on the height of the lips, and build the right side, which is then mirrored.
 * AddFace sets up the jaw and lid joints first, then adds the shapes that are bound to them.
 * LidTurn gives the animation of the lids and shares its hinge with the modelled lid, so the two
 * have to change together.
 */
#include "content/dinos/models/anatomy/Face.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Content::Dinos {

namespace {

constexpr int kSkullSides = 10;
constexpr int kJawSides = 6;
constexpr int kTeethPerSide = 4;
/// Where the right eye looks from its socket.
const Vec3 kGaze = glm::normalize(Vec3(0.8f, 0.12f, 0.58f));
/// The level axis on which the right lid rolls over the eye.
const Vec3 kLidHinge = glm::normalize(glm::cross(Vec3(0, 1, 0), kGaze));
constexpr float kLidOpenDegrees = -58;
// Counted from the open lid, so a shut one ends at -58 + 100 = 42 degrees. The front edge of the
// lid, about 90 degrees from its top, thus sweeps from some 32 to 132 degrees from upright and
// passes the gaze at about 83.
constexpr float kLidTravelDegrees = 100;

/// The height of the line between the lips.
float LipHeight(const Head& head) {
    return -0.5f * head.skull.y;
}

/// The upper head, from the back of the skull to the tip of the snout.
std::vector<Ring> SkullRings(const Head& head) {
    const float back = head.skull.y;
    const float lip = LipHeight(head);
    const auto snoutRing = [&](float along, Vec2 scale, float drop = 0) {
        const Vec2 radius = head.snout * scale;
        // The centre sits 0.7 of the ring's own height radius above the lips, so a flatter ring
        // stays down at the mouth instead of floating at mid-snout. A positive `drop` hooks the
        // tip downwards and a negative one lifts it.
        return Ring{{0, lip + 0.7f * radius.y - drop * head.snout.y, along * head.length}, radius};
    };
    const float brow = std::min(0.3f * head.length, 0.6f * back);
    // Both limits keep the rings in order from back to front. With a skull height radius of 1 and
    // a length of 4, the brow lies at 0.6 and the bridge at 0.3375 * 4 = 1.35; with a length of 2
    // they lie at 0.6 and 1.16. The bridge share stops at 0.58, short of the first ring of every
    // mouth below, the nearest being at 0.65.
    const float bridge = std::min(0.58f, 1.35f * back / head.length);
    std::vector<Ring> rings{{{0, 0, -0.9f * back}, head.skull * 0.4f},
                            {{0, 0, -0.4f * back}, head.skull * 0.92f},
                            {{0, 0.02f * back, brow}, head.skull * Vec2(0.98f, 0.94f)},
                            snoutRing(bridge, Vec2(1.04f))};
    switch (head.mouth) {
    case Mouth::Beak:
        rings.insert(rings.end(),
                     {snoutRing(0.76f, Vec2(0.9f)), snoutRing(0.94f, {0.5f, 0.7f}), snoutRing(1.06f, Vec2(0), 0.4f)});
        break;
    case Mouth::Bill:
        rings.insert(rings.end(),
                     {snoutRing(0.7f, {1, 0.8f}), snoutRing(0.92f, {1.25f, 0.55f}), snoutRing(1.04f, {0.8f, 0.25f})});
        break;
    case Mouth::Spear:
        rings.insert(rings.end(),
                     {snoutRing(0.65f, Vec2(0.7f)), snoutRing(0.85f, Vec2(0.4f)), snoutRing(1.04f, Vec2(0.04f))});
        break;
    case Mouth::Lips:
    case Mouth::Teeth:
        rings.insert(rings.end(), {snoutRing(0.8f, Vec2(1.02f)), snoutRing(0.95f, Vec2(0.85f)),
                                   snoutRing(1.02f, Vec2(0.45f), -0.15f)});
        break;
    }
    return rings;
}

bool HasBeak(const Head& head) {
    return head.mouth != Mouth::Lips && head.mouth != Mouth::Teeth;
}

void AddSkull(Model& model, const Head& head, const Coat& coat) {
    // Band n lies between rings n and n + 1, and ring 3 is the bridge. A spear is beak from the
    // bridge on, the other beaks from the ring after it.
    const int firstBeakBand = head.mouth == Mouth::Spear ? 3 : 4;
    const auto painter = [&](int band, int side) {
        const int row = std::min(side, kSkullSides - 1 - side);
        if (HasBeak(head) && band >= firstBeakBand) {
            return head.beak;
        }
        // The lowest pair of sides is the roof of the mouth from the bridge forwards, and plain
        // throat behind it.
        if (row == kSkullSides / 2 - 1) {
            return band >= 3 ? Palette::RedDark : coat.belly;
        }
        return row == 0 && band == 1 && coat.markings != Markings::None ? coat.mark : coat.hide;
    };
    model.Loft(SkullRings(head), painter, kSkullSides);
}

void AddNostrils(Model& model, const Head& head, const Coat& coat) {
    const Vec3 place(0.4f * head.snout.x, LipHeight(head) + 1.33f * head.snout.y, 0.91f * head.length);
    model.Cone(0.2f, 0.2f, Palette::Shade(coat.hide, 0.45f), 5)
        .Scale(head.snout.x)
        .Aim({0.4f, 1, 0.45f})
        .At(place)
        .Mirror();
}

void AddTeeth(Model& model, const Head& head) {
    // The second term keeps the teeth of a long but shallow snout from becoming too small to see.
    const float size = std::max(0.42f * head.snout.y, 0.1f * head.length);
    for (int i = 0; i < kTeethPerSide; ++i) {
        const float along = 0.52f + 0.13f * i;
        // The teeth stand at 0.52, 0.65, 0.78 and 0.91 of the length. The last is set further in
        // because the snout narrows there.
        const float width = head.snout.x * (i == kTeethPerSide - 1 ? 0.66f : 0.8f);
        const Vec3 gum(width, LipHeight(head) + 0.28f * head.snout.y, along * head.length);
        model.Spike(gum, gum + Vec3(0.1f, -1.35f, 0) * size, 0.4f * size, Palette::White, 3).Mirror();
    }
}

void AddJaw(Model& model, const Head& head, const Coat& coat) {
    const float lip = LipHeight(head);
    const float depth = 0.52f * head.snout.y;
    const auto ring = [&](float along, float width, float scale) {
        // The centre hangs 0.62 of the height radius below the lips, so the upper edge still
        // reaches a little above them and overlaps the skull when the mouth is shut.
        return Ring{{0, lip - 0.62f * depth * scale, along * head.length}, {width, depth * scale}};
    };
    const bool pointed = head.mouth == Mouth::Beak || head.mouth == Mouth::Spear;
    const float tipWidth = head.snout.x * (pointed ? 0.45f : head.mouth == Mouth::Bill ? 1.1f : 0.8f);
    const std::vector<Ring> rings{{{0, lip, -0.1f * head.length}, head.skull * Vec2(0.7f, 0.45f)},
                                  ring(0.45f, head.snout.x * 0.95f, 1.15f),
                                  ring(0.82f, tipWidth, pointed ? 0.6f : 0.9f),
                                  ring(0.95f, tipWidth * 0.5f, 0.35f)};
    const auto painter = [&](int band, int side) {
        // The two upper sides of the middle band are the floor of the mouth, coloured before the
        // beak is considered so that beaked animals have it too.
        if (band == 1 && (side == 0 || side == kJawSides - 1)) {
            return Palette::Rose;
        }
        return HasBeak(head) && band >= (head.mouth == Mouth::Spear ? 1 : 2) ? Palette::Shade(head.beak, 0.9f)
                                                                             : coat.belly;
    };
    model.Loft(rings, painter, kJawSides);
}

Vec3 EyeCenter(const Head& head) {
    const float forward = std::min(0.24f * head.length, 0.5f * head.skull.y);
    // A bigger eye is set deeper, by half its radius. With a skull 1 wide and an eye of 0.3 the
    // centre is at 0.75, and the ball stands out to 1.05.
    return {0.9f * head.skull.x - 0.5f * head.eye, 0.34f * head.skull.y, forward};
}

/// The right eye, about its own centre: a white ball whose front is the pupil, with a glint.
void AddEye(Model& model, float radius) {
    const auto painter = [](int band, int) { return band >= 2 ? Palette::Ink : Palette::White; };
    model.Lathe({{0.96f, -0.3f}, {0.93f, 0.38f}, {0.62f, 0.8f}, {0, 1}}, painter, 9).Scale(radius).Aim(kGaze);
    const Vec3 glint = glm::normalize(kGaze + Vec3(-0.08f, 0.32f, 0.14f));
    // Moved out to the surface first and aimed second, so the turn carries the glint round the
    // ball to its place.
    model.Disc(0.2f * radius, Palette::White, 5).At(0, radius, 0).Aim(glint);
}

void AddLid(Model& model, float radius, Color color) {
    const Engine::Mat4 open = glm::mat4_cast(Engine::AngleAxis(kLidOpenDegrees, kLidHinge));
    // The dark edge is what shows of a shut eye.
    const auto painter = [color](int band, int) { return band == 0 ? Palette::Shade(color, 0.4f) : color; };
    // Wider than the eyeball all the way round, so the lid can roll over it without cutting into
    // it.
    model.Lathe({{1.14f, -0.02f}, {1.17f, 0.13f}, {0.85f, 0.85f}, {0, 1.16f}}, painter, 8)
        .Scale(radius)
        .Transform(open);
}

} // namespace

void AddFace(Animal& animal) {
    Model& model = animal.model;
    const Head& head = animal.physique.head;
    const Coat& coat = animal.physique.coat;
    const auto inModel = [&](Vec3 point) { return Vec3(animal.HeadFrame() * glm::vec4(point, 1)); };
    // Pivots are given in the model's space, so they pass through the same frame that places the
    // skull and the jaw.
    model.Joint("Jaw", "Head", inModel({0, LipHeight(head), 0.05f * head.length}));
    model.JointPair("Lid", "Head", inModel(EyeCenter(head)));

    animal.OnJaw([&] { AddJaw(model, head, coat); });
    animal.OnHead([&] {
        AddSkull(model, head, coat);
        if (!HasBeak(head)) {
            AddNostrils(model, head, coat);
        }
        if (head.mouth == Mouth::Teeth) {
            AddTeeth(model, head);
        }
    });
    // The eyes are not pitched with the head, so that every species' lids roll on the same hinge.
    const Vec3 eye = inModel(EyeCenter(head));
    model.Group([&] { AddEye(model, head.eye); }).At(eye).On("Head").Mirror();
    model.Group([&] { AddLid(model, head.eye, coat.hide); }).At(eye).On("LidR").Mirror();
}

Vec3 LidTurn(float shut) {
    return Engine::EulerAngles(Engine::AngleAxis(kLidTravelDegrees * shut, kLidHinge));
}

} // namespace Content::Dinos
