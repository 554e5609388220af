/*
 * Checks when a scene change takes effect: LoadScene and LoadSceneAsync only place a request, and
 * running frames carries it out. Scenes are registered as named builder functions; a test asks for
 * a load, runs frames, then reads the active scene's name, finds objects by name or tests a Ref,
 * which turns false once its object is gone. The last test also compares the exact order of the
 * hooks that components write to a shared log.
 */
#include "support/headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using engine::Component;
using engine::Ref;
using engine::Scene;
using engine::SceneObject;
using engine::Sequence;
using testing_support::HeadlessEngine;
using testing_support::Recorder;
using Log = std::vector<std::string>;

namespace {

class SceneLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"First", "Second"}) {
            // The name is captured by value because the builder outlives this loop and runs again
            // at each load of its scene.
            h.engine.scenes().Add(
                name, [name](Scene& scene) { scene.CreateObject(std::string("in ") + name); });
        }
        // The request needs a frame to take effect, so each test starts with First active and
        // holding one object, "in First". A refusal here fails the set-up and the test body is
        // skipped.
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

// A tree moved under an object of another scene belongs to that scene, all of it: a child
// taken out of it later is a root there, and lives as long as that scene does.
TEST_F(SceneLoadingTest, ATreeMovedIntoAnotherSceneTakesItsChildrenAlong) {
    SceneObject& keeper = h.engine.activeScene().CreateObject("keeper");
    h.engine.DontDestroyOnLoad(keeper);
    SceneObject& mover = h.engine.activeScene().CreateObject("mover");
    SceneObject& part = mover.AddChild("part");
    mover.SetParent(&keeper);
    h.engine.scenes().LoadScene("Second");
    h.Frames(1);
    // Without a parent, part can no longer survive through keeper. It outlasts the next load only
    // if it is a root of keeper's scene rather than of a loaded one.
    part.SetParent(nullptr);
    const Ref<SceneObject> kept = part;
    h.engine.scenes().LoadScene("First");
    h.Frames(1);
    EXPECT_TRUE(kept);
    EXPECT_EQ(h.engine.Find("part"), kept.get());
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
    // The mark is put on the child, yet the whole tree is kept, its root included: kept refers to
    // keeper, not to the part.
    h.engine.DontDestroyOnLoad(keeper.Child(0));
    Ref<SceneObject> kept = keeper;
    h.engine.scenes().LoadScene("Second");
    h.Frames(1);
    h.engine.scenes().LoadScene("First");
    h.Frames(1);
    ASSERT_TRUE(kept);
    EXPECT_NE(h.engine.Find("part"), nullptr);
    // The earlier "in First" and "in Second" went with their scenes, so a leftover from either
    // load would make this 4 or more.
    EXPECT_EQ(h.engine.ObjectCount(), 3); // keeper, its part, "in First"
}

