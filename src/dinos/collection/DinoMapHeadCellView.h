#pragma once

#include "app/Prelude.h"

namespace Engine {
class ImageView;
class Text;
} // namespace Engine

namespace TWGame {

struct HeadCellModelWrapper {
    enum class Type { HomelessDinos, NestedDions, LockedDinos, Fossils };

    Type HeadType;
};

/// The heading of one section of the collection.
class DinoMapHeadCellView : public Component {
public:
    Ref<ImageView> icon;
    Ref<Text> title;

    void SetData(const HeadCellModelWrapper& wrapper, int homelessCount) const;
};

} // namespace TWGame
