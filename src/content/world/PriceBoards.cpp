#include "content/world/PriceBoards.h"

#include "app/Tags.h"
#include "content/avatar/Avatar.h"
#include "content/facilities/CardPlacement.h"
#include "content/kit/Models.h"
#include "content/kit/Palette.h"
#include "content/scene/KeepInSight.h"
#include "content/scene/Solids.h"
#include "content/ui/Ui.h"
#include "content/world/PriceTagMotion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "world/constructions/ConstructionItemPresenter.h"
#include "world/constructions/ConstructionPriceBoardPresenter.h"
#include "world/grounds/GroundNames.h"
#include "world/grounds/PriceBoardPresenter.h"
#include "world/paying/PaidPad.h"

#include <cmath>

namespace Content {

using namespace Engine;
using namespace TWGame;

namespace {

constexpr float kPadSize = kPadWidth;
constexpr float kPadCorner = 0.7f;
constexpr float kRimWidth = 0.26f;
constexpr float kPadHeight = 0.2f;
constexpr float kEmblemHeight = kPadHeight + 0.08f;
// The avatar pays as soon as any of its figure is drawn over any of the pad, its rim and its rounded corners too, also
// where a fence or the coast keeps it from the middle. The body, 0.7 round, is drawn about its own width either side
// of its feet, and the hat's brim, 1 round, a little more: the volume reaches that much beyond each side. The camera
// looks north and down, so the figure is drawn north of its feet: the volume also reaches south of the pad as far as
// the top of the avatar's hat is drawn north of its feet, and as wide, so that an avatar with only its hat and head
// drawn over a near corner pays. Players stop as soon as the head is drawn over the pad, with the shirt and the feet
// still in front of it. Volumes that reach this far may overlap: there, only the board nearest the feet takes coins.
constexpr float kSideReach = 0.7f;
constexpr Vec3 kPayingVolume{kPadSize + 2 * kSideReach, 3, kPadSize + kHatReach};
constexpr Vec3 kPreviewVolume{9, 3, 9};
constexpr float kIconSize = 58;
constexpr float kPriceSize = 46;
constexpr float kTagScale = 0.74f;

std::vector<Vec2> RoundedSquare(float size, float radius) {
    constexpr int kCornerSteps = 3;
    std::vector<Vec2> outline;
    for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        const float start = std::atan2(corner.y, corner.x) - kPi / 4;
        for (int step = 0; step <= kCornerSteps; ++step) {
            const float angle = start + kPi / 2 * static_cast<float>(step) / kCornerSteps;
            outline.push_back(corner * (size / 2 - radius) + radius * Vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return outline;
}

Model Pad(Color color) {
    Model model;
    model.Slab(PadOutline(), kPadHeight, Palette::Shade(color, 0.8f)).Top(Palette::White);
    model.Slab(RoundedSquare(kPadSize - 2 * kRimWidth, 0.48f), kPadHeight + 0.03f, color);
    return model;
}

Model ArrowPad(Color color) {
    Model model = Pad(color);
    model.Slab({{0, 1}, {0.9f, 0}, {0.38f, 0}, {0.38f, -0.9f}, {-0.38f, -0.9f}, {-0.38f, 0}, {-0.9f, 0}}, kEmblemHeight,
               Palette::White);
    return model;
}

Model FootprintPad() {
    Model model = Pad(Palette::Purple);
    model.Cylinder(0.46f, kEmblemHeight, Palette::White, 10).At(0, 0, -0.55f);
    for (const float yaw : {-36.0f, 0.0f, 36.0f}) {
        model
            .Slab({{0, 0}, {0.25f, 0.75f}, {0, yaw == 0 ? 1.7f : 1.5f}, {-0.25f, 0.75f}}, kEmblemHeight, Palette::White)
            .Turn(0, yaw, 0)
            .At(0, 0, -0.65f);
    }
    return model;
}

Model HammerPad() {
    Model model = Pad(Palette::Orange);
    model
        .Group([&] {
            model.Box({0.36f, kEmblemHeight, 1.5f}, Palette::White).At(0, 0, -0.35f);
            model.Slab(RoundedSquare(0.7f, 0.15f), kEmblemHeight, Palette::White).Scale(2, 1, 1).At(0, 0, 0.55f);
        })
        .Turn(0, 40, 0);
    return model;
}

/// `onOffer`: it shows while the board asks for coins, and is kept in sight; else while the board is locked.
Object& AddPad(Object& board, const std::string& key, const ModelRecipe& recipe, bool onOffer, float yaw = 0) {
    Object& pad = board.AddChild(key).SetLocalEuler(kUp * yaw);
    AttachModel(pad, "PriceBoards/" + key, recipe).castsShadow = false;
    pad.Add<Sight>().weight = Sight::kPriceWeight;
    if (onOffer)
        pad.Add<PadOnOffer>().halfWidth = kPadSize / 2;
    else
        pad.Add<LockedPad>().halfWidth = kPadSize / 2;
    return pad;
}

/// Hangs the tag over the board and returns the volume that pays, a sibling of the board.
Object& AddTagAndVolume(Object& board, std::vector<Element> icons, Ref<Text>& price, std::string_view volumeTag) {
    const Element label = TextSize(kPriceSize, Label(price, TextStyle::Value));
    Object& tag = board.AddChild("Tag");
    Object& canvas = Billboard(Bubble(Row({.gap = 8}).Named(PriceTagMotion::kPrice).With(std::move(icons)).With(label)))
                         .Build(tag)
                         .SetLocalScale(kTagScale);
    canvas.Add<Sight>().weight = Sight::kPriceWeight;
    Object& volume = AddVolume(*board.Parent(), TWConstant::UNLOCK_GROUND_TRIGGER, volumeTag,
                               kUp * kPayingVolume.y / 2.0f - kForward * (kHatReach / 2.0f), kPayingVolume);
    volume.Add<PriceTagMotion>(tag, canvas.Add<CanvasGroup>());
    volume.Add<PaidPad>().halfWidth = kPadSize / 2;
    return volume;
}

void AddPreviewVolume(Object& group, std::string_view tag) {
    AddVolume(group, "PreviewTrigger", tag, kUp * kPreviewVolume.y / 2.0f, kPreviewVolume);
}

} // namespace

std::vector<Vec2> PadOutline(float inset) {
    return RoundedSquare(kPadSize - 2 * inset, kPadCorner - inset);
}

bool InPayingReach(const Object& pad, Vec3 feet) {
    // The volume stands in the board's group, round the pad's middle, as `AddTagAndVolume` lays it.
    const Object* group = pad.Parent() ? pad.Parent()->Parent() : nullptr;
    if (group == nullptr)
        return false;
    // The volume meets the avatar's body, which stands round its feet: within its radius of the volume, it pays.
    const Vec3 offset = glm::inverse(group->Rotation()) * (feet - group->Position());
    const Vec2 fromMiddle(offset.x, glm::dot(offset, kForward) + kHatReach / 2);
    const Vec2 beyond = glm::max(glm::abs(fromMiddle) - Vec2(kPayingVolume.x, kPayingVolume.z) / 2.0f, Vec2(0));
    return glm::length(beyond) < kAvatarRadius;
}

void AddOpeningBoard(Object& group, float yaw) {
    Object& board = group.AddChild(TWConstant::PRICE_BOARD);
    auto& presenter = board.Add<PriceBoardPresenter>();
    presenter.payingPad = AddPad(board, "OpeningPad", [] { return ArrowPad(Palette::Blue); }, true, yaw);
    presenter.lockedPad = AddPad(board, "LockedPad", [] { return ArrowPad(Palette::Steel); }, false, yaw);
    presenter.priceBoardTrigger = AddTagAndVolume(board,
                                                  {Icon("coin", kIconSize).Bind(presenter.coinSprite),
                                                   Icon("parcel", kIconSize).Bind(presenter.parcelSprite),
                                                   Icon("lock", kIconSize).Bind(presenter.levelSprite)},
                                                  presenter.priceText, TWConstant::UNLOCK_GROUND_TRIGGER_TAG);
}

void AddUpgradeBoard(Object& group) {
    Object& board = group.AddChild(TWConstant::PRICE_BOARD);
    auto& presenter = board.Add<PriceBoardPresenter>();
    AddPad(board, "UpgradePad", FootprintPad, true);
    const Element arrow = Icon("arrow_up", kIconSize * 0.6f).Floating(Anchor::kTopLeft, {-12, 10});
    presenter.priceBoardTrigger =
        AddTagAndVolume(board, {Icon("coin", kIconSize).With(arrow).Bind(presenter.groundLv2Sprite)},
                        presenter.priceText, TWConstant::GROUND_TO_LV2_TRIGGER_TAG);
    AddPreviewVolume(group, TWConstant::PREVIEW_GROUND_LV2_TRIGGER);
}

void AddBuildingBoard(Object& group) {
    Object& board = group.AddChild(ConstructionItemPresenter::Keys::CONSTRUCTION_PRICE_BOARD_OBJ);
    auto& presenter = board.Add<ConstructionPriceBoardPresenter>();
    AddPad(board, "BuildingPad", HammerPad, true);
    AddTagAndVolume(board, {Icon("coin", kIconSize)}, presenter.priceText, TWConstant::UNLOCK_CONSTRUCTION_TRIGGER);
    AddPreviewVolume(group, TWConstant::PREVIEW_CONSTRUCTION_TRIGGER);
}

} // namespace Content
