/*
 * Hands Assets a template and an icon maker for each visitor kind, under names formed from its id,
 * and one more template for the phone. The figures come from the kinds' build functions and share
 * the clips of VisitorMotion. The phone has its body and its flash as separate children, so that
 * each can be handled alone.
 */
#include "content/figures/visitors/VisitorModels.h"

#include "engine/assets/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelIcon.h"
#include "engine/scene/Object.h"

namespace Content::Figures {

using namespace Engine;
using namespace Palette;

namespace {

constexpr const char* kIconSheet = "Icons/NPC/npc/";
constexpr IconView kIconView{.yaw = 200, .pitch = 8};

Model Phone() {
    Model model;
    model.Box({0.44f, 0.74f, 0.08f}, White).At(0, -0.37f, 0);
    model.Box({0.36f, 0.6f, 0.02f}, Slate).At(0, -0.3f, -0.045f);
    model.Disc(0.08f, Ink, 6).Turn(90, 0, 0).At(0.1f, 0.23f, 0.05f);
    return model;
}

Model Flash() {
    Model model;
    model.Face({{-0.13f, 0, 0}, {0.13f, 0, 0}, {0, 0.85f, 0}}, White).Around(4, kForward).TwoSided();
    model.Face({{-0.13f, 0, 0}, {0.13f, 0, 0}, {0, 0.5f, 0}}, Lemon)
        .Around(4, kForward)
        .Turn(0, 0, 45)
        .TwoSided()
        .At(0, 0, 0.02f);
    model.Ball(0.2f, White, 5);
    return model;
}

void BuildPhone(Object& root) {
    constexpr Vec3 kInTheHand{0.62f, 0.15f, -0.08f};
    AttachModel(root.AddChild("Body", kInTheHand), "Models/Phone", Phone);
    // In line with the lens, which Phone puts at (0.1, 0.23), and 0.15 in front of it. It starts
    // switched off.
    Object& flash = root.AddChild("Flash", kInTheHand + Vec3(0.1f, 0.23f, 0.2f)).SetActive(false);
    MeshRenderer& glare = AttachModel(flash, "Models/PhoneFlash", Flash);
    glare.materials = {MakeMaterial({.shading = Shading::Unlit})};
    glare.castsShadow = false;
}

} // namespace

void RegisterVisitors(Assets& assets) {
    for (const auto& kinds : {DayTrippers(), SeniorGuests()}) {
        for (const VisitorKind& kind : kinds) {
            // The kind is captured by value, as the vectors it comes from are gone after the loop.
            assets.AddTemplate(kind.id, [kind](Object& root) {
                AttachAnimatedModel(root, kind.id, kind.build, VisitorMotion());
                StandOverMarks(root);
            });
            assets.Add<const Sprite>(kIconSheet + kind.id, [id = kind.id] { return MakeModelIcon(id, kIconView); });
        }
    }
    assets.AddTemplate("Models/Phone", BuildPhone);
}

} // namespace Content::Figures
