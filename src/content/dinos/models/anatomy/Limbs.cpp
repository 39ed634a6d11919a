/*
 * Gives an animal its legs, arms, flippers or wings. Each kind of limb reads a ring of the spine,
 * works out the pivots of the right limb from it, and registers them through AddChain. The names
 * that come back bind each ring of the limb's skin to a joint, and mirroring supplies the left
 * limb. The joints have to exist before any shape or membrane corner refers to them. Walking legs
 * measure their joints from the ground up, while the other limbs are laid out from the point where
 * they leave the body.
 */
#include "content/dinos/models/anatomy/Limbs.h"

#include <array>
#include <string>

namespace Content::Dinos {

namespace {

constexpr int kLimbSides = 6;

using JointNames = std::array<std::string, 3>;
const JointNames kHind{"Thigh", "Shin", "Foot"};
const JointNames kFront{"Arm", "Forearm", "Hand"};

/// Adds a pair of three-joint limbs' joints and returns the names of those on the right.
JointNames AddChain(Model& model, const JointNames& names, const std::string& parent,
                    const std::array<Vec3, 3>& pivots) {
    JointNames right;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The first joint hangs from the parent and each later one from the joint before it. Hind
        // names under "Root" give Root, Thigh, Shin, Foot, and the caller gets "ThighR", "ShinR"
        // and "FootR".
        model.JointPair(names[i], i == 0 ? parent : names[i - 1], pivots[i]);
        right[i] = names[i] + "R";
    }
    return right;
}

// Legs hang from "Root", not from "Body", so the feet stay planted while the body bobs and leans.
void AddPillar(Animal& animal, const JointNames& names, float station, float radius, float kneeForward) {
    Model& model = animal.model;
    const Coat& coat = animal.physique.coat;
    const Ring body = animal.spine.At(station);
    // Set in from the flank by less than the leg's own half width, so the thigh bulges out of the
    // body while its inner part stays sunk in it.
    const Vec3 hip = body.at + Vec3(body.radius.x - 0.62f * radius, -0.26f * body.radius.y, 0);
    const Vec3 knee(hip.x + 0.1f * radius, 0.52f * hip.y, hip.z + kneeForward * radius);
    // The second limit keeps the ankle under the knee on short, thick legs. A hip at 2 with a
    // radius of 1 puts the ankle at 0.52, not 0.7, and the knee at 1.04.
    const Vec3 ankle(knee.x, std::min(0.7f * radius, 0.26f * hip.y), hip.z);
    const Vec3 sole(knee.x, 0, hip.z);
    const auto [upper, lower, foot] = AddChain(model, names, "Root", {hip, knee, ankle});
    const auto painter = [&](int band, int) { return band == 0 ? Palette::Shade(coat.hide, 0.86f) : coat.hide; };
    // Rings run from the sole up, so band 0 is the darker foot. The last ring leans inwards and
    // upwards to bury the open end of the thigh in the body.
    model
        .Loft({{sole, Vec2(1.05f * radius), foot},
               {ankle, Vec2(0.86f * radius), foot},
               {knee, Vec2(0.98f * radius), lower},
               {hip, Vec2(1.12f, 1.45f) * radius, upper},
               {hip + Vec3(-0.35f, 1.25f, 0) * radius, Vec2(0.5f, 0.85f) * radius, upper}},
              painter, kLimbSides)
        .Mirror();
    for (const float angle : {-42.0f, 0.0f, 42.0f}) {
        const float out = (angle == 0 ? 0.9f : 0.8f) * radius;
        // The nail is moved out first, then swung about the foot's axis, then carried to the sole.
        // In another order the three would not fan round the foot.
        model.Cone(0.42f * radius, 0.55f * radius, Palette::Cream, 3)
            .At(0, 0, out)
            .Turn(0, angle, 0)
            .At(sole)
            .On(foot)
            .Mirror();
    }
}

void AddToes(Model& model, Vec3 heel, float radius, Color color, const std::string& joint) {
    const auto painter = [&](int band, int) { return band == 0 ? color : Palette::Cream; };
    // Measured in shin radii and scaled below, so a toe is about three radii long whatever the
    // size of the animal. Its front band is the claw.
    const std::vector<Ring> toe{
        {{0, 0.5f, -0.5f}, Vec2(0.95f)}, {{0, 0.35f, 1.9f}, Vec2(0.68f)}, {{0, 0.02f, 3}, Vec2(0)}};
    for (const float angle : {-28.0f, 0.0f, 28.0f}) {
        model.Loft(toe, painter, 3).Scale(radius).Turn(0, angle, 0).At(heel).On(joint).Mirror();
    }
}

void AddFlipper(Animal& animal, const JointNames& names, float station, float length) {
    const Coat& coat = animal.physique.coat;
    const Ring body = animal.spine.At(station);
    const Vec3 root = body.at + Vec3(0.7f * body.radius.x, -0.15f * body.radius.y, 0);
    const Vec3 elbow = root + Vec3(0.45f, 0, -0.04f) * length;
    const Vec3 wrist = root + Vec3(0.78f, 0, -0.22f) * length;
    // Hung from "Body", so that the paddles follow its bobbing and leaning; there are no feet to
    // keep planted.
    const auto [upper, lower, end] = AddChain(animal.model, names, "Body", {root, elbow, wrist});
    const auto painter = [&](int band, int side) {
        // Of the six sides these two face down. They are tested first, so the marking on the outer
        // band shows from above and not from below.
        const bool underside = side == 2 || side == 3;
        return underside ? coat.belly : band == 2 ? coat.mark : coat.hide;
    };
    animal.model
        .Loft({{root, Vec2(0.14f, 0.1f) * length, upper},
               {elbow, Vec2(0.23f, 0.07f) * length, upper},
               {wrist, Vec2(0.17f, 0.045f) * length, lower},
               {root + Vec3(1, 0, -0.52f) * length, Vec2(0), end}},
              painter, kLimbSides)
        .Mirror();
}

void AddTrailingLegs(Animal& animal) {
    const Ring hips = animal.spine.At(Spine::kHips);
    const float size = hips.radius.y;
    // Sized by the hips and not by the span, so large wings do not bring large legs. The chain
    // runs mostly backwards: the ankle ends 1.5 sizes behind the hip.
    const Vec3 hip = hips.at + Vec3(0.55f, -0.4f, 0) * size;
    const Vec3 knee = hip + Vec3(0.3f, -0.7f, -0.5f) * size;
    const Vec3 ankle = knee + Vec3(0, -0.15f, -1) * size;
    const auto [upper, lower, foot] = AddChain(animal.model, kHind, "Body", {hip, knee, ankle});
    animal.model
        .Loft({{hip, Vec2(0.45f * size), upper}, {knee, Vec2(0.22f * size), lower}, {ankle, Vec2(0.14f * size), foot}},
              animal.physique.coat.hide, 4)
        .Mirror();
    animal.model.Ellipsoid(Vec3(0.28f, 0.14f, 0.4f) * size, animal.physique.head.beak, 4).At(ankle).On(foot).Mirror();
}

} // namespace

