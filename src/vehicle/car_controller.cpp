/*
 * Runs a car as a loop between physics steps and frames. FixedUpdate eases the motor speed in
 * `motorBack` toward a target and hands it to the wheel joint, using the `speed` and `isGrounded`
 * last measured. LateUpdate measures the speeds, and a sequence begun in Start probes the ground
 * at the end of each frame. Start must come before OnCheckLoadAi and waitPower, because it finds
 * the race link and sets `powerTemp`.
 */
#include "vehicle/car_controller.h"

#include "vehicle/ease.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr engine::Vec2 kDown{0, -1};

} // namespace

void CarController::Awake() {
    body_ = GetComponent<engine::Rigidbody2D>();
    if (engine::Camera* camera = engine::Camera::Main(engine())) {
        engine::SceneObject& eye = camera->gameObject();
        const engine::Vec3 at = eye.Position();
        eye.SetPosition({at.x, at.y, -cameraDistance});
    }
}

void CarController::Start() {
    if (body_ && centerOfMass) {
        body_->SetCenterOfMass(centerOfMass->localPosition.xy());
    }
    if (engine::SceneObject* manager = engine().FindWithTag(RaceLink::kTag)) {
        gameManager = manager->GetComponent<RaceLink>();
    }
    if (motorWheel) {
        // FixedUpdate writes this whole copy back to the joint, so a motor torque raised before
        // this read is kept, while one raised later on the joint would be overwritten.
        motorBack = motorWheel->motor();
    }
    StartSequence(RaycCast());
    EngineSoundS = GetComponent<engine::AudioSource>();
    powerTemp = motorPower;
    em = EmissionSwitch(wheelParticle.get());
    em.SetEnabled(false);
    if (smoke) {
        emSmoke = EmissionSwitch(smoke.get());
        emSmoke.SetEnabled(false);
    }
}

void CarController::FixedUpdate() {
    // `powerTemp` holds the full power because `motorPower` drops to 0 above the cap: at cap 22, a
    // speed of 23 makes the gas target 0 until the car slows.
    motorPower = speed > maxSpeed ? 0 : powerTemp;
    IsJump = isGrounded;
    if (isAI) {
        HoriTemp = 1;
    }
    RampMotor();
    if (motorWheel) {
        motorWheel->SetMotor(motorBack);
    }
    EngineSoundMobile();
    // The axis replaces `HoriTemp` only after RampMotor, so a computer car's forced 1 has already
    // driven this step.
    if (!isMobile) {
        HoriTemp = Axis();
    }
    if (useSmoke) {
        UpdateSmoke();
    }
    StopAtGoal();
    SteadyInTheAir();
}

// A suspension upgrade (RotateForce above its base) takes some of the player car's spin out
// while it flies, so it lands straighter; at the base value nothing changes.
void CarController::SteadyInTheAir() {
    const float extra = RotateForce - kBaseRotateForce;
    if (isAI || isGrounded || extra <= 0 || !body_) {
        return;
    }
    // RotateForce 190 gives an extra of 50 and keeps 0.98 of the spin each step. The floor at 0
    // stops an extra above 2500 from reversing the spin.
    const float kept = std::max(0.0f, 1 - kAirControl * extra);
    body_->SetAngularVelocity(body_->angularVelocity() * kept);
}

// In the air the motor keeps its last speed in every branch.
void CarController::RampMotor() {
    const float dt = time().deltaTime;
    float& m = motorBack.motorSpeed;
    if (Gas()) {
        if (isGrounded) {
            // Forward is negative motor speed: power 2500 at half pedal travel aims for -1250, and
            // the brake branch for +1250.
            m = Ease(m, -motorPower * Travel(), kMotorRate, dt);
        }
        UpdateDust();
    } else if (BrakeHeld()) {
        if (isGrounded) {
            // LateUpdate makes `speed` negative while braking whatever the direction, so the first
            // test also catches a car rolling forward above its cap. The second limits real
            // reversing: cap 22 allows 8.8 backwards.
            const bool reversingTooFast =
                speed < -maxSpeed || forwardSpeed < -maxSpeed * kReverseShare;
            m = reversingTooFast ? Ease(m, 0, kReverseCapRate, dt)
                                 : Ease(m, motorPower * Travel(), kMotorRate, dt);
        }
    } else if (isGrounded) {
        m = Ease(m, 0, decelerationSpeed, dt);
    }
}

void CarController::UpdateDust() {
    const bool on = isGrounded && speed < kDustBelowSpeed;
    if (on && wheelParticle && particlePosition) {
        wheelParticle->gameObject().SetPosition(particlePosition->Position());
    }
    em.SetEnabled(on);
}

void CarController::UpdateSmoke() {
    emSmoke.SetEnabled(Gas() && speed < smokeTargetSpeed);
}

