#pragma once

// The engine: the scenes, the clock, the sequences and delayed calls, the systems, and the
// frame that runs them all. One frame:
//   1. systems' frame begin (input events)
//   2. Start of components enabled since the last frame
//   3. fixed steps while the scaled-time accumulator holds one: FixedUpdate, then the
//      systems' physics step (world step, trigger and collision callbacks); a frame adds at
//      most Time::maximumDeltaTime of game time, whatever the time scale
//   4. Update; then sequences waiting on time or the next frame; then delayed calls
//   5. LateUpdate
//   6. systems' draw
//   7. sequences waiting for the end of the frame
//   8. deferred destroys; a requested scene change takes effect

#include "platform/core/component.h"
#include "platform/core/frame_hooks.h"
#include "platform/core/resources.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/services.h"
#include "platform/core/system.h"
#include "platform/sequence/delayed_calls.h"
#include "platform/sequence/scheduler.h"
#include "platform/time/time.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void Frame(double realDeltaSeconds);

    Time& time() { return time_; }
    SceneManager& scenes() { return scenes_; }
    Resources& resources() { return resources_; }
    Services& services() { return services_; }
    SequenceScheduler& sequences() { return scheduler_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }
    Scene& activeScene() { return *active_; }

    void AddSystem(System& system) { systems_.push_back(&system); }
    void RemoveSystem(System& system);

    // Creates a copy of the template's tree in the active scene (or under `parent`), at a world
    // position and rotation. Its components are created after the whole tree is built.
    SceneObject& Instantiate(const Template& t, Vec3 position, float rotation,
                             SceneObject* parent = nullptr);
    SceneObject& InstantiateIn(Scene& scene, const Template& t, Vec3 position, float rotation);
    // Deferred to the end of the frame.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    void DontDestroyOnLoad(SceneObject& object);
    // Builds instances of `t` ahead, until `count` wait unused: a later Instantiate of it takes
    // one (woken then, as if just built) instead of building in the middle of play. Templates
    // are told apart by name; spares outlive scene loads.
    void Prewarm(const Template& t, int count);
    int SpareCount(std::string_view templateName) const;

    // Active objects only, in scene order; the survivors of scene loads come last.
    SceneObject* Find(std::string_view name);
    // The object found for a tag last time, while it is still active and so tagged: games ask
    // for the same tag every frame.
    SceneObject* FindWithTag(std::string_view tag);
    std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag);
    template <class T> T* FindObjectOfType();
    // Every object, active or not, in scene order; stops when `visit` returns true.
    SceneObject* FindAny(const std::function<bool(SceneObject&)>& visit);

    int ObjectCount();
    bool quitRequested = false;
    // A headless run shows its frames to nobody: what only changes how things look (particles,
    // a drawing's spin) is left undone there, and play stays the same.
    bool drawsFrames = true;

private:
    friend class SceneObject;
    friend class Component;
    friend class SceneManager;
    friend class Scene;

    SceneObject& FinishInstance(SceneObject& root, const Template& t, Vec3 position,
                                float rotation);
    void AdvanceTime(double realDeltaSeconds);
    void RunStarts();
    void RunFixedSteps();
    void ProcessDestroys();

    // Lifecycle, driven by objects and components.
    bool IsBuilding() const { return buildDepth_ > 0; }
    void Wake(SceneObject& object);
    void WakeTree(SceneObject& object);
    void Awaken(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void ObjectDeactivated(SceneObject& object);
    void DestroyNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    // Ends the component's sequences and delayed calls and cuts every Ref to it.
    void Forget(Component& component);
    void UnloadScene(Scene& scene);
    SceneObject* TakeSpare(const Template& t, Scene& scene);
    void MoveTree(SceneObject& root, Scene& scene);
    // The scene manager's two ways in: a scene built unawake, and the swap at the frame's end.
    std::unique_ptr<Scene> BuildScene(const std::string& name, const SceneBuilder& build);
    void ReplaceActiveScene(std::unique_ptr<Scene> next);

    Time time_;
    double fixedAccumulator_ = 0;
    SequenceScheduler scheduler_{time_};
    DelayedCalls delayedCalls_{time_};
    Resources resources_;
    Services services_;
    SceneManager scenes_{*this};
    std::vector<System*> systems_;

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> spares_; // built, never woken, seen by no search

    FrameHooks hooks_;
    std::vector<Component*> pendingStarts_;
    std::vector<Ref<SceneObject>> pendingObjectDestroys_;
    struct TagFound {
        std::string tag;
        Ref<SceneObject> object;
    };
    std::vector<TagFound> tagsFound_;
    std::vector<Ref<Component>> pendingComponentDestroys_;
    int buildDepth_ = 0;
};

template <class T> T* Engine::FindObjectOfType() {
    T* found = nullptr;
    FindAny([&found](SceneObject& object) {
        if (object.activeInHierarchy()) {
            found = object.GetComponent<T>();
        }
        return found != nullptr;
    });
    return found;
}

} // namespace engine