void AddFourLegs(Animal& animal, float hindRadius, float frontRadius) {
    AddPillar(animal, kHind, 0.06f, hindRadius, 0.25f);
    AddPillar(animal, kFront, 0.92f, frontRadius, -0.15f);
}

void AddTwoLegs(Animal& animal, float thighRadius, float shinRadius) {
    const Coat& coat = animal.physique.coat;
    const Ring body = animal.spine.At(0.12f);
    const Vec3 hip = body.at + Vec3(body.radius.x - 0.3f * thighRadius, -0.2f * body.radius.y, 0);
    // Heights and offsets are shares of the hip's height, so the zigzag of the leg keeps its shape
    // at any size. A hip at 2 gives a knee at 1.2, set 0.34 forward, and a hock at 0.6, set 0.2
    // back, with the heel straight below the hip.
    const Vec3 knee(hip.x + 0.1f * thighRadius, 0.6f * hip.y, hip.z + 0.17f * hip.y);
    const Vec3 hock(knee.x, 0.3f * hip.y, hip.z - 0.1f * hip.y);
    const Vec3 heel(knee.x, 0, hip.z);
    const Vec3 ankle = heel + Vec3(0, 0.5f * shinRadius, 0);
    const auto [thigh, shin, foot] = AddChain(animal.model, kHind, "Root", {hip, knee, ankle});
    const Color shank = Palette::Shade(coat.hide, 0.86f);
    animal.model
        .Loft(
            {{ankle, Vec2(shinRadius), foot},
             {hock, Vec2(0.9f, 1.1f) * shinRadius, shin},
             {knee, Vec2(glm::mix(shinRadius, thighRadius, 0.55f)), shin},
             {hip, Vec2(0.85f, 1.3f) * thighRadius, thigh},
             {hip + Vec3(-0.4f, 0.95f, -0.15f) * thighRadius, Vec2(0.4f, 0.75f) * thighRadius, thigh}},
            [&](int band, int) { return band == 0 ? shank : coat.hide; }, kLimbSides)
        .Mirror();
    AddToes(animal.model, heel, shinRadius, shank, foot);
}

