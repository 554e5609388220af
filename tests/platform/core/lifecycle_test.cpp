/*
 * Checks when the engine calls the hooks of components and when creating, enabling, destroying and
 * searching take effect. Most tests attach a Recorder, which writes its hook names to a shared
 * log, run a frame or more, and compare the log as an exact sequence. Creating a component wakes
 * and enables it at once, the first frame after that starts it, and a destroyed one stays until
 * the end of the frame. The fixture loads an empty scene first, so that each test begins with
 * nothing else in the log.
 */
#include "support/headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using engine::Component;
using engine::Ref;
using engine::SceneObject;
using testing_support::HeadlessEngine;
using testing_support::Recorder;
using Log = std::vector<std::string>;

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.engine.scenes().Add("Empty", [](engine::Scene&) {});
        h.engine.scenes().LoadScene("Empty");
        // The frame completes the change of scene, so that objects made by a test belong to the
        // new one.
        h.Frames(1);
    }
    SceneObject& Create(const std::string& name) {
        SceneObject& o = h.engine.activeScene().CreateObject(name);
        return o;
    }
    // With frameHooks off, the recorder leaves FixedUpdate, Update and LateUpdate out of the log
    // but still notes Awake, Start and the rest.
    Recorder& AddRecorder(SceneObject& o, const std::string& name, bool frameHooks = false) {
        auto& r = o.AddComponent<Recorder>(log, name);
        r.recordFrameHooks = frameHooks;
        return r;
    }

    Log log; // outlives the engine, whose teardown still records hooks
    HeadlessEngine h;
};

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
    SceneObject& o = Create("o");
    AddRecorder(o, "a", true);
    // Both hooks ran inside AddComponent, before a frame was run.
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));
    log.clear();
    h.Frames(1);
    EXPECT_EQ(log, (Log{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    log.clear();
    // Destroy just marks the object here: it still gets its hooks for the whole next frame, and is
    // disabled and destroyed at the end of it.
    h.engine.Destroy(o);
    h.Frames(1);
    EXPECT_EQ(log,
              (Log{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, FiftyPhysicsStepsASecondAtAnyTimeScale) {
    for (float scale : {1.0f, 0.5f, 0.0f}) {
        SCOPED_TRACE(scale);
        SceneObject& o = Create("o");
        AddRecorder(o, "a", true);
        h.engine.time().timeScale = scale;
        // Lets Start pass before the log is cleared, so the second that follows is counted alone.
        h.Frames(1);
        log.clear();
        h.RunRealSeconds(1);
        const auto steps = std::count(log.begin(), log.end(), "a.FixedUpdate");
        const auto frames = std::count(log.begin(), log.end(), "a.Update");
        // Steps follow game time, so 50, 25 and 0 are expected. One more or less is allowed, for
        // the time left over from earlier frames. Updates follow real frames and stay at 60.
        EXPECT_NEAR(steps, 50 * scale, 1);
        EXPECT_EQ(frames, 60);
        // Removed before the next round, which adds another recorder named "a" whose calls would
        // otherwise be counted together with these.
        h.engine.Destroy(o);
        h.Frames(1);
    }
}

// However large the time scale, a frame adds no more game time than the frame cap, so its
// fixed steps come to an end.
TEST_F(LifecycleTest, AHugeTimeScaleStepsAtMostTheFrameCapAFrame) {
    struct StepCounter : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto& counter = Create("o").AddComponent<StepCounter>();
    h.Frames(1);
    // One step is added because time left over from an earlier frame can complete one more than
    // the cap holds.
    const int mostSteps =
        static_cast<int>(engine::Time::maximumDeltaTime / engine::Time::fixedDeltaTime) + 1;
    // Uncapped, one frame would add about 16,667 s of game time, which is more than 800,000 fixed
    // steps.
    h.engine.time().timeScale = 1e6f;
    counter.steps = 0;
    const double before = h.engine.time().time;
    h.Frames(1);
    EXPECT_LE(counter.steps, mostSteps);
    EXPECT_NEAR(h.engine.time().time - before, engine::Time::maximumDeltaTime, 1e-9);
    h.engine.time().timeScale = 1;
}

TEST_F(LifecycleTest, TemplateComponentsAwakeAfterTheWholeTreeIsBuilt) {
    struct Probe : Component {
        bool sawChild = false;
        void Awake() override { sawChild = gameObject().FindChild("child") != nullptr; }
    };
    engine::Template t{"Thing", [](SceneObject& root) {
                           // The probe is added before the child exists. If it woke right here, as
                           // it does outside a template, it would not see the child.
                           root.AddComponent<Probe>();
                           root.AddChild("child").tag = "Leaf";
                       }};
    SceneObject& made = h.engine.Instantiate(t, {3, 4, 0}, 90);
    EXPECT_TRUE(made.GetComponent<Probe>()->sawChild);
    EXPECT_EQ(made.name, "Thing");
    EXPECT_FLOAT_EQ(made.Position().x, 3);
    EXPECT_FLOAT_EQ(made.Rotation(), 90);
    // The child has no offset of its own, so it lies where the root was placed.
    EXPECT_NEAR(made.Child(0).Position().y, 4, 1e-5);
}

TEST_F(LifecycleTest, APrewarmedInstanceWakesWhenTakenAsIfJustBuilt) {
    int built = 0;
    engine::Template t{"Burst", [&](SceneObject& root) {
                           ++built;
                           root.AddComponent<Recorder>(log, "b").recordFrameHooks = false;
                           root.AddChild("spark").tag = "Spark";
                       }};
    // Taken before the spares are built, so that the count afterwards shows whether they are
    // included.
    const int objects = h.engine.ObjectCount();
    h.engine.Prewarm(t, 2);
    h.engine.Prewarm(t, 2);
    EXPECT_EQ(built, 2) << "topped up, not added to";
    EXPECT_EQ(h.engine.SpareCount("Burst"), 2);
    EXPECT_EQ(h.engine.ObjectCount(), objects) << "spares are seen by no search";
    EXPECT_EQ(h.engine.FindWithTag("Spark"), nullptr);
    h.Frames(1);
    EXPECT_TRUE(log.empty()) << "a spare wakes only when taken";

    // Takes a spare instead of building: the place and rotation are set now, Awake and OnEnable
    // run now, and Start follows in the next frame, as for a new object.
    SceneObject& made = h.engine.Instantiate(t, {3, 4, 0}, 90);
    EXPECT_EQ(log, (Log{"b.Awake", "b.OnEnable"}));
    EXPECT_FLOAT_EQ(made.Position().x, 3);
    EXPECT_FLOAT_EQ(made.Rotation(), 90);
    EXPECT_NEAR(made.Child(0).Position().y, 4, 1e-5);
    EXPECT_EQ(h.engine.FindWithTag("Spark"), &made.Child(0));
    EXPECT_EQ(h.engine.SpareCount("Burst"), 1);
    h.Frames(1);
    EXPECT_EQ(log.back(), "b.Start");

    // One spare is left. The first call uses it and the second has to build, which brings built
    // from 2 to 3.
    h.engine.Instantiate(t, {}, 0);
    h.engine.Instantiate(t, {}, 0);
    EXPECT_EQ(built, 3) << "built as usual once the spares are used up";
    h.engine.Destroy(made);
    h.Frames(1);
    // An instance that came from the spares is destroyed like another object, not put back.
    EXPECT_EQ(log.back(), "b.OnDestroy");
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        Log* log = nullptr;
        bool done = false;
        // The flag makes it spawn once. This recorder notes frame hooks, so a Start or Update in
        // the same frame would appear in the log.
        void Update() override {
            if (!done) {
                done = true;
                SceneObject& child = engine().activeScene().CreateObject("spawned");
                child.AddComponent<Recorder>(*log, "s");
            }
        }
    };
    Create("spawner").AddComponent<Spawner>().log = &log;
    h.Frames(1);
    EXPECT_EQ(log, (Log{"s.Awake", "s.OnEnable"}));
    log.clear();
    h.Frames(1);
    EXPECT_EQ(log, (Log{"s.Start", "s.FixedUpdate", "s.Update", "s.LateUpdate"}));
}

// Start hooks run in the order the components were made: the striker, then its victim b, then the
// bystander c. The striker's Start destroys b while b is still waiting for its own Start, and c
// shows that the frame carries on past the gap.
TEST_F(LifecycleTest, AStartThatDestroysALaterComponentKeepsItFromRunning) {
    struct Striker : Component {
        Log* log = nullptr;
        std::function<void()> strike;
        void Start() override {
            log->push_back("a.Start");
            strike();
        }
        void Update() override { log->push_back("a.Update"); }
    };
    struct Case {
        const char* name;
        // When set, b sits on the striker's own object, so the strike takes the striker too.
        bool onStrikersObject;
        std::function<void(HeadlessEngine&, Recorder&)> strike;
    };
    const auto object = [](HeadlessEngine& e, Recorder& b) { e.engine.Destroy(b.gameObject()); };
    const Case cases[] = {
        {"its component", false, [](HeadlessEngine& e, Recorder& b) { e.engine.Destroy(b); }},
        {"its object", false, object},
        {"its parent", false,
         [](HeadlessEngine& e, Recorder& b) { e.engine.Destroy(*b.gameObject().parent()); }},
        {"the striker's own object, which holds both", true, object},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& parent = Create("parent");
        SceneObject& striker = Create("striker");
        SceneObject& victim = c.onStrikersObject ? striker : parent.AddChild("victim");
        Striker& a = striker.AddComponent<Striker>();
        Recorder& b = AddRecorder(victim, "b", true);
        AddRecorder(Create("bystander"), "c", true);
        a.log = &log;
        a.strike = [this, &c, &b] { c.strike(h, b); };
        // A Ref becomes empty when its component dies, so it can be tested after the frame, when
        // the plain reference b no longer can.
        const Ref<Recorder> bRef = b;
        log.clear();
        h.Frames(1);
        // Fifty steps a second spread over sixty frames leave some frames without one, so the
        // bystander's are taken out. Those of b stay in and would fail the comparison.
        std::erase(log, "c.FixedUpdate");
        // b gets no Start and no frame hooks, yet it was awake and enabled, so it is still
        // disabled and destroyed. A striker that destroyed its own object has started and keeps
        // its Update for this frame.
        EXPECT_EQ(log, (Log{"a.Start", "c.Start", "a.Update", "c.Update", "c.LateUpdate",
                            "b.OnDisable", "b.OnDestroy"}));
        EXPECT_FALSE(bRef);
        log.clear();
        h.Frames(1);
        std::erase(log, "c.FixedUpdate");
        EXPECT_EQ(log, (c.onStrikersObject ? Log{"c.Update", "c.LateUpdate"}
                                           : Log{"a.Update", "c.Update", "c.LateUpdate"}))
            << "the frame goes on";
        // The names are used again in the next case. Some of these objects are already gone,
        // depending on what was struck, so Find may return null.
        for (const char* name : {"parent", "striker", "bystander"}) {
            if (SceneObject* o = h.engine.Find(name)) {
                h.engine.Destroy(*o);
            }
        }
        h.Frames(1);
        log.clear();
    }
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    struct Killer : Component {
        Ref<SceneObject> target;
        bool targetAliveAfterDestroy = false;
        void Update() override {
            // Once the target has died the Ref is empty. The check prevents its use and leaves the
            // flag as it was set on the strike.
            if (target) {
                engine().Destroy(*target);
                targetAliveAfterDestroy = static_cast<bool>(target);
            }
        }
    };
    SceneObject& victim = Create("victim");
    AddRecorder(victim, "v", true);
    AddRecorder(victim.AddChild("kid"), "k");
    Ref<SceneObject> victimRef = victim;
    Ref<Recorder> recorderRef = victim.GetComponent<Recorder>();
    h.Frames(1);
    log.clear();
    Killer& killer = Create("killer").AddComponent<Killer>();
    killer.target = victim;
    h.Frames(2); // the killer starts on the first frame and strikes on the second
    EXPECT_TRUE(killer.targetAliveAfterDestroy);
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(h.engine.Find("victim"), nullptr);
    // The whole tree is disabled before a part of it is destroyed, parent before child in both
    // passes. Just the tail is compared because the frame hooks of v come before it.
    const Log tail(log.end() - 4, log.end());
    EXPECT_EQ(tail, (Log{"v.OnDisable", "k.OnDisable", "v.OnDestroy", "k.OnDestroy"}));
}

TEST_F(LifecycleTest, ActivationFollowsTheHierarchy) {
    SceneObject& parent = Create("parent");
    SceneObject& child = parent.AddChild("child");
    AddRecorder(child, "c");
    log.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    // Already inactive through its parent, the child gets no second OnDisable. Its own switch then
    // keeps it off when the parent returns, so the log still has a single entry.
    child.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(log, (Log{"c.OnDisable"}));
    child.SetActive(true);
    EXPECT_EQ(log, (Log{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesWhenFirstActivated) {
    engine::Template t{"Hidden", [this](SceneObject& root) {
                           SceneObject& inner = root.AddChild("inner");
                           inner.AddComponent<Recorder>(log, "i");
                           // Switching it off after the recorder was added is early enough, since
                           // components in a template wake when the whole tree is built.
                           inner.SetActive(false);
                       }};
    SceneObject& made = h.engine.Instantiate(t, {}, 0);
    EXPECT_TRUE(log.empty());
    made.Child(0).SetActive(true);
    EXPECT_EQ(log, (Log{"i.Awake", "i.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentWaitsForStartAndSkipsFrames) {
    SceneObject& o = Create("o");
    Recorder& r = AddRecorder(o, "r", true);
    // Runs OnDisable at once. Start is not lost by this: it waits through the three frames and
    // comes in the first one after enabling, while Awake is not repeated.
    r.SetEnabled(false);
    h.Frames(3);
    EXPECT_EQ(log, (Log{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    log.clear();
    r.SetEnabled(true);
    h.Frames(1);
    EXPECT_EQ(log, (Log{"r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

class Singleton : public Component {
public:
    // Static, so it outlives a test and its engine. Nothing here clears it; it relies on a Ref
    // becoming empty when its component dies.
    static inline Ref<Singleton> instance;

protected:
    void Awake() override { instance = this; }
};

TEST_F(LifecycleTest, SingleInstanceFieldIsClearedWhenItsComponentDies) {
    SceneObject& o = Create("single");
    o.AddComponent<Singleton>();
    ASSERT_TRUE(Singleton::instance);
    h.engine.Destroy(o);
    EXPECT_TRUE(Singleton::instance); // until the end of the frame
    h.Frames(1);
    EXPECT_FALSE(Singleton::instance);
}

TEST_F(LifecycleTest, FindsActiveObjectsByTagNameAndType) {
    SceneObject& a = Create("a");
    a.tag = "Car";
    a.AddComponent<Singleton>();
    SceneObject& b = Create("b");
    b.tag = "Car";
    b.SetActive(false);
    EXPECT_EQ(h.engine.FindWithTag("Car"), &a);
    EXPECT_EQ(h.engine.FindGameObjectsWithTag("Car").size(), 1u);
    EXPECT_EQ(h.engine.Find("b"), nullptr);
    EXPECT_EQ(h.engine.FindObjectOfType<Singleton>(), a.GetComponent<Singleton>());
    // FindAny also sees inactive objects, unlike the searches by tag, name and type above.
    EXPECT_EQ(h.engine.FindAny([](SceneObject& o) { return o.name == "b"; }), &b);
    a.SetActive(false);
    EXPECT_EQ(h.engine.FindWithTag("Car"), nullptr);
    EXPECT_EQ(h.engine.FindObjectOfType<Singleton>(), nullptr);
}

TEST_F(LifecycleTest, ATagFoundBeforeIsLookedUpAgainOnceItNoLongerFits) {
    SceneObject& a = Create("a");
    SceneObject& b = Create("b");
    a.tag = b.tag = "Car";
    ASSERT_EQ(h.engine.FindWithTag("Car"), &a);
    // An answer kept from the last lookup must be checked again before it is used. The new tag
    // begins with the old one, so comparing just the beginning would still accept a.
    a.tag = "Car1";
    EXPECT_EQ(h.engine.FindWithTag("Car"), &b) << "retagged";
    a.tag = "Car";
    b.SetActive(false);
    EXPECT_EQ(h.engine.FindWithTag("Car"), &a) << "deactivated";
    h.engine.Destroy(a);
    h.Frames(1);
    EXPECT_EQ(h.engine.FindWithTag("Car"), nullptr) << "destroyed";
    // Finding nothing must not be remembered either: b carries the tag and is active again, so it
    // has to be found.
    b.SetActive(true);
    EXPECT_EQ(h.engine.FindWithTag("Car"), &b) << "none found before";
}

TEST_F(LifecycleTest, ChildTransformFollowsParent) {
    SceneObject& parent = Create("p");
    parent.localPosition = {10, 0, 0};
    parent.localRotation = 90;
    SceneObject& child = parent.AddChild("c");
    child.localPosition = {1, 0, 0};
    // The parent's 90 degrees turn the offset (1, 0) into (0, 1), and adding (10, 0) gives (10,
    // 1).
    EXPECT_NEAR(child.Position().x, 10, 1e-5);
    EXPECT_NEAR(child.Position().y, 1, 1e-5);
    // The world position is turned back into the parent's space: (0, 0) - (10, 0) = (-10, 0),
    // rotated by -90 degrees, is (0, 10).
    child.SetPosition({0, 0, 0});
    EXPECT_NEAR(child.localPosition.x, 0, 1e-5);
    EXPECT_NEAR(child.localPosition.y, 10, 1e-5);
    // Leaving the parent keeps the child where it is in the world, so it takes over the 90 degrees
    // as its own.
    child.SetParent(nullptr);
    EXPECT_NEAR(child.Position().x, 0, 1e-5);
    EXPECT_NEAR(child.Rotation(), 90, 1e-5);
}

} // namespace
