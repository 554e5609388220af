#pragma once

// The scene catalogue and scene loading. A load replaces the whole active scene at the end of
// the frame; objects marked to survive scene loads are kept. A background load prepares the
// scene (progress 0 to 0.9) and, while activation is held back, waits at 0.9; once allowed it
// activates at the end of a frame and its progress reaches 1.

#include "platform/core/scene.h"
#include "platform/sequence/sequence.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Engine;

struct SceneLoad {
    std::string sceneName;
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
};

class SceneManager {
public:
    static constexpr float kPreparedProgress = 0.9f;

    explicit SceneManager(Engine& engine) : engine_(engine) {}

    void Add(std::string name, SceneBuilder builder);
    bool Has(std::string_view name) const;

    // Both return false (and log) for a name the catalogue does not hold.
    bool LoadScene(std::string_view name);
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);

    const std::string& ActiveSceneName() const;
    bool IsLoading() const { return pendingName_.has_value() || pendingAsync_ != nullptr; }

    // The engine frees memory nothing references at the end of every frame; this waits for it.
    NextFrame ReleaseUnusedAssets() const { return {}; }
    void CollectGarbage() const {}

    // Called by the engine at the end of every frame.
    void ApplyPendingLoads();

private:
    const SceneBuilder* Find(std::string_view name) const;
    std::unique_ptr<Scene> Build(const std::string& name, bool wake);

    Engine& engine_;
    std::map<std::string, SceneBuilder, std::less<>> catalogue_;
    std::optional<std::string> pendingName_;
    std::shared_ptr<SceneLoad> pendingAsync_;
    std::unique_ptr<Scene> staged_;
    int64_t asyncRequestFrame_ = 0;
};

} // namespace engine
