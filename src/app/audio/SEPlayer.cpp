/*
 * Clips are loaded by label into a table and then played by name through two audio sources, one
 * for overlapping one-shots and one that loops. A name that is not in the table yet plays nothing.
 * The looping source is shared, so a new loop replaces the last.
 */
#include "app/audio/SEPlayer.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"

namespace ZOLT::Utility {
namespace {

constexpr double kMinPlayIntervalSeconds = 0.016f;

} // namespace

void SEPlayer::Awake() {
    seAudio_ = GetObject().Add<AudioSource>();
    continueSESource_ = GetObject().Add<AudioSource>();
    continueSESource_->loop = true;
}

Task<> SEPlayer::LoadAudioClipWithLableAsync(std::string lable) {
    if (lable.empty())
        Log::Warning("LoadAudioClipWithLableAsync must give a non null or empty lable!");
    co_await NextFrame();
    if (lable.empty())
        co_return;
    Assets& assets = Service<Assets>();
    for (const std::string& key : assets.KeysLabelled<AudioClip>(lable)) {
        const auto clip = assets.Load<AudioClip>(key);
        // The key is the clip's own name, not its asset key; a later clip with the same name
        // replaces the earlier one.
        seDict_[clip->Name()] = clip;
    }
}

void SEPlayer::PlayOneShot(std::string_view name, std::string_view variant, float volumeScale, bool force) {
    // The gap is shared by all names, so two different sounds in the same frame yield one unless
    // the second is forced.
    if (isMute_ || (!force && Time::Now() - lastPlayTime_ < kMinPlayIntervalSeconds))
        return;
    if (const auto* clip = seDict_.Find(std::string(name).append(variant))) {
        lastPlayTime_ = Time::Now();
        seAudio_->PlayOneShot(*clip, volumeScale);
    }
}

bool SEPlayer::CanPlaySE(std::string_view name, std::string_view variant) const {
    return seDict_.contains(std::string(name).append(variant));
}

void SEPlayer::PlayContinuesSound(std::string_view name, bool playFromStartForce) {
    if (!playFromStartForce && !name.empty() && latelyContinuesKey_ == name)
        return;
    latelyContinuesKey_ = name;
    if (isMute_)
        return;
    // Stops before the lookup, so an unknown name still ends the previous loop.
    continueSESource_->Stop();
    if (const auto* clip = seDict_.Find(name)) {
        continueSESource_->clip = *clip;
        continueSESource_->Play();
    }
}

void SEPlayer::TryStopContinuesSound(std::string_view name) {
    // Only the name asked for last can stop the loop, so a late stop for an earlier sound does not
    // cut off its successor.
    if (name.empty() || latelyContinuesKey_ != name)
        return;
    latelyContinuesKey_.clear();
    continueSESource_->Stop();
}

} // namespace ZOLT::Utility
