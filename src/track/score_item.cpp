/*
 * Credits Score in two places, the race's GameManager, looked up once in Awake, and the win
 * screen's own count, then destroys the coin.
 */
#include "track/score_item.h"

#include "race/bubble_load.h"
#include "race/game_manager.h"

#include "platform/core/engine.h"
#include "platform/physics/collider2d.h"

void ScoreItem::Awake() {
    man = engine().FindObjectOfType<::GameManager>();
}

void ScoreItem::OnTriggerEnter2D(engine::Collider2D& other) {
    // An item of type Fuel stays on the track, since only Coin is handled.
    if (!other.gameObject().CompareTag(car_tags::kPlayerPickup) || type != ScoreType::Coin) {
        return;
    }
    if (man) {
        man->AddCoin(Score);
    }
    // The race scene always holds the win screen; a scene without one still collects.
    if (BubbleLoad* screen = BubbleLoad::instance.get()) {
        screen->_coinCount1 += Score;
        if (screen->coin_part.build) {
            engine().Instantiate(screen->coin_part, gameObject().Position(), 0);
        }
    }
    engine().Destroy(gameObject());
}
