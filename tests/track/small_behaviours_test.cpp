/*
 * Runs small scene components in a headless engine and checks what they do over game time: timed
 * removal, spinning, rising, texture scrolling, pulsing and a timed crossing. A test builds its
 * objects with Spawn, advances the clock through RunGame or whole frames, then reads the
 * components' public fields and the objects' transforms. The game clock is the shared state:
 * frames overshoot a requested duration, so rates are compared with the time that really passed,
 * and deadlines are looked at a little before and a little after.
 */
#include "support/headless.h"

#include "race/start_point.h"
#include "track/car_moving.h"
#include "track/destorye_object.h"
#include "track/destorye_object1.h"
#include "track/scale_effect.h"
#include "track/scroll_texture.h"
#include "track/scroll_texture_menu.h"
#include "track/translate.h"
#include "track/y.h"

#include "platform/render/sprite_renderer.h"
#include "track/z.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using engine::Ref;
using engine::SceneObject;
using testing_support::HeadlessEngine;

constexpr int kFramesPerSecond = 60;
// Three frames at 60 per second, more than the one frame RunGame can overshoot, so a look this
// long before a deadline still falls before it.
constexpr double kFrameSlack = 0.05;
constexpr float kNear = 1e-3f;

class SmallBehaviours : public ::testing::Test {
protected:
    SmallBehaviours() {
        // Objects are created in the active scene, so an empty one is loaded, and given a frame,
        // before a test adds to it.
        h.engine.scenes().Add("Empty", [](engine::Scene&) {});
        h.engine.scenes().LoadScene("Empty");
        h.Frames(1);
    }
    // The body runs before h is destroyed, so the engine is still there to take the reset.
    ~SmallBehaviours() override { h.engine.time().timeScale = 1; }

    // The components are added before the active state is set, both inside the template's build
    // step, so an object asked for inactive is complete but already off when it is returned.
    SceneObject& Spawn(const std::function<void(SceneObject&)>& build, bool active = true) {
        return h.engine.Instantiate({"Thing",
                                     [&](SceneObject& o) {
                                         build(o);
                                         o.SetActive(active);
                                     }},
                                    {}, 0);
    }
    double GameTime() { return h.engine.time().time; }
    // Stops on the first frame at or past the target. At a time scale of 0 the clock would stand
    // still and the loop would not end, so paused stretches go through RunRealSeconds.
    void RunGame(double seconds) {
        const double until = GameTime() + seconds;
        while (GameTime() < until) {
            h.Frames(1);
        }
    }
    // A car that never runs: only its speed is read.
    CarController& StillCar() {
        // Switched off before the controller is added: the other order would put the controller on
        // an active object.
        SceneObject& o = h.engine.activeScene().CreateObject("Car");
        o.SetActive(false);
        return o.AddComponent<CarController>();
    }

    HeadlessEngine h;
};

TEST_F(SmallBehaviours, RemovalTimersCountGameTimeFromFirstActivation) {
    struct Case {
        const char* kind;
        float seconds;
        bool startsInactive;
        // The two timer classes are set up through one signature, so the same steps serve both.
        std::function<void(SceneObject&, float)> add;
    };
    const auto plain = [](SceneObject& o, float s) {
        o.AddComponent<Destorye_Object>().DestoryeTime = s;
    };
    const auto switchable = [](SceneObject& o, float s) {
        o.AddComponent<Destorye_Object1>().DestoryeTime = s;
    };
    for (const Case& c :
         {Case{"Destorye_Object", 2, false, plain}, Case{"Destorye_Object", 0.5f, true, plain},
          Case{"Destorye_Object1", 2, false, switchable},
          Case{"Destorye_Object1", 0.5f, true, switchable}}) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.seconds) +
                     (c.startsInactive ? " built inactive" : ""));
        // A Ref tests false once its object is removed, so it can still be asked after the timer
        // has run out.
        const Ref<SceneObject> object(
            Spawn([&c](SceneObject& o) { c.add(o, c.seconds); }, !c.startsInactive));
        // Three seconds is six times the 0.5 s limit, so a timer counting from construction would
        // have removed the object by now.
        if (c.startsInactive) {
            RunGame(3);
            ASSERT_TRUE(object) << "the timer waits for the first activation";
            object->SetActive(true);
        }
        // Five real seconds with the game clock stopped exceed both limits: a timer on real time
        // would run out here.
        h.engine.time().timeScale = 0;
        h.RunRealSeconds(5);
        h.engine.time().timeScale = 1;
        // For a limit of 2 s the object must still be there at about 1.95 s and be gone by about
        // 2.05 s.
        RunGame(c.seconds - kFrameSlack);
        EXPECT_TRUE(object);
        RunGame(2 * kFrameSlack);
        EXPECT_FALSE(object);
    }
}

