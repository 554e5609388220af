/*
 * Starts the move and a hide timer of the same six seconds; disabling stops both and puts the car
 * back at x -200.
 */
#include "track/car_moving.h"

#include "platform/tween/tween.h"

void Car_Moving::OnEnable() {
    move_ = StartSequence(
        engine::PlayTween(engine::Tween::LocalMoveX(gameObject(), kEndX, kSeconds), time()));
    Invoke(&Car_Moving::Hide, kSeconds);
}

void Car_Moving::OnDisable() {
    StopSequence(move_);
    CancelInvoke(&Car_Moving::Hide);
    engine::Tween reset = engine::Tween::LocalMoveX(gameObject(), kStartX, 0);
    reset.Begin();
}

void Car_Moving::Hide() {
    gameObject().SetActive(false);
}
