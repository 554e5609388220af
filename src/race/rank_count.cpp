/*
 * Matches whatever enters the finish trigger against the three pickup tags. The first match is
 * switched off, named in the row at rankCount and counted; an object with none of these tags
 * changes nothing.
 */
#include "race/rank_count.h"

#include "race/levelcomplete_controller.h"
#include "vehicle/car_tags.h"

#include "platform/core/scene_object.h"
#include "platform/physics/collider2d.h"

#include <string_view>

namespace {

struct Finisher {
    std::string_view tag;
    const char* name;
};

// In the order the tags are tested.
constexpr Finisher kFinishers[] = {{car_tags::kOpponent2Pickup, Rank_Count::kOpponentNames[0]},
                                   {car_tags::kOpponent1Pickup, Rank_Count::kOpponentNames[1]},
                                   {car_tags::kPlayerPickup, Rank_Count::kPlayerName}};

} // namespace

void Rank_Count::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::SceneObject& part = other.gameObject();
    for (const Finisher& finisher : kFinishers) {
        if (!part.CompareTag(finisher.tag)) {
            continue;
        }
        part.SetActive(false);
        LevelComplete_Controller* panel = LevelComplete_Controller::instance.get();
        const auto row = static_cast<size_t>(rankCount);
        if (panel != nullptr && row < panel->playerName.size() && panel->playerName[row]) {
            panel->playerName[row]->text = finisher.name;
        }
        // Counts even when no row could be written, so later cars keep their true place: a player
        // crossing second takes row 1 and leaves 2.
        rankCount += 1;
        return;
    }
}
