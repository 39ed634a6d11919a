/*
 * Builds the movements with which something unlocked appears, and plays them with vibration, sound
 * and an effect. The two Add functions read the object's present position and scale as its rest
 * pose, so they must be called before it is moved or scaled.
 */
#include "world/scene/UnlockShow.h"

#include "app/audio/SEPlayer.h"
#include "app/audio/VibrateHelper.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/KeyframeClip.h"
#include "engine/assets/Assets.h"
#include "engine/async/Timers.h"

namespace TWGame::UnlockShow {

namespace {

constexpr float kTravelSeconds = 0.3f;
constexpr double kEffectSeconds = 3;

} // namespace

void AddTravel(KeyframeClip& clip, Object& object, float height, float delay) {
    const Vec3 rest = object.LocalPosition();
    // With a height of -2 and a delay of 0.1, the object starts 2 below its place and reaches it
    // at 0.4 seconds.
    clip.Position(object, {{delay, rest + kUp * height}, {delay + kTravelSeconds, rest}});
}

void AddPop(KeyframeClip& clip, Object& object, std::initializer_list<Curve<Vec3>::Key> factors, float delay) {
    Curve<Vec3> scale;
    for (const auto& [time, factor] : factors)
        scale.Add(time + delay, object.LocalScale() * factor);
    clip.Scale(object, std::move(scale));
}

void Play(Object& view, KeyframeClip clip, std::string_view sound, std::string_view effect) {
    ClipPlayer* player = view.Get<ClipPlayer>();
    (player ? *player : view.Add<ClipPlayer>()).Play(std::move(clip));
    VibrateHelper::Vibrate();
    SEPlayer::Instance().PlayOneShot(sound);

    // The effect has no parent, so the view's own movement does not carry it along.
    Object& burst = Instantiate(effect, nullptr, [&view](Object& made) { made.SetPosition(view.Position()); });
    After(burst, kEffectSeconds, [&burst] { burst.Destroy(); });
}

} // namespace TWGame::UnlockShow
