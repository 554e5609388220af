/*
 * Checks which trigger and collision callbacks arrive, on which objects, in what order, and what
 * changes when a handler alters the scene. Listener components write each callback as a line into
 * a shared log, and the tests compare that log as a whole, so a missing, extra or misplaced
 * callback fails. The later tests give listeners a one-time action that destroys, disables or
 * spawns things in the middle of delivery, and one uses marks to tell apart what was heard after
 * which physics step.
 */
#include "platform/physics/physics_harness.h"

#include "platform/physics/contacts.h"

#include <box2d/box2d.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using engine::Collider2D;
using engine::Collision2D;
using engine::SceneObject;
using testing_support::PhysicsHarness;

namespace {

// Writes what it hears; an optional action runs inside the first callback it gets.
class Listener : public engine::Component, public engine::ContactHandler2D {
public:
    // Must be set before the first callback arrives, since Hear writes through it unchecked.
    std::vector<std::string>* log = nullptr;
    std::function<void(Collider2D& other)> action;
    Collision2D lastCollision;
    engine::PhysicsWorld* world = nullptr; // when set, a callback made inside the step is noted

    void OnTriggerEnter2D(Collider2D& other) override { Hear("enter", other); }
    void OnTriggerExit2D(Collider2D& other) override { Hear("exit", other); }
    void OnCollisionEnter2D(const Collision2D& collision) override {
        lastCollision = collision;
        Hear("hit", *collision.collider);
    }

private:
    void Hear(const char* what, Collider2D& other) {
        // The line is written before the action runs, so whatever the action causes appears after
        // the callback that caused it. It reads "self event other", for example "zone enter
        // runner".
        log->push_back(gameObject().name + " " + what + " " + other.gameObject().name);
        // Box2D locks its world while it steps. A callback made then adds a line no test expects,
        // and so fails the comparison of the log.
        if (world != nullptr && world->box2d().IsLocked()) {
            log->push_back("heard inside the step");
        }
        if (action) {
            // The action is taken out and cleared before it is called, because it may cause
            // another callback on this same listener, which must not run it again. The explicit
            // nullptr is needed since a moved-from std::function is left in an unspecified state.
            auto once = std::move(action);
            action = nullptr;
            once(other);
        }
    }
};

class ContactsTest : public ::testing::Test, public PhysicsHarness {
protected:
    SceneObject& Named(SceneObject& o, std::string name) {
        o.name = std::move(name);
        return o;
    }
    Listener& Listen(SceneObject& o) {
        auto& listener = o.AddComponent<Listener>();
        listener.log = &log;
        return listener;
    }
    // A trigger zone at x = 0 and a box sliding through it from the left.
    void TriggerAndRunner() {
        // The zone spans -1 to 1 and the runner is 0.25 to either side of its centre. At 10 units
        // a second it touches at x = -1.25 after 0.175 s, about 9 steps, and is clear at 1.25
        // after 0.425 s, about 22 steps, so 60 steps hold both events.
        physics.SetGravity({0, 0});
        zone = &Named(Spawn([](SceneObject& o) {
                          auto& box = o.AddComponent<engine::BoxCollider2D>();
                          box.isTrigger = true;
                          box.size = {2, 2};
                      }),
                      "zone");
        runner = &Named(Box({-3, 0}, {0.5f, 0.5f}), "runner");
        runner->GetComponent<engine::Rigidbody2D>()->SetVelocity({10, 0});
    }

