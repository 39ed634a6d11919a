/*
 * Mostly stateless helpers that lean on the sound, vibration, random, clock and storage services.
 * The only state in the object is the timer of the repeating vibration; the daily counters live in
 * saved values, each with a second key for the day it belongs to.
 */
#include "app/helpers/GameHelper.h"

#include "app/audio/SEPlayer.h"
#include "app/audio/VibrateHelper.h"
#include "app/storage/Saved.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"

#include <chrono>
#include <cmath>
#include <sstream>

namespace TWGame {
namespace {

int GridIndex(float coordinate) {
    // Grounds are centred on multiples of the tile size, hence rounding rather than flooring: 40 /
    // 17.78 is about 2.25 and gives 2, and -5 gives 0.
    return Saturate<int>(std::nearbyint(coordinate / kTileSize));
}

std::string TodayText() {
    const WallClock& clock = Service<WallClock>();
    const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(clock.Local(clock.NowMs())));
    return fmt::format("{:02}/{:02}/{} 00:00:00", unsigned(date.month()), unsigned(date.day()), int(date.year()));
}

} // namespace

void GameHelper::PlayClickSoundAndVibration() {
    SEPlayer::Instance().PlayOneShot("SimpleClickSound1");
    VibrateHelper::Vibrate();
}

void GameHelper::PlayClickErrorSoundAndVibration() {
    SEPlayer::Instance().PlayOneShot("ClickError");
    VibrateHelper::Vibrate();
}

std::string GameHelper::InferGroundIDWithPosition(Vec3 position) {
    // The z index comes first: a point at x = 17.78, z = 35.56 lies on Ground_2_1.
    return fmt::format("Ground_{}_{}", GridIndex(position.z), GridIndex(position.x));
}

Vec3 GameHelper::ChooseRandomPoint(std::span<const Vec3> points) {
    if (points.empty())
        return {};
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += glm::distance(points[i - 1], points[i]);

    // Walks a random share of the whole length. With segments of 3 and 1 and a share of 0.875, 3.5
    // remains; the first segment takes 3, and the point lies halfway along the second.
    float remaining = length * Service<Random>().Value();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float segment = glm::distance(points[i - 1], points[i]);
        // A segment of no length would divide zero by zero, so its end point is returned instead.
        if (remaining <= segment)
            return segment == 0 ? points[i] : Lerp(points[i - 1], points[i], remaining / segment);
        remaining -= segment;
    }
    // Reached when rounding leaves a little length over, or when there is a single point.
    return points.back();
}

Vec3 GameHelper::RandomPointForSurface(std::span<const Vec3> points) {
    if (points.empty())
        return {};
    const Vec3& base = Service<Random>().Pick(points);
    float totalWeight = 0;
    Vec3 offset(0);
    for (const Vec3& point : points) {
        // Compares addresses, not values, so base must refer into the span itself.
        if (&point == &base)
            continue;
        const float weight = RandomFloat(0, 1);
        totalWeight += weight;
        offset += weight * (point - base);
    }
    // The scale keeps the weights' sum at 1 or less, so the point stays within the hull of the
    // given ones. Weights 0.5 and 0.75 sum to 1.25; the scale is at most 0.8, making them at most
    // 0.4 and 0.6.
    return totalWeight > 0 ? base + RandomFloat(0, 1 / totalWeight) * offset : base;
}

float GameHelper::RandomFloat(float a, float b) {
    return (a - b) * Service<Random>().Value() + b;
}

Vec3 GameHelper::ParseVector3(std::string_view text) {
    std::istringstream stream{std::string(text)};
    Vec3 vector;
    char first = 0;
    char second = 0;
    // Spaces before a number or comma are skipped, and whatever follows the third number is
    // ignored.
    if (!(stream >> vector.x >> first >> vector.y >> second >> vector.z) || first != ',' || second != ',')
        throw std::invalid_argument(fmt::format("\"{}\" is not a point", text));
    return vector;
}

int GameHelper::TodayTotalCountForKey(std::string_view countKey) {
    const std::string dayKey = fmt::format("{}_DAY_KEY", countKey);
    // Any difference in the day's text resets the count, even a clock set back.
    if (const std::string today = TodayText(); Saved::Text(dayKey) != today) {
        Saved::SetText(dayKey, today);
        Saved::SetInt(countKey, 0);
    }
    return Saved::Int(countKey);
}

void GameHelper::TodayNeedAddCountForKey(std::string_view countKey) {
    // Reading through TodayTotalCountForKey resets an old day's count first, so the first add of a
    // day saves 1.
    Saved::SetInt(countKey, SaturatingAdd(TodayTotalCountForKey(countKey), 1));
}

void GameHelper::StartContinuityVibration(double delayTime, double deltaSecond) {
    // There is one timer for all callers, so a new start replaces the running vibration.
    StopContinuityVibration();
    vibration_ = Every(*this, delayTime, deltaSecond, VibrateHelper::WeakVibrate);
}

} // namespace TWGame
