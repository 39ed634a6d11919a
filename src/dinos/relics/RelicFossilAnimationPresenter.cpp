/*
 * Clones the fossil's template, moves the clone through two arcs, then converts its world position
 * to canvas units and lets a flat picture carry on from there. The clone owns the sequence, so it
 * goes on without the presenter, while the picture owns the tween of its flight. The HUD objects
 * are looked up by tag and path at the start, and again when one of them is missing.
 */
#include "dinos/relics/RelicFossilAnimationPresenter.h"

#include "app/Tags.h"
#include "economy/collection/Hop.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

namespace TWGame {

namespace {

constexpr float kPictureSize = 64; // canvas units

// The easing is linear because Parabola already shapes the rise and fall; t has to run evenly for
// that.
Tween HopAlong(Object& object, Vec3 from, Vec3 to, const Hop& hop) {
    return Tweens::Progress(object, hop.seconds,
                            [&object, from, to, height = hop.height](float t) {
                                object.SetPosition(RelicFossilAnimationPresenter::Parabola(from, to, height, t));
                            })
        .Eased(Ease::Linear);
}

} // namespace

void RelicFossilAnimationPresenter::Start() {
    random_.Get();
    FindHud();
}

void RelicFossilAnimationPresenter::FindHud() {
    canvas_ = Object::FindWithTag(TWConstant::MAIN_UI_CANVAS_TAG);
    if (!canvas_)
        return;
    collectionIcons_ = canvas_->Find("CollectionIcons");
    destinationObj_ = canvas_->Find("DinoMapButton/CollectionAnimationDestination");
}

// Adds an arc of 4 * height * (t - t * t) to the straight line. With a height of 2, that is 1.5 at
// t = 0.25, 2 at t = 0.5, and 0 at both ends.
Vec3 RelicFossilAnimationPresenter::Parabola(Vec3 start, Vec3 end, float height, float t) {
    const float along = Clamp01(t);
    const float y = 4 * (height * t - height * t * t) + Lerp(start.y, end.y, along);
    return {Lerp(start.x, end.x, along), y, Lerp(start.z, end.z, along)};
}

// Needs the canvas and a main camera. On a canvas of 800 by 600, a point seen at (0.75, 0.5) gives
// (600, 300) - (400, 300) = (200, 0).
Vec2 RelicFossilAnimationPresenter::WorldToUGUIPosition(Vec3 point) const {
    const Vec2 seen(Camera::Main()->WorldToViewport(point));
    const Vec2 size = Widget::Of(*canvas_).Size();
    return seen * size - size / 2.0f;
}

void RelicFossilAnimationPresenter::PlayOnce() {
    Object& copy = Instantiate(fossil3DObj, GetObject().Parent());
    Random& random = random_.Get();
    // A draw of 0 becomes -1 and a draw of 1 becomes 1. Both hops share the direction, so the
    // second carries on the way the first went.
    const Vec2 direction{random.Range(0, 2) * 2 - 1, random.Range(0, 2) * 2 - 1};
    const Vec3 start = GetObject().Position();
    const Vec3 end = start + kBurstHop.Reach(direction, random);
    const Vec3 end2 = end + kBounceHop.Reach(direction, random);
    copy.SetPosition(start);

    Sequence(copy)
        .Append(HopAlong(copy, start, end, kBurstHop))
        .Append(HopAlong(copy, end, end2, kBounceHop))
        .Wait(stayDuration)
        .OnComplete([self = Ref(*this), &copy] {
            // The presenter may be gone by now; the copy has to be destroyed either way.
            if (self)
                self->FlyToHud(copy);
            copy.Destroy();
        });
}

void RelicFossilAnimationPresenter::FlyToHud(Object& copy) {
    if (!canvas_ || !collectionIcons_ || !destinationObj_)
        FindHud();
    // Without the HUD or a camera there is no flight, and the copy simply disappears.
    if (!collectionIcons_ || !destinationObj_ || !Camera::Main())
        return;
    Object& picture = collectionIcons_->AddChild("Fossil");
    picture.Add<ImageView>().SetSprite(fossil2DSprite);
    Widget& widget = Widget::Of(picture);
    widget.SetSize(Vec2(kPictureSize));
    widget.SetAnchoredPosition(WorldToUGUIPosition(copy.Position()));

    Widget& icons = Widget::Of(*collectionIcons_);
    // The target lies elsewhere in the HUD, so its centre goes through screen space into the space
    // of the picture's parent, in which LocalMove works.
    const Vec2 to = icons.ScreenToLocal(Widget::Of(*destinationObj_).ScreenRect().Center());
    Tweens::LocalMove(picture, Vec3(to, 0), flySpeed).OnComplete([&picture] { picture.Destroy(); });
}

} // namespace TWGame