    std::vector<std::string> log;
    SceneObject* zone = nullptr;
    SceneObject* runner = nullptr;
};

TEST_F(ContactsTest, TriggerEnterAndExitReachBothObjectsAfterTheStep) {
    TriggerAndRunner();
    Listen(*zone);
    Listen(*runner);
    Steps(60);
    EXPECT_EQ(log, (std::vector<std::string>{"zone enter runner", "runner enter zone",
                                             "zone exit runner", "runner exit zone"}));
}

TEST_F(ContactsTest, ChildColliderContactsAlsoReachItsBodysObject) {
    physics.SetGravity({0, 0});
    Named(Spawn([](SceneObject& o) { o.AddComponent<engine::BoxCollider2D>().isTrigger = true; }),
          "zone");
    SceneObject& car = Named(Spawn(
                                 [](SceneObject& o) {
                                     o.AddComponent<engine::Rigidbody2D>();
                                     o.AddChild("pickup").AddComponent<engine::BoxCollider2D>();
                                 },
                                 {-3, 0}),
                             "car");
    Listen(car);
    Listen(car.Child(0));
    car.GetComponent<engine::Rigidbody2D>()->SetVelocity({10, 0});
    // Twenty steps carry the car 4 units, from -3 to 1, and only the enter callbacks are expected
    // by then.
    Steps(20);
    // The collider's own object hears first, then the object that holds the body. The zone has no
    // listener and so leaves no line.
    EXPECT_EQ(log, (std::vector<std::string>{"pickup enter zone", "car enter zone"}));
}

TEST_F(ContactsTest, CollisionBeginCarriesTheImpactVelocity) {
    Named(Ground(0), "ground");
    SceneObject& ball = Named(Spawn(
                                  [](SceneObject& o) {
                                      o.AddComponent<engine::Rigidbody2D>();
                                      o.AddComponent<engine::CircleCollider2D>().radius = 0.5f;
                                  },
                                  {0, 5.5f}),
                              "ball");
    Listener& ballEar = Listen(ball);
    Listener& groundEar = Listen(*h.engine.Find("ground"));
    Steps(80);
    // One hit for each side and no more, although the ball has time left to lie on the ground:
    // falling 5 units takes about 50 of the 80 steps.
    ASSERT_EQ(log.size(), 2u);
    // The ball's lower edge falls from 5 to 0, so v = sqrt(2gh) is about 9.9. One step of gravity
    // changes the speed by about 0.2, which the tolerance has to cover.
    const float impact = std::sqrt(2 * 9.81f * 5.0f);
    // The ball sees the ground rising toward it; the ground sees the ball falling.
    EXPECT_NEAR(ballEar.lastCollision.relativeVelocity.y, impact, 0.35f);
    EXPECT_NEAR(groundEar.lastCollision.relativeVelocity.y, -impact, 0.35f);
    EXPECT_EQ(&ballEar.lastCollision.gameObject(), h.engine.Find("ground"));
    // On the ball's side the normal points down, from the ball toward the ground.
    EXPECT_NEAR(ballEar.lastCollision.normal.y, -1, 1e-3f);
    EXPECT_NEAR(ballEar.lastCollision.point.y, 0, 0.05f);
}

TEST_F(ContactsTest, HandlersMayChangeTheWorldWhileCallbacksAreDelivered) {
    struct Case {
        const char* name;
        std::function<void(PhysicsHarness&, SceneObject& self, Collider2D& other)> action;
        std::vector<std::string> heard;
    };
    // Destroying the runner still lets it hear its enter, but no exits follow. Deactivating it
    // silences it at once while the zone hears an exit. Disabling only its collider drops its
    // pending enter, yet both sides hear the exit, as the runner's object is still active. When
    // the zone deactivates itself, only the runner hears the exit.
    const std::vector<Case> cases = {
        {"destroy the other",
         [](PhysicsHarness& p, SceneObject&, Collider2D& other) {
             p.h.engine.Destroy(other.gameObject());
         },
         {"zone enter runner", "runner enter zone"}},
        {"deactivate the other",
         [](PhysicsHarness&, SceneObject&, Collider2D& other) {
             other.gameObject().SetActive(false);
         },
         {"zone enter runner", "zone exit runner"}},
        {"disable the other's collider",
         [](PhysicsHarness&, SceneObject&, Collider2D& other) { other.SetEnabled(false); },
         {"zone enter runner", "zone exit runner", "runner exit zone"}},
        {"deactivate itself",
         [](PhysicsHarness&, SceneObject& self, Collider2D&) { self.SetActive(false); },
         {"zone enter runner", "runner exit zone"}},
        {"spawn a body and cast a ray",
         [](PhysicsHarness& p, SceneObject&, Collider2D& other) {
             // Box2D does not allow bodies to be created while its world is locked, so this works
             // only because callbacks are delivered after the step.
             p.Box({50, 50}, {1, 1});
             const float x = other.gameObject().Position().x;
             EXPECT_TRUE(p.physics.Raycast({x, 5}, {0, -1}, 10));
         },
         {"zone enter runner", "runner enter zone", "zone exit runner", "runner exit zone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets an engine and world of its own, so no object or contact is carried over.
        // The log is the fixture's and has to be cleared by hand.
        PhysicsHarness p;
        log.clear();
        p.physics.SetGravity({0, 0});
        SceneObject& zoneHere = p.Spawn([](SceneObject& o) {
            auto& box = o.AddComponent<engine::BoxCollider2D>();
            box.isTrigger = true;
            box.size = {2, 2};
        });
        zoneHere.name = "zone";
        SceneObject& runnerHere = p.Box({-3, 0}, {0.5f, 0.5f});
        runnerHere.name = "runner";
        runnerHere.GetComponent<engine::Rigidbody2D>()->SetVelocity({10, 0});
        for (SceneObject* o : {&zoneHere, &runnerHere}) {
            auto& listener = o->AddComponent<Listener>();
            listener.log = &log;
        }
        // Only the zone acts. It hears the pair first, so its action runs before the runner has
        // heard the same enter.
        zoneHere.GetComponent<Listener>()->action = [&p, &zoneHere, &c](Collider2D& other) {
            c.action(p, zoneHere, other);
        };
        p.Steps(60);
        EXPECT_EQ(log, c.heard);
    }
}

// Marks every physics step in the log: what follows a mark was heard after that step.
struct StepMarker : engine::Component {
    std::vector<std::string>* log = nullptr;
    void FixedUpdate() override { log->push_back("step"); }
};

// A runner that starts inside two overlapping zones, "left" and "right", and moves right out
// of both. The first frame is long enough for several steps: what the zones meet in the first
// step is heard after it, before the next one. Within a step, each pair is heard by both sides
// in turn, in the order the step met the pairs; what handlers cause is heard after that.
TEST(TriggersInOneStep, AreHeardAfterTheStepInOrderAndNeverAboutTheDestroyed) {
    struct Case {
        const char* name;
        // Done by the first zone to hear the runner, to the other zone and the runner.
        std::function<void(PhysicsHarness&, SceneObject& otherZone, Collider2D& runner)> action;
        // What is expected between the first step mark and the second.
        std::vector<std::string> firstStep;
        // What is expected from the second mark on, with the marks taken out.
        std::vector<std::string> later;
    };
    const std::vector<std::string> bothEnter{"left enter runner", "runner enter left",
                                             "right enter runner", "runner enter right"};
    // A destroyed zone still gets the enter already met in this step, and only its later exit pair
    // is missing. A deactivated zone hears nothing, but the runner hears an exit from it, even
    // without an enter. With the runner's collider disabled, the remaining enters are dropped and
    // exits go to both sides of both pairs.
    const Case cases[] = {
        {"nothing done",
         nullptr,
         bothEnter,
         {"left exit runner", "runner exit left", "right exit runner", "runner exit right"}},
        {"the other zone destroyed",
         [](PhysicsHarness& p, SceneObject& zone, Collider2D&) { p.h.engine.Destroy(zone); },
         bothEnter,
         {"left exit runner", "runner exit left"}},
        {"the other zone deactivated",
         [](PhysicsHarness&, SceneObject& zone, Collider2D&) { zone.SetActive(false); },
         {"left enter runner", "runner enter left", "runner exit right"},
         {"left exit runner", "runner exit left"}},
        {"the runner's collider disabled",
         [](PhysicsHarness&, SceneObject&, Collider2D& runner) { runner.SetEnabled(false); },
         {"left enter runner", "left exit runner", "runner exit left", "right exit runner",
          "runner exit right"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsHarness p;
        std::vector<std::string> log;
        p.physics.SetGravity({0, 0});
        const auto zone = [&p](const char* name, float x) -> SceneObject& {
            SceneObject& o = p.Spawn(
                [](SceneObject& z) {
                    auto& box = z.AddComponent<engine::BoxCollider2D>();
                    box.isTrigger = true;
                    box.size = {2, 2};
                },
                {x, 0});
            o.name = name;
            return o;
        };
        // The left zone spans -1.6 to 0.4 and the right one -0.4 to 1.6, so the runner, -0.25 to
        // 0.25, starts inside both. Moving right, it clears the left zone at x = 0.65 and the
        // right one at 1.85, which fixes the order of the exits.
        SceneObject& left = zone("left", -0.6f);
        SceneObject& right = zone("right", 0.6f);
        p.h.engine.activeScene().CreateObject("marker").AddComponent<StepMarker>().log = &log;
        p.Steps(1); // the marker starts
        SceneObject& runner = p.Box({0, 0}, {0.5f, 0.5f});
        runner.name = "runner";
        runner.GetComponent<engine::Rigidbody2D>()->SetVelocity({10, 0});
        for (SceneObject* o : {&left, &right, &runner}) {
            auto& listener = o->AddComponent<Listener>();
            listener.log = &log;
            listener.world = &p.physics;
        }
        // Shared by both zones' actions: each listener would run its own action once, but only the
        // first zone to hear the runner may act.
        bool acted = false;
        for (SceneObject* z : {&left, &right}) {
            SceneObject* other = z == &left ? &right : &left;
            // The pointer other is copied because it ends with this pass of the loop; what is
            // captured by reference lasts until the case is over.
            z->GetComponent<Listener>()->action = [&, other](Collider2D& met) {
                if (c.action && !acted) {
                    acted = true;
                    c.action(p, *other, met);
                }
            };
        }
        // Drops the marks written while the marker was starting, so the log begins with the first
        // step of the long frame.
        log.clear();
        p.h.engine.Frame(5 * engine::Time::fixedDeltaTime);
        ASSERT_GE(log.size(), 2u);
        // The search starts past the first mark, which needs the size check above. With no second
        // mark it gives the end, and rest starts out empty.
        const auto second = std::find(log.begin() + 1, log.end(), "step");
        EXPECT_EQ(log.front(), "step");
        EXPECT_EQ(std::vector<std::string>(log.begin() + 1, second), c.firstStep);
        // Copied before the log is cleared, since second points into it. The left zone's exit may
        // already fall within the long frame, so these lines are joined with those of the next 60
        // steps.
        std::vector<std::string> rest(second, log.end());
        log.clear();
        p.Steps(60);
        rest.insert(rest.end(), log.begin(), log.end());
        std::erase(rest, "step");
        EXPECT_EQ(rest, c.later);
    }
}

} // namespace