// Past the goal a computer car becomes a player car with no power: the motor ramps it to rest.
void CarController::StopAtGoal() {
    if (isAI && gameManager &&
        gameObject().Position().x >= static_cast<float>(gameManager->targetDistance)) {
        // A cap of 0 makes FixedUpdate cut the power at any positive speed, and clearing `isAI`
        // ends the forced gas.
        maxSpeed = 0;
        isAI = false;
    }
}

void CarController::LateUpdate() {
    const engine::Vec2 velocity = body_ ? body_->velocity() : engine::Vec2{};
    speed = velocity.Length();
    // The sign comes from the pedal, not the motion. With heading (1, 0), velocity (-3, 4) and the
    // brake held, `speed` is -5 while `forwardSpeed` is -3.
    if (BrakeHeld()) {
        speed = -speed;
    }
    const engine::Vec2 heading = engine::Rotate({1, 0}, gameObject().Rotation());
    forwardSpeed = velocity.x * heading.x + velocity.y * heading.y;
}

engine::Sequence CarController::RaycCast() {
    while (true) {
        co_await engine::EndOfFrame{};
        Probe();
    }
}

// A miss reads as a hit at (0, 0), as the race's ground probe always has. Beyond the near
// part of the ray a hit grounds nothing, so the rest is cast only where a miss might.
void CarController::Probe() {
    const engine::Vec2 origin = gameObject().Position().xy();
    engine::RaycastHit2D hit;
    if (engine::PhysicsWorld* world = engine::PhysicsWorld::Of(engine())) {
        using engine::PhysicsWorld;
        hit = world->Raycast(origin, kDown, PhysicsWorld::kNearRay);
        // At height 1.5 with groundDistance 2.1, a miss at (0, 0) would count as ground, so the
        // long ray looks for the real surface first. At height 30 a miss grounds nothing and the
        // second cast is saved.
        const bool missMayGround = std::fabs(origin.y) < groundDistance;
        if (!hit && (missMayGround || groundDistance > PhysicsWorld::kNearRay)) {
            hit = world->Raycast(origin, kDown, kProbeLength);
        }
    }
    isGrounded = std::fabs(hit.point.y - origin.y) < groundDistance;
}

float CarController::Axis() const {
    const engine::Input* input = engine().services().Find<engine::Input>();
    return input != nullptr ? input->GetAxis(engine::kHorizontalAxis) : 0.0f;
}

void CarController::OnCheckLoadAi() {
    engine::AudioSource* sound = GetComponent<engine::AudioSource>();
    if (isAI) {
        if (sound != nullptr) {
            sound->volume = 0;
        }
        return;
    }
    if (gameManager && gameManager->Jump) {
        engine::Ref<CarController> self(this);
        gameManager->Jump->onClick.AddListener([self] {
            if (self) {
                self->CheckJump();
            }
        });
    }
    if (sound != nullptr) {
        sound->volume = 1;
    }
}

// Sets `powerTemp`, since FixedUpdate recomputes `motorPower` from it. Gains of 1.2 for power and
// 1.1 for speed give a player 3300 power and a cap of 24.2; computer cars take fixed values.
void CarController::waitPower() {
    if (isAI) {
        powerTemp = kAiPower;
        maxSpeed = kAiMaxSpeed;
        smokeTargetSpeed = kAiSmokeTargetSpeed;
        engine::Log::Debug("Is Ai");
    } else {
        powerTemp = UpgradedPower(kPlayerPower);
        maxSpeed = UpgradedSpeed(kPlayerMaxSpeed);
        engine::Log::Debug("Is Ai False");
    }
}

void CarController::CheckJump() {
    if (!IsJump || isAI) {
        return;
    }
    if (body_) {
        body_->AddForce(gameObject().Up() * kJumpImpulse, engine::ForceMode::Impulse);
    }
    // Lasts only until the next FixedUpdate copies `isGrounded` again; the longer pause comes from
    // disabling the Jump control until loadJump.
    IsJump = false;
    if (gameManager && gameManager->Jump) {
        gameManager->Jump->SetEnabled(false);
    }
    Invoke(&CarController::loadJump, kJumpReloadSeconds);
}

void CarController::loadJump() {
    if (gameManager && gameManager->Jump) {
        gameManager->Jump->SetEnabled(true);
    }
}

void CarController::EngineSoundMobile() {
    if (!isAI) {
        EasePitch(HoriTemp);
    }
}

void CarController::EngineSoundEditor() {
    if (!isAI) {
        EasePitch(Axis());
    }
}

void CarController::EngineSoundMin() {
    if (EngineSoundS && EngineSoundS->pitch > minP) {
        EngineSoundS->pitch -= kPitchFallRate * time().deltaTime;
    }
}

void CarController::EasePitch(float input) {
    if (!EngineSoundS) {
        return;
    }
    // With the default fields, input 1 gives 3, cut to 2.4, while 0 and -1 both rest at 1.
    const float target = std::min(std::max(input * Multiplyer, minP), maxP);
    EngineSoundS->pitch = Ease(EngineSoundS->pitch, target, kPitchRate, time().deltaTime);
}
