/*
 * Measures the line against its box and, if it is too long, slides a doubled copy to the left in
 * an endless sequence. A call made before Start, or while the box has no width, only sets
 * autoStart, which Start reads.
 */
#include "app/ui/widgets/MarqueeForText.h"

#include "engine/ui/UiTweens.h"
#include "engine/ui/Widget.h"

namespace TWGame {

using namespace Engine;

void MarqueeForText::Start() {
    isStarted_ = true;
    if (autoStart)
        StartMarquee();
}

std::string MarqueeForText::Doubled() const {
    return line_ + "    " + line_;
}

void MarqueeForText::StartMarquee() {
    Widget& widget = text->GetWidget();
    if (!isStarted_ || widget.Width() <= 0) {
        autoStart = true;
        return;
    }
    sequence_.Kill();
    widget.SetAnchoredPosition({0, 0});

    // A restart must not take the doubled text for the line.
    if (text->GetText() != Doubled())
        line_ = text->GetText();
    text->SetText(line_);
    const float lineWidth = text->PreferredWidth();
    if (lineWidth < widget.Width())
        return;

    text->SetText(Doubled());
    // The doubled width less one line is a line and the four spaces: 300 and 20 units make a round
    // of 320, which at speed 60 takes about 5.3 seconds.
    const float round = text->PreferredWidth() - lineWidth;
    const Tween move = Tweens::AnchoredMoveX(widget, -round, round / speed).Eased(Ease::Linear);
    sequence_ = Sequence(GetObject()).Wait(delay).Append(move).Wait(delay).Loops(kForever);
}

} // namespace TWGame
