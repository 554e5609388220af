/*
 * Plays sources in a headless engine and, after running frames, asks the audio system what became
 * of them: gain, pitch, position and number of voices. A test changes a source, runs at least one
 * frame so the system can take the change in, then reads the state back. The parameterized suite
 * runs the same checks with a device and without one, while the late-device fixture holds the
 * device back in a promise until the test hands it over. Without a device the system still keeps
 * time for each playing source, so most checks hold in silence too. The system is removed from the
 * engine before it is destroyed.
 */
#include "platform/audio/audio_system.h"

#include "platform/audio/audio_source.h"

#include "support/headless.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::AudioSource;
using engine::AudioSystem;

// The length in samples is seconds times the sample rate, with any fraction cut off, so Clip(0.5f)
// holds half of kSampleRate samples, all of the same value.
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
            // Noted before the device is moved into the system below. When opening fails the
            // system gets a null pointer and runs silent, and tests that need real sound read this
            // flag to skip.
            opened = device != nullptr;
        }
        audio = std::make_unique<AudioSystem>(h.engine, std::move(device));
        h.engine.AddSystem(*audio);
        source = &h.engine.activeScene().CreateObject("Horn").AddComponent<AudioSource>();
        source->clip = Clip(0.5f);
    }
    // Runs before any member is destroyed, so the engine lets go of the system while both still
    // exist.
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
    // The skip above has ruled out a device that failed to open, so being audible must match the
    // parameter exactly.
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
    // Disabling silences the voice but is not a stop: the source loops and is still playing, so
    // enabling it below brings the sound back without another Play().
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

// Needs no skip: voices are counted and their gains reported with or without a device.
TEST_P(AudioSystemTest, AVoiceGoesWithItsObjectAndTheOthersKeepTheirs) {
    auto& quiet = h.engine.activeScene().CreateObject("Coin").AddComponent<AudioSource>();
    quiet.clip = Clip(0.5f);
    source->Play();
    std::vector<AudioSource*> others;
    for (float volume : {0.1f, 0.2f, 0.3f}) {
        auto& other = h.engine.activeScene().CreateObject("Engine").AddComponent<AudioSource>();
        other.clip = Clip(0.5f);
        other.loop = true;
        other.volume = volume;
        other.Play();
        others.push_back(&other);
    }
    h.Frames(1);
    // Four voices are the horn and the three engines; the coin has a clip but has not been played.
    EXPECT_EQ(audio->voiceCount(), 4) << "a source that never played takes no voice";
    h.engine.Destroy(source->gameObject());
    // Takes the middle one of the three, so the voices left over must still belong to the right
    // sources. Their doubled volumes, 0.1 to 0.2 and 0.3 to 0.6, would show a mix-up.
    h.engine.Destroy(others[1]->gameObject());
    h.Frames(1);
    EXPECT_EQ(audio->voiceCount(), 2);
    for (AudioSource* other : {others[0], others[2]}) {
        other->volume *= 2;
    }
    h.Frames(1);
    EXPECT_FLOAT_EQ(audio->StateOf(*others[0]).gain, 0.2f);
    EXPECT_FLOAT_EQ(audio->StateOf(*others[2]).gain, 0.6f);
    quiet.Play();
    h.Frames(1);
    EXPECT_TRUE(audio->StateOf(quiet).sounding);
    EXPECT_EQ(audio->voiceCount(), 3);
}

// The mixer's groups: a source is heard at its volume times its group's, and the other group
// is left as it is; a group's volume stays between 0 and 1.
TEST_P(AudioSystemTest, EachGroupOfTheMixerHasItsOwnVolume) {
    if (GetParam() && !opened) {
        GTEST_SKIP() << "no OpenAL device, not even the null one";
    }
    auto& music = h.engine.activeScene().CreateObject("Tune").AddComponent<AudioSource>();
    music.clip = Clip(0.5f);
    music.output = engine::MixerGroup::Music;
    for (AudioSource* s : {source, &music}) {
        s->loop = true;
        s->volume = 0.8f;
        s->Play();
    }
    // The horn's output is never set, yet this group governs it: 0.8 × 0.25 = 0.2. The music stays
    // at 0.8 because its own group is still at full volume.
    audio->SetGroupVolume(engine::MixerGroup::Effects, 0.25f);
    h.Frames(1);
    EXPECT_FLOAT_EQ(audio->StateOf(*source).gain, 0.2f);
    EXPECT_FLOAT_EQ(audio->StateOf(music).gain, 0.8f);
    // Both values are out of range: 3 is held to 1, leaving the music at 0.8 × 1, and -1 is held
    // to 0, which silences the horn.
    audio->SetGroupVolume(engine::MixerGroup::Music, 3);
    audio->SetGroupVolume(engine::MixerGroup::Effects, -1);
    h.Frames(1);
    EXPECT_FLOAT_EQ(audio->StateOf(music).gain, 0.8f);
    EXPECT_EQ(audio->StateOf(*source).gain, 0);
}

