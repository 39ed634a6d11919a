/*
 * Asks the guide manager at the start and after each change of step whether its own step is due,
 * and holds or releases the arrow accordingly.
 */
#include "visitors/guide/ArrowGuiderPointPresenter.h"

#include "app/GameCenter.h"
#include "app/NotificationCenter.h"
#include "visitors/guide/ArrowGuideManager.h"

namespace TWGame {
namespace {

constexpr double kArrowDelaySeconds = 0.5;

} // namespace

void ArrowGuiderPointPresenter::Start() {
    Bus().AddObserver(*this, Notification::GuideTipUpdated, [this] { RefreshStatus(); });
    RefreshStatus();
}

void ArrowGuiderPointPresenter::OnDestroy() {
    Bus().RemoveObserver(*this, Notification::GuideTipUpdated);
    arrow_.End();
}

void ArrowGuiderPointPresenter::RefreshStatus() {
    ArrowGuideManager& guide = *Park().arrowGuideManager;
    // A hold that is running is left alone, because beginning again would restart its delay.
    if (!guide.NeedShow(guideID_))
        arrow_.End();
    else if (!arrow_.IsHeld())
        arrow_.Begin(kArrowDelaySeconds, [this] { return GetObject().Position(); });
    // Read after NeedShow, which may itself have ended the step just now.
    if (guide.IsShowed(guideID_))
        GetObject().Destroy();
}

} // namespace TWGame
