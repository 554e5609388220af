/*
 * Starts the change to scene_string and, with Ad_Play set, requests ads without waiting for it.
 */
#include "menus/load_scene.h"

#include "ads/ad_requests.h"
#include "state/scene_change.h"

void Load_Scene::OnCheckLoad() {
    StartSequence(ChangeScene(engine(), scene_string, scene_changes::kButton));
    if (Ad_Play) {
        ad_requests::CallingAdsThroughAssignIds();
    }
}
