#pragma once

#include "app/SingletonMono.h"

#include <span>
#include <string>
#include <string_view>

namespace TWGame {

/// The width of a ground, in world units.
inline constexpr float kTileSize = 17.78f;

/// Small things that features of every kind share: button feedback, places on the grid, random points, daily counters
/// and the repeating vibration.
class GameHelper : public ZOLT::Utility::SingletonMono<GameHelper> {
public:
    /// The feedback of every button.
    static void PlayClickSoundAndVibration();
    /// The feedback of a refused action.
    static void PlayClickErrorSoundAndVibration();

    static std::string InferGroundIDWithPosition(Vec3 position);

    /// A point along the line through the points, evenly by length; zero for no points.
    static Vec3 ChooseRandomPoint(std::span<const Vec3> points);
    /// A point in the area that the points span.
    static Vec3 RandomPointForSurface(std::span<const Vec3> points);
    static float RandomFloat(float a, float b);

    /// From "x,y,z". Throws when the text does not begin with three numbers.
    static Vec3 ParseVector3(std::string_view text);

    /// A saved counter that starts from 0 each local day.
    static int TodayTotalCountForKey(std::string_view countKey);
    static void TodayNeedAddCountForKey(std::string_view countKey);

    void StartContinuityVibration(double delayTime, double deltaSecond);
    void StopContinuityVibration() { vibration_.Cancel(); }

private:
    Timer vibration_;
};

} // namespace TWGame
