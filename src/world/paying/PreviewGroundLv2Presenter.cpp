/*
 * Switches a ground's second-level preview on when the avatar enters its preview volume and off
 * when it leaves. Both handlers go through one helper, which gets the ground's id from the volume
 * and then the view from that id.
 */
#include "world/paying/PreviewGroundLv2Presenter.h"

#include "app/GameCenter.h"
#include "app/Tags.h"
#include "world/grounds/GroundItemPresenter.h"
#include "world/paying/VolumeOwner.h"
#include "world/scene/GroundObjManager.h"

namespace TWGame {

namespace {

void ChangePreview(const Collider& volume, bool isPreview, std::string_view reader) {
    const std::string id =
        VolumeOwner::Ground(volume, TWConstant::PREVIEW_GROUND_LV2_TRIGGER, VolumeOwner::kUpgradeBoardDepth, reader);
    // A ground whose view is not in the scene is skipped, so neither handler needs a check of its
    // own.
    if (GroundItemPresenter* view = Park().groundObjManage->GroundItemPresenterForGID(id))
        view->ChangePreviewStatus(isPreview);
}

} // namespace

void PreviewGroundLv2Presenter::OnTriggerEnter(Collider& volume) {
    ChangePreview(volume, true, "PreviewGroundLv2Presenter");
}

void PreviewGroundLv2Presenter::OnTriggerExit(Collider& volume) {
    ChangePreview(volume, false, "UnlockGroundLv2Presenter");
}

} // namespace TWGame
