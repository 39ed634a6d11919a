/*
 * Writes the countdown or a fixed message into one text, coloured through rich text tags.
 */
#include "visitors/landing/ApronBillboardPresenter.h"

#include "app/i18n/I18N.h"
#include "engine/ui/Text.h"

#include <chrono>
#include <fmt/chrono.h>

namespace TWGame {
namespace {

constexpr char kGreen[] = "#05BD04";
constexpr char kRed[] = "#FB3C4C";
// The clock shows whole seconds, cut off: 60,999 ms reads 00:01:00 and is red, 61,000 ms reads
// 00:01:01 and is still green.
constexpr std::int64_t kRedBelowMs = 61'000;

std::string Coloured(std::string_view color, std::string_view text) {
    return fmt::format("<color={}>{}</color>", color, text);
}

} // namespace

void ApronBillboardPresenter::ShowTimeLeft(std::int64_t milliseconds) const {
    // The last 999 ms still read 00:00:00 in red; the landing text comes at 0.
    if (milliseconds <= 0)
        return ShowLanding();
    const std::string time = fmt::format("{:%H:%M:%S}", std::chrono::seconds(milliseconds / 1000));
    countDownText->SetText(Coloured(milliseconds < kRedBelowMs ? kRed : kGreen, time));
}

void ApronBillboardPresenter::ShowLanding() const {
    countDownText->SetText(Coloured(kGreen, I18N::Text("landing")));
}

void ApronBillboardPresenter::ShowNoMoreToday() const {
    countDownText->SetText(Coloured(kGreen, I18N::Text("arrive_tomorrow")));
}

} // namespace TWGame
