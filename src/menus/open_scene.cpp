/*
 * Requests an asynchronous load of the configured scene when Open is called.
 */
#include "menus/open_scene.h"

#include "platform/core/engine.h"

void OpenScene::Open() {
    engine().scenes().LoadSceneAsync(scene);
}
