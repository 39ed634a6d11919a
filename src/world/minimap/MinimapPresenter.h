#pragma once

#include "app/Prelude.h"
#include "app/Table.h"
#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "world/minimap/MinimapMetaData.h"

#include <string>

namespace Engine {
class Button;
class ImageView;
} // namespace Engine

namespace TWGame {
struct GroundItemModel;
}

namespace ZOLM::TWGame::PlayRoom {

using namespace Engine;

/// The map screen. It is drawn once, when it is made: a tile for each ground that is open or for sale, shining where
/// something waits for the player, and a marker where the avatar stands. The park takes no touches until it is closed.
class MinimapPresenter : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/MiniMap/MiniMap";
    static constexpr char kIconSheet[] = "Images/MiniMap/minimap/";
    static constexpr float SINGLE_GROUND_WIDTH = 46; ///< map units

    void CloseButtonClicked();

    // The "dual" colours are for the band of grounds whose row and column add up to -1, 0 or 1.
    Color singularGroundColor{0.29f, 0.76f, 0.3f};
    Color dualGroundColor{0.29f, 0.76f, 0.3f};
    Color normalSingularNestColor{0.7f, 0.51f, 0.25f};
    Color normalDualNestColor{0.7f, 0.5f, 0.25f};
    Color aquaticNestColor{0.2f, 0.84f, 1};
    Color slopeColor{1, 0.82f, 0.13f};
    Color bridgeColor{1, 0.82f, 0.13f};

    Ref<Button> closeButton;
    Ref<Object> groundBgContainer;
    Ref<Object> groundFrontContainer;
    Ref<Object> currentUserImageObj;
    Ref<Object> currentUserImageBgShadowObj;
    std::string groundBgItem;    ///< a template's key
    std::string groundFrontItem; ///< a template with the images "Ground" and "Icon"
    SpritePtr dinoSprite;
    SpritePtr digSprite;
    SpritePtr upgradeSprite;
    SpritePtr normalQuestionMarkSprite;
    SpritePtr specialQuestionMarkSprite;

private:
    using Ground = ::TWGame::GroundItemModel;

    /// How an open ground is drawn.
    struct Look {
        Color color;
        SpritePtr icon;
        bool shines = false;
    };

    void Awake() override;

    void Draw() const;
    void MarkAvatar() const;
    void DrawOpen(const Ground& ground) const;
    void DrawLocked(const Ground& ground, bool isCheapest) const;
    Look LookOfPlain(const Ground& ground) const;
    Color GroundColor(const Ground& ground) const;

    ::TWGame::Table<::TWGame::MinimapMetaData> metaDataDict_;
};

} // namespace ZOLM::TWGame::PlayRoom
