/*
 * Checks tweens at two levels. The TweenValues tests call Begin and Advance by hand and read the
 * target's transform after each step; Advance returns true while the tween still has something to
 * do. The TweenOnGameTime tests hand the tween to a Player component, whose sequence is moved on
 * by engine frames, so time scale and the owner's lifetime come into play.
 */
#include "support/headless.h"

#include "platform/tween/tween.h"

#include <gtest/gtest.h>

#include <optional>

using engine::Ease;
using engine::SceneObject;
using engine::Tween;
using engine::TweenLoop;
using testing_support::HeadlessEngine;

namespace {

constexpr float kNear = 1e-3f;
constexpr int kFramesPerSecond = 60;

TEST(EaseTest, CurvesRunFromStartToEnd) {
    struct Case {
        Ease ease;
        float half;
    };
    // OutQuad at one half is 1 - (1 - 0.5)² = 0.75.
    for (const Case& c : {Case{Ease::Linear, 0.5f}, Case{Ease::OutQuad, 0.75f}}) {
        EXPECT_FLOAT_EQ(engine::Evaluate(c.ease, 0), 0);
        EXPECT_FLOAT_EQ(engine::Evaluate(c.ease, 0.5f), c.half);
        EXPECT_FLOAT_EQ(engine::Evaluate(c.ease, 1), 1);
        EXPECT_FLOAT_EQ(engine::Evaluate(c.ease, 2), 1) << "past the end it stays at the end";
    }
}

class TweenValues : public ::testing::Test {
protected:
    HeadlessEngine h;
    // Created through `h`, so it must stay declared after it.
    SceneObject& target = h.engine.activeScene().CreateObject("target");
};

TEST_F(TweenValues, OnceMovesFromTheValueAtBeginToTheTargetAndStops) {
    target.localPosition.x = 10;
    Tween tween = Tween::LocalMoveX(target, 20, 2).SetEase(Ease::Linear);
    target.localPosition.x = 12; // the start is read when the tween begins
    tween.Begin();
    EXPECT_TRUE(tween.Advance(1));
    // Halfway from 12 to 20; a start read when the tween was made, at 10, would give 15.
    EXPECT_NEAR(target.localPosition.x, 16, kNear);
    EXPECT_FALSE(tween.Advance(1.5f));
    EXPECT_FLOAT_EQ(target.localPosition.x, 20);
    target.localPosition.x = 0;
    EXPECT_FALSE(tween.Advance(1));
    EXPECT_FLOAT_EQ(target.localPosition.x, 0) << "a finished tween leaves its target alone";
}

TEST_F(TweenValues, ZeroDurationLandsAtBegin) {
    target.localPosition.x = 5;
    Tween tween = Tween::LocalMoveX(target, -200, 0);
    tween.Begin();
    EXPECT_TRUE(tween.finished());
    EXPECT_FLOAT_EQ(target.localPosition.x, -200);
}

TEST_F(TweenValues, YoyoGoesThereAndBackForever) {
    target.localScale = {1, 2};
    Tween tween = Tween::LocalScale(target, {1.1f, 2.1f}, 0.5f)
                      .SetEase(Ease::Linear)
                      .SetLoop(TweenLoop::YoyoForever);
    tween.Begin();
    struct Step {
        float seconds;
        engine::Vec2 scale;
    };
    // Cumulative: 0.25 up, 0.5 peak, 0.75 down, 1.0 back, then many round trips later.
    for (const Step& s :
         {Step{0.25f, {1.05f, 2.05f}}, Step{0.25f, {1.1f, 2.1f}}, Step{0.25f, {1.05f, 2.05f}},
          Step{0.25f, {1, 2}}, Step{100.25f, {1.05f, 2.05f}}}) {
        // The last step ends at 101.25 s. A round trip takes 1 s, so that is 0.25 s into a trip:
        // halfway up again.
        EXPECT_TRUE(tween.Advance(s.seconds));
        EXPECT_NEAR(target.localScale.x, s.scale.x, kNear);
        EXPECT_NEAR(target.localScale.y, s.scale.y, kNear);
    }
}

TEST_F(TweenValues, TargetGoneEndsTheTween) {
    SceneObject& doomed = h.engine.activeScene().CreateObject("doomed");
    Tween tween = Tween::LocalMoveX(doomed, 3, 1);
    tween.Begin();
    h.engine.Destroy(doomed);
    h.Frames(1);
    EXPECT_FALSE(tween.Advance(0.1f));
}

// Plays a tween of another object as its own sequence.
class Player : public engine::Component {
public:
    // Start dereferences this, so it must be set before the frame that runs Start.
    std::optional<Tween> tween;

protected:
    void Start() override { StartSequence(engine::PlayTween(*tween, time())); }
};

class TweenOnGameTime : public TweenValues {
protected:
    Player& Play(Tween tween) {
        Player& player = h.engine.activeScene().CreateObject("player").AddComponent<Player>();
        player.tween = tween;
        // Runs Start. The tween has not moved the target yet when this frame ends, so the next 15
        // frames bring it to 15/60 of the way.
        h.Frames(1);
        return player;
    }
};

TEST_F(TweenOnGameTime, FollowsScaledTimeAndHoldsWhilePaused) {
    Play(Tween::LocalMoveX(target, 10, 1).SetEase(Ease::Linear));
    h.Frames(kFramesPerSecond / 4);
    EXPECT_NEAR(target.localPosition.x, 2.5f, kNear);
    h.engine.time().timeScale = 0;
    h.Frames(kFramesPerSecond);
    EXPECT_NEAR(target.localPosition.x, 2.5f, kNear);
    h.engine.time().timeScale = 0.5f;
    // 30 frames at half speed are 0.25 s of game time, which adds 2.5.
    h.Frames(kFramesPerSecond / 2);
    EXPECT_NEAR(target.localPosition.x, 5, kNear);
    h.engine.time().timeScale = 1;
    h.Frames(kFramesPerSecond);
    EXPECT_FLOAT_EQ(target.localPosition.x, 10);
}

TEST_F(TweenOnGameTime, EndsWithItsOwner) {
    Player& player = Play(Tween::LocalMoveX(target, 10, 1).SetEase(Ease::Linear));
    h.Frames(kFramesPerSecond / 4);
    h.engine.Destroy(player.gameObject());
    h.Frames(kFramesPerSecond);
    // One frame moves the target by 10/60, about 0.17, so the tolerance leaves room for one step
    // around the destroy.
    EXPECT_NEAR(target.localPosition.x, 2.5f, 0.2f);
    EXPECT_EQ(h.engine.sequences().RunningCount(), 0);
}

} // namespace
