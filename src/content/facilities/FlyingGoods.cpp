/*
 * Builds the coin, diamond and star that fly when something is collected, and the object that they
 * burst from. RegisterFlyingGoods puts their templates into Assets under keys that
 * CollectionInfoManager declares, so the two share names and no pointers. AddCollectionAnimation
 * hangs a hidden count tip on the burst point and fills CountTip's fields while the layout is
 * built.
 */
#include "content/facilities/FlyingGoods.h"

#include "content/facilities/CardPlacement.h"
#include "content/kit/Models.h"
#include "content/kit/Palette.h"
#include "content/ui/Ui.h"
#include "economy/collection/CollectionInfoManager.h"
#include "economy/collection/CollectionPiece.h"
#include "economy/collection/CountTip.h"
#include "engine/assets/Assets.h"
#include "engine/render/MeshRenderer.h"

namespace Content {

using namespace TWGame;

namespace {

// Relative to the burst point: with that at 7.5 over the avatar, the tip stands at 9.
constexpr Vec3 kTipOffset{0, 1.5f, 0};

// Each piece faces -z, so that it shows its face to the sky when it hovers.

Model Coin() {
    Model model;
    const auto paint = [](int band, int /*side*/) {
        return std::array{Palette::Lemon, Palette::GoldDark, Palette::Gold, Palette::GoldDark}[3 - std::abs(band - 3)];
    };
    // Eight profile points make seven bands, and paint folds their index about the outer edge:
    // bands 0 and 6 give 0, Lemon, bands 2 and 4 give 2, Gold. Another point in the profile would
    // need another entry in the array.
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
    // The inner corners lie about 36 degrees off the upright, half of 360 / 5, so neighbouring
    // points meet. They and the tip have z = 0, where the mirrored back closes on the front.
    model.Group([&model] {
             model.Face({{0, 0, -0.3f}, {-0.28f, 0.38f, 0}, {0, 0.9f, 0}}, Palette::Lavender);
             model.Face({{0, 0, -0.3f}, {0, 0.9f, 0}, {0.28f, 0.38f, 0}}, Palette::Purple);
         })
        .Around(5, Engine::kForward)
        .MirrorZ();
    return model;
}

// The template keeps copies of key and recipe but only the pointer of icon, which must outlive it,
// as a literal does.
void AddPieceTemplate(Assets& assets, const std::string& key, const ModelRecipe& recipe, const char* icon) {
    assets.AddTemplate(key, [key, recipe, icon](Object& root) {
        // It hops past the avatar, and past the visitors and dinosaurs about her, behind them.
        AttachModel(root, key, recipe).liesUnderFigures = true;
        root.Add<CollectionPiece>().sprite = IconSprite(icon);
    });
}

} // namespace

CollectionAnimationPresenter& AddCollectionAnimation(Object& parent, Vec3 position) {
    auto& animation = parent.AddChild("CollectionAnimation", position).Add<CollectionAnimationPresenter>();
    auto& tip = animation.GetObject().AddChild("CountTip", kTipOffset).Add<CountTip>();
    animation.countTip = tip;
    // AddShopView later fetches the ClearOfAvatar through countTipGO to give it a building and a
    // card, so the binding must be made here.
    Billboard(Row({.gap = 6}, Icon(tip.countTipIcon, 60), TextSize(50, Label(tip.countTipText, TextStyle::Amount))))
        .Bind(tip.countTipGO)
        .Hidden()
        .Do([](Object& object) { object.Add<ClearOfAvatar>(); })
        .Build(tip.GetObject())
        .Require<WorldCanvas>()
        .sortingOrder = 1;
    return animation;
}

void RegisterFlyingGoods(Assets& assets) {
    AddPieceTemplate(assets, CollectionInfoManager::coinTemplate, Coin, "coin");
    AddPieceTemplate(assets, CollectionInfoManager::diamondTemplate, Diamond, "diamond");
    AddPieceTemplate(assets, CollectionInfoManager::expTemplate, Star, "exp");
    assets.AddTemplate("Collection/Canvas", [](Object& root) {
        ScreenLayer(SortOrder::kHud + 1).BuildOn(root);
        root.Add<ThinOverSigns>();
    });
}

} // namespace Content
