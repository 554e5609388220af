#include "platform/audio/audio_system.h"

#include "platform/audio/audio_source.h"

#include "support/headless.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::AudioSource;
using engine::AudioSystem;

std::shared_ptr<engine::AudioClip> Clip(float seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "Beep";
    clip->samples.assign(static_cast<size_t>(seconds * engine::AudioClip::kSampleRate), 1000);
    return clip;
}

// With a device (the tests' OpenAL runs on its null driver) and without one.
class AudioSystemTest : public ::testing::TestWithParam<bool> {
protected:
    AudioSystemTest() {
        std::unique_ptr<engine::AudioDevice> device;
        if (GetParam()) {
            std::string error;
            device = engine::AudioDevice::Open(error);
            opened = device != nullptr;
        }
        audio = std::make_unique<AudioSystem>(h.engine, std::move(device));
        h.engine.AddSystem(*audio);
        source = &h.engine.activeScene().CreateObject("Horn").AddComponent<AudioSource>();
        source->clip = Clip(0.5f);
    }
    ~AudioSystemTest() override { h.engine.RemoveSystem(*audio); }

    testing_support::HeadlessEngine h;
    std::unique_ptr<AudioSystem> audio;
    AudioSource* source = nullptr;
    bool opened = false;
};

TEST_P(AudioSystemTest, TheVoiceFollowsTheSource) {
    if (GetParam() && !opened) {
        GTEST_SKIP() << "no OpenAL device, not even the null one";
    }
    EXPECT_EQ(audio->audible(), GetParam());
    source->loop = true;
    source->volume = 0.5f;
    source->pitch = 1.5f;
    source->Play();
    h.Frames(1);
    AudioSystem::VoiceState state = audio->StateOf(*source);
    EXPECT_TRUE(state.sounding);
    EXPECT_FLOAT_EQ(state.gain, 0.5f);
    EXPECT_FLOAT_EQ(state.pitch, 1.5f);
    EXPECT_TRUE(state.looping);
    source->mute = true;
    h.Frames(1);
    EXPECT_FLOAT_EQ(audio->StateOf(*source).gain, 0);
    source->SetEnabled(false);
    h.Frames(1);
    EXPECT_FALSE(audio->StateOf(*source).sounding);
    source->SetEnabled(true);
    h.Frames(1);
    EXPECT_TRUE(audio->StateOf(*source).sounding) << "enabled again, it plays on";
    source->Stop();
    h.Frames(1);
    EXPECT_FALSE(audio->StateOf(*source).sounding);
    EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSystemTest, AVoiceGoesWithItsObject) {
    source->Play();
    h.Frames(1);
    EXPECT_EQ(audio->voiceCount(), 1);
    h.engine.Destroy(source->gameObject());
    h.Frames(1);
    EXPECT_EQ(audio->voiceCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(NullDeviceAndSilent, AudioSystemTest, ::testing::Bool());

TEST(SilentAudio, AClipThatDoesNotLoopEndsWhenItWouldHave) {
    testing_support::HeadlessEngine h;
    AudioSystem audio(h.engine, nullptr);
    h.engine.AddSystem(audio);
    auto& source = h.engine.activeScene().CreateObject("Coin").AddComponent<AudioSource>();
    source.clip = Clip(0.5f);
    source.pitch = 2; // twice as fast: a quarter of a second
    source.Play();
    h.Frames(14);
    EXPECT_TRUE(source.isPlaying());
    h.Frames(2);
    EXPECT_FALSE(source.isPlaying());
    const int before = source.playCount();
    source.Play();
    h.Frames(1);
    EXPECT_EQ(source.playCount(), before + 1);
    EXPECT_TRUE(audio.StateOf(source).sounding);
    h.engine.RemoveSystem(audio);
}

} // namespace
