// A headless run draws no frames, so it leaves out what only changes how things look. The same
// seeded race, watched and unwatched, must still play exactly alike.

#include "headless_game.h"
#include "support/settings_fixture.h"

#include "race/game_manager.h"
#include "state/keys.h"
#include "track/y.h"
#include "vehicle/car_controller.h"

#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using testing_support::HeadlessGame;

// Game time, not wall time: RunUntil turns it into a number of simulated frames, so a race that
// never finishes still ends.
constexpr double kRaceBoundSeconds = 150;

// What one race leaves for comparison. Time, cars and coins are read once at the end and must
// match between the two runs; the last two fields are peaks over the whole race and must differ.
struct RaceEnd {
    double finishTime = 0;
    std::vector<engine::Vec3> cars;
    int32_t coins = 0;
    int mostParticles = 0;
    int turnedFaces = 0; // coin and star drawings narrowed by their turn
};

int LiveParticles(engine::Engine& engine) {
    int live = 0;
    engine.FindAny([&](engine::SceneObject& o) {
        if (const auto* particles = o.GetComponent<engine::ParticleSystem>()) {
            live += particles->particleCount();
        }
        // False keeps FindAny searching, which makes it a walk over the objects instead of a
        // search for one.
        return false;
    });
    return live;
}

int TurnedFaces(engine::Engine& engine) {
    int turned = 0;
    engine.FindAny([&](engine::SceneObject& o) {
        // The test for Y comes first, so the renderer is only dereferenced on objects that have a
        // Y; each of those must carry a SpriteRenderer too.
        turned +=
            o.GetComponent<Y>() != nullptr && o.GetComponent<engine::SpriteRenderer>()->width != 1
                ? 1
                : 0;
        return false;
    });
    return turned;
}

class UnseenRaceTest : public SettingsFixture {
protected:
    // Each call builds a new game, whose constructor seeds the random index with the same kSeed,
    // so two calls with equal track and level differ only in `drawn`.
    RaceEnd Race(int track, int level, bool drawn) {
        HeadlessGame game(Store());
        game.engine().drawsFrames = drawn;
        Store().SetInt(keys::currentTrack, track);
        Store().SetInt(keys::SelectedLevel, level);
        // The store outlives the game, so without this the second race would start with the coins
        // of the first.
        Store().SetInt(keys::Coins, 0);
        game.engine().scenes().LoadScene("Track" + std::to_string(track));
        game.autopilot().SetOn(true);
        RaceEnd end;
        const GameManager* manager = nullptr;
        const bool finished = game.RunUntil(
            [&] {
                // The condition runs between frames, which samples the peaks once a frame; a
                // repeated call on the same frame cannot change a maximum.
                end.mostParticles = std::max(end.mostParticles, LiveParticles(game.engine()));
                end.turnedFaces = std::max(end.turnedFaces, TurnedFaces(game.engine()));
                const engine::SceneObject* found = game.engine().FindWithTag(GameManager::kTag);
                manager = found != nullptr ? found->GetComponent<GameManager>() : nullptr;
                // No manager found counts as not finished, so the wait also covers the loading of
                // the scene.
                return manager != nullptr && manager->Finished;
            },
            kRaceBoundSeconds);
        EXPECT_TRUE(finished) << (drawn ? "drawn" : "unseen") << " race";
        end.finishTime = game.engine().time().time;
        game.engine().FindAny([&](engine::SceneObject& o) {
            if (o.GetComponent<CarController>() != nullptr) {
                end.cars.push_back(o.Position());
            }
            return false;
        });
        end.coins = Store().GetInt(keys::Coins);
        return end;
    }
};

void ExpectAlike(const RaceEnd& drawn, const RaceEnd& unseen) {
    // Exact equality on purpose: a tolerance would hide a small drift between the runs.
    EXPECT_EQ(unseen.finishTime, drawn.finishTime);
    ASSERT_EQ(unseen.cars.size(), 3u);
    ASSERT_EQ(unseen.cars.size(), drawn.cars.size());
    for (size_t i = 0; i < drawn.cars.size(); ++i) {
        EXPECT_EQ(unseen.cars[i].x, drawn.cars[i].x) << "car " << i;
        EXPECT_EQ(unseen.cars[i].y, drawn.cars[i].y) << "car " << i;
    }
    EXPECT_EQ(unseen.coins, drawn.coins);
    EXPECT_GT(drawn.coins, 0) << "the race takes coins, so their triggers are in play";
    // Without these two, the zeros expected below would also hold in a race that never had
    // particles or turns.
    EXPECT_GT(drawn.mostParticles, 0);
    EXPECT_GT(drawn.turnedFaces, 0);
    EXPECT_EQ(unseen.mostParticles, 0) << "no particle is made for nobody to see";
    EXPECT_EQ(unseen.turnedFaces, 0);
}

// The second level, and the last by day and by night, where every kind of item (the boost
// pads, drums, wrecks and crates with their flames, smoke and bursts) is in play.
TEST_F(UnseenRaceTest, PlaysExactlyAsTheDrawnRaceWithoutItsParticlesOrTurns) {
    // Levels count from 0 here, so 1 is the second and 7 the eighth.
    for (const auto& [track, level] : {std::pair{1, 1}, {1, 7}, {4, 7}}) {
        SCOPED_TRACE("track " + std::to_string(track) + " level " + std::to_string(level));
        // C++ leaves the order of the two races open; either works, as each sets its own track,
        // level and coins.
        ExpectAlike(Race(track, level, true), Race(track, level, false));
    }
}

} // namespace
