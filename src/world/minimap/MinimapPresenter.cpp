/*
 * Turns the state of the park into tiles, icons and a marker on the map. Awake holds the park's
 * touches, loads the table of what stands on each ground and only then draws, since the look of a
 * plain ground is read from that table. An open ground gets a look of colour, icon and shine,
 * which DrawOpen applies to its tile; a ground for sale shows just a question mark. What deserves
 * an icon or a shine is largely judged by MinimapRules, while placing and animating stay here.
 * Closing gives the touches back, so the two calls must stay paired.
 */
#include "world/minimap/MinimapPresenter.h"

#include "app/GameCenter.h"
#include "app/audio/SEPlayer.h"
#include "app/helpers/GameHelper.h"
#include "app/net/BaseUtilities.h"
#include "app/storage/StaticTable.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/Widget.h"
#include "visitors/avatar/CharacterManager.h"
#include "world/grounds/GroundManager.h"
#include "world/minimap/MinimapRules.h"

#include <algorithm>

namespace ZOLM::TWGame::PlayRoom {

using namespace ::TWGame;

namespace {

constexpr char kAquaticNestID[] = "nest_6";
constexpr float kMarkerPulseScale = 2.2f;
constexpr float kMarkerPulseSeconds = 0.6f;
constexpr float kShineStepSeconds = 0.15f;

// The division drops the fraction towards zero, so sums of -1, 0 and 1 all give 0: row 3, column
// -2 is in the band, while row 1, column 1 gives 2 / 2 = 1 and is not.
bool IsDual(const GroundItemModel& ground) {
    return (ground.Row + ground.Column) / 2 == 0;
}

/// `place` is in grounds, east and north of the first one.
void PutOnMap(Object& object, Vec2 place) {
    object.Require<Widget>().SetAnchoredPosition(place * MinimapPresenter::SINGLE_GROUND_WIDTH);
}

Object& AddTile(const std::string& key, Object& container, const GroundItemModel& ground) {
    Object& tile = Instantiate(key, &container).SetName(ground.GroundID);
    PutOnMap(tile, Vec2(ground.Column, ground.Row));
    return tile;
}

// A null sprite means no icon: the child is switched off.
void ShowIcon(const Object& tile, const SpritePtr& sprite) {
    tile.Child("Icon").SetActive(sprite != nullptr).Require<ImageView>().SetSprite(sprite);
}

// Six steps of 0.15 s make a cycle of 0.9 s: up through two greens to yellow, then back as
// yellow's share falls to 0.2. The image starts from `ground`, whatever colour it had before.
void Shine(ImageView& image, Color ground) {
    constexpr Color kYellow{1, 0.98f, 0.1f};
    image.color = ground;
    Sequence steps(image.GetObject());
    for (const Color step : {Color{0.53f, 1, 0.33f}, Color{0.8f, 1, 0.33f}, kYellow})
        steps.Append(Tweens::Recolor(image, step, kShineStepSeconds));
    for (const float yellowShare : {0.6f, 0.4f, 0.2f})
        steps.Append(
            Tweens::Recolor(image, BaseUtilities::ColorOverlay(kYellow, ground, yellowShare), kShineStepSeconds));
    steps.Loops(kForever);
}

// Asks before loading, so a name that the sheet lacks gives null and the tile is drawn without an
// icon.
SpritePtr SheetIcon(const std::string& name) {
    const std::string key = MinimapPresenter::kIconSheet + name;
    return Service<Assets>().Has<Sprite>(key) ? Service<Assets>().Load<const Sprite>(key) : nullptr;
}

} // namespace

void MinimapPresenter::Awake() {
    Park().characterManager->TryChangeTouchActiveStatus(false);
    closeButton->onClick.Add([this] { CloseButtonClicked(); });
    metaDataDict_ = LoadTable<MinimapMetaData>("Data/MinimapItems");
    Draw();
}

void MinimapPresenter::Draw() const {
    MarkAvatar();

    GroundManager& grounds = *Park().groundManager;
    for (const auto& open : {grounds.IncompleteUnlockGroundIDs(), grounds.MaxLevelGroundIDs()}) {
        for (const std::string& id : open)
            DrawOpen(*grounds.ItemModel(id));
    }
    const std::vector<std::string> forSale = grounds.LockableGroundIDs();
    const std::vector<std::string> cheapest = MinimapRules::ClosestToCompletion(forSale);
    for (const std::string& id : forSale)
        DrawLocked(*grounds.ItemModel(id), std::ranges::count(cheapest, id) > 0);
}

void MinimapPresenter::CloseButtonClicked() {
    Park().characterManager->TryChangeTouchActiveStatus(true);
    GetObject().SetActive(false).Destroy();
    SEPlayer::Instance().PlayOneShot("MapClosing");
}

void MinimapPresenter::MarkAvatar() const {
    const Vec3 avatar = Park().characterManager->CurrentCharacterTransform().LocalPosition();
    // The place keeps its fraction, so the marker can sit anywhere within a tile: 1.5 grounds east
    // of the first lands at 69 map units.
    const Vec2 place = Vec2(avatar.x, avatar.z) / kTileSize;
    PutOnMap(*currentUserImageObj, place);
    PutOnMap(*currentUserImageBgShadowObj, place);
    Tweens::Scale(*currentUserImageBgShadowObj, kMarkerPulseScale, kMarkerPulseSeconds).Loops(kForever);
}

void MinimapPresenter::DrawOpen(const Ground& ground) const {
    // Bridges and slopes take a colour alone; the table, upgrades and relics count only for the
    // other types.
    const Look look = ground.Type() == GroundType::Bridge  ? Look{bridgeColor}
                      : ground.Type() == GroundType::Slope ? Look{slopeColor}
                                                           : LookOfPlain(ground);
    AddTile(groundBgItem, *groundBgContainer, ground);
    const Object& tile = AddTile(groundFrontItem, *groundFrontContainer, ground);
    ShowIcon(tile, look.icon);

    auto& image = tile.Child("Ground").Require<ImageView>();
    image.color = look.color;
    // The shine starts from the ground's own colour and not from the look's, so a shining nest
    // gives up its nest colour to the animation.
    if (look.shines)
        Shine(image, GroundColor(ground));
}

void MinimapPresenter::DrawLocked(const Ground& ground, bool isCheapest) const {
    const Object& tile = AddTile(groundFrontItem, *groundFrontContainer, ground);
    ShowIcon(tile, isCheapest ? specialQuestionMarkSprite : normalQuestionMarkSprite);
    tile.Child("Ground").SetActive(false);
}

// The order decides: an upgrade hides whatever the table says, nest colour and shine included. A
// relic comes last and replaces only the icon, so colour and shine stay. A ground without a row in
// the table keeps the plain ground colour.
MinimapPresenter::Look MinimapPresenter::LookOfPlain(const Ground& ground) const {
    using MinimapRules::BuildingMark;
    Look look{GroundColor(ground)};
    const MinimapMetaData* record = metaDataDict_.Find(ground.GroundID);
    if (ground.IsUpgradable()) {
        look.icon = upgradeSprite;
    } else if (record && record->DisplayType == MinimapMetaData::DisplayItemType::Nest) {
        const Color nestColor = IsDual(ground) ? normalDualNestColor : normalSingularNestColor;
        look.color = record->HighestLevelObjID == kAquaticNestID ? aquaticNestColor : nestColor;
        look.icon = record->CanShinning ? dinoSprite : nullptr;
        look.shines = record->CanShinning && MinimapRules::NestNeedsPlayer(record->HighestLevelObjID);
    } else if (record) {
        const BuildingMark mark = MinimapRules::MarkOfBuilding(record->HighestLevelObjID);
        look.icon = mark == BuildingMark::None ? nullptr : SheetIcon(record->IconName);
        // The table can only withhold the shine; the icon shows either way.
        look.shines = record->CanShinning && mark == BuildingMark::IconAndShine;
    }
    if (MinimapRules::HasRelicToDig(ground))
        look.icon = digSprite;
    return look;
}

Color MinimapPresenter::GroundColor(const Ground& ground) const {
    return IsDual(ground) ? dualGroundColor : singularGroundColor;
}

} // namespace ZOLM::TWGame::PlayRoom
