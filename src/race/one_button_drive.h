#pragma once

// The race's pedal control, in either of the two ways to play. Usually it is the gas pedal.
// In one-button mode (for one hand, and for younger players) the car drives by itself once
// the race opens, and the same control brakes while held and jumps when tapped; the brake and
// jump controls stay hidden then.

#include "race/car_input.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"

#include <vector>

class BubbleLoad;

class OneButtonDrive : public engine::Component {
public:
    // A press shorter than this is a tap; a longer one brakes from this moment on.
    static constexpr float kTapSeconds = 0.25f;

    engine::Ref<CarInput> input;
    engine::Ref<engine::Button> jump; // the race's jump button: a tap clicks it
    engine::Ref<BubbleLoad> bubble;   // shows the controls when the race opens
    // Left out of the overlay in one-button mode.
    std::vector<engine::Ref<engine::SceneObject>> otherControls;
    engine::Ref<engine::SceneObject> hint; // shown in one-button mode only

    void Press();
    void Release();
    bool on() const { return on_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Jump();

    bool on_ = false;
    bool pressed_ = false;
    bool braking_ = false;
    float heldFor_ = 0;
};
