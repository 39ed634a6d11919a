#pragma once

#include "app/Prelude.h"
#include "economy/collection/CollectionType.h"
#include "engine/tween/Tween.h"

#include <cstdint>

namespace Engine {
class CanvasGroup;
class ImageView;
class Text;
} // namespace Engine

namespace TWGame {

/// The "+count" that pops up for a moment over goods that have been collected.
class CountTip : public Component {
public:
    Ref<CanvasGroup> countTipGO;
    Ref<Text> countTipText;
    Ref<ImageView> countTipIcon;

    /// Shows nothing for custom goods.
    void ShowCountTip(CollectionType type, std::int64_t count);

private:
    Tween animation_;
};

} // namespace TWGame
