#include "content/ui/layouts/Minimap.h"

#include "content/ui/Ui.h"
#include "content/world/BuildingRecords.h"
#include "engine/assets/Assets.h"
#include "engine/render/ModelIcon.h"
#include "world/minimap/MinimapPresenter.h"

namespace Content {

using namespace Engine;
using ZOLM::TWGame::PlayRoom::MinimapPresenter;

namespace {

constexpr char kBeachTemplate[] = "Prefabs/MiniMap/GroundBg";
constexpr char kTileTemplate[] = "Prefabs/MiniMap/GroundFront";

constexpr float kTile = MinimapPresenter::SINGLE_GROUND_WIDTH;
constexpr float kZoom = 1.6f;
constexpr Vec2 kIslandMiddle{0.5f, 5.5f}; ///< column and row
constexpr Color kSea = Color::Hex(0x2B9BD8);
constexpr Color kBeach = Color::Hex(0xF8E2A6);

Element Patch(Color color, float size, float radius) {
    return Stack().Backed(Skins::Flat(color, radius)).Size(size, size);
}

void BuildMinimap(Object& root) {
    auto& map = root.Add<MinimapPresenter>();
    map.groundBgItem = kBeachTemplate;
    map.groundFrontItem = kTileTemplate;
    map.dinoSprite = IconSprite("dino");
    map.digSprite = IconSprite("shovel");
    map.upgradeSprite = IconSprite("arrow_up");
    map.normalQuestionMarkSprite = IconSprite("plot_for_sale");
    map.specialQuestionMarkSprite = IconSprite("plot_cheapest");

    const Element island = Element("Island")
                               .With(Element("Beaches").Bind(map.groundBgContainer),
                                   Element("Tiles").Bind(map.groundFrontContainer),
                                   Patch(ShadesOf(Tone::Red).base.WithAlpha(0.4f), 17, Skins::kRound).Bind(map.currentUserImageBgShadowObj),
                                   Patch(kWhite, 17, Skins::kRound).With(Patch(ShadesOf(Tone::Red).base, 11, Skins::kRound)).Bind(map.currentUserImageObj))
                               .Floating(Anchor::kCenter, -kIslandMiddle * kTile * kZoom)
                               .Do([](Object& object) { object.SetLocalScale(kZoom); });

    ScreenLayer(SortOrder::kDialog)
        .With(Backdrop(),
            Column({.gap = 24, .padding = {18, 0, 18, 26}},
                Ribbon(Label("map_title", TextStyle::Title), Tone::Teal),
                Stack(island).Backed(Skins::Flat(kSea, 34)).Size(650, 960))
                .Backed(Skins::Panel())
                .With(CloseButton(map.closeButton)))
        .Build(root);
}

void BuildBeach(Object& root) {
    Patch(kBeach, kTile + 9, 11).BuildOn(root);
}

void BuildTile(Object& root) {
    Stack(Patch(kWhite, kTile - 2, 7).Named("Ground"), Icon("dino", kTile - 6).Named("Icon")).BuildOn(root);
}

} // namespace

void RegisterMinimap(Assets& assets) {
    assets.AddTemplate(MinimapPresenter::kTemplate, BuildMinimap);
    assets.AddTemplate(kBeachTemplate, BuildBeach);
    assets.AddTemplate(kTileTemplate, BuildTile);
    for (const std::string& model : assets.Keys<Template>(kBuildingModels)) {
        assets.Add<const Sprite>(MinimapPresenter::kIconSheet + model.substr(std::string_view(kBuildingModels).size()),
            [model] { return MakeModelIcon(model, {.size = 128, .yaw = 200, .pitch = 22}); });
    }
}

} // namespace Content
