#include "content/facilities/UnderDialogs.h"

#include "app/Tags.h"
#include "app/ui/DialogManager.h"
#include "content/facilities/CardPlacement.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"
#include "hud/main/HidableButtonPresenter.h"
#include "world/billboards/BaseBillBoard.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace Content {

using namespace Engine;

namespace {

constexpr float kFadeSpeed = 8; // alpha a second: gone before the dialog has faded in
// A button over a pad on offer or a card: what lies under it shows through its plate, while its picture, its text and
// its badge stay solid, so that it still reads as a button that can be pressed.
constexpr float kThinnedPlate = 0.45f;
/// The HUD's buttons in the bottom corners of the screen, which thin out as the tabs do.
constexpr std::array kCornerButtons{"DinoMapButton", "Map"};

void Include(std::vector<Rect>& covered, Object& object) {
    if (object.IsActive() && object.Get<Widget>())
        covered.push_back(Widget::Of(object).ScreenRect().Expanded(UnderDialogs::kClearance * ScreenCanvas::PixelsPerUnit()));
}

} // namespace

Rect UnderDialogs::DrawnWithBadge(Object& button) {
    Rect drawn = Widget::Of(button).ScreenRect();
    for (const Graphic* graphic : button.GetAllInChildren<Graphic>()) {
        if (graphic->GetObject().IsActive()) {
            const Rect each = graphic->GetWidget().ScreenRect();
            drawn = {glm::min(drawn.min, each.min), glm::max(drawn.max, each.max)};
        }
    }
    return drawn;
}

namespace {

/// The parts of the dialogs on the screen, their panels or else, of a popup of buttons alone, its buttons; with
/// `toastsToo`, also those of a toast, which finds its own place clear of what the park shows.
std::vector<Rect> DrawnOf(bool buttonsToo, bool toastsToo = true) {
    std::vector<Rect> covered;
    for (TWGame::BaseDialog* dialog : TWGame::Dialogs().Shown()) {
        if (dialog->bgImageRect && !toastsToo && dialog->bgImageRect->Parent() &&
            dialog->bgImageRect->Parent()->Get<ClearOfSights>())
            continue;
        if (dialog->bgImageRect) {
            Include(covered, *dialog->bgImageRect);
            // The ribbon and the close button stand out of the panel.
            for (const char* part : {"Ribbon", "Close"}) {
                if (Object* each = dialog->bgImageRect->FindDescendant(part))
                    Include(covered, *each);
            }
        } else if (buttonsToo) {
            for (Button* button : dialog->canvas->GetAllInChildren<Button>())
                Include(covered, button->GetObject());
        }
    }
    return covered;
}

} // namespace

std::vector<Rect> UnderDialogs::Covered() {
    return DrawnOf(true);
}

std::vector<Rect> UnderDialogs::Panels() {
    return DrawnOf(false, false);
}

template <typename Faded>
void Fade(std::vector<Ref<Faded>>& faded, std::vector<Ref<Faded>>& before, float& (*alphaOf)(Faded&)) {
    const float step = kFadeSpeed * Time::Delta();
    for (const Ref<Faded>& each : faded)
        alphaOf(*each) = MoveTowards(alphaOf(*each), 0, step);
    // Those no longer under a dialog come back.
    for (const Ref<Faded>& each : before) {
        if (each && std::ranges::find(faded, each) == faded.end()) {
            float& alpha = alphaOf(*each);
            alpha = MoveTowards(alpha, 1, step);
            if (alpha < 1)
                faded.push_back(each);
        }
    }
    before = std::move(faded);
}

