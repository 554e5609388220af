#pragma once

// Cars of the table on terrain from the terrain builder, as the race has them.

#include "vehicle/car_fixture.h"

#include "scenes/terrain/terrain_builder.h"

#include <cmath>
#include <functional>
#include <optional>

namespace testing_support {

class DriveFixture : public CarFixture {
protected:
    // One ground at a time: a new one takes the place of the last.
    void Terrain(scenes::HeightProfile profile,
                 std::span<const scenes::GroundStretch> stretches = {}) {
        if (terrain_) {
            h.engine.Destroy(*terrain_);
        }
        ground = std::move(profile);
        terrain_ = scenes::BuildTerrain(h.engine.activeScene(), ground, {}, stretches);
    }
    static scenes::HeightProfile Flat(float length = 600) {
        scenes::HeightProfile flat;
        flat.startX = -50;
        flat.spacing = 2;
        flat.heights.assign(static_cast<size_t>(length / flat.spacing) + 1, 0.0f);
        return flat;
    }

    // The car's wheels just above the ground at x, started with the player's race values.
    CarController& CarOnTrack(int index, float x = 0) {
        const scenes::CarModel& model = scenes::CarTable()[index];
        const float clearance = model.wheelRadius - model.rearWheel.y + 0.1f;
        const engine::Template t = scenes::MakeCarTemplate(model);
        engine::SceneObject& root =
            h.engine.Instantiate(t, {x, ground.HeightAt(x) + clearance, 0}, 0);
        CarController& car = *root.Child(0).GetComponent<CarController>();
        car.isMobile = true;
        h.Frames(1);
        car.waitPower();
        return car;
    }

    // Game seconds until `done`, or none within `limit`.
    std::optional<float> SecondsUntil(const std::function<bool()>& done, float limit) {
        const double start = h.engine.time().time;
        while (h.engine.time().time - start < limit) {
            h.Frames(1);
            if (done()) {
                return static_cast<float>(h.engine.time().time - start);
            }
        }
        return std::nullopt;
    }

    // Removes what was made since the scene's root held `count` objects, pieces and effects
    // the items left behind included, and lets a frame pass for the removal.
    void DestroyRootsFrom(int count) {
        engine::Scene& scene = h.engine.activeScene();
        for (int i = count; i < scene.RootCount(); ++i) {
            h.engine.Destroy(scene.Root(i));
        }
        h.Frames(1);
    }

    static float Tilt(const CarController& car) {
        return std::remainder(car.gameObject().Rotation(), 360.0f);
    }

    scenes::HeightProfile ground;

private:
    engine::Ref<engine::SceneObject> terrain_;
};

} // namespace testing_support