// Samples that come after the clip, from a recipe run only when the test delivers them.
std::shared_ptr<engine::AudioClip> LateClip(float seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "Music";
    const auto frames = static_cast<size_t>(seconds * engine::AudioClip::kSampleRate);
    // The recipe captures the frame count by value because it runs after this function has
    // returned.
    clip->late = std::make_shared<engine::LateSamples>(
        frames, 1, [frames] { return std::vector<int16_t>(frames, 1000); });
    return clip;
}

TEST_P(AudioSystemTest, ALateClipKeepsTimeUntilItsSamplesComeThenIsHeardFromThere) {
    if (GetParam() && !opened) {
        GTEST_SKIP() << "no OpenAL device, not even the null one";
    }
    const auto clip = LateClip(2);
    source->clip = clip;
    source->Play();
    h.RunRealSeconds(0.5);
    EXPECT_TRUE(source->isPlaying());
    // Only the run with a device must report no sound here. Without one the check passes whatever
    // the state says, since a silent voice counts as sounding while it keeps time.
    EXPECT_FALSE(audio->StateOf(*source).sounding && GetParam()) << "nothing to hear yet";
    EXPECT_NEAR(audio->StateOf(*source).position, 0.5f, 0.02f);
    // Make() runs the recipe on the test's own thread and Deliver() hands over the result, so the
    // samples arrive at a known moment between two frames.
    ASSERT_TRUE(clip->late->Deliver(clip->late->Make()));
    h.Frames(1);
    const AudioSystem::VoiceState state = audio->StateOf(*source);
    EXPECT_TRUE(state.sounding);
    // Half a second plus one frame of a sixtieth is about 0.517; a clip started afresh would be
    // near 0.
    EXPECT_NEAR(state.position, 0.52f, 0.05f) << "heard from where the silent clock got to";
}

// The device opens on another thread while the game runs on.
class LateDeviceTest : public ::testing::Test {
protected:
    LateDeviceTest() { h.engine.AddSystem(audio); }
    ~LateDeviceTest() override { h.engine.RemoveSystem(audio); }
    AudioSource& Playing(std::shared_ptr<engine::AudioClip> clip, bool loop) {
        auto& source = h.engine.activeScene().CreateObject("Sound").AddComponent<AudioSource>();
        source.clip = std::move(clip);
        source.loop = loop;
        source.Play();
        return source;
    }

    testing_support::HeadlessEngine h;
    // Declared before the system, whose initializer takes the future from it; members are built in
    // the order they are declared.
    std::promise<std::unique_ptr<engine::AudioDevice>> opening;
    AudioSystem audio{h.engine, opening.get_future()};
};

// The music started before the device is there keeps its place, and is heard from that place.
TEST_F(LateDeviceTest, SourcesKeepTimeUntilTheDeviceOpensThenAreHeardFromThere) {
    std::string error;
    // Opened up front but kept by the test, so that it decides on which frame the system receives
    // the device.
    auto device = engine::AudioDevice::Open(error);
    if (device == nullptr) {
        GTEST_SKIP() << "no OpenAL device, not even the null one";
    }
    AudioSource& music = Playing(Clip(2), true);
    h.RunRealSeconds(0.5);
    EXPECT_FALSE(audio.audible());
    EXPECT_TRUE(audio.StateOf(music).sounding) << "keeping time";
    opening.set_value(std::move(device));
    h.Frames(1);
    EXPECT_TRUE(audio.audible());
    const AudioSystem::VoiceState state = audio.StateOf(music);
    EXPECT_TRUE(state.sounding);
    EXPECT_TRUE(state.looping);
    EXPECT_NEAR(state.position, 0.52f, 0.05f);
}

