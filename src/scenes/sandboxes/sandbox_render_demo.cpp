/*
 * Moves the sandbox car by its own arithmetic rather than a physics body. DemoDriver turns pedals
 * and keys into a throttle, integrates speed and height over the ground function, then sets engine
 * pitch and particles from the result. Camera, coins and read-outs follow the car's position or
 * speed. Pausing sets the shared time scale to 0, which blocks Jump and, through a zero deltaTime,
 * driving. The coin count is one static number that coins raise, the HUD reads and Apply clears.
 */
#include "scenes/sandboxes/sandbox_render_demo.h"

#include "scenes/art/palette.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/animation.h"
#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

namespace scenes {
namespace {

constexpr float kAcceleration = 9;
constexpr float kBraking = 14;
constexpr float kRolling = 0.35f; // speed lost per second, as a fraction
constexpr float kReverseSpeed = -7;
constexpr float kGravity = 22;
constexpr float kJumpSpeed = 8;
constexpr float kTiltReach = 1.3f; // metres either side for the slope under the car
constexpr float kCollectDistance = 1.4f;
constexpr float kFollowRate = 6;
constexpr float kFlameSpeed = 15;

} // namespace

int DemoCoin::collected = 0;

float DemoDriver::Throttle() const {
    float throttle = 0;
    if (gas && gas->isPressed()) {
        throttle += 1;
    }
    if (brake && brake->isPressed()) {
        throttle -= 1;
    }
    // Pedals and axis add up, so gas with brake cancels to 0, and gas with a full right axis makes
    // 2 before the clamp.
    if (auto* input = engine().services().Find<engine::Input>()) {
        throttle += input->GetAxis(engine::kHorizontalAxis);
    }
    return std::clamp(throttle, -1.0f, 1.0f);
}

void DemoDriver::Jump() {
    if (grounded_ && time().timeScale > 0) {
        grounded_ = false;
        verticalSpeed_ = kJumpSpeed;
    }
}

void DemoDriver::Update() {
    const float dt = time().deltaTime;
    if (dt > 0) {
        Drive(dt);
        Effects();
    }
}

void DemoDriver::Drive(float dt) {
    const float throttle = Throttle();
    // Gas pushes at 9 even while rolling backwards; a negative throttle brakes at 14 while moving
    // forward and otherwise reverses at 5. Drag alone would settle full gas near 9 / 0.35 = 25.7,
    // so the clamp to 22 sets the top speed.
    const float push = throttle > 0 ? kAcceleration : throttle < 0 && speed_ > 0 ? kBraking : 5;
    speed_ += (throttle * push - speed_ * kRolling) * dt;
    speed_ = std::clamp(speed_, kReverseSpeed, kTopSpeed);
    engine::SceneObject& car = gameObject();
    const float x = car.localPosition.x + speed_ * dt;
    const float floor = ground(x) + rideHeight;
    float y = car.localPosition.y;
    // On the ground the height is pinned to the terrain, so crests and drops do not launch the
    // car; only Jump does. At 8 m/s against a gravity of 22 it peaks about 1.45 m up.
    if (grounded_) {
        y = floor;
    } else {
        verticalSpeed_ -= kGravity * dt;
        y += verticalSpeed_ * dt;
        if (y <= floor) {
            y = floor;
            grounded_ = true;
        }
    }
    car.localPosition.x = x;
    car.localPosition.y = y;
    const float slope = std::atan2(ground(x + kTiltReach) - ground(x - kTiltReach), 2 * kTiltReach);
    // In the air the target is the present tilt, so the angle holds until landing. The factor
    // below is capped at 1 so that a frame longer than 0.1 s cannot overshoot.
    const float target = grounded_ ? slope * engine::kRadToDeg : car.localRotation;
    car.localRotation += (target - car.localRotation) * std::min(1.0f, 10 * dt);
    for (auto& wheel : wheels) {
        if (wheel) {
            // Speed over radius gives radians per second: 11 m/s on a 0.55 m wheel is 20.
            // Subtracted, so driving right turns the wheels clockwise.
            wheel->localRotation -= speed_ / wheelRadius * engine::kRadToDeg * dt;
        }
    }
}

void DemoDriver::Effects() {
    const bool pushing = Throttle() > 0;
    if (engineSound) {
        engineSound->pitch = 0.7f + 1.1f * std::fabs(speed_) / kTopSpeed + (pushing ? 0.12f : 0);
    }
    if (dust) {
        dust->emission().enabled = grounded_ && std::fabs(speed_) > 2;
    }
    if (flames) {
        flames->emission().enabled = pushing && speed_ > kFlameSpeed;
    }
}

void DemoCameraFollow::LateUpdate() {
    if (!target) {
        return;
    }
    engine::SceneObject& eye = gameObject();
    const engine::Vec2 goal = target->Position().xy() + offset;
    // Unscaled time lets the camera finish easing towards the car while the game is paused.
    const float k = std::min(1.0f, kFollowRate * time().unscaledDeltaTime);
    eye.localPosition.x += (goal.x - eye.localPosition.x) * k;
    eye.localPosition.y += (goal.y - eye.localPosition.y) * k;
}

void DemoCoin::Update() {
    if (taken_ || !car) {
        return;
    }
    const engine::Vec2 d = car->Position().xy() - gameObject().Position().xy();
    if (d.Length() > kCollectDistance) {
        return;
    }
    // Makes the coin count once. Only the sprite is switched off below, leaving the object itself
    // active for its burst and sound.
    taken_ = true;
    ++collected;
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
        sprite->SetEnabled(false);
    }
    if (auto* burst = GetComponent<engine::ParticleSystem>()) {
        burst->Play();
    }
    if (auto* sound = GetComponent<engine::AudioSource>()) {
        sound->Play();
    }
}

