#include "content/guide/GuideArrow.h"

#include "app/Layers.h"
#include "app/Tags.h"
#include "content/island/GroundPlan.h"
#include "content/kit/Models.h"
#include "engine/render/MeshRenderer.h"
#include "visitors/guide/ArrowGuiderPresenter.h"

#include <algorithm>
#include <cmath>

namespace Content {

using namespace Engine;
using namespace TWGame;

namespace {

constexpr int kChevrons = 5;
constexpr float kChevronGap = 2;
constexpr float kTrailStart = 0.9f; // from the carrier's middle
constexpr float kTrailSpeed = 3;    // units a second
constexpr float kTrailHeight = 0.4f;
constexpr float kTaperLength = 0.9f; // over which a chevron grows and shrinks at the ends of the trail

constexpr float kRingRadius = 2.55f; // clears the corners of a price board
constexpr float kRingHeight = 0.22f;
constexpr float kRingSwell = 0.07f;
constexpr float kPointerHeight = 5.4f; // clears a price tag
constexpr float kPointerBounce = 0.9f;
constexpr float kPointerLean = 25; // degrees back, to face the camera
constexpr float kBouncesPerSecond = 1.4f;
constexpr float kGrowthPerSecond = 5;

constexpr Color kFace = Palette::Yellow;
constexpr Color kEdge = Palette::OrangeDark;

Model Chevron() {
    Model model;
    model.Slab({{0, 0.95f}, {1.2f, -0.1f}, {1.2f, -1.05f}, {0, -0.2f}, {-1.2f, -1.05f}, {-1.2f, -0.1f}}, 0.14f, kEdge);
    model.Slab({{0, 0.72f}, {1.03f, -0.18f}, {1.03f, -0.72f}, {0, 0.01f}, {-1.03f, -0.72f}, {-1.03f, -0.18f}}, 0.18f,
               kFace);
    return model;
}

Model TargetRing() {
    constexpr int kRingSides = 28;
    Model model;
    model.Torus(kRingRadius, 0.27f, kEdge, kRingSides, 4).Scale(1, 0.2f, 1);
    model.Torus(kRingRadius, 0.17f, kFace, kRingSides, 4).Scale(1, 0.3f, 1).At(0, 0.06f, 0);
    return model;
}

std::vector<Vec2> DownArrow(float tip, float shoulder, float top, float headWidth, float shaftWidth) {
    return {{0, tip},           {headWidth, shoulder},   {shaftWidth, shoulder}, {shaftWidth, top},
            {-shaftWidth, top}, {-shaftWidth, shoulder}, {-headWidth, shoulder}};
}

Model Pointer() {
    Model model;
    model.Extrude(DownArrow(0, 1.65f, 2.9f, 1.5f, 0.68f), 0.4f, kEdge);
    model.Extrude(DownArrow(0.27f, 1.47f, 2.72f, 1.1f, 0.5f), 0.5f, kFace);
    return model;
}

Object& AddGlowing(Object& parent, const std::string& name, const ModelRecipe& recipe) {
    Object& part = parent.AddChild(name);
    MeshRenderer& renderer = AttachModel(part, "GuideArrow/" + name, recipe);
    renderer.materials = {MakeMaterial({.shading = Shading::Unlit})};
    renderer.castsShadow = false;
    return part;
}

/// Keeps the arrow's parts moving while it shows.
class ArrowMotion : public Component {
public:
    Ref<ArrowGuiderPresenter> guider;
    std::vector<Ref<Object>> chevrons;
    Ref<Object> ring;
    Ref<Object> pointer;

    void OnEnable() override { pointerSize_ = 0; }

    void LateUpdate() override {
        const Vec3 target = guider->arrowGuiderCollider->Position();
        const float distance = glm::length(Flat(target - GetObject().Position()));
        seconds_ += Time::Delta();
        RunChevrons(std::min(distance - kRingRadius, kTrailStart + kChevrons * kChevronGap));
        MarkTarget(target, distance > kRingRadius);
    }

private:
    void RunChevrons(float end) const {
        float along = kTrailStart + static_cast<float>(std::fmod(seconds_ * kTrailSpeed, kChevronGap));
        for (const Ref<Object>& chevron : chevrons) {
            const float size = Clamp01(std::min(along - kTrailStart, end - along) / kTaperLength);
            chevron->SetLocalPosition({0, kTrailHeight, along}).SetLocalScale(size).SetActive(size > 0);
            along += kChevronGap;
        }
    }

    // The pointer makes room for the avatar and for what the place has to show.
    void MarkTarget(Vec3 target, bool showsPointer) {
        const float floor = Island::kWalkHeight + (target.y > Island::kPlateauRise ? Island::kPlateauRise : 0);
        const Vec3 foot{target.x, floor, target.z};
        const auto bounce = static_cast<float>(std::abs(std::sin(seconds_ * kBouncesPerSecond * kPi)));
        pointerSize_ = Clamp01(pointerSize_ + (showsPointer ? 1.0f : -1.0f) * kGrowthPerSecond * Time::Delta());

        ring->SetPosition(foot + kUp * kRingHeight).SetRotation(kNoRotation).SetLocalScale(1 + kRingSwell * bounce);
        pointer->SetPosition(foot + kUp * (kPointerHeight + kPointerBounce * bounce));
        pointer->SetRotation(Euler(kPointerLean, 0, 0)).SetLocalScale(pointerSize_).SetActive(pointerSize_ > 0);
    }

    double seconds_ = 0;
    float pointerSize_ = 0;
};

} // namespace

Object& AddGuideArrow(Object& carrier) {
    Object& root = carrier.AddChild("ArrowGuider").SetTag(TWConstant::ARROW_GUIDER_TAG).SetLayer(Layers::kUI);
    auto& guider = root.Add<ArrowGuiderPresenter>();
    guider.arrowGuiderCollider = root.AddChild("Target");
    guider.arrow = root.AddChild("Arrow").SetActive(false);

    auto& motion = guider.arrow->Add<ArrowMotion>();
    motion.guider = guider;
    for (int i = 0; i < kChevrons; ++i)
        motion.chevrons.emplace_back(AddGlowing(*guider.arrow, "Chevron", Chevron));
    motion.ring = AddGlowing(*guider.arrow, "Ring", TargetRing);
    motion.pointer = AddGlowing(*guider.arrow, "Pointer", Pointer);
    return root;
}

} // namespace Content
