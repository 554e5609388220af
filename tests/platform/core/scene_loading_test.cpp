#include "support/headless.h"

#include <gtest/gtest.h>

using engine::Component;
using engine::Ref;
using engine::Scene;
using engine::SceneObject;
using engine::Sequence;
using testing_support::HeadlessEngine;

namespace {

class SceneLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"First", "Second"}) {
            h.engine.scenes().Add(
                name, [name](Scene& scene) { scene.CreateObject(std::string("in ") + name); });
        }
        ASSERT_TRUE(h.engine.scenes().LoadScene("First"));
        h.Frames(1);
    }
    HeadlessEngine h;
};

TEST_F(SceneLoadingTest, LoadReplacesTheSceneAtTheEndOfTheFrame) {
    EXPECT_EQ(h.engine.scenes().ActiveSceneName(), "First");
    Ref<SceneObject> old = h.engine.Find("in First");
    ASSERT_TRUE(old);
    h.engine.scenes().LoadScene("Second");
    EXPECT_EQ(h.engine.scenes().ActiveSceneName(), "First");
    h.Frames(1);
    EXPECT_EQ(h.engine.scenes().ActiveSceneName(), "Second");
    EXPECT_FALSE(old);
    EXPECT_NE(h.engine.Find("in Second"), nullptr);
}

TEST_F(SceneLoadingTest, UnknownSceneIsRefused) {
    EXPECT_FALSE(h.engine.scenes().LoadScene("Nowhere"));
    EXPECT_EQ(h.engine.scenes().LoadSceneAsync("Nowhere"), nullptr);
    h.Frames(1);
    EXPECT_EQ(h.engine.scenes().ActiveSceneName(), "First");
}

TEST_F(SceneLoadingTest, MarkedObjectsSurviveLoads) {
    SceneObject& keeper = h.engine.activeScene().CreateObject("keeper");
    keeper.AddChild("part");
    h.engine.DontDestroyOnLoad(keeper.Child(0));
    Ref<SceneObject> kept = keeper;
    h.engine.scenes().LoadScene("Second");
    h.Frames(1);
    h.engine.scenes().LoadScene("First");
    h.Frames(1);
    ASSERT_TRUE(kept);
    EXPECT_NE(h.engine.Find("part"), nullptr);
    EXPECT_EQ(h.engine.ObjectCount(), 3); // keeper, its part, "in First"
}

TEST_F(SceneLoadingTest, BackgroundLoadHoldsActivationBack) {
    auto load = h.engine.scenes().LoadSceneAsync("Second");
    ASSERT_NE(load, nullptr);
    load->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(load->progress, 0);
    h.Frames(1);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    h.Frames(100);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(h.engine.scenes().ActiveSceneName(), "First");
    EXPECT_EQ(h.engine.Find("in Second"), nullptr); // prepared, not yet in play
    load->allowSceneActivation = true;
    h.Frames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_FLOAT_EQ(load->progress, 1);
    EXPECT_EQ(h.engine.scenes().ActiveSceneName(), "Second");
}

class Loader : public Component {
public:
    bool released = false;

protected:
    void Start() override { StartSequence(Run()); }

private:
    Sequence Run() {
        auto load = engine().scenes().LoadSceneAsync("Second");
        co_await engine::WaitUntil{&load->isDone};
        co_await engine().scenes().ReleaseUnusedAssets();
        released = true;
    }
};

TEST_F(SceneLoadingTest, ASequenceCanWaitForALoadAndTheRelease) {
    SceneObject& o = h.engine.activeScene().CreateObject("loader");
    Loader& loader = o.AddComponent<Loader>();
    h.engine.DontDestroyOnLoad(o);
    h.Frames(5);
    EXPECT_EQ(h.engine.scenes().ActiveSceneName(), "Second");
    EXPECT_TRUE(loader.released);
}

} // namespace
