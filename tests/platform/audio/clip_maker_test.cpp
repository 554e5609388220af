/*
 * Checks how the samples of late clips are made and kept in a cache file between runs of a game.
 * CountedClip gives a clip a recipe that counts its calls and fills the samples with its own hash,
 * so a test can tell both how often recipes ran and whose samples a clip received. Make stands for
 * one run: it gives fresh clips to a ClipMaker, waits, checks the samples and returns the number
 * of recipes run. Calling it again with new clips on the same cache file shows what was read back.
 */
#include "platform/audio/clip_maker.h"

#include "platform/audio/clip_cache.h"
#include "platform/device/temp_directory.h"
#include "platform/log/log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::AudioClip;
using engine::ClipMaker;

// A recipe that counts the times it is played back.
std::shared_ptr<AudioClip> CountedClip(const std::string& name, size_t frames, uint64_t hash,
                                       std::shared_ptr<std::atomic<int>> made) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    // The recipe shares ownership of the counter, which is atomic so that a recipe may run on a
    // thread other than the test's.
    clip->late = std::make_shared<engine::LateSamples>(frames, hash, [frames, hash, made] {
        ++*made;
        return std::vector<int16_t>(frames, static_cast<int16_t>(hash));
    });
    return clip;
}

class ClipMakerTest : public ::testing::Test {
protected:
    // cache is built from folder, so folder must be declared first. This only names the file; the
    // first ClipMaker to finish writes it.
    ClipMakerTest() : folder(engine::MakeTempDirectory("velmora-clips")), cache(folder / "c") {}
    ~ClipMakerTest() override { fs::remove_all(folder); }

    // A fresh pair of clips, as a new run of the game would have them.
    std::vector<std::shared_ptr<const AudioClip>> Clips(uint64_t secondHash = 2) {
        // The names stay the same while secondHash changes, which is how a changed recipe for
        // "Coin" looks to the cache.
        return {CountedClip("Horn", 300, 1, made), CountedClip("Coin", 200, secondHash, made)};
    }
    // Makes the clips' samples and waits for them; the number of recipes played back.
    int Make(const std::vector<std::shared_ptr<const AudioClip>>& clips) {
        *made = 0;
        ClipMaker maker(clips, cache);
        maker.Wait();
        for (const auto& clip : clips) {
            EXPECT_NE(clip->Ready(), nullptr) << clip->name;
            // EXPECT_NE does not leave the function, so a clip without samples is kept from being
            // dereferenced here.
            if (clip->Ready() != nullptr) {
                EXPECT_EQ(clip->Ready()->size(), clip->FrameCount());
                // The first sample equals the hash whether it was made or read back, so samples
                // given to the wrong clip are noticed.
                EXPECT_EQ(clip->Ready()->front(), static_cast<int16_t>(clip->late->recipeHash()));
            }
        }
        EXPECT_EQ(maker.madeCount(), made->load());
        return made->load();
    }

    fs::path folder;
    fs::path cache;
    std::shared_ptr<std::atomic<int>> made = std::make_shared<std::atomic<int>>(0);
};

TEST_F(ClipMakerTest, MakesEachClipOnceThenReadsItFromTheCache) {
    EXPECT_EQ(Make(Clips()), 2);
    EXPECT_TRUE(fs::exists(cache));
    // These clips are new and have no samples of their own, so with no recipe run they can come
    // only from the file.
    EXPECT_EQ(Make(Clips()), 0) << "every sound read back";
    EXPECT_EQ(Make(Clips(7)), 1) << "a changed recipe is made again";
    EXPECT_EQ(Make(Clips(7)), 0);
    // The file now holds hashes 1 and 7. Had entries been added without dropping the unused one,
    // there would be three.
    const auto kept = engine::ReadClipCache(cache);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->size(), 2u) << "the old recipe's samples are dropped";
    EXPECT_EQ(kept->count(2), 0u);
}

TEST_F(ClipMakerTest, ADamagedCacheIsIgnoredAndWrittenAfresh) {
    struct Damage {
        const char* name;
        std::function<void(std::string&)> apply;
    };
    const Damage damages[] = {
        {"cut short", [](std::string& b) { b.resize(b.size() / 2); }},
        {"one byte changed", [](std::string& b) { b[b.size() / 3] ^= 0x40; }},
        {"empty", [](std::string& b) { b.clear(); }},
        {"another format", [](std::string& b) { b.replace(0, 4, "RIFF"); }},
        {"more after the end", [](std::string& b) { b += "tail"; }},
    };
    std::vector<std::string> lines;
    // The listener writes into lines by reference, so it is removed before lines goes out of
    // scope.
    const int listener = engine::Log::AddListener(
        [&lines](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    for (const Damage& damage : damages) {
        // Ensures there is a whole cache to damage; after the first round it is the one the round
        // before wrote afresh.
        Make(Clips());
        std::ifstream in(cache, std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), {}};
        in.close();
        damage.apply(bytes);
        // The temporary stream is closed at the end of this statement, so the damaged bytes are on
        // disk before the cache is read.
        std::ofstream(cache, std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_FALSE(engine::ReadClipCache(cache).has_value()) << damage.name;
        // Cleared so that the message looked for below must come from the next Make, not from an
        // earlier read or round.
        lines.clear();
        // Both recipes run even if the damage touched the samples of just one: a damaged file is
        // dropped as a whole.
        EXPECT_EQ(Make(Clips()), 2) << damage.name;
        EXPECT_NE(std::find(lines.begin(), lines.end(),
                            "The sound cache is damaged; the sounds are made again."),
                  lines.end())
            << damage.name;
        EXPECT_EQ(Make(Clips()), 0) << damage.name << ": written afresh";
    }
    engine::Log::RemoveListener(listener);
}

TEST_F(ClipMakerTest, AnUnwritableCacheStillGivesEveryClipItsSamples) {
    // The parent folder does not exist and must not be created. With nothing kept, both recipes
    // run on both calls.
    cache = folder / "missing" / "c";
    EXPECT_EQ(Make(Clips()), 2);
    EXPECT_EQ(Make(Clips()), 2);
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

} // namespace
