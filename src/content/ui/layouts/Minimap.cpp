#include "content/ui/layouts/Minimap.h"

#include "content/island/IslandPlan.h"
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
/// The map is framed on the land that is open or for sale, and the ship at the quay: as large as fits the chart with
/// this much sea round it, and no larger than so many times its size, where the new park's few grounds lie.
constexpr float kSeaAround = 0.6f; ///< grounds
constexpr float kLargestZoom = 2.6f;
constexpr Vec2 kChartSize{650, 960};
constexpr Skin kSea{.top = Color::Hex(0x2AA6E0), .bottom = Color::Hex(0x45D0E2), .radius = 34};
constexpr Color kBeach = Color::Hex(0xF8E2A6);
// Nothing on the map but its close button can be pressed, so nothing on it looks like a button: the land is one piece,
// as the grounds join in the park, with its marks drawn on it, and the ship lies at the quay with its wake behind.
constexpr float kTileCorner = 3;
constexpr float kMarkSize = 32;
constexpr float kShipSize = 30;
constexpr Vec2 kShipAtQuay{-2.3f, -0.15f}; ///< column and row: sailing in to the quay from the west
constexpr float kWakeStep = 12;
constexpr int kWakeDashes = 3;

Element Patch(Color color, float size, float radius) {
    return Stack().Backed(Skins::Flat(color, radius)).Size(size, size);
}

/// Open water, which is most of the map until the park has grown.
Element Sea() {
    constexpr int kWaveRows = 9;
    constexpr int kWavesAcross = 4;
    constexpr Vec2 kWavePitch{160, 102};
    std::vector<Element> waves;
    for (int row = 0; row < kWaveRows; ++row) {
        const int count = kWavesAcross - row % 2;
        for (int column = 0; column < count; ++column) {
            const Vec2 place = Vec2(column, row) - Vec2(count - 1, kWaveRows - 1) / 2.0f;
            waves.push_back(Icon("wave", 56).Tinted(kWhite.WithAlpha(0.22f)).At(Anchor::kCenter, place * kWavePitch));
        }
    }
    return Element("Sea")
        .Size(kChartSize.x, kChartSize.y)
        .Backed(kSea)
        .With(std::move(waves))
        .With(Icon("compass", 96).At(Anchor::kBottomRight, {-22, 22}));
}

/// A pale square wherever land can come, so that the map has a shape from the start.
Element Plots() {
    std::vector<Element> patches;
    for (const Island::GroundPlan& ground : Service<Island::IslandPlan>().Grounds()) {
        const Vec2 place = Island::XZ(ground.Origin()) / Island::kTileSize * kTile;
        patches.push_back(Patch(kWhite.WithAlpha(0.17f), kTile, 0).At(Anchor::kCenter, place));
    }
    return Element("Plots").With(std::move(patches));
}

/// A ship coming in to the quay, drawn small on the water like the land beside it, with the furrow it leaves.
Element ShipAtQuay() {
    std::vector<Element> wake;
    for (int dash = 1; dash <= kWakeDashes; ++dash) {
        const float behind = kWakeStep * static_cast<float>(dash);
        const float alpha = 0.5f / static_cast<float>(dash);
        wake.push_back(Patch(kWhite.WithAlpha(alpha), 6, Skins::kRound).At(Anchor::kCenter, {-behind - kShipSize / 3, -2}));
    }
    return Element("Ship").Size(1, 1).With(std::move(wake)).With(Icon("ship", kShipSize).At(Anchor::kCenter)).Floating(Anchor::kCenter, kShipAtQuay * kTile);
}

/// Frames the island on what the map has drawn of it, once it is drawn.
class FramedOnLand : public Component {
public:
    Ref<const MinimapPresenter> map;

    void Start() override {
        Vec2 low = kShipAtQuay;
        Vec2 high = kShipAtQuay;
        for (const Object* tile : map->groundFrontContainer->Children()) {
            const Vec2 place = tile->Require<Widget>().AnchoredPosition() / kTile;
            low = glm::min(low, place);
            high = glm::max(high, place);
        }
        const Vec2 across = high - low + Vec2(1 + 2 * kSeaAround);
        const Vec2 fits = kChartSize / (across * kTile);
        const float zoom = std::min({fits.x, fits.y, kLargestZoom});
        GetObject().SetLocalScale(zoom);
        GetObject().Require<Widget>().SetAnchoredPosition(-(low + high) / 2.0f * kTile * zoom);
    }
};

void Colour(MinimapPresenter& map) {
    map.singularGroundColor = map.dualGroundColor = Color::Hex(0x86D553);
    map.normalSingularNestColor = map.normalDualNestColor = Color::Hex(0xEDB765);
    map.aquaticNestColor = Color::Hex(0x3FB6F5);
    map.slopeColor = map.bridgeColor = Color::Hex(0xC98A4B);
}

void BuildMinimap(Object& root) {
    auto& map = root.Add<MinimapPresenter>();
    Colour(map);
    map.groundBgItem = kBeachTemplate;
    map.groundFrontItem = kTileTemplate;
    map.dinoSprite = IconSprite("dino");
    map.digSprite = IconSprite("shovel");
    map.upgradeSprite = IconSprite("arrow_up");
    map.normalQuestionMarkSprite = IconSprite("plot_for_sale");
    map.specialQuestionMarkSprite = IconSprite("plot_cheapest");

    const Element island = Element("Island")
                               .With(Plots(), ShipAtQuay(), Element("Beaches").Bind(map.groundBgContainer),
                                   Element("Tiles").Bind(map.groundFrontContainer),
                                   Patch(ShadesOf(Tone::Red).base.WithAlpha(0.4f), 17, Skins::kRound).Bind(map.currentUserImageBgShadowObj),
                                   Element("Avatar").Size(1, 1).With(Icon("pin", 36).At(Anchor::kCenter, {0, 16})).Bind(map.currentUserImageObj))
                               .Floating(Anchor::kCenter)
                               .Do([&map](Object& object) { object.Add<FramedOnLand>().map = map; });

    ScreenLayer(SortOrder::kDialog)
        .With(Backdrop(),
            Stack({.padding = {22, 84, 22, 34}}, Sea().With(island))
                .Backed(Skins::Panel())
                .With(Ribbon(Label("map_title", TextStyle::Title), Tone::Teal).Floating(Anchor::kTop, {0, 44}),
                    CloseButton(map.closeButton).Floating(Anchor::kTopRight, {14, 32})))
        .Build(root);
}

void BuildBeach(Object& root) {
    Patch(kBeach, kTile + 9, 11).BuildOn(root);
}

void BuildTile(Object& root) {
    Stack(Patch(kWhite, kTile, kTileCorner).Named("Ground"), Icon("dino", kMarkSize).Named("Icon")).BuildOn(root);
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