TEST_F(SmallBehaviours, TheSwitchableTimerCanAlsoSwitchItsObjectOff) {
    SceneObject& o =
        Spawn([](SceneObject& s) { s.AddComponent<Destorye_Object1>().DestoryeTime = 9; });
    // No frame has run, so the nine-second timer can have no part in the result.
    o.GetComponent<Destorye_Object1>()->OnCheckDisableObject();
    EXPECT_FALSE(o.activeSelf());
}

TEST_F(SmallBehaviours, SpinnersTurnAtTheirRateAndOverwriteOtherRotation) {
    SceneObject& yObject = Spawn([](SceneObject& o) {
        o.localScale = {2, 1};
        o.AddComponent<engine::SpriteRenderer>();
        o.AddComponent<Y>();
    });
    SceneObject& zObject = Spawn([](SceneObject& o) { o.AddComponent<Z>().multiple = 90; });
    // A turn from outside, which each spinner must write over: Y puts the rotation back to 0, Z
    // sets it to its own angle.
    yObject.SetRotation(33);
    h.Frames(1);
    const double start = GameTime();
    RunGame(1);
    // One frame ran before the start was read, so its 1/60 s is added: about 1.017 s in all, or
    // some 203 degrees at 200 per second. The field named speed holds that accumulated angle.
    const double turned = GameTime() - start + 1.0 / kFramesPerSecond;
    const float yAngle = yObject.GetComponent<Y>()->speed;
    EXPECT_NEAR(yAngle, 200 * turned, 200.0 / kFramesPerSecond);
    EXPECT_NEAR(yAngle, 200, 8) << "about 200 degrees in a second";
    EXPECT_FLOAT_EQ(yObject.Rotation(), 0);
    // At about 203 degrees the cosine is near -0.92, so the width goes negative once the drawing
    // has turned past edge-on.
    EXPECT_NEAR(yObject.GetComponent<engine::SpriteRenderer>()->width,
                std::cos(yAngle * engine::kDegToRad), kNear)
        << "a turn about the vertical shows as the drawing's width";
    EXPECT_FLOAT_EQ(yObject.localScale.x, 2) << "the transform is left alone";
    const float zAngle = zObject.GetComponent<Z>()->speed;
    EXPECT_NEAR(zAngle, -90 * turned, 90.0 / kFramesPerSecond) << "a positive rate turns clockwise";
    // The remainder drops whole turns, so a rotation given as 268 matches an angle of -92.
    EXPECT_NEAR(std::remainder(zObject.Rotation() - zAngle, 360.0f), 0, kNear);
}

TEST_F(SmallBehaviours, TranslateRisesAlongItsOwnUp) {
    SceneObject& riser = Spawn([](SceneObject& o) { o.AddComponent<Translate>(); });
    riser.SetRotation(90); // its up points to -x
    const engine::Vec3 from = riser.Position();
    const double start = GameTime();
    RunGame(1);
    const float moved = static_cast<float>(GameTime() - start) * Translate::kSpeed;
    EXPECT_NEAR(riser.Position().x, from.x - moved, 0.2f);
    EXPECT_NEAR(riser.Position().y, from.y, kNear);
}

// The rate is (frame time x car speed) / scrollSpeed: larger divisors scroll slower, a
// reversing car scrolls backwards, a still car not at all.
TEST_F(SmallBehaviours, ScrollTexturesFollowTheCarsSpeed) {
    struct Case {
        float scrollSpeed, carSpeed, perSecond;
    };
    // The expected rates follow from the division: 10 / 0.5 = 20, 10 / 2 = 5 and -4 / 0.5 = -8 per
    // second.
    for (const Case& c :
         {Case{0.5f, 10, 20}, Case{2, 10, 5}, Case{0.5f, -4, -8}, Case{0.5f, 0, 0}}) {
        SCOPED_TRACE("scrollSpeed " + std::to_string(c.scrollSpeed) + ", car " +
                     std::to_string(c.carSpeed));
        CarController& car = StillCar();
        car.speed = c.carSpeed;
        SceneObject& startObject = h.engine.activeScene().CreateObject("Start");
        // Kept off like the still cars: the start point only hands its playerCar to the race
        // scroller, while the menu scroller is given its car directly.
        startObject.SetActive(false);
        auto& start = startObject.AddComponent<StartPoint>();
        start.playerCar = car;
        auto& menuCar = StillCar();
        menuCar.speed = c.carSpeed;
        ScrollTexture* race = nullptr;
        ScrollTexture_Menu* menu = nullptr;
        Spawn([&](SceneObject& o) {
            auto& quad = o.AddComponent<engine::QuadRenderer>();
            race = &o.AddComponent<ScrollTexture>();
            race->scrollSpeed = c.scrollSpeed;
            race->StartPoint = start;
            race->meshRenderer = quad;
        });
        Spawn([&](SceneObject& o) {
            auto& quad = o.AddComponent<engine::QuadRenderer>();
            menu = &o.AddComponent<ScrollTexture_Menu>();
            menu->scrollSpeed = c.scrollSpeed;
            menu->CarController = menuCar;
            menu->meshRenderer = quad;
        });
        RunGame(ScrollTexture::kFindCarSeconds - kFrameSlack);
        EXPECT_EQ(race->offset, 0) << "the car is not looked up yet";
        RunGame(2 * kFrameSlack);
        // A still car leaves the offset at 0 before and after the lookup, so the pointer is what
        // shows that the lookup happened.
        ASSERT_EQ(race->CarController.get(), &car);
        // The menu scroller has had its car since it was built and is already further on, so each
        // is judged by its growth from here.
        const float raceFrom = race->offset;
        const float menuFrom = menu->offset;
        const double from = GameTime();
        RunGame(1);
        const float elapsed = static_cast<float>(GameTime() - from);
        EXPECT_NEAR(race->offset - raceFrom, c.perSecond * elapsed, 1e-2f);
        EXPECT_NEAR(menu->offset - menuFrom, c.perSecond * elapsed, 1e-2f);
        EXPECT_EQ(race->CheckSpeed, c.carSpeed);
        // The offset reaches the texture as it is, not wrapped into 0 to 1, even after growing by
        // 20.
        EXPECT_EQ(race->meshRenderer->material->mainTextureOffset(),
                  (engine::Vec2{race->offset, 0}));
        EXPECT_EQ(menu->meshRenderer->material->mainTextureOffset(),
                  (engine::Vec2{menu->offset, 0}));
        h.engine.Destroy(race->gameObject());
        h.engine.Destroy(menu->gameObject());
        h.Frames(1);
    }
}

