/*
 * Runs coroutine sequences and delayed calls on a component in a headless engine, and checks when
 * they resume and that they end with their component. A test hands a Runner a body, which Start
 * turns into a running sequence once frames begin. Bodies and update callbacks write marks, so
 * their order within a frame can be compared. Where the component may be gone by the time of the
 * check, counters owned by the test are read instead.
 */
#include "support/headless.h"

#include <gtest/gtest.h>

#include <functional>

using engine::Component;
using engine::EndOfFrame;
using engine::NextFrame;
using engine::RealSeconds;
using engine::SceneObject;
using engine::Seconds;
using engine::Sequence;
using testing_support::HeadlessEngine;

namespace {

// Counts the frames of sequences it owns that were destroyed.
struct FrameGuard {
    int* destroyed;
    // As a local of a coroutine the guard lives in the coroutine's frame, so this runs when the
    // body finishes and also when the frame is destroyed while suspended.
    ~FrameGuard() { ++*destroyed; }
};

class Runner : public Component {
public:
    // Has to be set before the first frame, as Start calls it without a check and an empty
    // std::function throws.
    std::function<Sequence(Runner&)> body;
    // Has to point to a counter before a body that makes a FrameGuard runs, since the guard writes
    // through it unchecked. `pings` below may stay null.
    int* destroyedFrames = nullptr;
    int* pings = nullptr;
    bool recordUpdates = true;
    std::vector<std::string> marks;
    engine::SequenceId id;

