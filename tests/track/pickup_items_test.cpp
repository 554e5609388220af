/*
 * Checks what happens when a pickup trigger meets coins, fruit and kickable props, and that the
 * wallet label follows the saved balance. Items are spawned through their templates and runners
 * are moved onto them, so real contacts drive the results. These are read from the settings store,
 * the race's coin manager and win screen, and the effects left in the scene. OpenRace must come
 * after any balance a test saves for the manager to read.
 */
#include "items_fixture.h"

#include "scenes/items/item_names.h"
#include "scenes/items/pickup_templates.h"
#include "state/keys.h"
#include "track/add_force.h"
#include "track/coin_update.h"
#include "track/score_item.h"

#include "platform/log/log.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/ui/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace items = scenes::items;

class Pickups : public testing_support::ItemsFixture {
protected:
    SceneObject& Coin(Vec2 at, ScoreType type = ScoreType::Coin) {
        return Spawn([type](SceneObject& o) { items::BuildCoin(o, items::kCoinScore, type); }, at);
    }
    // A prop too heavy to fly far, floating, so that the runner can kick it again and again.
    SceneObject& HeavyProp(Vec2 at) {
        // Without gravity the prop drifts only from the kicks, and its mass of 100 keeps each one
        // small.
        return Spawn(
            [](SceneObject& o) {
                items::BuildProp(o);
                auto* body = o.GetComponent<engine::Rigidbody2D>();
                body->SetMass(kHeavy);
                body->gravityScale = 0;
            },
            at);
    }
    static constexpr float kHeavy = 100;
};

TEST_F(Pickups, ComputerCarsPassEveryPickupUntouched) {
    OpenRace();
    // Every kind gets a fresh item for each tag; the fruit carries its own sound here.
    const std::vector<std::pair<const char*, std::function<void(SceneObject&)>>> kinds{
        {"coin", [](SceneObject& o) { items::BuildCoin(o); }},
        {"fruit", [](SceneObject& o) { items::BuildFruit(o, 0, items::FruitSound(o)); }},
        {"prop", items::BuildProp}};
    Ground(-0.4f);
    for (const char* tag : testing_support::kComputerTags) {
        SceneObject& runner = Runner(tag);
        for (const auto& [kind, build] : kinds) {
            SceneObject& item = Spawn(build, {0, 0});
            const engine::Ref<SceneObject> alive(item);
            // Lets the item settle on the ground, so that a later change in x can be put down to
            // the runner.
            Steps(5);
            const Vec2 rest = item.Position().xy();
            PassOver(runner, {0, 0});
            // Longer than the 2.5 second fuse, so a prop that had been lit would be gone by the
            // check.
            h.RunRealSeconds(3);
            SCOPED_TRACE(std::string(kind) + " and " + tag);
            ASSERT_TRUE(alive);
            EXPECT_NEAR(item.Position().x, rest.x, 0.01f);
            // Only the prop has this component. Is_One still true means it has not been kicked.
            if (auto* prop = item.GetComponent<Add_Force>()) {
                EXPECT_TRUE(prop->Is_One);
            }
            h.engine.Destroy(item);
            h.Frames(1);
        }
        h.engine.Destroy(runner);
    }
    EXPECT_EQ(Store().GetInt(keys::Coins, 0), 0);
    EXPECT_EQ(BubbleLoad::instance->_coinCount1, 0);
}

TEST_F(Pickups, TwoCoinsReachTheWalletAndTheRaceCountAtOnce) {
    Store().SetInt(keys::Coins, 50);
    OpenRace(); // the manager reads the wallet when it starts
    Coin({0, 0});
    Coin({1.5f, 0});
    SceneObject& runner = Runner();
    // The trigger is 2 wide, so at 0.75 it spans -0.25 to 1.75 and covers both coin centres at
    // once.
    MoveTo(runner, {0.75f, 0});
    // The 50 already saved plus 100 for each coin. The race count below leaves out the opening 50
    // and shows 200.
    EXPECT_EQ(Store().GetInt(keys::Coins, 0), 250);
    EXPECT_EQ(manager->Coins, 250);
    EXPECT_EQ(BubbleLoad::instance->_coinCount1, 200);
    EXPECT_EQ(Count(items::kCoin), 0);
    std::vector<float> bursts;
    h.engine.FindAny([&bursts](SceneObject& o) {
        if (o.name == items::kCoinBurst) {
            bursts.push_back(o.Position().x);
        }
        // Returning false keeps the search going through all objects.
        return false;
    });
    // Sorted so that the check does not depend on the order in which objects are visited.
    std::sort(bursts.begin(), bursts.end());
    EXPECT_EQ(bursts, (std::vector<float>{0, 1.5f})) << "each burst where its coin was";
}

TEST_F(Pickups, AFuelCoinStaysAndCreditsNothing) {
    OpenRace();
    const engine::Ref<SceneObject> fuel(Coin({0, 0}, ScoreType::Fuel));
    SceneObject& runner = Runner();
    PassOver(runner, {0, 0});
    EXPECT_TRUE(fuel);
    EXPECT_EQ(Store().GetInt(keys::Coins, 0), 0);
    EXPECT_EQ(BubbleLoad::instance->_coinCount1, 0);
    EXPECT_EQ(Count(items::kCoinBurst), 0);
}

