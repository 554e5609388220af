#include "platform/core/engine.h"

#include <algorithm>

namespace engine {

namespace {
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
constexpr const char* kEmptySceneName = "";
} // namespace

Engine::Engine()
    : active_(std::make_unique<Scene>(*this, kEmptySceneName)),
      persistent_(std::make_unique<Scene>(*this, kPersistentSceneName)) {}

Engine::~Engine() {
    UnloadScene(*active_);
    UnloadScene(*persistent_);
}

void Engine::RemoveSystem(System& system) {
    std::erase(systems_, &system);
}

void Engine::Frame(double realDeltaSeconds) {
    AdvanceTime(realDeltaSeconds);
    for (System* system : systems_) {
        system->OnFrameBegin();
    }
    RunStarts();
    RunFixedSteps();
    time_.stepInterpolation = static_cast<float>(fixedAccumulator_ / Time::fixedDeltaTime);
    ForEachStarted([](Component& c) { c.Update(); });
    scheduler_.ResumeAfterUpdate();
    delayedCalls_.RunDue();
    ForEachStarted([](Component& c) { c.LateUpdate(); });
    for (System* system : systems_) {
        system->OnDraw(time_.stepInterpolation);
    }
    scheduler_.ResumeEndOfFrame();
    ProcessDestroys();
    scenes_.ApplyPendingLoads();
    ProcessDestroys();
    CompactRegistry();
    for (System* system : systems_) {
        system->OnFrameEnd();
    }
}

void Engine::AdvanceTime(double realDeltaSeconds) {
    const double real = std::clamp(realDeltaSeconds, 0.0, Time::maximumDeltaTime);
    time_.unscaledDeltaTime = static_cast<float>(real);
    time_.deltaTime = static_cast<float>(real * time_.timeScale);
    time_.time += real * time_.timeScale;
    time_.realtimeSinceStartup += real;
    ++time_.frameCount;
}

void Engine::RunStarts() {
    // Components enabled by a Start wait for the next frame.
    const size_t count = pendingStarts_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = pendingStarts_[i];
        if (c == nullptr) {
            continue;
        }
        c->pendingStart_ = false;
        if (c->enabledCalled_ && !c->destroyRequested_) {
            c->started_ = true;
            c->Start();
        }
    }
    pendingStarts_.erase(pendingStarts_.begin(), pendingStarts_.begin() + count);
}

void Engine::RunFixedSteps() {
    fixedAccumulator_ += time_.deltaTime;
    const float frameDelta = time_.deltaTime;
    while (fixedAccumulator_ >= Time::fixedDeltaTime) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        time_.inFixedStep = true;
        time_.deltaTime = Time::fixedDeltaTime;
        ForEachStarted([](Component& c) { c.FixedUpdate(); });
        for (System* system : systems_) {
            system->OnPhysicsStep(Time::fixedDeltaTime);
        }
    }
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
}

template <class Hook> void Engine::ForEachStarted(Hook hook) {
    // Index walk: hooks may enable components (appended) or disable them (holes).
    for (size_t i = 0; i < registry_.size(); ++i) {
        Component* c = registry_[i];
        if (c != nullptr && c->started_) {
            hook(*c);
        }
    }
}

SceneObject& Engine::Instantiate(const Template& t, Vec3 position, float rotation,
                                 SceneObject* parent) {
    if (parent == nullptr) {
        return InstantiateIn(*active_, t, position, rotation);
    }
    ++buildDepth_;
    SceneObject& root = parent->AddChild(t.name);
    return FinishInstance(root, t, position, rotation);
}

SceneObject& Engine::InstantiateIn(Scene& scene, const Template& t, Vec3 position, float rotation) {
    ++buildDepth_;
    SceneObject& root = scene.CreateObject(t.name);
    return FinishInstance(root, t, position, rotation);
}

SceneObject& Engine::FinishInstance(SceneObject& root, const Template& t, Vec3 position,
                                    float rotation) {
    t.build(root);
    root.SetPosition(position);
    root.SetRotation(rotation);
    --buildDepth_;
    if (!IsBuilding()) {
        WakeTree(root);
    }
    return root;
}

void Engine::Destroy(SceneObject& object) {
    if (!object.destroyRequested_) {
        object.destroyRequested_ = true;
        pendingObjectDestroys_.emplace_back(object);
    }
}

void Engine::Destroy(Component& component) {
    if (!component.destroyRequested_) {
        component.destroyRequested_ = true;
        pendingComponentDestroys_.emplace_back(component);
    }
}

void Engine::DontDestroyOnLoad(SceneObject& object) {
    SceneObject& root = object.root();
    if (root.scene_ == persistent_.get()) {
        return;
    }
    std::unique_ptr<SceneObject> moved = root.scene_->Release(root);
    if (moved != nullptr) {
        persistent_->Adopt(std::move(moved));
        root.scene_ = persistent_.get();
        // Descendants keep pointing at the scene of their root.
        FindAny([&](SceneObject& o) {
            if (&o.root() == &root) {
                o.scene_ = persistent_.get();
            }
            return false;
        });
    }
}

namespace {
SceneObject* Visit(SceneObject& object, const std::function<bool(SceneObject&)>& visit) {
    if (visit(object)) {
        return &object;
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (SceneObject* found = Visit(object.Child(i), visit)) {
            return found;
        }
    }
    return nullptr;
}
} // namespace

