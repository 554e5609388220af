#pragma once

// The components of the drawing sandbox: a car that follows the terrain under the pedals, a
// camera that follows the car, coins to pick up, a scrolling cloud band, the HUD read-outs and
// a pause menu that can switch the theme. Stand-ins until the physics car exists.

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/render/particle_system.h"
#include "platform/render/quad_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

#include <functional>
#include <string>

namespace scenes {

using Ground = std::function<float(float x)>;

class DemoDriver : public engine::Component {
public:
    static constexpr float kTopSpeed = 22;

    Ground ground;
    engine::Ref<engine::Button> gas, brake;
    engine::Ref<engine::SceneObject> wheels[2];
    engine::Ref<engine::AudioSource> engineSound;
    engine::Ref<engine::ParticleSystem> dust, flames;
    float wheelRadius = 0.55f;
    float rideHeight = 1.0f;

    void Jump();
    float speed() const { return speed_; }
    bool grounded() const { return grounded_; }

protected:
    void Update() override;

private:
    float Throttle() const;
    void Drive(float dt);
    void Effects();

    float speed_ = 0;
    float verticalSpeed_ = 0;
    bool grounded_ = true;
};

class DemoCameraFollow : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;
    engine::Vec2 offset{5, 2.5f};

protected:
    void LateUpdate() override;
};

class DemoCoin : public engine::Component {
public:
    engine::Ref<engine::SceneObject> car;
    static int collected;

protected:
    void Update() override;

private:
    bool taken_ = false;
};

// Scrolls its quad's main texture with the camera (parallax) and a slow drift.
class TextureScroll : public engine::Component {
public:
    float parallax = 0.002f; // texture widths per metre of camera travel
    float drift = 0.004f;    // texture widths per second

protected:
    void Update() override;

private:
    float drifted_ = 0;
};

class DemoHud : public engine::Component {
public:
    engine::Ref<DemoDriver> driver;
    engine::Ref<engine::Text> coins, speed, distance;
    engine::Ref<engine::Image> distanceFill, speedFill;
    float goal = 400;

protected:
    void Update() override;

private:
    int shownCoins_ = -1;
    int shownSpeed_ = -1;
    int shownDistance_ = -1;
};

class DemoPauseMenu : public engine::Component {
public:
    engine::Ref<engine::SceneObject> menu;
    engine::Ref<engine::AudioSource> engineSound;
    engine::Ref<engine::Slider> theme;
    engine::Ref<engine::Toggle> night;
    engine::Ref<engine::Text> themeName;
    std::function<std::string(int theme, bool night)> sceneName;

    void Pausing();
    void Resume();
    void Apply();
    void ShowThemeName();
};

} // namespace scenes
