#pragma once

// The driving model of every car in a race, the player's and the computer's. It steers the
// driven wheel's motor speed toward a target each physics step from one drive input
// (`HoriTemp`: +1 gas, -1 brake or reverse, 0 none) and the keyboard's "Horizontal" axis,
// keeps a signed speed and the speed along its heading, probes the ground below the body, jumps,
// and sets the engine pitch and the dust and smoke emitters.

#include "vehicle/emission_switch.h"
#include "vehicle/race_link.h"

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/wheel_joint2d.h"
#include "platform/render/particle_system.h"
#include "platform/sequence/sequence.h"

class CarController : public engine::Component {
public:
    static constexpr float kAiPower = 2300;
    static constexpr float kAiMaxSpeed = 15;
    static constexpr float kAiSmokeTargetSpeed = 14;
    static constexpr float kPlayerPower = 2500;
    static constexpr float kPlayerMaxSpeed = 22;
    static constexpr float kJumpImpulse = 100;
    static constexpr float kJumpReloadSeconds = 1.5f;
    static constexpr float kProbeLength = 1000;
    static constexpr float kDustBelowSpeed = 4.3f;
    static constexpr float kMotorRate = 1.4f;
    static constexpr float kReverseCapRate = 3;
    // Backwards the car runs at most this share of its forward cap.
    static constexpr float kReverseShare = 0.4f;
    static constexpr float kPitchRate = 5;
    static constexpr float kPitchFallRate = 1.4f;
    static constexpr float kBaseRotateForce = 140;
    // Spin taken out per physics step in the air, per unit of RotateForce above its base.
    static constexpr float kAirControl = 0.0004f;

    engine::Ref<engine::ParticleSystem> booster;
    bool isAI = false;
    engine::Ref<engine::SceneObject> centerOfMass;
    engine::JointMotor2D motorBack;
    engine::Ref<engine::WheelJoint2D> motorWheel;
    float speed = 0;
    bool isGrounded = false;
    float groundDistance = 2.1f;
    float motorPower = 1400;
    float decelerationSpeed = 0.3f;
    float maxSpeed = 30;
    float RotateForce = 140;
    engine::Ref<engine::AudioSource> EngineSoundS;
    bool isMobile = false;
    engine::Ref<engine::ParticleSystem> wheelParticle;
    float powerTemp = 0;
    EmissionSwitch em;
    EmissionSwitch emSmoke;
    engine::Ref<engine::SceneObject> particlePosition;
    bool useSmoke = false;
    engine::Ref<engine::ParticleSystem> smoke;
    float smokeTargetSpeed = 21;
    float cameraDistance = 15;
    engine::Ref<RaceLink> gameManager;
    bool IsJump = true;
    float Multiplyer = 3;
    float minP = 1;
    float maxP = 2.4f;
    float HoriTemp = 0;
    // How far the held pedal is pressed, 0..1: the motor's target speed under gas or brake
    // scales with it, so 1 (every key, full trigger, plain touch) drives as the pedal always
    // has. The keyboard's axis always drives fully.
    float pedalTravel = 1;
    // What the player's upgrades raise the race's values by (Engine, Speed and Fuel levels,
    // each its table's entry over entry 0): 1 keeps the race as it is.
    float powerGain = 1;
    float speedGain = 1;
    float boostGain = 1;

    // A motor power and a speed cap of the race as the upgrades raise them: a raised cap
    // turns the wheel faster too, so that a car with small wheels reaches it.
    float UpgradedPower(float power) const { return power * powerGain * speedGain; }
    float UpgradedSpeed(float cap) const { return cap * speedGain; }
    // Metres per second along the body's heading, negative while it runs backwards; measured
    // with `speed`.
    float forwardSpeed = 0;

    void Acceleration() {
        HoriTemp = 1;
        pedalTravel = 1;
    }
    void Brake() { HoriTemp = -1; }
    void GasBrakeRelease() { HoriTemp = 0; }
    void OnCheckLoadAi();
    void waitPower();
    void CheckJump();
    void loadJump();
    void EngineSoundMobile();
    void EngineSoundEditor();
    void EngineSoundMin();

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    engine::Sequence RaycCast();
    float Axis() const;
    bool Gas() const { return Axis() > 0 || HoriTemp > 0; }
    bool BrakeHeld() const { return Axis() < 0 || HoriTemp < 0; }
    float Travel() const { return Axis() != 0 ? 1.0f : pedalTravel; }
    void RampMotor();
    void UpdateDust();
    void UpdateSmoke();
    void StopAtGoal();
    void SteadyInTheAir();
    void Probe();
    void EasePitch(float input);

    engine::Ref<engine::Rigidbody2D> body_;
};
