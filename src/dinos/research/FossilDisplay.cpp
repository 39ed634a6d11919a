/*
 * Turns a fossil's kind and a time span into what the screens show: an icon, a name and a clock
 * text. Where the data has a gap, the caller gets a null sprite or the general name.
 */
#include "dinos/research/FossilDisplay.h"

#include "app/Prelude.h"
#include "app/i18n/I18N.h"
#include "dinos/research/ResearchCreatureManager.h"
#include "engine/assets/Assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace TWGame {

SpritePtr FossilIcon(const FossilMetaModel& kind) {
    Assets& assets = Service<Assets>();
    return assets.Has<const Sprite>(kind.IconKey()) ? assets.Load<const Sprite>(kind.IconKey()) : nullptr;
}

SpritePtr FossilIcon(const FossilModel& fossil) {
    const FossilMetaModel* kind = Research().KindOf(fossil);
    return kind ? FossilIcon(*kind) : nullptr;
}

std::string FossilName(const FossilMetaModel& kind) {
    return I18N::OptionalText("fossil_" + kind.ID).value_or(I18N::Text("fossil"));
}

std::string CloningTimeText(std::int64_t milliseconds) {
    const std::chrono::milliseconds span(std::max<std::int64_t>(milliseconds, 0));
    // The remainder drops whole days and the format drops milliseconds, so 90'061'500 ms, a day
    // and 1:01:01.5, gives "01:01:01".
    const std::chrono::hh_mm_ss time(span % std::chrono::days(1));
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

} // namespace TWGame
