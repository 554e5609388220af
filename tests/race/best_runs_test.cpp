/*
 * Offers recorded runs to the store of best times and reads back what was kept for a track, level
 * and car. The helpers make a new BestRuns over the same settings store for each call, so a result
 * has to come from the stored data and not from an object's memory. Damaged or misplaced blobs are
 * written straight into the store to see them dropped on loading.
 */
#include "platform/settings/log_capture.h"
#include "support/settings_fixture.h"

#include "race/best_runs.h"
#include "race/run_codec.h"
#include "state/keys.h"

#include <optional>
#include <string>
#include <vector>

namespace {

class BestRunsTest : public SettingsFixture {
protected:
    // A run of `samples` poses of the track, level and car, timed `millis`.
    BestRuns::Offered Offer(int32_t millis, int32_t level = 0, int32_t car = 0, int samples = 20) {
        RunEncoder poses;
        for (int i = 0; i < samples; ++i) {
            poses.Add({static_cast<float>(i), 1, 0, 0, 0});
        }
        RunInfo info;
        info.track = 2;
        info.level = level;
        info.car = car;
        info.raceMillis = millis;
        // The finish is the last sample, the latest that a run file accepts: 20 poses give 20 for
        // both fields.
        info.sampleCount = info.finishSample = poses.count();
        return BestRuns(Store()).Offer(info, poses.bytes());
    }
    std::optional<int32_t> Kept(int32_t level = 0, int32_t car = 0) {
        const std::optional<RunInfo> info = BestRuns(Store()).Info(2, level, car);
        return info ? std::optional(info->raceMillis) : std::nullopt;
    }
};

TEST_F(BestRunsTest, OnlyAFasterRunReplacesTheBest) {
    // An equal time is not faster, so the second 40000 leaves the first run in place. The order of
    // the rows matters, because each offer meets what the earlier ones left.
    const struct {
        const char* name;
        int32_t millis;
        bool faster;
        int32_t kept;
    } offers[] = {
        {"the first", 40000, true, 40000},    {"slower", 40020, false, 40000},
        {"as fast", 40000, false, 40000},     {"faster", 39980, true, 39980},
        {"much slower", 90000, false, 39980},
    };
    std::optional<int32_t> previous;
    for (const auto& o : offers) {
        SCOPED_TRACE(o.name);
        const BestRuns::Offered offered = Offer(o.millis);
        EXPECT_EQ(offered.faster, o.faster);
        EXPECT_EQ(offered.previousMillis, previous);
        EXPECT_EQ(Kept(), o.kept);
        // Follows the kept time, not the offered one: after 40020 is turned down, the next offer
        // must still report 40000 as the previous best.
        previous = o.kept;
    }
    EXPECT_EQ(Reopen().GetBlob(keys::BestRun(2, 0, 0)).has_value(), true);
    EXPECT_EQ(Kept(), 39980) << "kept across a restart";
}

TEST_F(BestRunsTest, EachLevelAndCarKeepsItsOwnAndALevelsBestIsItsFastestCar) {
    Offer(50000, 0, 0);
    Offer(45000, 0, 2);
    Offer(30000, 1, 1);
    EXPECT_EQ(Kept(0, 0), 50000);
    EXPECT_EQ(Kept(0, 1), std::nullopt);
    EXPECT_EQ(Kept(0, 2), 45000);
    BestRuns runs(Store());
    // The last argument is how many cars to look through, counted from car 0. With 3 the best is
    // the smaller of 50000 and 45000, and the empty place of car 1 is passed over.
    EXPECT_EQ(runs.LevelBestMillis(2, 0, 3), 45000);
    EXPECT_EQ(runs.LevelBestMillis(2, 0, 2), 50000) << "car 2 is not among the first two";
    EXPECT_EQ(runs.LevelBestMillis(2, 1, 3), 30000);
    EXPECT_EQ(runs.LevelBestMillis(2, 2, 3), std::nullopt);
    EXPECT_EQ(runs.LevelBestMillis(3, 0, 3), std::nullopt);
}

// A damaged best is dropped, so a slower run than it was takes its place.
TEST_F(BestRunsTest, AStoredRunThatCannotBeReadIsDroppedWithALogLine) {
    Offer(40000, 1, 0);
    // An intact run of level 1, so its checksum holds when it is put under the key of level 0;
    // only the comparison of the race with the key can refuse it.
    const std::vector<uint8_t> otherKeysRun = *Store().GetBlob(keys::BestRun(2, 1, 0));
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* line;
    } cases[] = {
        {"scribbled", std::vector<uint8_t>(64, 0xab),
         "The best run BestRun2_0_0 was dropped: its checksum does not match."},
        {"stored under another key", otherKeysRun,
         "The best run BestRun2_0_0 was dropped: it is the run of another race."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store().SetBlob(keys::BestRun(2, 0, 0), c.bytes);
        {
            // Limited to this block so that it covers the Load alone and the offer below adds no
            // lines to it.
            const ErrorLog log;
            EXPECT_EQ(BestRuns(Store()).Load(2, 0, 0), std::nullopt);
            EXPECT_EQ(log.Lines(), std::vector<std::string>{c.line});
        }
        EXPECT_EQ(Store().GetBlob(keys::BestRun(2, 0, 0)), std::nullopt);
        EXPECT_TRUE(Offer(99000).faster);
        EXPECT_EQ(Kept(), 99000);
        Store().DeleteBlob(keys::BestRun(2, 0, 0));
    }
}

} // namespace