SceneObject* Engine::FindAny(const std::function<bool(SceneObject&)>& visit) {
    for (Scene* scene : {active_.get(), persistent_.get()}) {
        for (int i = 0; i < scene->RootCount(); ++i) {
            if (SceneObject* found = Visit(scene->Root(i), visit)) {
                return found;
            }
        }
    }
    return nullptr;
}

SceneObject* Engine::Find(std::string_view name) {
    return FindAny([name](SceneObject& o) { return o.activeInHierarchy() && o.name == name; });
}

SceneObject* Engine::FindWithTag(std::string_view tag) {
    return FindAny([tag](SceneObject& o) { return o.activeInHierarchy() && o.tag == tag; });
}

std::vector<SceneObject*> Engine::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    FindAny([&](SceneObject& o) {
        if (o.activeInHierarchy() && o.tag == tag) {
            found.push_back(&o);
        }
        return false;
    });
    return found;
}

int Engine::ObjectCount() {
    int count = 0;
    FindAny([&count](SceneObject&) {
        ++count;
        return false;
    });
    return count;
}

void Engine::Wake(SceneObject& object) {
    if (IsBuilding()) {
        return;
    }
    for (size_t i = 0; i < object.components_.size() && object.activeInHierarchy(); ++i) {
        Component& c = *object.components_[i];
        if (!c.awoken_) {
            Awaken(c);
        } else if (c.enabled_) {
            EnableComponent(c);
        }
    }
}

void Engine::WakeTree(SceneObject& object) {
    if (!object.activeInHierarchy()) {
        return;
    }
    Wake(object);
    for (size_t i = 0; i < object.children_.size(); ++i) {
        WakeTree(*object.children_[i]);
    }
}

void Engine::Awaken(Component& c) {
    c.awoken_ = true;
    c.Awake();
    if (c.enabled_ && c.object_->activeInHierarchy()) {
        EnableComponent(c);
    }
}

void Engine::EnableComponent(Component& c) {
    if (c.enabledCalled_ || c.destroyRequested_) {
        return;
    }
    c.enabledCalled_ = true;
    c.registryIndex_ = static_cast<int>(registry_.size());
    registry_.push_back(&c);
    if (!c.started_ && !c.pendingStart_) {
        c.pendingStart_ = true;
        pendingStarts_.push_back(&c);
    }
    c.OnEnable();
}

void Engine::DisableComponent(Component& c) {
    if (!c.enabledCalled_) {
        return;
    }
    c.enabledCalled_ = false;
    registry_[c.registryIndex_] = nullptr;
    c.registryIndex_ = -1;
    registryHasHoles_ = true;
    c.OnDisable();
}

void Engine::ObjectDeactivated(SceneObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        DisableComponent(c);
        scheduler_.StopAll(&c);
    }
}

void Engine::ProcessDestroys() {
    // Destroy hooks may ask for more destroys; they are handled in the same pass.
    for (size_t i = 0; i < pendingComponentDestroys_.size(); ++i) {
        if (Component* c = pendingComponentDestroys_[i].get()) {
            DestroyComponentNow(*c);
        }
    }
    pendingComponentDestroys_.clear();
    for (size_t i = 0; i < pendingObjectDestroys_.size(); ++i) {
        if (SceneObject* o = pendingObjectDestroys_[i].get()) {
            DestroyNow(*o);
        }
    }
    pendingObjectDestroys_.clear();
}

namespace {
void ForEachComponentInTree(SceneObject& object, const std::function<void(Component&)>& fn) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        fn(object.ComponentAt(i));
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        ForEachComponentInTree(object.Child(i), fn);
    }
}
} // namespace

void Engine::DestroyNow(SceneObject& object) {
    ForEachComponentInTree(object, [this](Component& c) { DisableComponent(c); });
    ForEachComponentInTree(object, [](Component& c) {
        if (c.awoken_) {
            c.OnDestroy();
        }
    });
    ForEachComponentInTree(object, [this](Component& c) { Forget(c); });
    std::function<void(SceneObject&)> releaseTree = [&](SceneObject& o) {
        o.Release();
        for (int i = 0; i < o.ChildCount(); ++i) {
            releaseTree(o.Child(i));
        }
    };
    releaseTree(object);
    const std::unique_ptr<SceneObject> owned = object.DetachFromOwner();
}

void Engine::DestroyComponentNow(Component& c) {
    SceneObject& object = c.gameObject();
    DisableComponent(c);
    if (c.awoken_) {
        c.OnDestroy();
    }
    Forget(c);
    std::erase_if(object.components_, [&c](const auto& owned) { return owned.get() == &c; });
}

void Engine::Forget(Component& c) {
    scheduler_.StopAll(&c);
    delayedCalls_.CancelAll(&c);
    if (c.pendingStart_) {
        std::replace(pendingStarts_.begin(), pendingStarts_.end(), &c,
                     static_cast<Component*>(nullptr));
    }
    c.Release();
}

void Engine::UnloadScene(Scene& scene) {
    while (scene.RootCount() > 0) {
        DestroyNow(scene.Root(scene.RootCount() - 1));
    }
}

void Engine::ReplaceActiveScene(std::unique_ptr<Scene> next) {
    UnloadScene(*active_);
    active_ = std::move(next);
    for (int i = 0; i < active_->RootCount(); ++i) {
        WakeTree(active_->Root(i));
    }
}

void Engine::CompactRegistry() {
    if (!registryHasHoles_) {
        return;
    }
    std::erase(registry_, nullptr);
    for (size_t i = 0; i < registry_.size(); ++i) {
        registry_[i]->registryIndex_ = static_cast<int>(i);
    }
    registryHasHoles_ = false;
}

} // namespace engine
