/*
 * Checks an AudioSource against two speakers: a NullSpeaker whose loop gain can be read after each
 * frame, and the device speaker, which plays in real time. The clip makes its samples through a
 * callback that sets a flag, so the tests can tell whether a speaker asked for them.
 */
#include "engine/audio/AudioSource.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "engine/audio/AudioListener.h"
#include "engine/audio/NullSpeaker.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class AudioTest : public EngineTest {
protected:
    bool made = false;
    Object& object = Object::Create("Ride");
    AudioSource& source = object.Add<AudioSource>(std::make_shared<AudioClip>("Hum", [this] {
        made = true;
        return Samples(kSampleRate / 100);
    }));
};

TEST_F(AudioTest, ALoopFollowsVolumeMuteDistanceAndItsObject) {
    auto& speaker = runtime->Provide<Speaker>(std::make_unique<NullSpeaker>());
    const auto gain = [&] {
        Step();
        return speaker.LoopGain("Hum");
    };
    Object& ear = Object::Create("Ear");
    ear.Add<AudioListener>();
    source.loop = true;
    source.Play();
    // Playing twice must not add a second voice; the gain below stays 0.5 and does not become 1.
    source.Play();
    source.volume = 0.5f;
    // At maxDistance a fully spatial source is silent, but until spatialBlend is set the distance
    // has no effect.
    ear.SetPosition({source.maxDistance, 0, 0});
    EXPECT_EQ(gain(), 0.5f);
    source.spatialBlend = 1;
    EXPECT_EQ(gain(), 0);
    ear.Destroy();
    Step();
    // Without a listener there is no distance to measure, so the volume counts alone again.
    EXPECT_EQ(gain(), 0.5f);
    source.mute = true;
    EXPECT_EQ(gain(), 0);
    EXPECT_TRUE(source.IsPlaying());
    source.mute = false;
    object.Destroy();
    EXPECT_EQ(gain(), 0);
    EXPECT_FALSE(made);
}

TEST_F(AudioTest, TheDeviceSpeakerPlaysAClipToItsEndAcrossAPause) {
    // OpenAL Soft reads this when it starts up, so it has to be set before the device is opened.
    // The null driver needs no sound hardware.
    setenv("ALSOFT_DRIVERS", "null", 1);
    std::unique_ptr<Speaker> device = OpenDeviceSpeaker();
    ASSERT_NE(device, nullptr);
    runtime->Provide<Speaker>(std::move(device));
    source.Play();
    runtime->SetPaused(true);
    runtime->SetPaused(false);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(RunUntil(
        [this] {
            // The sleep gives the device real time in which to finish the clip.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return !source.IsPlaying();
        },
        60));
    EXPECT_TRUE(made);
}

} // namespace