void TextureScroll::Update() {
    auto* quad = GetComponent<engine::QuadRenderer>();
    if (quad == nullptr) {
        return;
    }
    drifted_ += drift * time().deltaTime;
    const float travel = gameObject().Position().x * parallax;
    const float offset = drifted_ + travel;
    // Keeps just the fraction, also for travel to the left: -0.25 becomes 0.75.
    quad->material->SetTextureOffset(engine::kMainTexture, {offset - std::floor(offset), 0});
}

void DemoHud::Update() {
    if (!driver) {
        return;
    }
    const float x = driver->gameObject().Position().x;
    const int metres = std::max(0, static_cast<int>(x));
    const int kmh = static_cast<int>(std::lround(std::fabs(driver->speed()) * 5));
    // Texts change only when their number does.
    if (coins && shownCoins_ != DemoCoin::collected) {
        // The shown values start at -1, which these counts cannot be, so the first update writes
        // the texts.
        shownCoins_ = DemoCoin::collected;
        coins->text = std::to_string(shownCoins_);
    }
    if (speed && shownSpeed_ != kmh) {
        shownSpeed_ = kmh;
        speed->text = std::to_string(kmh);
    }
    if (distance && shownDistance_ != metres) {
        shownDistance_ = metres;
        distance->text = std::to_string(metres) + " m";
    }
    if (distanceFill) {
        distanceFill->fillAmount = std::clamp(x / goal, 0.0f, 1.0f);
    }
    if (speedFill) {
        speedFill->fillAmount = 0.75f * std::fabs(driver->speed()) / DemoDriver::kTopSpeed;
    }
}

void DemoPauseMenu::Pausing() {
    if (engineSound) {
        engineSound->SetEnabled(false);
    }
    time().timeScale = 0;
    if (menu) {
        menu->SetActive(true);
    }
}

void DemoPauseMenu::Resume() {
    time().timeScale = 1;
    if (engineSound) {
        engineSound->SetEnabled(true);
    }
    if (menu) {
        menu->SetActive(false);
    }
}

void DemoPauseMenu::ShowThemeName() {
    if (themeName && theme) {
        const int index = std::clamp(static_cast<int>(theme->value()), 0, art::kThemeCount - 1);
        themeName->text = std::string(art::kThemeNames[static_cast<size_t>(index)]);
    }
}

void DemoPauseMenu::Apply() {
    if (!theme || !night || !sceneName) {
        return;
    }
    // Pausing left the scale at 0, and the static count would carry into the next scene, so both
    // are reset before the load.
    time().timeScale = 1;
    DemoCoin::collected = 0;
    engine().scenes().LoadScene(sceneName(static_cast<int>(theme->value()), night->isOn()));
}

} // namespace scenes
