// The game's sounds as recipes: known in length at once, made only where sound is heard.

#include "scenes/art/sounds.h"
#include "scenes/art/synth.h"
#include "scenes/game_content.h"
#include "state/scene_names.h"

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"

#include "support/headless.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Lists the clips in a fixed order, so the same index means the same sound in two separately made
// sets. A sound that is not in this list is not covered by the test below.
std::vector<art::ClipPtr> All(const art::Sounds& s) {
    return {s.engine,      s.coin,     s.horn1,   s.horn2, s.horn3, s.countdownTick,
            s.countdownGo, s.crack,    s.burst,   s.crash, s.boost, s.explosion,
            s.click,       s.purchase, s.caution, s.music};
}

// Builds two independent sets and compares them clip by clip, by hash and by samples, which shows
// that a recipe depends on nothing but its own content.
TEST(GameSounds, EachRecipeMakesItsPromisedLengthTheSameWayEveryTime) {
    const art::Sounds first = art::MakeSounds();
    const art::Sounds second = art::MakeSounds();
    std::set<uint64_t> hashes;
    for (size_t i = 0; i < All(first).size(); ++i) {
        const engine::AudioClip& clip = *All(first)[i];
        ASSERT_NE(clip.late, nullptr) << clip.name;
        EXPECT_GT(clip.Length(), 0) << clip.name;
        // Has to be checked before Make is called below, while only the recipe exists.
        EXPECT_EQ(clip.Ready(), nullptr) << clip.name << ": nothing made until asked";
        // A set drops duplicates, so two sounds sharing a hash would leave it smaller than the
        // list, which the last check notices.
        hashes.insert(clip.late->recipeHash());
        EXPECT_EQ(clip.late->recipeHash(), All(second)[i]->late->recipeHash()) << clip.name;
        const std::vector<int16_t> samples = clip.late->Make();
        // The length promised beforehand must match what is really made, one sample for each
        // frame.
        EXPECT_EQ(samples.size(), clip.FrameCount()) << clip.name;
        EXPECT_EQ(samples, All(second)[i]->late->Make()) << clip.name;
    }
    EXPECT_EQ(hashes.size(), All(first).size()) << "every recipe tells itself apart";
}

TEST(GameSounds, AnyChangeToARecipeChangesItsHash) {
    // Each call below changes a single argument against the base, so a failure points to the one
    // value that the hash leaves out.
    auto hashOf = [](float hz, float level, art::Wave wave, uint32_t seed, float seconds) {
        art::Synth s(seconds);
        s.Tone(0, 0.1f, hz, hz, wave, level);
        s.Noise(0, 0.1f, 0.5f, 0.2f, {}, seed);
        s.Normalize(0.7f);
        return s.Hash();
    };
    const uint64_t base = hashOf(440, 0.5f, art::Wave::Sine, 1, 0.2f);
    EXPECT_EQ(hashOf(440, 0.5f, art::Wave::Sine, 1, 0.2f), base);
    EXPECT_NE(hashOf(441, 0.5f, art::Wave::Sine, 1, 0.2f), base);
    EXPECT_NE(hashOf(440, 0.6f, art::Wave::Sine, 1, 0.2f), base);
    EXPECT_NE(hashOf(440, 0.5f, art::Wave::Square, 1, 0.2f), base);
    EXPECT_NE(hashOf(440, 0.5f, art::Wave::Sine, 2, 0.2f), base);
    // The tone and the noise both last 0.1 s, so going from 0.2 to 0.3 s adds nothing but silence;
    // the length alone must still change the hash.
    EXPECT_NE(hashOf(440, 0.5f, art::Wave::Sine, 1, 0.3f), base);
}

// A silent run plays the sandbox's music, engine and coins on the simulated clock and never
// makes a sample.
TEST(GameSounds, AHeadlessRunPlaysItsSoundsWithoutMakingThem) {
    testing_support::HeadlessEngine h;
    engine::AudioSystem audio(h.engine, nullptr);
    h.engine.AddSystem(audio);
    scenes::RegisterGameContent(h.engine);
    ASSERT_TRUE(h.engine.scenes().LoadScene(scene_names::SandboxRender));
    h.RunRealSeconds(3);
    EXPECT_GT(audio.voiceCount(), 0);
    // Voices and sources are counted separately: the sounds must really be playing, or the check
    // that no samples were made would prove nothing.
    int playing = 0;
    for (engine::AudioSource* source : engine::AudioSource::Live()) {
        playing += source->isPlaying() ? 1 : 0;
    }
    EXPECT_GT(playing, 0);
    for (const auto& clip : h.engine.resources().AllShared<engine::AudioClip>()) {
        EXPECT_EQ(clip->Ready(), nullptr) << clip->name;
    }
    h.engine.RemoveSystem(audio);
}

} // namespace
