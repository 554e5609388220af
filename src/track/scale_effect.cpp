#include "track/scale_effect.h"

#include "platform/tween/tween.h"

void Scale_Effect::OnEnable() {
    rest_ = gameObject().localScale;
    const engine::Vec2 peak{rest_.x + Value, rest_.y + Value};
    pulse_ =
        StartSequence(engine::PlayTween(engine::Tween::LocalScale(gameObject(), peak, Scale_Time)
                                            .SetEase(engine::Ease::Linear)
                                            .SetLoop(engine::TweenLoop::YoyoForever),
                                        time()));
}

// A pulse cut short would leave the object a little larger, and the next pulse would start
// from there: it grows with every showing unless it rests first.
void Scale_Effect::OnDisable() {
    StopSequence(pulse_);
    gameObject().localScale = rest_;
}
