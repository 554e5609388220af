#pragma once

// Spins about the vertical axis at a steady rate, like a coin turning on its edge. The plane
// shows such a turn as the drawing narrowing to its edge and widening mirrored, so the turn
// is drawn as the width of the object's drawing times the cosine of the angle; the in-plane
// rotation is held at 0. Where frames are not drawn only the angle moves on.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/sprite_renderer.h"

class Y : public engine::Component {
public:
    float speed = 0;      // degrees
    float multiple = 200; // degrees per second

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::SpriteRenderer> drawing_;
};
