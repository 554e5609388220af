/*
 * Moves one property of a scene object from a start value to a target by elapsed time. Begin has
 * to run before Advance, as it captures the start and settles tweens with no target or no
 * duration; Advance turns time into a share, which Apply eases and writes. PlayTween drives these
 * calls in order, once a frame.
 */
#include "platform/tween/tween.h"

#include <cmath>

namespace engine {

Tween::Tween(SceneObject& target, Property property, Vec2 to, float seconds)
    : target_(target), property_(property), to_(to), seconds_(seconds) {}

Tween Tween::LocalMoveX(SceneObject& target, float to, float seconds) {
    return Tween(target, Property::LocalX, {to, 0}, seconds);
}

Tween Tween::LocalScale(SceneObject& target, Vec2 to, float seconds) {
    return Tween(target, Property::LocalScale, to, seconds);
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetLoop(TweenLoop loop) {
    loop_ = loop;
    return *this;
}

Vec2 Tween::Read() const {
    if (property_ == Property::LocalX) {
        return {target_->localPosition.x, 0};
    }
    return target_->localScale;
}

void Tween::Apply(float share) {
    if (!target_) {
        return;
    }
    const Vec2 value = from_ + (to_ - from_) * Evaluate(ease_, share);
    if (property_ == Property::LocalX) {
        target_->localPosition.x = value.x;
    } else {
        target_->localScale = value;
    }
}

void Tween::Begin() {
    elapsed_ = 0;
    finished_ = !target_;
    if (finished_) {
        return;
    }
    from_ = Read();
    // Finishing here also keeps Advance from dividing by a zero seconds_.
    if (seconds_ <= 0) {
        Apply(1);
        finished_ = true;
    }
}

bool Tween::Advance(float seconds) {
    if (finished_ || !target_) {
        finished_ = true;
        return false;
    }
    elapsed_ += seconds;
    if (loop_ == TweenLoop::Once) {
        finished_ = elapsed_ >= seconds_;
        // The last step applies exactly 1, so a long frame still lands on the target.
        Apply(finished_ ? 1 : elapsed_ / seconds_);
        return !finished_;
    }
    // Even legs go there, odd legs come back; whole round trips are dropped so the clock of an
    // endless loop keeps its precision.
    elapsed_ = std::fmod(elapsed_, 2 * seconds_);
    const float legs = elapsed_ / seconds_;
    const float leg = std::floor(legs);
    const float share = legs - leg;
    // With seconds_ 2 and 7.5 elapsed, fmod leaves 3.5: leg 1, share 0.75, applied as 0.25 on the
    // way back.
    Apply(std::fmod(leg, 2.0f) == 0 ? share : 1 - share);
    return true;
}

// `time` is held by reference and read after every wait, so it must outlive the sequence.
Sequence PlayTween(Tween tween, const Time& time) {
    tween.Begin();
    while (!tween.finished()) {
        co_await NextFrame{};
        tween.Advance(time.deltaTime);
    }
}

} // namespace engine
