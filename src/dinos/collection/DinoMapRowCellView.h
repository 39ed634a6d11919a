#pragma once

#include "app/Prelude.h"
#include "dinos/registry/DinoModel.h"
#include "engine/ui/Skin.h"

#include <array>

namespace Engine {
class Button;
class ImageView;
class Text;
} // namespace Engine

namespace TWGame {

struct FossilMetaModel;

/// So many dinosaurs of one species, or fossils of one kind. None at all is an empty slot.
struct CollectionTile {
    int count = 0;
    DinoModelPtr dino{}; ///< the first of them
    const FossilMetaModel* fossil = nullptr;
};

/// One tile of the collection. A tap opens its popup, unless it is the outline of a species not found yet.
class DinoMapRowCellView : public Component {
public:
    enum Background { Homeless, Settled, NotOwned }; // a fossil is homeless too

    Ref<Button> cellButton;
    Ref<ImageView> icon;
    Ref<ImageView> bgImage;
    std::array<Skin, 3> bgImages; ///< by Background
    Ref<Text> nameText;
    Ref<Text> countText; ///< its parent shows and hides with it
    Ref<Object> rareMark;

    void SetData(CollectionTile tile);

private:
    void Awake() override;
    void ShowDino(const DinoModel& dino) const;
    void ShowFossil(const FossilMetaModel& fossil) const;
    void OnClickDinoButton() const;
    void OnClickFossilButton() const;

    CollectionTile tile_;
};

} // namespace TWGame