TEST_F(SceneLoadingTest, BackgroundLoadHoldsActivationBack) {
    auto load = h.engine.scenes().LoadSceneAsync("Second");
    ASSERT_NE(load, nullptr);
    // Set before a frame runs, so the load cannot activate before it is held back.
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

// A load asked for outright replaces a background load still held back, so nothing waits on
// a scene that will never be shown.
TEST_F(SceneLoadingTest, LoadAbandonsAHeldBackBackgroundLoad) {
    auto load = h.engine.scenes().LoadSceneAsync("Second");
    load->allowSceneActivation = false;
    h.Frames(1);
    h.engine.scenes().LoadScene("First");
    h.Frames(1);
    EXPECT_FALSE(h.engine.scenes().IsLoading());
    // The handle can still be written to, but its load was dropped: allowing it must not bring
    // Second in over the reloaded First.
    load->allowSceneActivation = true;
    h.Frames(2);
    EXPECT_EQ(h.engine.scenes().ActiveSceneName(), "First");
    EXPECT_FALSE(load->isDone);
}

class Loader : public Component {
public:
    bool released = false;

protected:
    void Start() override { StartSequence(Run()); }

private:
    Sequence Run() {
        // The local load is kept in the suspended sequence, which keeps isDone alive while
        // WaitUntil holds a pointer to it.
        auto load = engine().scenes().LoadSceneAsync("Second");
        co_await engine::WaitUntil{&load->isDone};
        co_await engine().scenes().ReleaseUnusedAssets();
        released = true;
    }
};

TEST_F(SceneLoadingTest, ASequenceCanWaitForALoadAndTheRelease) {
    SceneObject& o = h.engine.activeScene().CreateObject("loader");
    Loader& loader = o.AddComponent<Loader>();
    // Without this the loader would go down with First when Second arrives, its sequence still
    // waiting, and the reference held here would dangle.
    h.engine.DontDestroyOnLoad(o);
    h.Frames(5);
    EXPECT_EQ(h.engine.scenes().ActiveSceneName(), "Second");
    EXPECT_TRUE(loader.released);
}

// Asks for a background load of "New" at one stage of a frame; marks every end of frame.
class Requester : public Component {
public:
    enum class Stage { Update, Sequence, EndOfFrame };
    Stage stage = Stage::Update;
    bool requestNow = false;
    bool holdBack = false;
    std::shared_ptr<engine::SceneLoad> load;
    // Must be set before the first end of a frame, where it is used without a check.
    Log* log = nullptr;

protected:
    void Start() override {
        StartSequence(AfterUpdates());
        StartSequence(AtEndsOfFrame());
    }
    void Update() override { Ask(Stage::Update); }

private:
    // Called at all three stages of a frame; the one that matches clears requestNow, so switching
    // it on makes a single request.
    void Ask(Stage at) {
        if (requestNow && stage == at) {
            requestNow = false;
            load = engine().scenes().LoadSceneAsync("New");
            load->allowSceneActivation = !holdBack;
        }
    }
    Sequence AfterUpdates() {
        while (true) {
            co_await engine::NextFrame{};
            Ask(Stage::Sequence);
        }
    }
    Sequence AtEndsOfFrame() {
        while (true) {
            co_await engine::EndOfFrame{};
            Ask(Stage::EndOfFrame);
            log->push_back("old.EndOfFrame");
        }
    }
};

TEST(SceneLoadInAFrame, TheSceneChangesAtTheEndOfAFrameAfterItsDestroys) {
    struct Case {
        const char* name;
        Requester::Stage stage;
        int heldBackFrames;
    };
    const Case cases[] = {
        {"from an Update", Requester::Stage::Update, 0},
        {"from a sequence", Requester::Stage::Sequence, 0},
        {"from the end of the frame", Requester::Stage::EndOfFrame, 0},
        {"from an Update, activation held back", Requester::Stage::Update, 30},
        {"from a sequence, activation held back", Requester::Stage::Sequence, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log log; // outlives the engine, whose teardown still records hooks
        HeadlessEngine e;
        // The victim comes first: an unload, which goes from the last root back, would reach
        // it last, so only a destroy handled before the scene change hears it first.
        e.engine.scenes().Add("Old", [&log](Scene& scene) {
            scene.CreateObject("victim").AddComponent<Recorder>(log, "victim").recordFrameHooks =
                false;
            SceneObject& old = scene.CreateObject("old");
            old.AddComponent<Recorder>(log, "old").recordFrameHooks = false;
            old.AddComponent<Requester>().log = &log;
        });
        e.engine.scenes().Add("New", [&log](Scene& scene) {
            scene.CreateObject("new").AddComponent<Recorder>(log, "new").recordFrameHooks = false;
        });
        e.engine.scenes().LoadScene("Old");
        // One frame brings Old in and wakes it; the next runs Start, which sets the requester's
        // sequences going.
        e.Frames(2);
        Requester& requester = *e.engine.FindObjectOfType<Requester>();
        requester.stage = c.stage;
        requester.holdBack = c.heldBackFrames > 0;
        requester.requestNow = true;

        e.Frames(1);
        ASSERT_NE(requester.load, nullptr);
        // A copy of the handle, since the requester is destroyed with Old before the last checks
        // on the load.
        const std::shared_ptr<engine::SceneLoad> load = requester.load;
        EXPECT_FLOAT_EQ(load->progress, 0) << "asked for during the frame";
        // The frame after the request prepares the scene and goes no further, even with activation
        // allowed. A held load gets 30 more frames, 31 in all, and must stand at the same point.
        e.Frames(1 + c.heldBackFrames);
        EXPECT_FLOAT_EQ(load->progress, engine::SceneManager::kPreparedProgress);
        EXPECT_FALSE(load->isDone);
        EXPECT_EQ(e.engine.scenes().ActiveSceneName(), "Old");
        EXPECT_EQ(e.engine.Find("new"), nullptr);
        EXPECT_EQ(std::count(log.begin(), log.end(), "new.Awake"), 0) << "built, not woken";

        load->allowSceneActivation = true;
        const Ref<SceneObject> old = e.engine.Find("old");
        e.engine.Destroy(*e.engine.Find("victim"));
        // Cleared after the Destroy call, so the victim's hooks appear below only if the destroy
        // waits for the frame.
        log.clear();
        e.Frames(1);
        // The frame finishes first, then comes the pending destroy, then the unload of Old, and
        // New wakes last.
        EXPECT_EQ(log, (Log{"old.EndOfFrame", "victim.OnDisable", "victim.OnDestroy",
                            "old.OnDisable", "old.OnDestroy", "new.Awake", "new.OnEnable"}));
        EXPECT_EQ(e.engine.scenes().ActiveSceneName(), "New");
        EXPECT_TRUE(load->isDone);
        EXPECT_FLOAT_EQ(load->progress, 1);
        EXPECT_FALSE(old);
        EXPECT_FALSE(e.engine.scenes().IsLoading());
        log.clear();
        e.Frames(1);
        EXPECT_EQ(log, (Log{"new.Start"}));
    }
}

} // namespace
