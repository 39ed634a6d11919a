/*
 * Turns the raw fields of the configuration into sources, types and ids that the loaders can use.
 * Unknown names and types become nothing or `Unkonwn` instead of an error, so one odd entry does
 * not spoil the rest.
 */
#include "ads/config/ADConfig.h"

#include "ads/config/ADHelper.h"
#include "app/storage/Record.h"
#include "app/telemetry/ExceptionHelper.h"

#include <algorithm>
#include <array>

namespace ZOLT::Ads {
namespace {

// In the order of ADSource.
constexpr std::array<std::string_view, 4> kSourceNames = {"admob", "mopub", "metiation", "pangle"};

} // namespace

std::string_view NameOf(ADSource source) {
    // A source added to `ADSource` needs its name at the same position in the array, or `at`
    // throws.
    return kSourceNames.at(static_cast<std::size_t>(source));
}

std::optional<ADIDItem> ADIDItem::ConvertFrom(const ADIDTable& table, ADSource source) {
    const Engine::Json* entry = table.Find(NameOf(source));
    if (!entry)
        return std::nullopt;
    return Global::ExceptionHelper::ValueOr(std::optional<ADIDItem>(), [entry] {
        std::optional<ADIDItem> item;
        TWGame::FromJson(*entry, item);
        return item;
    });
}

ADIDItem ADIDItem::Issue(const std::string& id) {
    return {id, ADHelper::CheckIdOf(id)};
}

bool ADIDItem::IsValid() const {
    return ADHelper::VerifyId(id, checkID);
}

// The position is the enum value: "mopub" is found at 1 and gives `ADSource::Mopub`.
std::optional<ADSource> ADMediationItem::Source() const {
    const auto found = std::ranges::find(kSourceNames, source.value_or(""));
    if (found == kSourceNames.end())
        return std::nullopt;
    return static_cast<ADSource>(found - kSourceNames.begin());
}

// A number outside the three, such as 2, gives `Unkonwn`, for which no loader is made.
ADType ADMediationItem::Type() const {
    const auto given = static_cast<ADType>(type);
    const bool isKnown = given == ADType::Interstitial || given == ADType::RewardedVideo || given == ADType::Batch;
    return isKnown ? given : ADType::Unkonwn;
}

// Every type but `RewardedVideo` reads the interstitial table.
ADIDTable ADConfigItem::IdsFor(ADType type) const {
    return (type == ADType::RewardedVideo ? rewardVideo : interstitial).value_or(ADIDTable());
}

} // namespace ZOLT::Ads