void UnderDialogs::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    const std::vector<Rect> covered = camera ? Covered() : std::vector<Rect>{};
    const auto isCovered = [&covered](const Rect& rect) {
        return std::ranges::any_of(covered, [&](const Rect& each) { return !rect.Intersection(each).IsEmpty(); });
    };
    std::vector<Ref<WorldCanvas>> canvases;
    std::vector<Ref<CanvasGroup>> banners;
    if (!covered.empty()) {
        for (WorldCanvas* canvas : Service<World>().FindAll<WorldCanvas>()) {
            if (const auto drawn = DrawnOnScreen(*camera, canvas->GetObject()); drawn && isCovered(*drawn))
                canvases.emplace_back(*canvas);
        }
        // The card of the place whose panel is up, wherever it stands: the nest's, over the pen, stayed up with the
        // nest's panel, the two of them read as two windows of one place.
        for (TWGame::BaseDialog* dialog : TWGame::Dialogs().Shown()) {
            Object* place = dialog->PanelOf();
            for (const TWGame::BaseBillBoard* card : place ? place->GetAllInChildren<TWGame::BaseBillBoard>()
                                                           : std::vector<TWGame::BaseBillBoard*>{}) {
                Object& drawn = card->canvas ? *card->canvas : card->GetObject();
                if (WorldCanvas* canvas = drawn.Get<WorldCanvas>();
                    canvas && std::ranges::find(canvases, Ref<WorldCanvas>(*canvas)) == canvases.end())
                    canvases.emplace_back(*canvas);
            }
        }
        // The guide's banner at the top, which the ribbon of a tall dialog reaches. It fades by its layer, as its plate
        // fades by itself when the guide has nothing to say.
        Object* hud = Object::FindWithTag(TWGame::TWConstant::MAIN_UI_CANVAS_TAG);
        if (Object* banner = hud ? hud->Find("GuideBanner") : nullptr) {
            if (Object* plate = banner->Find("GuideText");
                plate && plate->IsActive() && isCovered(Widget::Of(*plate).ScreenRect()))
                banners.emplace_back(banner->Get<CanvasGroup>() ? *banner->Get<CanvasGroup>()
                                                                : banner->Add<CanvasGroup>());
        }
    }
    Fade<WorldCanvas>(canvases, canvases_, [](WorldCanvas& canvas) -> float& { return canvas.alpha; });
    Fade<CanvasGroup>(banners, banners_, [](CanvasGroup& group) -> float& { return group.alpha; });

    // A tab at the side of the screen goes beside a dialog's close button or its panel. It and the buttons in the
    // bottom corners thin their plates over a pad on offer or what the guide points at, where the player is to walk,
    // and over a building's card that has found no better place, which is then read through them; they can still be
    // pressed, and their pictures say so. Over the giant on a shop's roof, which is what the player knows the shop by
    // and which a tab stands over as the shops pass by the side of the screen, a tab steps aside whole, as a card
    // hides where it would cover one: its picture and its badge would still stand over the giant through a thinned
    // plate. A corner button does not, as it only clips the box round a giant that the park brings down to it, and a
    // button that keeps going there reads as one turned off.
    std::erase_if(tabs_, [](const Tab& tab) { return !tab.fade || !tab.plate; });
    if (tabs_.empty()) {
        const auto keep = [this](Object& button, bool isTab) {
            CanvasGroup& fade = button.Get<CanvasGroup>() ? *button.Get<CanvasGroup>() : button.Add<CanvasGroup>();
            if (ImageView* plate = button.Get<ImageView>())
                tabs_.push_back({fade, *plate, isTab});
        };
        for (TWGame::HidableButtonPresenter* tab : Service<World>().FindAll<TWGame::HidableButtonPresenter>())
            keep(tab->GetObject(), true);
        if (Object* hud = Object::FindWithTag(TWGame::TWConstant::MAIN_UI_CANVAS_TAG)) {
            for (const char* corner : kCornerButtons) {
                if (Object* button = hud->Find(corner))
                    keep(*button, false);
            }
        }
    }
    std::vector<Rect> seenThrough;
    const std::vector<Rect> giants = camera ? RoofGiantsOnScreen(*camera) : std::vector<Rect>{};
    if (camera) {
        std::ranges::copy(PadsOnScreen(*camera), std::back_inserter(seenThrough));
        std::ranges::copy(GuideGoalOnScreen(*camera), std::back_inserter(seenThrough));
        std::ranges::copy(CardsOnScreen(*camera), std::back_inserter(seenThrough));
    }
    const float step = kFadeSpeed * Time::Delta();
    for (const Tab& tab : tabs_) {
        if (!tab.fade->GetObject().IsActive())
            continue;
        const Rect drawn = Widget::Of(tab.fade->GetObject()).ScreenRect();
        const auto meets = [&](const Rect& each) { return !drawn.Intersection(each).IsEmpty(); };
        // A tab goes aside from the giant on a shop's roof altogether, picture and badge too, which would stand over
        // it whole, and comes back as the shop passes on.
        const bool overAGiant = tab.isTab && std::ranges::any_of(giants, [&](const Rect& giant) {
            return !DrawnWithBadge(tab.fade->GetObject()).Intersection(giant).IsEmpty();
        });
        tab.fade->alpha = MoveTowards(tab.fade->alpha, isCovered(drawn) || overAGiant ? 0 : 1, step);
        const bool overSomething = std::ranges::any_of(seenThrough, meets);
        tab.plate->SetAlpha(MoveTowards(tab.plate->color.a, overSomething ? kThinnedPlate : 1, step));
    }
}

bool UnderDialogs::IsThinned(const Object& button) {
    const auto* fade = button.Get<CanvasGroup>();
    const auto* plate = button.Get<ImageView>();
    return (fade && fade->alpha < 0.5f) || (plate && plate->color.a < 0.5f);
}

} // namespace Content
