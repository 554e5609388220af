/*
 * Holds scene builders by name and turns load requests into scene changes. A request only records
 * what is wanted; ApplyPendingLoads carries it out later. A plain load is built and activated in
 * one call, while a background load is built into staged_ and activated by a later call. A plain
 * load drops any background load still waiting.
 */
#include "platform/core/scene_manager.h"

#include "platform/core/engine.h"
#include "platform/log/log.h"

namespace engine {

void SceneManager::Add(std::string name, SceneBuilder builder) {
    catalogue_.insert_or_assign(std::move(name), std::move(builder));
}

bool SceneManager::Has(std::string_view name) const {
    return Find(name) != nullptr;
}

const SceneBuilder* SceneManager::Find(std::string_view name) const {
    const auto it = catalogue_.find(name);
    return it == catalogue_.end() ? nullptr : &it->second;
}

bool SceneManager::LoadScene(std::string_view name) {
    if (!Has(name)) {
        Log::Error("There is no scene named \"" + std::string(name) + "\"");
        return false;
    }
    pendingName_ = std::string(name);
    return true;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!Has(name)) {
        Log::Error("There is no scene named \"" + std::string(name) + "\"");
        return nullptr;
    }
    pendingAsync_ = std::make_shared<SceneLoad>();
    pendingAsync_->sceneName = std::string(name);
    staged_.reset();
    asyncRequestFrame_ = engine_.time().frameCount;
    return pendingAsync_;
}

const std::string& SceneManager::ActiveSceneName() const {
    return engine_.activeScene().name();
}

// The name must be in the catalogue, since the result of Find is dereferenced unchecked; both
// loaders test it first. With `wake` the scene is handed to the engine, so the returned pointer is
// not for use.
std::unique_ptr<Scene> SceneManager::Build(const std::string& name, bool wake) {
    std::unique_ptr<Scene> scene = engine_.BuildScene(name, *Find(name));
    if (wake) {
        engine_.ReplaceActiveScene(std::move(scene));
    }
    return scene;
}

void SceneManager::ApplyPendingLoads() {
    if (pendingName_) {
        const std::string name = std::move(*pendingName_);
        // Cleared before Build, so a load requested while the scene is being replaced stays
        // pending for the next call.
        pendingName_.reset();
        pendingAsync_.reset();
        staged_.reset();
        Build(name, true);
        return;
    }
    if (pendingAsync_ == nullptr) {
        return;
    }
    // Prepared at the end of the first frame that ends after the request: a load asked for
    // during a frame reads 0 for the rest of it.
    if (staged_ == nullptr && engine_.time().frameCount > asyncRequestFrame_) {
        staged_ = Build(pendingAsync_->sceneName, false);
        pendingAsync_->progress = kPreparedProgress;
        // Activation waits for another call even if already allowed: requested in frame 10, staged
        // in 11, active in 12 at the earliest.
        return;
    }
    if (staged_ != nullptr && pendingAsync_->allowSceneActivation) {
        std::shared_ptr<SceneLoad> load = std::move(pendingAsync_);
        engine_.ReplaceActiveScene(std::move(staged_));
        load->progress = 1;
        load->isDone = true;
    }
}

} // namespace engine
