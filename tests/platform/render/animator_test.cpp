/*
 * Samples two-key clips directly, then plays them through an Animation and an Animator on scene
 * objects in a headless engine. One helper builds the clips, and a clip's channel mask decides
 * which properties of the object playback may write. The tests assign clips before the first
 * frame, advance frames or real seconds, and read back the transform and the sprite colour.
 */
#include "platform/render/animation.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"

#include "support/headless.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::AnimationClip;
using engine::Keyframe;

// Rotation, scale and colour differ between the two keys whatever x0 and x1 are, so a property
// written without its channel shows up.
std::shared_ptr<AnimationClip> Clip(const char* name, float x0, float x1, uint8_t channels) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->channels = channels;
    clip->keys = {Keyframe{0, {x0, 0}, 0, {1, 1}, {255, 0, 0, 255}},
                  Keyframe{1, {x1, 0}, 90, {2, 2}, {0, 0, 255, 255}}};
    return clip;
}

TEST(AnimationClip, SamplesBetweenKeysAndWrapsWhenLooping) {
    auto clip = Clip("Move", 0, 10, engine::kAnimatePosition);
    struct Case {
        bool loop;
        float time;
        float x;
    };
    // The keys at 0 and 1 make the clip one second long. Looping, 1.5 wraps to 0.5 and gives 5;
    // not looping, a time outside the clip holds the nearest key, 10 at 1.5 and 0 at -1.
    for (const Case& c : {Case{true, 0.25f, 2.5f}, Case{true, 1.5f, 5}, Case{false, 1.5f, 10},
                          Case{false, -1, 0}}) {
        clip->loop = c.loop;
        EXPECT_NEAR(clip->Sample(c.time).position.x, c.x, 1e-4) << c.loop << " " << c.time;
    }
    const Keyframe mid = clip->Sample(0.5f);
    // Halfway between 255 and 0 is 127.5, expected as 128, so channels are rounded. Sample fills
    // in colour and rotation although the clip's mask names position alone.
    EXPECT_EQ(mid.color, (engine::Color{128, 0, 128, 255}));
    EXPECT_FLOAT_EQ(mid.rotation, 45);
}

TEST(Animation, PlaysItsFirstClipOnItsObjectAndSpriteColour) {
    testing_support::HeadlessEngine h;
    engine::SceneObject& coin = h.engine.activeScene().CreateObject("Coin");
    auto& sprite = coin.AddComponent<engine::SpriteRenderer>();
    auto& animation = coin.AddComponent<engine::Animation>();
    auto clip = Clip("Shine", 0, 10, engine::kAnimateScale | engine::kAnimateColor);
    clip->loop = false;
    animation.clips = {clip};
    h.Frames(1);
    EXPECT_TRUE(animation.IsPlaying("Shine"));
    // Two seconds outlast the one-second clip; with looping off it ends and the last key's values
    // stay on the object.
    h.RunRealSeconds(2);
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_EQ(coin.localScale, (engine::Vec2{2, 2}));
    EXPECT_EQ(sprite.color, (engine::Color{0, 0, 255, 255}));
    EXPECT_EQ(coin.localPosition.x, 0); // not one of the clip's channels
}

TEST(Animator, CrossFadeBlendsFromTheOldStateToTheNew) {
    testing_support::HeadlessEngine h;
    engine::SceneObject& door = h.engine.activeScene().CreateObject("Door");
    auto& animator = door.AddComponent<engine::Animator>();
    animator.states["Left"] = Clip("Left", -4, -4, engine::kAnimatePosition);
    animator.states["Right"] = Clip("Right", 4, 4, engine::kAnimatePosition);
    animator.defaultState = "Left";
    h.Frames(2);
    EXPECT_EQ(animator.currentState(), "Left");
    EXPECT_FLOAT_EQ(door.localPosition.x, -4);
    EXPECT_TRUE(animator.CrossFade("Right", 1));
    // Asking for an unknown state fails and must leave the fade just begun untouched, as the
    // checks below depend on it.
    EXPECT_FALSE(animator.CrossFade("Up", 1));
    h.Frames(30); // half the fade
    EXPECT_TRUE(animator.isInTransition());
    // Both clips hold a constant x, so the position shows the blend weight alone: half of -4 and
    // half of 4 make 0.
    EXPECT_NEAR(door.localPosition.x, 0, 0.01);
    h.Frames(40);
    EXPECT_FALSE(animator.isInTransition());
    EXPECT_EQ(animator.currentState(), "Right");
    EXPECT_FLOAT_EQ(door.localPosition.x, 4);
}

} // namespace
