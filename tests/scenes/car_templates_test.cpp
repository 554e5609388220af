/*
 * Builds the cars of the car table as the game's templates make them and checks the list of parts
 * that the rest of a car's setup relies on. Each part is reached by its role, an index into
 * Vehicle_Parts, and the expectations compare what is found there with the object tree and the
 * car's own references. The later tests apply the marks that tell an opponent's car from the
 * player's, which are tag, layer and drawing order, and check which objects change and which stay
 * as they were.
 */
#include "scenes/drawings.h"
#include "scenes/drive_fixture.h"

#include "race/setting_ai_car.h"

#include "platform/log/log.h"
#include "platform/physics/layers.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

#include <map>
#include <set>

using engine::Physics2D;
using engine::SceneObject;
using testing_support::DriveFixture;
using testing_support::ForEachDrawing;

namespace {

class CarTemplatesTest : public DriveFixture {
protected:
    // CarOnTrack hands back the controller, which sits on the body; the parts list is on the root
    // above it.
    SceneObject& Spawned(int index) { return CarOnTrack(index).gameObject().root(); }
};

TEST_F(CarTemplatesTest, EveryCarHasEveryPartInItsRole) {
    ASSERT_GE(scenes::CarTable().size(), 6u);
    // Templates have to be registered before LoadTemplate can find them by the model's name.
    scenes::RegisterCarTemplates(h.engine.resources());
    for (size_t i = 0; i < scenes::CarTable().size(); ++i) {
        const scenes::CarModel& model = scenes::CarTable()[i];
        SCOPED_TRACE(model.name);
        ASSERT_NE(h.engine.resources().LoadTemplate(model.name), nullptr);
        SceneObject& root = Spawned(static_cast<int>(i));
        auto* setting = root.GetComponent<Setting_AiCar>();
        ASSERT_NE(setting, nullptr);
        // Asserted, not just expected, because the lookup below indexes the list without checking
        // its length.
        ASSERT_GE(setting->Vehicle_Parts.size(), size_t{Setting_AiCar::kMinimumParts});
        const auto part = [&](int role) { return setting->Vehicle_Parts[role].get(); };
        SceneObject& body = root.Child(0);
        EXPECT_EQ(part(Setting_AiCar::kBody), &body);
        EXPECT_EQ(body.tag, "Car");
        EXPECT_NE(body.GetComponent<engine::Rigidbody2D>(), nullptr);
        EXPECT_NE(body.GetComponent<engine::AudioSource>(), nullptr);
        auto* car = body.GetComponent<CarController>();
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(part(Setting_AiCar::kPickupTrigger)->tag, "CoinTrigger");
        EXPECT_TRUE(
            part(Setting_AiCar::kPickupTrigger)->GetComponent<engine::BoxCollider2D>()->isTrigger);
        for (int role : {Setting_AiCar::kBodySprite, Setting_AiCar::kFirstWheelSprite,
                         Setting_AiCar::kSecondWheelSprite}) {
            auto* renderer = part(role)->GetComponent<engine::SpriteRenderer>();
            ASSERT_NE(renderer, nullptr);
            EXPECT_FALSE(renderer->sprite->shapes.empty());
        }
        // Only the last shape of the first wheel's sprite is looked at, so the spokes have to be
        // the shape listed last.
        EXPECT_GT(part(Setting_AiCar::kFirstWheelSprite)
                      ->GetComponent<engine::SpriteRenderer>()
                      ->sprite->shapes.back()
                      .spokes,
                  0);
        EXPECT_TRUE(car->centerOfMass);
        ASSERT_TRUE(car->motorWheel);
        EXPECT_TRUE(car->motorWheel->useMotor());
        EXPECT_TRUE(car->motorWheel->hasJoint());
        EXPECT_EQ(car->wheelParticle->style, engine::ParticleStyle::Dust);
        EXPECT_TRUE(car->particlePosition);
        EXPECT_EQ(car->smoke->style, engine::ParticleStyle::Smoke);
        EXPECT_EQ(car->booster->style, engine::ParticleStyle::Flames);
        // The flames exist from the start but are switched off, unlike the references above, which
        // only have to be set.
        EXPECT_FALSE(car->booster->gameObject().activeSelf());
        EXPECT_TRUE(car->useSmoke);
        EXPECT_TRUE(car->EngineSoundS);
    }
}

TEST_F(CarTemplatesTest, CarsDifferInBuildAndDrive) {
    // A set keeps equal values once, so its size matches the table only when no two cars share a
    // value: six cars of which two weigh the same would give five masses.
    std::set<float> masses, radii, torques;
    std::set<scenes::DrivenWheel> driven;
    for (const scenes::CarModel& model : scenes::CarTable()) {
        masses.insert(model.bodyMass);
        radii.insert(model.wheelRadius);
        torques.insert(model.motorTorque);
        driven.insert(model.driven);
    }
    EXPECT_EQ(masses.size(), scenes::CarTable().size());
    EXPECT_EQ(radii.size(), scenes::CarTable().size());
    EXPECT_EQ(torques.size(), scenes::CarTable().size());
    // Both kinds of driven wheel have to occur somewhere in the table.
    EXPECT_EQ(driven.size(), 2u);
}

TEST_F(CarTemplatesTest, OpponentMarksRetagRelayerAndReorderTheListedParts) {
    SceneObject& root = Spawned(1);
    auto& setting = *root.GetComponent<Setting_AiCar>();
    const auto part = [&](int role) { return setting.Vehicle_Parts[role].get(); };
    setting.OnCheckChangeTag("Car1", "CoinTrigger1");
    EXPECT_EQ(part(Setting_AiCar::kBody)->tag, "Car1");
    EXPECT_EQ(part(Setting_AiCar::kPickupTrigger)->tag, "CoinTrigger1");

    setting.OnCheckChangeLayer("IgnoreRaycast1");
    // Resolved by name, and a negative number would mean that there is no such layer to compare
    // with.
    const int opponent = Physics2D::NameToLayer("IgnoreRaycast1");
    ASSERT_GE(opponent, 0);
    EXPECT_EQ(root.layer, opponent);
    for (const auto& listed : setting.Vehicle_Parts) {
        EXPECT_EQ(listed->layer, opponent);
    }
    // The hull is a child of the body but not a listed part, so relayering passes it by and it
    // keeps its own layer.
    EXPECT_EQ(root.Child(0).FindChild("Hull")->layer, Physics2D::kIgnoreRaycastLayer);

    std::vector<std::string> errors;
    // The listener writes into a local vector, so it is removed right after the one call it is
    // meant to hear.
    const int listener = engine::Log::AddListener(
        [&errors](engine::LogLevel, std::string_view line) { errors.emplace_back(line); });
    setting.OnCheckChangeLayer("NoSuchLayer");
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(errors, std::vector<std::string>{"There is no layer named \"NoSuchLayer\""});
    // An unknown name logs one line and leaves the car on the layer it had.
    EXPECT_EQ(root.layer, opponent);

    const auto order = [&](int role) {
        return part(role)->GetComponent<engine::SpriteRenderer>()->sortingOrder;
    };
    // Has to be read before the new orders are set, as the shift of the other drawings is measured
    // from it.
    const int bodyBefore = order(Setting_AiCar::kBodySprite);
    std::map<const engine::Drawable*, int> others;
    ForEachDrawing(root, [&](const engine::Drawable& d) { others[&d] = d.sortingOrder; });
    // These three are given orders of their own below; what remains in the map should only be
    // shifted.
    for (int role : {Setting_AiCar::kBodySprite, Setting_AiCar::kFirstWheelSprite,
                     Setting_AiCar::kSecondWheelSprite}) {
        others.erase(part(role)->GetComponent<engine::SpriteRenderer>());
    }
    EXPECT_GE(others.size(), 4u) << "driver, dust, smoke, flames";
    setting.OnCheckChangeLayerOrder(6, 8, 7);
    EXPECT_EQ(order(Setting_AiCar::kBodySprite), 6);
    EXPECT_EQ(order(Setting_AiCar::kFirstWheelSprite), 8);
    EXPECT_EQ(order(Setting_AiCar::kSecondWheelSprite), 7);
    for (const auto& [drawing, before] : others) {
        // The others keep their distance to the body. Had the body been at 2 and the dust at 1,
        // the body's move to 6 would take the dust to 5.
        EXPECT_EQ(drawing->sortingOrder, before + 6 - bodyBefore)
            << drawing->gameObject().name << " moves with the body";
    }
}

TEST_F(CarTemplatesTest, MarksSkipPartsAShortListDoesNotHave) {
    SceneObject& root = Spawned(0);
    auto& setting = *root.GetComponent<Setting_AiCar>();
    // Only indices 0 and 1 are left, the body's among them, so the marks must skip each role
    // beyond the end and still retag the body.
    setting.Vehicle_Parts.resize(2);
    setting.OnCheckChangeTag("Car2", "CoinTrigger2");
    setting.OnCheckChangeLayerOrder(4, 5, 5);
    EXPECT_EQ(root.Child(0).tag, "Car2");
}

} // namespace
