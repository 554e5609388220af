#include "scenes/items/pickup_templates.h"

#include "scenes/art/world_sprites.h"
#include "scenes/items/effect_templates.h"
#include "scenes/items/item_names.h"
#include "scenes/items/item_parts.h"
#include "scenes/items/item_sprites.h"
#include "track/add_force.h"
#include "track/fruite_collide.h"
#include "track/score_item.h"
#include "track/y.h"

#include "platform/physics/rigidbody2d.h"

#include <cmath>

namespace scenes::items {
namespace {

constexpr float kCoinRadius = 0.5f;
constexpr float kFruitRadius = 0.45f;
constexpr float kPropReach = 0.6f;
constexpr float kPropMass = 1;
// Neighbours in a line stand 1.5 m apart: about 145 degrees apart in their turn, so no two
// side by side show the same face.
constexpr float kSpinDegreesPerMetre = 97;

} // namespace

// The drawing spins on a child, so the trigger keeps its full width. Each starts its turn
// where it lies, so that a line of coins does not turn as one.
void BuildCoin(engine::SceneObject& root, int32_t score, ScoreType type) {
    CircleTrigger(root, kCoinRadius);
    engine::SceneObject& face =
        DrawingChild(root, "Face", type == ScoreType::Coin ? art::CoinSprite() : FuelCoinSprite());
    face.AddComponent<Y>().speed = std::fmod(root.localPosition.x * kSpinDegreesPerMetre, 360.0f);
    auto& coin = root.AddComponent<ScoreItem>();
    coin.Score = score;
    coin.type = type;
    coin.sprite = face.GetComponent<engine::SpriteRenderer>();
    coin.trans = root;
}

void BuildFruit(engine::SceneObject& root, unsigned variant, engine::AudioSource& sound) {
    CircleTrigger(root, kFruitRadius);
    Draw(root, FruitSprite(variant));
    auto& fruit = root.AddComponent<Fruite_Collide>();
    fruit.part = FruitBurstTemplate();
    fruit.audioSource = sound;
}

engine::AudioSource& FruitSound(engine::SceneObject& parent) {
    return Sound(parent.AddChild("Fruit Sound"), sound::kCoin);
}

// The solid circle rests on the ground; the wider trigger on a child, part of the same body,
// feels the car.
void BuildProp(engine::SceneObject& root) {
    root.layer = kPropLayer;
    root.AddComponent<engine::Rigidbody2D>().SetMass(kPropMass);
    root.AddComponent<engine::CircleCollider2D>().radius = kPropStand;
    Draw(root, ConeSprite());
    // Reaches 0.2 beyond the solid circle. It needs its own object because CircleTrigger sets the
    // pickup layer, which would take the root off kPropLayer.
    CircleTrigger(root.AddChild("Reach"), kPropReach);
    auto& prop = root.AddComponent<Add_Force>();
    prop.explossionParticles = ExplosionTemplate();
    prop.audioSource = Sound(root, sound::kCrash);
}

engine::Template CoinTemplate() {
    // The lambda supplies the default score and type, which a plain pointer to BuildCoin would
    // lose; BuildProp has no such arguments and can be passed as it is.
    return {kCoin, [](engine::SceneObject& root) { BuildCoin(root); }};
}

engine::Template FuelCoinTemplate() {
    return {kFuelCoin,
            [](engine::SceneObject& root) { BuildCoin(root, kCoinScore, ScoreType::Fuel); }};
}

engine::Template FruitTemplate() {
    return {kFruit, [](engine::SceneObject& root) {
                // Fruit and sound source are siblings under the root, so removing the fruit leaves
                // the source in place.
                BuildFruit(root.AddChild(kFruit), 0, FruitSound(root));
            }};
}

engine::Template PropTemplate() {
    return {kProp, BuildProp};
}

} // namespace scenes::items