    void Mark(const std::string& what) { marks.push_back(what); }
    using Component::CancelInvoke;
    using Component::Invoke;
    using Component::IsInvoking;
    void Ping() {
        Mark("ping@" + std::to_string(time().frameCount));
        if (pings != nullptr) {
            ++*pings;
        }
    }

protected:
    void Start() override { id = StartSequence(body(*this)); }
    void Update() override {
        if (recordUpdates) {
            Mark("update");
        }
    }
    void LateUpdate() override {
        if (recordUpdates) {
            Mark("late");
        }
    }
};

class SequenceTest : public ::testing::Test {
protected:
    Runner& Spawn(std::function<Sequence(Runner&)> body) {
        SceneObject& o = h.engine.activeScene().CreateObject("runner");
        Runner& r = o.AddComponent<Runner>();
        // Setting the body after AddComponent is in time, because Start waits for a frame to run.
        r.body = std::move(body);
        return r;
    }
    HeadlessEngine h;
};

Sequence WaitGameSeconds(Runner& r, double* resumedAt) {
    co_await Seconds{1.0f};
    *resumedAt = r.time().realtimeSinceStartup;
}

TEST_F(SequenceTest, GameSecondsFollowTheTimeScale) {
    struct Case {
        float scale;
        double realSecondsUntilResume; // negative: never within the run
    };
    // One game second takes 1 / scale real seconds: 2 at half speed, and no amount of them at
    // scale 0.
    for (const Case c : {Case{1, 1.0}, Case{0.5f, 2.0}, Case{0, -1}}) {
        SCOPED_TRACE(c.scale);
        HeadlessEngine local;
        local.engine.time().timeScale = c.scale;
        double resumedAt = -1;
        SceneObject& o = local.engine.activeScene().CreateObject("o");
        Runner& r = o.AddComponent<Runner>();
        r.body = [&](Runner& self) { return WaitGameSeconds(self, &resumedAt); };
        local.RunRealSeconds(5);
        if (c.realSecondsUntilResume < 0) {
            EXPECT_LT(resumedAt, 0);
        } else {
            // The sequence starts within the first frame and not at time zero, hence the added
            // 1/60. Waits end on frame boundaries, so a frame and a half of tolerance is allowed.
            EXPECT_NEAR(resumedAt, c.realSecondsUntilResume + 1.0 / 60, 1.5 / 60);
        }
    }
}

TEST_F(SequenceTest, RealSecondsGoOnWhileTimeIsStopped) {
    h.engine.time().timeScale = 0;
    bool resumed = false;
    Spawn([&](Runner&) -> Sequence {
        // The inner lambda takes the pointer as a parameter because parameters are copied into the
        // coroutine's frame. A capture would stay in the lambda object, a temporary that is gone
        // by the time the sequence resumes.
        return [](bool* flag) -> Sequence {
            co_await RealSeconds{0.5f};
            *flag = true;
        }(&resumed);
    });
    // The two runs end at 0.45 and 0.55 seconds, on either side of the wait, with more than a
    // frame to spare.
    h.RunRealSeconds(0.45);
    EXPECT_FALSE(resumed);
    h.RunRealSeconds(0.1);
    EXPECT_TRUE(resumed);
}

Sequence FrameWaits(Runner& r) {
    r.Mark("begin");
    co_await EndOfFrame{};
    r.Mark("end of frame");
    co_await NextFrame{};
    r.Mark("next frame");
}

TEST_F(SequenceTest, EndOfFrameAndNextFrameResumeAtTheirStages) {
    Runner& r = Spawn(FrameWaits);
    h.Frames(2);
    // The body runs up to its first wait inside Start, so "begin" precedes the first update.
    // EndOfFrame resumes after LateUpdate of the same frame, and NextFrame between Update and
    // LateUpdate of the following one.
    EXPECT_EQ(r.marks, (std::vector<std::string>{"begin", "update", "late", "end of frame",
                                                 "update", "next frame", "late"}));
}

Sequence Inner(Runner& r) {
    r.Mark("inner start");
    co_await Seconds{0.1f};
    r.Mark("inner end");
}

Sequence Outer(Runner& r) {
    // The inner sequence runs at once up to its own wait, and this one goes on when the inner one
    // has finished. The second call below shows that it can wait this way again.
    co_await Inner(r);
    r.Mark("outer after inner");
    co_await Inner(r);
    r.Mark("outer end");
}

TEST_F(SequenceTest, ASequenceWaitsForAnother) {
    Runner& r = Spawn(Outer);
    r.recordUpdates = false;
    h.RunRealSeconds(0.5);
    EXPECT_EQ(r.marks, (std::vector<std::string>{"inner start", "inner end", "outer after inner",
                                                 "inner start", "inner end", "outer end"}));
    EXPECT_EQ(h.engine.sequences().RunningCount(), 0);
}

Sequence Forever(Runner& r) {
    // The loop has no end of its own, so the guard counts when the frame is destroyed from
    // outside.
    FrameGuard guard{r.destroyedFrames};
    while (true) {
        co_await NextFrame{};
    }
}

TEST_F(SequenceTest, SequencesEndWithTheirObject) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
        HeadlessEngine local;
        int destroyedFrames = 0;
        SceneObject& o = local.engine.activeScene().CreateObject("o");
        Runner& r = o.AddComponent<Runner>();
        r.body = Forever;
        r.destroyedFrames = &destroyedFrames;
        local.Frames(3);
        // Makes sure the sequence was running, as the zero expected at the end would otherwise
        // prove nothing.
        ASSERT_EQ(local.engine.sequences().RunningCount(), 1);
        if (destroy) {
            local.engine.Destroy(o);
        } else {
            o.SetActive(false);
        }
        local.Frames(1);
        // Exactly one: the frame is neither leaked nor destroyed twice.
        EXPECT_EQ(destroyedFrames, 1);
        EXPECT_EQ(local.engine.sequences().RunningCount(), 0);
    }
}

Sequence DeactivatesItself(Runner& r) {
    FrameGuard guard{r.destroyedFrames};
    r.Mark("before");
    // This call comes from inside the running sequence, whose frame can't be destroyed while its
    // own code executes. The body therefore goes on until it suspends, and is ended there.
    r.gameObject().SetActive(false);
    r.Mark("goes on to its next wait");
    co_await NextFrame{};
    r.Mark("never resumed");
}

TEST_F(SequenceTest, ASequenceThatDeactivatesItsObjectEndsAtItsNextWait) {
    int destroyedFrames = 0;
    Runner& r = Spawn(DeactivatesItself);
    r.destroyedFrames = &destroyedFrames;
    r.recordUpdates = false;
    h.Frames(3);
    EXPECT_EQ(r.marks, (std::vector<std::string>{"before", "goes on to its next wait"}));
    EXPECT_EQ(destroyedFrames, 1);
    EXPECT_EQ(h.engine.sequences().RunningCount(), 0);
}

