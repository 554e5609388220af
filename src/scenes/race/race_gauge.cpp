#include "scenes/race/race_gauge.h"

#include "scenes/art/palette.h"
#include "scenes/ui/ui_kit.h"

#include <algorithm>
#include <cmath>

namespace scenes {
namespace {

using engine::SceneObject;
using ui::Label;
using ui::Panel;
using ui::Place;

constexpr float kDialSize = 140;
constexpr float kRingSize = 122;
constexpr float kHubSize = 86;
constexpr float kNeedleFrom = 36; // from the hub's edge across the ring
constexpr engine::Vec2 kNeedleSize{6, 28};
constexpr float kSweepShare = 0.75f; // three quarters of a turn
constexpr engine::Color kNeedle{255, 90, 70, 255};

// The needle rests at the lower left and sweeps three quarters of a turn clockwise; a radial
// fill starts at the top, so the ring is turned to start where the needle rests.
constexpr float kRestDegrees =
    SpeedMeter_Controller::kDegreesPerKmh * SpeedMeter_Controller::kFullScaleKmh / 2;

engine::Image& Ring(SceneObject& dial, const char* name, engine::Color color, float share) {
    SceneObject& o = Place(dial, name, ui::kCentre, {}, {kRingSize, kRingSize});
    o.localRotation = kRestDegrees;
    auto& image = o.AddComponent<engine::Image>();
    image.color = color;
    image.cornerRadius = kRingSize / 2;
    image.type = engine::ImageType::Filled;
    image.fillMethod = engine::FillMethod::Radial360;
    image.fillAmount = share;
    image.raycastTarget = false;
    return image;
}

} // namespace

float GaugeRing::Share(float metresPerSecond) {
    const float kmh = std::fabs(SpeedMeter_Controller::Kmh(metresPerSecond));
    return kSweepShare * std::min(kmh / SpeedMeter_Controller::kFullScaleKmh, 1.0f);
}

void GaugeRing::LateUpdate() {
    if (meter && ring) {
        ring->fillAmount = Share(meter->CheckSpeedo);
    }
}

SpeedMeter_Controller& BuildRaceGauge(SceneObject& canvas, CarInput& input) {
    SceneObject& dial = Place(canvas, "Speedometer", ui::kTopRight, {-130, -16 - ui::BannerBand()},
                              {kDialSize, kDialSize});
    Panel(dial, art::hud::kPanel, kDialSize / 2).outlineColor = art::hud::kPanelEdge;
    Ring(dial, "Speed Scale", art::hud::kTrack, kSweepShare);
    auto& gauge = dial.AddComponent<GaugeRing>();
    gauge.ring = Ring(dial, "Speed Ring", art::hud::kSpeedFill, 0);
    Panel(Place(dial, "Speed Hub", ui::kCentre, {}, {kHubSize, kHubSize}), art::hud::kGaugeHub,
          kHubSize / 2)
        .raycastTarget = false;
    // The meter turns the pivot; the rest turn sits on a child so that it is kept.
    SceneObject& pivot = Place(dial, "Needle", ui::kCentre, {}, {0, 0});
    SceneObject& rest = Place(pivot, "Needle Rest", ui::kCentre, {}, {0, 0});
    rest.localRotation = kRestDegrees;
    SceneObject& bar = Place(rest, "Needle Bar", {0.5f, 0}, {0, kNeedleFrom}, kNeedleSize);
    Panel(bar, kNeedle, kNeedleSize.x / 2).raycastTarget = false;
    auto& meter = dial.AddComponent<SpeedMeter_Controller>();
    meter.needleTransform = pivot;
    gauge.meter = meter;
    input.SpeedMeter_Controller = meter;
    input.SpeedText = Label(Place(dial, "Speed", ui::kCentre, {0, 6}, {kHubSize, 40}), "0", 32);
    Label(Place(dial, "Unit", ui::kCentre, {0, -20}, {kHubSize, 18}), "km/h", 14, false);
    return meter;
}

} // namespace scenes
