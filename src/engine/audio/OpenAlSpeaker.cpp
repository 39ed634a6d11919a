/*
 * Plays voices through OpenAL sources and uploads a clip's samples to a buffer when they are first
 * needed. A source whose clip is not ready, or that is requested while sound is suspended, waits
 * in the initial state; Update starts it later, and drops voices that have stopped. A voice lives
 * as long as its entry in the map, which is what IsPlaying tests.
 */
#include "engine/audio/Speaker.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Engine {

namespace {

/// Beyond this many, a further one-shot would add only mud. Loops are always taken.
constexpr std::size_t kMaxVoices = 48;
constexpr float kFullScale = 32767;

/// Plays through OpenAL, one source for each voice. The mix arrives with distance already applied, so sources sit on a
/// unit circle round the ear and only their direction counts.
class OpenAlSpeaker final : public Speaker {
public:
    OpenAlSpeaker(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        alcMakeContextCurrent(context_);
        // Acts on the current context, so it has to follow the line above.
        alDistanceModel(AL_NONE);
    }

    ~OpenAlSpeaker() override {
        // Sources go first, since OpenAL refuses to delete a buffer that a source still uses. Both
        // need the context to be current, so it is released after them.
        for (const auto& [id, voice] : voices_) {
            alDeleteSources(1, &voice.source);
        }
        for (const auto& [clip, buffer] : buffers_) {
            alDeleteBuffers(1, &buffer);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    VoiceId Play(AudioClipPtr clip, const VoiceMix& mix, bool loop) override {
        const VoiceId id = ++lastVoice_;
        if (!loop && voices_.size() >= kMaxVoices) {
            // This id has no entry, so the dropped sound reads as already over and later calls
            // with it do nothing.
            return id;
        }
        Voice& voice = voices_[id];
        voice.clip = std::move(clip);
        alGenSources(1, &voice.source);
        alSourcei(voice.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        Adjust(id, mix);
        TryStart(voice);
        return id;
    }

    void Adjust(VoiceId id, const VoiceMix& mix) override {
        if (const auto found = voices_.find(id); found != voices_.end()) {
            const ALuint source = found->second.source;
            alSourcef(source, AL_GAIN, mix.gain);
            alSourcef(source, AL_PITCH, mix.pitch);
            // Places the source on the circle in front of the ear: pan 0.6 gives z -0.8. A pan
            // outside -1 to 1 would make the root NaN.
            alSource3f(source, AL_POSITION, mix.pan, 0, -std::sqrt(1 - mix.pan * mix.pan));
        }
    }

    void Stop(VoiceId id) override {
        if (const auto found = voices_.find(id); found != voices_.end()) {
            alDeleteSources(1, &found->second.source);
            voices_.erase(found);
        }
    }

    bool IsPlaying(VoiceId id) const override { return voices_.contains(id); }

    void SetSuspended(bool suspended) override {
        suspended_ = suspended;
        for (const auto& [id, voice] : voices_) {
            if (suspended) {
                alSourcePause(voice.source);
            } else if (StateOf(voice) == AL_PAUSED) {
                // Sources still in the initial state are left to Update: played without a buffer,
                // one would go straight to stopped and be dropped.
                alSourcePlay(voice.source);
            }
        }
    }

    void Update() override {
        for (auto entry = voices_.begin(); entry != voices_.end();) {
            // Steps on before the body, because Stop erases the current entry.
            auto& [id, voice] = *entry++;
            if (StateOf(voice) == AL_INITIAL) {
                TryStart(voice);
            } else if (StateOf(voice) == AL_STOPPED) {
                Stop(id);
            }
        }
    }

private:
    struct Voice {
        ALuint source = 0;
        AudioClipPtr clip;
    };

    static ALint StateOf(const Voice& voice) {
        // Keeps this value if the query fails, so that Update drops the voice.
        ALint state = AL_STOPPED;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        return state;
    }

    void TryStart(const Voice& voice) {
        // Prepare is not reached while suspended, so this speaker asks for a new clip's samples
        // once sound resumes.
        if (!suspended_ && voice.clip->Prepare()) {
            alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(BufferOf(voice.clip)));
            alSourcePlay(voice.source);
        }
    }

    ALuint BufferOf(const AudioClipPtr& clip) {
        // The key shares ownership of the clip, so its address cannot pass to another clip while
        // the buffer is kept. Voices of the same clip share one buffer.
        const auto [entry, isNew] = buffers_.try_emplace(clip, 0);
        if (isNew) {
            std::vector<int16_t> pcm(clip->Data().size());
            std::ranges::transform(clip->Data(), pcm.begin(), [](float sample) {
                // Clamped first, since a louder sample would not fit in 16 bits; 0.5 becomes
                // 16383.
                return static_cast<int16_t>(std::clamp(sample, -1.0f, 1.0f) * kFullScale);
            });
            alGenBuffers(1, &entry->second);
            alBufferData(entry->second, AL_FORMAT_MONO16, pcm.data(),
                         static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), kSampleRate);
        }
        return entry->second;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<VoiceId, Voice> voices_;
    std::map<AudioClipPtr, ALuint> buffers_;
    VoiceId lastVoice_ = 0;
    bool suspended_ = false;
};

} // namespace

std::unique_ptr<Speaker> OpenDeviceSpeaker() {
    if (ALCdevice* device = alcOpenDevice(nullptr)) {
        if (ALCcontext* context = alcCreateContext(device, nullptr)) {
            return std::make_unique<OpenAlSpeaker>(device, context);
        }
        // No speaker has taken over the device, so it is closed here.
        alcCloseDevice(device);
    }
    return nullptr;
}

} // namespace Engine
