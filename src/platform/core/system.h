#pragma once

namespace engine {

// A part of the engine that takes its turn in every frame: input, physics, drawing, sound.
// Systems are called in the order they were added.
class System {
public:
    virtual ~System() = default;
    virtual void OnFrameBegin() {}       // input events
    virtual void OnPhysicsStep(float) {} // after FixedUpdate; steps the world, sends contacts
    virtual void OnDraw(float) {}        // world then UI; the argument is the interpolation
    virtual void OnFrameEnd() {}         // after destroys and scene changes
};

} // namespace engine
