/*
 * Looks through live widgets for what a player would find hard to read or in the way, and returns
 * the findings as lines of text, so an empty list means that the check passed. The functions keep
 * no state and run no frames: they judge the screen as the last frame left it. What is inactive is
 * passed over when texts and captions are checked.
 */
#include "support/UiChecks.h"

#include "app/ui/BaseDialog.h"
#include "app/ui/widgets/MarqueeForText.h"
#include "content/facilities/CardPlacement.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

std::vector<std::string> UnreadableTexts(Engine::Object& root) {
    std::vector<std::string> faults;
    for (Engine::Text* text : root.GetAllInChildren<Engine::Text>()) {
        const Engine::Object& object = text->GetObject();
        if (!object.IsActive())
            continue;
        // Text below a MarqueeForText may be longer than its widget. The glyph check is separate,
        // so one text can give two lines.
        if (text->Overflows() && !object.GetInParents<TWGame::MarqueeForText>())
            faults.push_back(fmt::format("{}: \"{}\" overflows", object.Path(), text->GetText()));
        if (!text->MissingGlyphs().empty())
            faults.push_back(fmt::format("{}: \"{}\" lacks glyphs", object.Path(), text->GetText()));
    }
    return faults;
}

std::vector<std::string> SmallCaptions() {
    constexpr float kLeast = 0.8f;
    std::vector<std::string> faults;
    for (TWGame::BaseDialog* dialog : Engine::Service<Engine::World>().FindAll<TWGame::BaseDialog>()) {
        if (!dialog->IsShowing() || !dialog->GetObject().IsActive())
            continue;
        // A caption is the largest outlined text on a button: the badges beside it ("×3") are meant to be smaller.
        std::vector<std::pair<Engine::Text*, float>> captions;
        for (Engine::Button* button : dialog->GetObject().GetAllInChildren<Engine::Button>()) {
            // A dialog can lie within another; its buttons are then compared among themselves and
            // not with those of the outer one.
            if (!button->GetObject().IsActive() || button->GetObject().GetInParents<TWGame::BaseDialog>() != dialog)
                continue;
            // Size 0 with no text stands for a button without a caption. Such a button, one with a
            // plain icon for instance, is left out below.
            std::pair<Engine::Text*, float> caption{nullptr, 0};
            for (Engine::Text* text : button->GetObject().GetAllInChildren<Engine::Text>()) {
                if (text->GetObject().IsActive() && !text->GetText().empty() && text->Format().outlineWidth > 0)
                    caption = std::max(caption, std::pair{text, text->FittedSize()},
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
            }
            if (caption.first)
                captions.push_back(caption);
        }
        // The largest size has to be known before any caption is judged, hence two passes. With a
        // largest of 50 the limit is 40: a caption at 38 is reported, one at 42 is not. A lone
        // caption is its own largest and passes.
        float largest = 0;
        for (const auto& [text, size] : captions)
            largest = std::max(largest, size);
        for (const auto& [text, size] : captions) {
            if (size < largest * kLeast)
                faults.push_back(fmt::format("{}: \"{}\" is shown at {:.0f} beside {:.0f}", text->GetObject().Path(),
                                             text->GetText(), size, largest));
        }
    }
    return faults;
}

std::vector<std::string> PanelPartsOverHer(const TWGame::BaseDialog& dialog) {
    using namespace Engine;
    std::vector<std::string> over;
    const std::optional<Rect> figure = Content::FigureFromAbove(*Camera::Main());
    if (!figure) {
        // Without a figure there is nothing to compare with, and an empty list would read as a
        // pass.
        over.emplace_back("her figure is not in sight");
        return over;
    }
    Object& plate = *dialog.bgImageRect;
    for (const auto& [part, each] : {std::pair<const char*, Object*>{"plate", &plate},
                                     {"ribbon", plate.FindDescendant("Ribbon")},
                                     {"close", plate.FindDescendant("Close")}}) {
        // A missing part is reported too, so that a renamed ribbon or close button cannot slip
        // through unchecked.
        if (!each) {
            over.push_back(fmt::format("no {}", part));
            continue;
        }
        // Both rectangles are in screen pixels, so they can be intersected directly.
        const Rect drawn = Widget::Of(*each).ScreenRect();
        if (!drawn.Intersection(*figure).IsEmpty())
            over.push_back(fmt::format("{} reaches {} over her top at {}", part, drawn.max.y, figure->min.y));
    }
    return over;
}
