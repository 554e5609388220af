/*
 * Tallies the effects that the scene's items can spawn and prewarms as many bursts of each when
 * the component starts. EffectOf maps a component to its effect template, Start counts the
 * templates by name, and one Prewarm call follows per name. The items and BubbleLoad have to exist
 * by then: what appears later is not counted, and coins add nothing without a BubbleLoad instance.
 */
#include "scenes/race/effect_spares.h"

#include "race/bubble_load.h"
#include "track/add_force.h"
#include "track/box_collission.h"
#include "track/fruite_collide.h"
#include "track/score_item.h"

#include "platform/core/engine.h"

#include <map>
#include <string>

namespace {

struct Need {
    const engine::Template* effect = nullptr;
    int count = 0;
};

// The effect an item spawns when it is hit or picked up, if any.
const engine::Template* EffectOf(const engine::Component& c) {
    if (const auto* coin = dynamic_cast<const ScoreItem*>(&c)) {
        const BubbleLoad* screen = BubbleLoad::instance.get();
        return coin->type == ScoreType::Coin && screen != nullptr ? &screen->coin_part : nullptr;
    }
    if (const auto* crate = dynamic_cast<const Crate*>(&c)) {
        return &crate->explossionParticles;
    }
    if (const auto* drum = dynamic_cast<const Add_Force*>(&c)) {
        return &drum->explossionParticles;
    }
    if (const auto* fruit = dynamic_cast<const Fruite_Collide*>(&c)) {
        return &fruit->part;
    }
    return nullptr;
}

} // namespace

void EffectSpares::Start() {
    std::map<std::string, Need> needs;
    engine().FindAny([&needs](engine::SceneObject& object) {
        for (int i = 0; i < object.ComponentCount(); ++i) {
            const engine::Template* effect = EffectOf(object.ComponentAt(i));
            if (effect != nullptr && effect->build) {
                // Forty items sharing one name become a single request for 40. The last template
                // seen under a name is the one prewarmed, so equal names must mean equal effects.
                Need& need = needs[effect->name];
                need.effect = effect;
                ++need.count;
            }
        }
        // Never reports a match, so the search goes on through all the objects.
        return false;
    });
    for (const auto& [name, need] : needs) {
        engine().Prewarm(*need.effect, need.count);
    }
}