TEST_F(SmallBehaviours, AMenuScrollerWithoutACarStandsStill) {
    ScrollTexture_Menu* menu = nullptr;
    Spawn([&](SceneObject& o) {
        menu = &o.AddComponent<ScrollTexture_Menu>();
        // The renderer is given, so the absent car alone accounts for the offset staying at 0.
        menu->meshRenderer = o.AddComponent<engine::QuadRenderer>();
    });
    RunGame(1);
    EXPECT_EQ(menu->offset, 0);
}

TEST_F(SmallBehaviours, ScaleEffectPulsesFromItsRestAndRestsWhenHidden) {
    SceneObject& pulse = Spawn([](SceneObject& o) {
        o.localScale = {2, 3};
        o.AddComponent<Scale_Effect>();
    });
    const Scale_Effect& effect = *pulse.GetComponent<Scale_Effect>();
    // Counted in frames so that the look falls on the peak itself. The cast drops fractions, so
    // Scale_Time * 60 has to be a whole number.
    h.Frames(static_cast<int>(effect.Scale_Time * kFramesPerSecond));
    EXPECT_NEAR(pulse.localScale.x, 2 + effect.Value, kNear) << "the peak, linearly reached";
    EXPECT_NEAR(pulse.localScale.y, 3 + effect.Value, kNear);
    h.Frames(static_cast<int>(effect.Scale_Time * kFramesPerSecond / 2));
    EXPECT_NEAR(pulse.localScale.x, 2 + effect.Value / 2, kNear) << "on its way back";
    // Hidden while still Value / 2 above its rest. Were the scale not put back, the next pulse
    // could take the larger size as its rest and peak too high.
    pulse.SetActive(false);
    EXPECT_EQ(pulse.localScale, (engine::Vec2{2, 3}));
    pulse.SetActive(true);
    h.Frames(static_cast<int>(effect.Scale_Time * kFramesPerSecond));
    EXPECT_NEAR(pulse.localScale.x, 2 + effect.Value, kNear) << "a new pulse from the rest";
}

TEST_F(SmallBehaviours, CarMovingCrossesOncePerShowing) {
    // Built inactive, so that the first crossing begins with SetActive in the loop.
    SceneObject& mover = Spawn([](SceneObject& o) { o.AddComponent<Car_Moving>(); }, false);
    mover.localPosition.x = Car_Moving::kStartX;
    // The second showing starts from where the component itself left the object, not from the
    // position set above.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE("showing " + std::to_string(showing));
        mover.SetActive(true);
        const double shown = GameTime();
        RunGame(Car_Moving::kSeconds / 2);
        // The default ease is out-quad: three quarters of the way at half time.
        const float expected = Car_Moving::kStartX + 400 * 0.75f;
        // Out-quad gives 1 - (1 - 0.5)^2 = 0.75, or 300 of the 400 units; a linear run would be at
        // 200.
        EXPECT_NEAR(mover.localPosition.x, expected, 5);
        // The rest is measured from the showing, so the overshoot of the first half is not added
        // to it.
        RunGame(Car_Moving::kSeconds - (GameTime() - shown) - kFrameSlack);
        EXPECT_TRUE(mover.activeSelf());
        EXPECT_GT(mover.localPosition.x, Car_Moving::kEndX - 1);
        RunGame(2 * kFrameSlack);
        EXPECT_FALSE(mover.activeSelf());
        EXPECT_FLOAT_EQ(mover.localPosition.x, Car_Moving::kStartX) << "ready for the next run";
    }
}

} // namespace