TEST_F(SequenceTest, DelayedCallsRunOnGameTimeAndCanBeCancelled) {
    // Start needs a body even when the test is about delayed calls; co_return makes the lambda a
    // coroutine that ends at once.
    Runner& r = Spawn([](Runner&) -> Sequence { co_return; });
    r.recordUpdates = false;
    r.Invoke(&Runner::Ping, 0.5f);
    EXPECT_TRUE(r.IsInvoking(&Runner::Ping));
    h.RunRealSeconds(0.49);
    EXPECT_TRUE(r.marks.empty());
    h.RunRealSeconds(0.05);
    ASSERT_EQ(r.marks.size(), 1u);
    EXPECT_FALSE(r.IsInvoking(&Runner::Ping));

    r.Invoke(&Runner::Ping, 0.1f);
    r.CancelInvoke(&Runner::Ping);
    h.engine.time().timeScale = 0;
    // The cancelled call is gone, so this is the one left pending. It stays pending through a real
    // second of stopped time and fires once time moves again, making two marks in all; a surviving
    // cancelled call would make three.
    r.Invoke(&Runner::Ping, 0.1f);
    h.RunRealSeconds(1);
    EXPECT_EQ(r.marks.size(), 1u);
    h.engine.time().timeScale = 1;
    h.RunRealSeconds(0.2);
    EXPECT_EQ(r.marks.size(), 2u);
}

// The counts live outside the component: a call or a resume after its end shows as a count,
// with or without a sanitizer to catch the use after free.
Sequence CountsAfterAWait(Runner& r, int* resumed) {
    FrameGuard guard{r.destroyedFrames};
    // The counter below is raised after the wait, so it stays at 0 if the component ends while the
    // sequence is suspended.
    co_await Seconds{0.1f};
    ++*resumed;
}

TEST_F(SequenceTest, DelayedCallsDieWithTheirObject) {
    struct Case {
        const char* name;
        std::function<void(HeadlessEngine&, Runner&)> end;
    };
    const Case cases[] = {
        {"object destroyed",
         [](HeadlessEngine& e, Runner& r) { e.engine.Destroy(r.gameObject()); }},
        {"component destroyed", [](HeadlessEngine& e, Runner& r) { e.engine.Destroy(r); }},
        {"parent destroyed",
         [](HeadlessEngine& e, Runner& r) { e.engine.Destroy(*r.gameObject().parent()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessEngine local;
        struct Counts {
            int pings = 0, resumed = 0, destroyedFrames = 0;
        } doomed, live;
        const auto spawn = [](SceneObject& o, Counts& counts) -> Runner& {
            Runner& r = o.AddComponent<Runner>();
            r.recordUpdates = false;
            r.pings = &counts.pings;
            r.destroyedFrames = &counts.destroyedFrames;
            r.body = [&counts](Runner& self) { return CountsAfterAWait(self, &counts.resumed); };
            return r;
        };
        // The object sits under a parent so that the last case can destroy it from above.
        Runner& gone =
            spawn(local.engine.activeScene().CreateObject("parent").AddChild("o"), doomed);
        // The control: the same body and the same delay on an object that is left alone, which
        // shows that the run was long enough for both to fire.
        Runner& kept = spawn(local.engine.activeScene().CreateObject("kept"), live);
        local.Frames(1); // both start their sequences
        gone.Invoke(&Runner::Ping, 0.1f);
        kept.Invoke(&Runner::Ping, 0.1f);
        // Ends the component while its sequence is suspended and its delayed call is pending.
        // `gone` must not be used after this.
        c.end(local, gone);
        local.RunRealSeconds(0.5);
        EXPECT_EQ(doomed.pings, 0);
        EXPECT_EQ(doomed.resumed, 0);
        EXPECT_EQ(doomed.destroyedFrames, 1) << "the sequence's frame goes with its component";
        EXPECT_EQ(live.pings, 1);
        EXPECT_EQ(live.resumed, 1);
        EXPECT_EQ(local.engine.sequences().RunningCount(), 0);
    }
}

} // namespace
