/*
 * Runs the connectivity checker against a scripted network on which a ping stays open until the
 * test answers it. The checker reports through a callback that adds to `answers`, so the length of
 * that list tells whether a test was answered and its values tell how. One checker serves a whole
 * test, so it has to be free again before the next check can start.
 */
#include "ads/check_internet_connectivity_qv.h"

#include "support/headless.h"
#include "support/scripted_network.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

class ConnectivityTest : public ::testing::Test {
protected:
    ConnectivityTest() {
        check = &h.engine.activeScene()
                     .CreateObject("Check")
                     .AddComponent<CheckInternetConnectivity_QV>();
        check->publicAddress = "127.0.0.1";
    }
    ~ConnectivityTest() override { h.engine.time().timeScale = 1; }

    void Test() {
        check->CheckInternetConnection(
            [this](bool reachable, engine::Ping&) { answers.push_back(reachable); });
    }

    testing_support::HeadlessEngine h;
    testing_support::ScriptedNetwork network;
    CheckInternetConnectivity_QV* check = nullptr;
    std::vector<bool> answers;
};

TEST_F(ConnectivityTest, OnlyAFastAnswerWithinTheLimitCountsAsReachable) {
    struct Case {
        std::optional<int> ms; // none: no answer
        double after;          // real seconds after the answer
        bool reachable;
    };
    // The limit is exclusive: 119 ms passes and 120 ms does not. A negative time is a failure
    // although it is below the limit. The case with no answer runs 4.2 s in all, long enough for
    // the checker to give up.
    const Case cases[] = {{40, 0.3, true},   {119, 0.3, true}, {120, 0.3, false},
                          {500, 0.3, false}, {-1, 0.3, false}, {std::nullopt, 4, false}};
    for (const Case& c : cases) {
        answers.clear();
        Test();
        h.RunRealSeconds(0.2);
        if (c.ms) {
            network.Answer(*c.ms);
        }
        h.RunRealSeconds(c.after);
        ASSERT_EQ(answers.size(), 1u) << c.ms.value_or(-99);
        EXPECT_EQ(answers[0], c.reachable) << c.ms.value_or(-99);
        EXPECT_FALSE(check->busy);
        EXPECT_EQ(check->tempTime, 0);
    }
    EXPECT_EQ(network.pinged.front(), "127.0.0.1");
}

// The second call is dropped, not queued: it sends no ping and its callback never runs, so a
// caller can't count on being answered.
TEST_F(ConnectivityTest, ASecondTestWhileOneRunsIsNeverAnswered) {
    Test();
    Test();
    EXPECT_TRUE(check->busy);
    EXPECT_EQ(network.pinged.size(), 1u);
    network.Answer(20);
    h.RunRealSeconds(0.2);
    EXPECT_EQ(answers, std::vector<bool>{true});
    Test();
    EXPECT_EQ(network.pinged.size(), 2u) << "free again once answered";
}

TEST_F(ConnectivityTest, APausedGameStopsTheGameClockButNotTheRealTimeLimit) {
    h.engine.time().timeScale = 0;
    Test();
    // `tempTime` follows the game clock and stays at 0 here, yet an answer still gets through
    // while paused.
    h.RunRealSeconds(2);
    EXPECT_TRUE(answers.empty()) << "the game's limit waits while paused";
    EXPECT_EQ(check->tempTime, 0);
    network.Answer(30);
    h.RunRealSeconds(0.1);
    EXPECT_EQ(answers, std::vector<bool>{true});

    Test();
    // No answer comes and the game clock stands still, so only the limit in real time can end this
    // check and clear `busy`.
    h.RunRealSeconds(check->realTimeOut + 0.1);
    EXPECT_EQ(answers, (std::vector<bool>{true, false})) << "a ping that never ends";
    EXPECT_FALSE(check->busy);
}

// A later checker is still created, but it does not take over `_instance`.
TEST_F(ConnectivityTest, TheFirstCheckerIsTheInstance) {
    auto& later =
        h.engine.activeScene().CreateObject("Later").AddComponent<CheckInternetConnectivity_QV>();
    EXPECT_EQ(CheckInternetConnectivity_QV::_instance.get(), check);
    EXPECT_NE(&later, check);
}

} // namespace
