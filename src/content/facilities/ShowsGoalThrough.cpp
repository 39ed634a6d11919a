/*
 * Fades parts of a panel while it covers the guide's goal, and restores them afterwards. Each
 * LateUpdate first works out which graphics should be thin now, then moves the alpha of every
 * graphic in thinned_ a step towards its target. That list outlives the overlap, since it holds
 * the alphas to return to.
 */
#include "content/facilities/ShowsGoalThrough.h"

#include "content/facilities/CardPlacement.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <utility>

namespace Content {

using namespace Engine;

namespace {

constexpr float kFadeSpeed = 8; // alpha a second, as the side tabs thin

} // namespace

void ShowsGoalThrough::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    // Without a camera there is no goal, so whatever was thinned fades back.
    const std::vector<Rect> goal = camera ? GuideGoalOnScreen(*camera) : std::vector<Rect>{};
    const auto overGoal = [&goal](Object& object) {
        const Rect drawn = Widget::Of(object).ScreenRect();
        return std::ranges::any_of(goal, [&](const Rect& each) { return !drawn.Intersection(each).IsEmpty(); });
    };
    // How far each is to thin, of its own alpha.
    std::vector<std::pair<const Graphic*, float>> thinning;
    if (overGoal(GetObject())) {
        for (Graphic* graphic : GetObject().GetAllInChildren<Graphic>()) {
            Object& object = graphic->GetObject();
            if (!object.IsActive() || object.GetInParents<Button>())
                continue;
            const auto* image = dynamic_cast<const ImageView*>(graphic);
            const bool isPlate = image && image->GetSkin();
            // A plate thins wherever it lies in the panel, but a picture or text only where it
            // overlaps the goal itself.
            if (!isPlate && !overGoal(object))
                continue;
            thinning.emplace_back(graphic, isPlate ? kThinnedPlate : kThinned);
            // The alpha is noted once, before the first change. Noted again midway, a faded value
            // would pass for its own and the graphic would never come back whole.
            if (std::ranges::none_of(thinned_, [&](const Thinned& each) { return each.graphic == graphic; }))
                thinned_.push_back({*graphic, graphic->color.a});
        }
    }
    const float step = kFadeSpeed * Time::Delta();
    std::erase_if(thinned_, [&](const Thinned& each) {
        if (!each.graphic)
            return true;
        Graphic& graphic = *each.graphic;
        if (!graphic.GetObject().IsActive()) {
            graphic.SetAlpha(each.alpha); // a cell that scrolled away comes back whole
            return true;
        }
        const auto found = std::ranges::find(thinning, &graphic, &std::pair<const Graphic*, float>::first);
        // A factor of 1 leads back to its own alpha. A plate of alpha 0.8 aims at 0.8 * 0.45 =
        // 0.36 while over the goal.
        const float thinned = found == thinning.end() ? 1 : found->second;
        graphic.SetAlpha(MoveTowards(graphic.color.a, each.alpha * thinned, step));
        return thinned == 1 && graphic.color.a == each.alpha;
    });
}

// No further LateUpdate would finish the fade, so the alphas return at once.
void ShowsGoalThrough::OnDisable() {
    for (const Thinned& each : thinned_) {
        if (each.graphic)
            each.graphic->SetAlpha(each.alpha);
    }
    thinned_.clear();
}

} // namespace Content