TEST_F(Pickups, FruitBurstsWithItsSoundAndCreditsNothing) {
    OpenRace();
    // The sound sits on an object of its own, so it can still be read after the fruit is gone.
    engine::AudioSource& sound = items::FruitSound(h.engine.activeScene().CreateObject("Sounds"));
    Spawn([&sound](SceneObject& o) { items::BuildFruit(o, 1, sound); }, {3, 1});
    SceneObject& runner = Runner();
    MoveTo(runner, {3, 1});
    EXPECT_EQ(sound.playCount(), 1);
    EXPECT_EQ(Count(items::kFruit), 0);
    SceneObject* burst = h.engine.Find(items::kFruitBurst);
    ASSERT_NE(burst, nullptr);
    EXPECT_FLOAT_EQ(burst->Position().x, 3);
    EXPECT_FLOAT_EQ(burst->Position().y, 1);
    EXPECT_EQ(Store().GetInt(keys::Coins, 0), 0);
}

// Three kicks within the fuse: three impulses, one sound, one explosion where the prop has
// been carried, 2.5 s after the first kick.
TEST_F(Pickups, APropKickedThriceExplodesOnceWhereItWasCarried) {
    OpenRace();
    std::vector<std::string> lines;
    // The listener holds `lines` by reference, so it has to be removed before this test returns.
    const int listener = engine::Log::AddListener(
        [&lines](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    SceneObject& prop = HeavyProp({0, 0});
    auto* body = prop.GetComponent<engine::Rigidbody2D>();
    auto* sound = prop.GetComponent<Add_Force>()->audioSource.get();
    SceneObject& runner = Runner();
    double firstKick = 0;
    for (int kick = 0; kick < 3; ++kick) {
        // Aimed at where the prop is now, since the earlier kicks have set it drifting.
        MoveTo(runner, prop.Position().xy());
        firstKick = kick == 0 ? GameTime() : firstKick;
        // The trigger must leave, or the next move would not count as a new entry.
        MoveTo(runner, {-50, 0});
    }
    engine::Log::RemoveListener(listener);
    // An impulse changes velocity by itself divided by the mass, so one kick adds a hundredth of
    // kKick and three add up.
    const Vec2 kick = Add_Force::kKick * (1 / kHeavy);
    EXPECT_NEAR(body->velocity().x, 3 * kick.x, 1e-3f);
    EXPECT_NEAR(body->velocity().y, 3 * kick.y, 1e-3f);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "call"), 3);
    // Read before the explosion, because the sound pointer is not used once the prop is gone.
    EXPECT_EQ(sound->playCount(), 1);
    const engine::Ref<SceneObject> alive(prop);
    Vec2 last = prop.Position().xy();
    while (alive) {
        // Noted before each frame, so that after the loop it holds the prop's last place before it
        // was destroyed.
        last = alive->Position().xy();
        h.Frames(1);
    }
    EXPECT_NEAR(GameTime() - firstKick, Add_Force::kFuseSeconds, 0.1);
    EXPECT_EQ(Count(items::kExplosion), 1);
    const SceneObject* explosion = h.engine.Find(items::kExplosion);
    // Allows for the drift during the final frame.
    EXPECT_NEAR(explosion->Position().x, last.x, 0.05f);
    EXPECT_GT(explosion->Position().x, 0.2f) << "the kicks carried the prop forward";
}

TEST_F(Pickups, PausingDuringTheFuseDelaysTheExplosionByThePause) {
    OpenRace();
    const engine::Ref<SceneObject> prop(HeavyProp({0, 0}));
    SceneObject& runner = Runner();
    MoveTo(runner, {0, 0});
    const double kicked = GameTime();
    h.RunRealSeconds(1);
    h.engine.time().timeScale = 0;
    // Five real seconds exceed the whole fuse, so a fuse on real time would have gone off here.
    h.RunRealSeconds(5);
    EXPECT_TRUE(prop);
    h.engine.time().timeScale = 1;
    while (prop) {
        h.Frames(1);
    }
    // Only game time is counted, so the pause does not appear in the difference.
    EXPECT_NEAR(GameTime() - kicked, Add_Force::kFuseSeconds, 0.1);
}

TEST_F(Pickups, TheWalletLabelShowsTheSavedBalance) {
    auto label = [this]() -> Coin_Update& {
        SceneObject& o = Spawn([](SceneObject& label) {
            // The right side of the assignment is evaluated first, so the text exists before
            // Coin_Update is added.
            label.AddComponent<Coin_Update>().CoinText = label.AddComponent<engine::Text>();
        });
        return *o.GetComponent<Coin_Update>();
    };
    Coin_Update& first = label();
    EXPECT_EQ(first.CoinText->text, "0") << "nothing saved yet";
    Store().SetInt(keys::Coins, 1234);
    // The label does not watch the store; it rereads the balance when told to or when it is shown
    // again.
    first.OnCheckCoiUpdate();
    EXPECT_EQ(first.CoinText->text, "1234");
    Store().SetInt(keys::Coins, 77);
    first.gameObject().SetActive(false);
    first.gameObject().SetActive(true);
    EXPECT_EQ(first.CoinText->text, "77") << "shown again, it reads the store again";
    Coin_Update& second = label();
    // The newest label takes over the shared instance although the first still exists.
    EXPECT_EQ(Coin_Update::instance.get(), &second);
}

} // namespace
