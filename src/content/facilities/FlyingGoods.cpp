#include "content/facilities/FlyingGoods.h"

#include "app/Tags.h"
#include "content/facilities/CardPlacement.h"
#include "content/kit/Models.h"
#include "content/kit/Palette.h"
#include "content/ui/Ui.h"
#include "economy/collection/CollectionInfoManager.h"
#include "economy/collection/CollectionPiece.h"
#include "economy/collection/CountTip.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <vector>

namespace Content {

using namespace TWGame;

namespace {

constexpr Vec3 kTipOffset{0, 1.5f, 0};
// Canvas units on the screen.
constexpr float kAvatarClearance = 8; // between the tip and the avatar
constexpr float kTagClearance = 6;    // and a price tag
constexpr float kAsideSpeed = 900;    // a second, so that a tip that shows glides aside
constexpr float kPoppedScale = 1.1f;  // as it pops up, it grows a tenth past its size

/// Keeps the "+count" in the open: where it would cover the avatar or a price tag, it moves the shortest way off them,
/// beside the avatar or above its head but never down over its feet, and stays on the screen. It takes its place as it
/// pops up, and glides while it shows.
class TipPlacement : public Component {
public:
    void OnEnable() override { isShown_ = false; }

    void LateUpdate() override {
        const Ref<Camera> camera = Camera::Main();
        if (!camera)
            return;
        Object& tip = GetObject();
        // Where it is as it pops up, at its largest.
        const Vec3 scale = tip.LocalScale();
        tip.SetLocalScale(kPoppedScale);
        const auto home = RestingOnScreen(*camera, tip);
        tip.SetLocalScale(scale);
        if (!home)
            return;
        const Rect screen{Vec2(0), Service<Screen>().Size()};
        // Far off, such as a building's whose takings are collected from afar, it is none of the player's concern.
        if (home->Intersection(screen).IsEmpty())
            return;
        const float pixels = ScreenCanvas::PixelsPerUnit();
        std::vector<Rect> kept;
        for (const SightOnScreen& sight : SightsOnScreen(*camera, true))
            kept.push_back(sight.rect.Expanded(kTagClearance * pixels));
        if (const Object* avatar = Object::FindWithTag(TWGame::TWConstant::PLAYER_TAG)) {
            for (const Sight* figure : avatar->GetAllInChildren<Sight>()) {
                const auto rect = figure->OnScreen(*camera);
                if (!rect)
                    continue;
                // One that rises anywhere higher than the feet keeps out of all below the avatar too.
                const float bottom = home->max.y <= rect->min.y ? rect->min.y : screen.min.y;
                kept.push_back(Rect{{rect->min.x, bottom}, rect->max}.Expanded(kAvatarClearance * pixels));
            }
        }
        const Vec2 best = LeastWayOff(*home, kept, screen) / pixels;
        if (isShown_) {
            const Vec2 way = best - aside_;
            const float step = kAsideSpeed * Time::Delta();
            aside_ = glm::length(way) <= step ? best : aside_ + glm::normalize(way) * step;
        } else {
            aside_ = best;
            isShown_ = true;
        }
        ShiftOnScreen(*camera, tip, aside_ * pixels);
    }

private:
    Vec2 aside_{0}; ///< canvas units on the screen
    bool isShown_ = false;
};

// Each piece faces -z, so that it shows its face to the sky when it hovers.

Model Coin() {
    Model model;
    const auto paint = [](int band, int /*side*/) {
        return std::array{Palette::Lemon, Palette::GoldDark, Palette::Gold, Palette::GoldDark}[3 - std::abs(band - 3)];
    };
    model.Lathe({{0, -0.1f}, {0.46f, -0.1f}, {0.52f, -0.15f}, {0.72f, -0.12f},
                    {0.72f, 0.12f}, {0.52f, 0.15f}, {0.46f, 0.1f}, {0, 0.1f}},
             paint, 12)
        .Turn(90, 0, 0);
    return model;
}

Model Diamond() {
    Model model;
    const auto paint = [](int band, int side) {
        if (band == 0)
            return side % 2 == 0 ? Palette::Blue : Palette::Sky;
        return band == 1 && side % 2 == 0 ? Palette::Sky : Palette::Ice;
    };
    model.Lathe({{0, -0.85f}, {0.8f, 0.15f}, {0.48f, 0.55f}, {0, 0.55f}}, paint, 8).Turn(-90, 0, 0);
    return model;
}

Model Star() {
    Model model;
    model.Group([&model] {
             model.Face({{0, 0, -0.3f}, {-0.28f, 0.38f, 0}, {0, 0.9f, 0}}, Palette::Lavender);
             model.Face({{0, 0, -0.3f}, {0, 0.9f, 0}, {0.28f, 0.38f, 0}}, Palette::Purple);
         })
        .Around(5, Engine::kForward)
        .MirrorZ();
    return model;
}

void AddPieceTemplate(Assets& assets, const std::string& key, const ModelRecipe& recipe, const char* icon) {
    assets.AddTemplate(key, [key, recipe, icon](Object& root) {
        AttachModel(root, key, recipe);
        root.Add<CollectionPiece>().sprite = IconSprite(icon);
    });
}

} // namespace

CollectionAnimationPresenter& AddCollectionAnimation(Object& parent, Vec3 position) {
    auto& animation = parent.AddChild("CollectionAnimation", position).Add<CollectionAnimationPresenter>();
    auto& tip = animation.GetObject().AddChild("CountTip", kTipOffset).Add<CountTip>();
    animation.countTip = tip;
    Billboard(Row({.gap = 6}, Icon(tip.countTipIcon, 60), TextSize(50, Label(tip.countTipText, TextStyle::Amount))))
        .Bind(tip.countTipGO)
        .Hidden()
        .Do([](Object& object) { object.Add<TipPlacement>(); })
        .Build(tip.GetObject())
        .Require<WorldCanvas>()
        .sortingOrder = 1;
    return animation;
}

void RegisterFlyingGoods(Assets& assets) {
    AddPieceTemplate(assets, CollectionInfoManager::coinTemplate, Coin, "coin");
    AddPieceTemplate(assets, CollectionInfoManager::diamondTemplate, Diamond, "diamond");
    AddPieceTemplate(assets, CollectionInfoManager::expTemplate, Star, "exp");
    assets.AddTemplate("Collection/Canvas", [](Object& root) { ScreenLayer(SortOrder::kHud + 1).BuildOn(root); });
}

} // namespace Content
