/*
 * Sets up the prop layers, then adds the item, effect and decoration templates to the resources
 * one by one. A new template has to join the list here to be registered.
 */
#include "scenes/items/register_items.h"

#include "scenes/items/decoration_templates.h"
#include "scenes/items/effect_templates.h"
#include "scenes/items/hazard_templates.h"
#include "scenes/items/item_parts.h"
#include "scenes/items/pickup_templates.h"

#include "platform/core/resources.h"

namespace scenes::items {

void RegisterItemTemplates(engine::Resources& resources) {
    DefineItemLayers();
    // Elements of a braced list are const, so the loop takes a copy that can be moved from.
    for (engine::Template t :
         {CoinTemplate(), FuelCoinTemplate(), FruitTemplate(), PropTemplate(), BoostPadTemplate(),
          CrateTemplate(), QuietCrateTemplate(), WreckTemplate(), DrumTemplate(),
          WindmillTemplate(), LampTemplate(), SpinningStarTemplate(), PulsingStarTemplate(),
          CoinBurstTemplate(), FruitBurstTemplate(), ExplosionTemplate(), CrateBurstTemplate()}) {
        resources.AddTemplate(std::move(t));
    }
}

} // namespace scenes::items
