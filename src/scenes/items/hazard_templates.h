#pragma once

// The things on the track that take over for a moment: boost pads, crates, wrecks and fuel
// drums.

#include "platform/core/resources.h"
#include "platform/core/scene_object.h"
#include "platform/core/vec.h"

#include <cstdint>

namespace scenes::items {

// A pad's boost and what the car keeps afterwards. The after-boost values are the race's own
// player values, so the car drives on as before; the boost stays well under the top speed
// the wheels can turn at.
struct BoostValues {
    int32_t motorPower = 3400;
    float MaxSpeed = 30;
    float speed = 24;
    int32_t motorPowerDown = 2500;
    float MaxSpeedDown = 22;
    float speedDown = 20;
};

// Sizes of the boxes the items stand in, centred on their origins.
inline constexpr engine::Vec2 kPadSize{3, 1.2f};
inline constexpr engine::Vec2 kCrateSize{1, 1};
inline constexpr engine::Vec2 kWreckSize{3.4f, 1.4f};
inline constexpr engine::Vec2 kDrumSize{0.8f, 1.1f};

void BuildBoostPad(engine::SceneObject& root, const BoostValues& values);
void BuildCrate(engine::SceneObject& root, bool vibrates);
void BuildWreck(engine::SceneObject& root);
void BuildDrum(engine::SceneObject& root);

engine::Template BoostPadTemplate();
engine::Template CrateTemplate();
engine::Template QuietCrateTemplate();
engine::Template WreckTemplate();
engine::Template DrumTemplate();

} // namespace scenes::items
