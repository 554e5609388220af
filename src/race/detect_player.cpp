/*
 * Entering and leaving share one path and differ only in the flag. Objects with another tag are
 * ignored, and a tagged one without children is logged only.
 */
#include "race/detect_player.h"

#include "platform/core/scene_object.h"
#include "platform/log/log.h"
#include "platform/physics/collider2d.h"

#include <string>

void Detect_Player::Mark(engine::Collider2D& other, bool shown) {
    engine::SceneObject& entering = other.gameObject();
    if (!entering.CompareTag(kPlayerTag)) {
        return;
    }
    std::string line = "Call";
    engine::Log::Debug(line.append(gameObject().name));
    if (entering.ChildCount() > 0) {
        entering.Child(0).SetActive(shown);
    }
}
