/*
 * Watches the game manager and, on the first frame that finds the race finished, shows the banner
 * and sets off the confetti. LateUpdate does the watching and the timing, while Celebrate runs
 * once, guarded by celebrated_.
 */
#include "scenes/race/finish_banner.h"

#include "race/start_point.h"
#include "vehicle/car_orders.h"

#include "platform/core/engine.h"
#include "platform/render/particle_system.h"

#include <array>

namespace scenes {
namespace {

constexpr float kConfettiLift = 1.5f;
constexpr float kConfettiAhead = 3; // the car rolls on into it, under the banner
constexpr float kConfettiSpread = 2;
constexpr int kConfettiPerColour = 30;
constexpr int kConfettiOrder = car_orders::kOverAll;
constexpr std::array<engine::Color, 4> kConfetti{
    {{255, 204, 40, 255}, {230, 75, 60, 255}, {70, 150, 240, 255}, {70, 200, 95, 255}}};

} // namespace

void FinishBanner::LateUpdate() {
    if (!manager || !banner) {
        return;
    }
    if (!celebrated_ && manager->Finished) {
        Celebrate();
    }
    // The frame of the finish counts too. Once shown_ reaches 2.6 the banner goes inactive, and
    // with that this block stops running.
    if (celebrated_ && banner->activeSelf()) {
        shown_ += engine().time().deltaTime;
        banner->SetActive(shown_ < kShowSeconds);
    }
}

void FinishBanner::Celebrate() {
    celebrated_ = true;
    banner->SetActive(true);
    // Without a start point or a player's car the banner still shows; just the confetti is left
    // out.
    const StartPoint* start = StartPoint::instance.get();
    if (start == nullptr || !start->playerCar) {
        return;
    }
    const engine::Vec3 car = start->playerCar->gameObject().Position();
    engine::SceneObject& confetti = engine().activeScene().CreateObject("Confetti");
    confetti.localPosition = {car.x + kConfettiAhead, car.y + kConfettiLift, 0};
    // Each colour bursts from its own spot at its own speed, so that they mingle.
    float offset = -kConfettiSpread * static_cast<float>(kConfetti.size() - 1) / 2;
    // The offsets run -3, -1, 1, 3 and the speeds 6, 7, 8, 9. With the 3 metres of lead, the
    // bursts span from the car's own x to 6 metres ahead.
    float speed = 6;
    for (const engine::Color colour : kConfetti) {
        engine::SceneObject& spot = confetti.AddChild("Confetti Burst");
        spot.localPosition = {offset, 0, 0};
        offset += kConfettiSpread;
        auto& burst = spot.AddComponent<engine::ParticleSystem>();
        burst.style = engine::ParticleStyle::Sparkles;
        burst.color = colour;
        burst.burst = kConfettiPerColour;
        // No steady stream and no loop: each spot throws its 30 particles once.
        burst.rate = 0;
        burst.loop = false;
        burst.lifetime = 2.2f;
        burst.speed = speed++;
        burst.size = 0.22f;
        burst.sortingOrder = kConfettiOrder;
    }
}

} // namespace scenes
