/*
 * Runs a scene change as a sequence that waits, hides, loads and then frees. The name and handle
 * are taken by value because the sequence outlives the call; the engine is a reference and must
 * outlive it.
 */
#include "state/scene_change.h"

#include "platform/core/engine.h"

engine::Sequence ChangeScene(engine::Engine& engine, std::string scene, SceneChange change,
                             engine::Ref<engine::SceneObject> hide) {
    co_await engine::Seconds{change.delay};
    if (hide) {
        hide->SetActive(false);
    }
    if (change.kind == LoadKind::Immediate) {
        engine.scenes().LoadScene(scene);
    } else {
        engine.scenes().LoadSceneAsync(scene);
    }
    engine.scenes().CollectGarbage();
    co_await engine.scenes().ReleaseUnusedAssets();
}