Vec3 AddArms(Animal& animal, const Arms& arms) {
    Model& model = animal.model;
    const Ring chest = animal.spine.At(Spine::kChest);
    const Vec3 shoulder = chest.at + Vec3(0.8f * chest.radius.x, -0.25f * chest.radius.y, 0);
    // Upper arm and forearm are each a little over half of `arms.length`, the first reaching down
    // and out, the second forwards.
    const Vec3 elbow = shoulder + Vec3(0.28f, -0.42f, 0.1f) * arms.length;
    const Vec3 wrist = elbow + Vec3(-0.03f, -0.02f, 0.52f) * arms.length;
    const auto [upper, lower, hand] = AddChain(model, kFront, "Body", {shoulder, elbow, wrist});
    model
        .Loft({{shoulder, Vec2(1.4f * arms.radius), upper},
               {elbow, Vec2(arms.radius), lower},
               {wrist, Vec2(arms.radius), hand}},
              animal.physique.coat.hide, 5)
        .Mirror();
    for (int finger = 0; finger < arms.fingers; ++finger) {
        // Centres the fingers on the wrist: two stand at -0.5 and 0.5, three at -1, 0 and 1, and a
        // single one at 0.
        const float spread = finger - (arms.fingers - 1) / 2.0f;
        const Vec3 knuckle = wrist + Vec3(0.8f * spread * arms.radius, 0, -0.3f * arms.radius);
        const Vec3 tip = knuckle + Vec3(0.25f * spread, -0.65f, 0.8f) * arms.claw;
        model.Spike(knuckle, tip, 0.7f * arms.radius, arms.nail, 3).On(hand).Mirror();
    }
    return wrist;
}

void AddFlippers(Animal& animal, float front, float hind) {
    // The front pair takes the arm names and the hind pair the leg names, so the two chains do not
    // clash.
    AddFlipper(animal, kFront, 0.88f, front);
    AddFlipper(animal, kHind, 0.05f, hind);
}

void AddWings(Animal& animal, const Wings& wings) {
    Model& model = animal.model;
    const Ring chest = animal.spine.At(0.85f);
    const float girth = chest.radius.y;
    const Vec3 shoulder = chest.at + Vec3(0.6f * chest.radius.x, 0.35f * girth, 0);
    // Places a point by shares of the wing: outwards and upwards in spans, forwards in chords.
    // Widening the span therefore leaves the depth of the wing alone.
    const auto point = [&](float out, float forward, float up = 0) {
        return shoulder + Vec3(out * wings.span, up * wings.span, forward * wings.chord);
    };
    const Vec3 wrist = point(0.36f, 0.24f, 0.15f);
    const Vec3 knuckle = point(0.7f, 0.1f, 0.18f);
    const Vec3 tip = point(1, -0.4f, 0.15f);
    // The names sit one step further out than on an arm: "Forearm" pivots at the wrist and "Hand"
    // at the knuckle.
    const auto [arm, forearm, hand] = AddChain(model, kFront, "Body", {shoulder, wrist, knuckle});
    model
        .Loft({{shoulder, Vec2(0.45f * girth), arm},
               {wrist, Vec2(0.3f * girth), arm},
               {knuckle, Vec2(0.18f * girth), forearm},
               {tip, Vec2(0), hand}},
              animal.physique.coat.hide, 5)
        .Mirror();
    model.Spike(wrist, wrist + Vec3(0.1f, 0, 0.9f) * girth, 0.18f * girth, Palette::Cream, 3).On(arm).Mirror();

    const auto on = [&](const std::string& joint, Vec3 position) {
        return Model::Corner{position, model.JointIndex(joint)};
    };
    // These corners follow the same joints as the bone rings at the wrist, knuckle and tip, so the
    // membrane stays on the bones as the wing beats. The shoulder can belong to "Body" because it
    // is the pivot of the arm and does not move when the arm turns.
    const std::array leading{on("Body", shoulder), on(arm, wrist), on(forearm, knuckle), on(hand, tip)};
    const std::array trailing{on("Body", point(-0.02f, -1, -0.03f)), on(arm, point(0.2f, -0.76f, 0.07f)),
                              on(arm, point(0.42f, -0.85f, 0.14f)), on(forearm, point(0.56f, -0.56f, 0.16f)),
                              on(forearm, point(0.74f, -0.62f, 0.17f))};
    // Neighbouring faces reuse the same corners, so no gap opens between them when the joints
    // turn. The membrane has no thickness and would vanish from one side without TwoSided.
    model
        .Group([&] {
            model.JointedFace({leading[0], leading[1], trailing[1], trailing[0]}, wings.membrane);
            model.JointedFace({leading[1], trailing[3], trailing[2], trailing[1]},
                              Palette::Shade(wings.membrane, 0.92f));
            model.JointedFace({leading[1], leading[2], trailing[4], trailing[3]}, wings.membrane);
            model.JointedFace({leading[2], leading[3], trailing[4]}, wings.tip);
        })
        .TwoSided()
        .Mirror();
    AddTrailingLegs(animal);
}

} // namespace Content::Dinos