// Nor do the samples of this clip ever come: it still ends when it would have.
TEST_F(LateDeviceTest, NoDeviceAtAllLeavesTheGameSilentAndOnTime) {
    // Half a second is 30 frames. The null device arrives after 10 and must not restart the clock:
    // at 29 frames the coin still plays, at 31 it has ended.
    AudioSource& coin = Playing(LateClip(0.5f), false);
    h.Frames(10);
    opening.set_value(nullptr);
    h.Frames(19);
    EXPECT_TRUE(coin.isPlaying());
    h.Frames(2);
    EXPECT_FALSE(coin.isPlaying());
    EXPECT_FALSE(audio.audible());
    EXPECT_EQ(coin.clip->Ready(), nullptr) << "no samples were made";
}

// The system looks only at sources that have a voice or began to play: each way a source
// comes to want one is heard all the same.
TEST(SilentAudio, EverySourceThatPlaysIsFoundHoweverItCameToPlay) {
    testing_support::HeadlessEngine h;
    auto& early = h.engine.activeScene().CreateObject("Early").AddComponent<AudioSource>();
    early.clip = Clip(1);
    // Played and run for a frame before the system exists, so the system cannot have seen it begin
    // and has to find it when added.
    early.Play();
    h.Frames(1);
    AudioSystem audio(h.engine, nullptr);
    h.engine.AddSystem(audio);
    auto& away = h.engine.activeScene().CreateObject("Away").AddComponent<AudioSource>();
    away.clip = Clip(1);
    // Switched off before Play(), so the request to play has to outlast the time its object is
    // inactive.
    away.gameObject().SetActive(false);
    away.Play();
    auto& brief = h.engine.activeScene().CreateObject("Brief").AddComponent<AudioSource>();
    brief.clip = Clip(1);
    brief.Play();
    brief.Stop();
    h.Frames(1);
    EXPECT_TRUE(audio.StateOf(early).sounding) << "playing before the system was there";
    EXPECT_FALSE(audio.StateOf(away).sounding) << "its object is off";
    EXPECT_EQ(audio.voiceCount(), 1) << "stopped before a frame ended: no voice";
    away.gameObject().SetActive(true);
    h.Frames(1);
    EXPECT_TRUE(audio.StateOf(away).sounding) << "played while off, heard once on";
    early.gameObject().SetActive(false);
    h.Frames(1);
    EXPECT_FALSE(audio.StateOf(early).sounding);
    early.gameObject().SetActive(true);
    h.Frames(1);
    EXPECT_TRUE(audio.StateOf(early).sounding) << "switched off and on, still playing";
    brief.Play();
    h.Frames(1);
    EXPECT_TRUE(audio.StateOf(brief).sounding);
    // All three now hold a voice, the brief one because it was played again and this time not
    // stopped before the frame.
    EXPECT_EQ(audio.voiceCount(), 3);
    h.engine.RemoveSystem(audio);
}

// Bool() yields false and true, so each test of the suite runs once silent and once with a device.
INSTANTIATE_TEST_SUITE_P(NullDeviceAndSilent, AudioSystemTest, ::testing::Bool());

TEST(SilentAudio, AClipThatDoesNotLoopEndsWhenItWouldHave) {
    testing_support::HeadlessEngine h;
    AudioSystem audio(h.engine, nullptr);
    h.engine.AddSystem(audio);
    auto& source = h.engine.activeScene().CreateObject("Coin").AddComponent<AudioSource>();
    source.clip = Clip(0.5f);
    source.pitch = 2; // twice as fast: a quarter of a second
    source.Play();
    // At double pitch 0.5 s lasts 0.25 s, or 15 frames: still playing after 14, over after 16.
    h.Frames(14);
    EXPECT_TRUE(source.isPlaying());
    h.Frames(2);
    EXPECT_FALSE(source.isPlaying());
    // Playing again after the clip ran out counts as a new start and gets a voice again.
    const int before = source.playCount();
    source.Play();
    h.Frames(1);
    EXPECT_EQ(source.playCount(), before + 1);
    EXPECT_TRUE(audio.StateOf(source).sounding);
    h.engine.RemoveSystem(audio);
}

} // namespace
