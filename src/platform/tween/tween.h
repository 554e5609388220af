#pragma once

// Tweens: a local x move or a local scale of a scene object from its value when the tween
// begins to a target, eased, played once or there and back forever. A tween is played by a
// component as one of its sequences (PlayTween), so it runs on game time, stops while the
// time scale is 0 and ends with the component's scene object; its target is held by handle,
// so a tween whose target is gone does nothing.

#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/sequence/sequence.h"
#include "platform/time/time.h"
#include "platform/tween/ease.h"

namespace engine {

enum class TweenLoop { Once, YoyoForever };

class Tween {
public:
    static Tween LocalMoveX(SceneObject& target, float to, float seconds);
    static Tween LocalScale(SceneObject& target, Vec2 to, float seconds);

    Tween& SetEase(Ease ease);
    Tween& SetLoop(TweenLoop loop);

    // Reads the start value from the target; a tween of zero duration lands at once.
    void Begin();
    // Moves the tween on by `seconds`; false once it has finished.
    bool Advance(float seconds);
    bool finished() const { return finished_; }

private:
    enum class Property { LocalX, LocalScale };
    Tween(SceneObject& target, Property property, Vec2 to, float seconds);
    Vec2 Read() const;
    void Apply(float share);

    Ref<SceneObject> target_;
    Property property_;
    Vec2 from_;
    Vec2 to_;
    float seconds_;
    Ease ease_ = kDefaultEase;
    TweenLoop loop_ = TweenLoop::Once;
    float elapsed_ = 0;
    bool finished_ = false;
};

// The sequence that plays `tween`, a frame at a time on game time (Component::StartSequence).
Sequence PlayTween(Tween tween, const Time& time);

} // namespace engine
