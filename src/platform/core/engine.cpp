/*
 * Runs the game frame by frame and carries objects from template to destruction. Frame moves the
 * clock on, calls systems, components, sequences and delayed calls in a fixed order, and leaves
 * queued destroys and scene swaps to the end, when the hook walks are over. Building and waking
 * are separate: while buildDepth_ is above zero trees are put together asleep, and WakeTree later
 * runs Awake and OnEnable from parent to child. Flags on the component record how far it has come,
 * so a hook is not repeated when several paths lead to it.
 */
#include "platform/core/engine.h"

#include "platform/core/scene_order.h"

#include <algorithm>

namespace engine {

namespace {
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
constexpr const char* kEmptySceneName = "";
constexpr const char* kSparesSceneName = "Spares";

template <class Fn> void ForEachObjectInTree(SceneObject& object, const Fn& fn) {
    fn(object);
    for (int i = 0; i < object.ChildCount(); ++i) {
        ForEachObjectInTree(object.Child(i), fn);
    }
}

// An object is doomed from the moment it or one of its parents is marked for destruction.
bool IsDoomed(const SceneObject& object) {
    for (const SceneObject* o = &object; o != nullptr; o = o->parent()) {
        if (o->IsDestroyRequested()) {
            return true;
        }
    }
    return false;
}

template <class Fn> void ForEachComponentInTree(SceneObject& object, const Fn& fn) {
    ForEachObjectInTree(object, [&fn](SceneObject& o) {
        for (int i = 0; i < o.ComponentCount(); ++i) {
            fn(o.ComponentAt(i));
        }
    });
}
} // namespace

Engine::Engine()
    : active_(std::make_unique<Scene>(*this, kEmptySceneName)),
      persistent_(std::make_unique<Scene>(*this, kPersistentSceneName)),
      spares_(std::make_unique<Scene>(*this, kSparesSceneName)) {
    active_->rank_ = kActiveScene;
    persistent_->rank_ = kPersistentScene;
}

Engine::~Engine() {
    // Scenes are emptied here, while everything else is still alive: hooks_ and the pending lists
    // are declared after the scenes, so member destruction would take them away before OnDisable
    // and OnDestroy had run.
    UnloadScene(*active_);
    UnloadScene(*persistent_);
    UnloadScene(*spares_);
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
    // The share of a step left over, handed to OnDraw below. If a step were 0.02 s, 0.05 s of game
    // time would run two steps and leave 0.01, giving 0.5.
    time_.stepInterpolation = static_cast<float>(fixedAccumulator_ / Time::fixedDeltaTime);
    hooks_.ForEachStarted(FrameHook::Update, [](Component& c) { c.Update(); });
    scheduler_.ResumeAfterUpdate();
    delayedCalls_.RunDue();
    hooks_.ForEachStarted(FrameHook::LateUpdate, [](Component& c) { c.LateUpdate(); });
    for (System* system : systems_) {
        system->OnDraw(time_.stepInterpolation);
    }
    scheduler_.ResumeEndOfFrame();
    ProcessDestroys();
    scenes_.ApplyPendingLoads();
    // Unloading the old scene and waking the new one run hooks that may ask for destroys; this
    // second pass carries them out in the same frame.
    ProcessDestroys();
    hooks_.Compact();
    for (System* system : systems_) {
        system->OnFrameEnd();
    }
}

void Engine::AdvanceTime(double realDeltaSeconds) {
    const double real = std::clamp(realDeltaSeconds, 0.0, Time::maximumDeltaTime);
    // The frame cap holds for game time too: however large the time scale, a frame never
    // owes more fixed steps than a quarter of a second makes. A scale that is not a number
    // stops time rather than poisoning it.
    const double scale = time_.timeScale > 0 ? time_.timeScale : 0.0;
    // With no real time passed the product is skipped, since zero times an infinite scale is not a
    // number. A 0.1 s frame at scale 5 would owe 0.5 s and is cut to the maximum.
    const double scaled = real > 0 ? std::min(real * scale, Time::maximumDeltaTime) : 0.0;
    time_.unscaledDeltaTime = static_cast<float>(real);
    time_.deltaTime = static_cast<float>(scaled);
    time_.time += scaled;
    time_.realtimeSinceStartup += real;
    ++time_.frameCount;
}

void Engine::RunStarts() {
    // Components enabled by a Start wait for the next frame; those an earlier Start destroyed
    // never start.
    const size_t count = pendingStarts_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = pendingStarts_[i];
        if (c == nullptr) {
            continue;
        }
        // Cleared even when Start is skipped, so a component disabled before its first frame is
        // queued again by its next EnableComponent.
        c->pendingStart_ = false;
        if (c->enabledCalled_ && !c->destroyRequested_ && !IsDoomed(c->gameObject())) {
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
        hooks_.ForEachStarted(FrameHook::FixedUpdate, [](Component& c) { c.FixedUpdate(); });
        for (System* system : systems_) {
            system->OnPhysicsStep(Time::fixedDeltaTime);
        }
    }
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
}

SceneObject& Engine::Instantiate(const Template& t, Vec3 position, float rotation,
                                 SceneObject* parent) {
    if (parent == nullptr) {
        return InstantiateIn(*active_, t, position, rotation);
    }
    // Raised before the first object exists and lowered again in FinishInstance, so the two must
    // stay paired. Instances under a parent are built afresh, not taken from the spares.
    ++buildDepth_;
    SceneObject& root = parent->AddChild(t.name);
    return FinishInstance(root, t, position, rotation);
}

SceneObject& Engine::InstantiateIn(Scene& scene, const Template& t, Vec3 position, float rotation) {
    if (SceneObject* spare = TakeSpare(t, scene)) {
        spare->SetPosition(position);
        spare->SetRotation(rotation);
        if (!IsBuilding()) {
            WakeTree(*spare);
        }
        return *spare;
    }
    ++buildDepth_;
    SceneObject& root = scene.CreateObject(t.name);
    return FinishInstance(root, t, position, rotation);
}

void Engine::Prewarm(const Template& t, int count) {
    ++buildDepth_;
    // Tops up rather than adds: with 3 waiting and a count of 5 it builds two, with a count of 2
    // none.
    for (int spares = SpareCount(t.name); spares < count; ++spares) {
        t.build(spares_->CreateObject(t.name));
    }
    --buildDepth_;
}

int Engine::SpareCount(std::string_view templateName) const {
    int count = 0;
    for (int i = 0; i < spares_->RootCount(); ++i) {
        count += spares_->Root(i).name == templateName ? 1 : 0;
    }
    return count;
}

SceneObject* Engine::TakeSpare(const Template& t, Scene& scene) {
    for (int i = spares_->RootCount() - 1; i >= 0; --i) {
        SceneObject& spare = spares_->Root(i);
        if (spare.name == t.name) {
            MoveTree(spare, scene);
            return &spare;
        }
    }
    return nullptr;
}

// Every object of a tree points at the scene of its root.
void Engine::MoveTree(SceneObject& root, Scene& scene) {
    // Ownership passes through this pointer while the object stays where it is in memory, so
    // `root` can still be used after Adopt.
    std::unique_ptr<SceneObject> moved = root.scene_->Release(root);
    if (moved == nullptr) {
        return;
    }
    scene.Adopt(std::move(moved));
    ForEachObjectInTree(root, [&scene](SceneObject& o) { o.scene_ = &scene; });
    NoteSceneOrderChange();
}

SceneObject& Engine::FinishInstance(SceneObject& root, const Template& t, Vec3 position,
                                    float rotation) {
    t.build(root);
    root.SetPosition(position);
    root.SetRotation(rotation);
    --buildDepth_;
    // In a nested build the depth is still above zero here, and waking is left until the outermost
    // build has ended.
    if (!IsBuilding()) {
        WakeTree(root);
    }
    return root;
}

void Engine::Destroy(SceneObject& object) {
    if (!object.destroyRequested_) {
        object.destroyRequested_ = true;
        // Queued as a Ref: if a parent's destruction takes the object first, the Ref reads null
        // and ProcessDestroys skips it. The flag keeps a second request out of the queue.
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
    MoveTree(root, *persistent_);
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
    auto found = std::find_if(tagsFound_.begin(), tagsFound_.end(),
                              [tag](const TagFound& f) { return f.tag == tag; });
    if (found == tagsFound_.end()) {
        found = tagsFound_.insert(tagsFound_.end(), {std::string(tag), {}});
    }
    // A remembered object is returned even if another with the tag now comes earlier in scene
    // order. A tag nobody carried left an empty Ref, so it is searched for again.
    if (SceneObject* last = found->object.get();
        last && last->activeInHierarchy() && last->tag == tag) {
        return last;
    }
    SceneObject* first =
        FindAny([tag](SceneObject& o) { return o.activeInHierarchy() && o.tag == tag; });
    found->object = first != nullptr ? Ref<SceneObject>(*first) : Ref<SceneObject>();
    return first;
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
    // Awake and OnEnable may add components or switch the object off, so the size and the active
    // state are read again at each turn, by index because the vector may grow.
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
    // Set before the hook so that a SetEnabled from inside Awake acts at once; if that already
    // enabled the component, enabledCalled_ turns the call below into nothing.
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
    hooks_.Add(c);
    // started_ survives disabling, so Start happens once; pendingStart_ stops an off-and-on before
    // the first frame from queuing it twice.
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
    hooks_.Remove(c);
    c.OnDisable();
}

void Engine::ObjectDeactivated(SceneObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        DisableComponent(c);
        // Deactivation ends sequences, which SetEnabled(false) alone does not. Delayed calls stay
        // pending, and enabled_ is left alone so Wake can enable the component again.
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

void Engine::DestroyNow(SceneObject& object) {
    // Each stage covers the whole tree before the next begins, so OnDisable and OnDestroy can
    // still follow a Ref to a sibling or child. The tree is freed when `owned` goes out of scope.
    ForEachComponentInTree(object, [this](Component& c) { DisableComponent(c); });
    ForEachComponentInTree(object, [](Component& c) {
        if (c.awoken_) {
            c.OnDestroy();
        }
    });
    ForEachComponentInTree(object, [this](Component& c) { Forget(c); });
    ForEachObjectInTree(object, [](SceneObject& o) { o.Release(); });
    const std::unique_ptr<SceneObject> owned = object.DetachFromOwner();
}

void Engine::DestroyComponentNow(Component& c) {
    SceneObject& object = c.gameObject();
    DisableComponent(c);
    if (c.awoken_) {
        c.OnDestroy();
    }
    Forget(c);
    object.Remove(c);
}

void Engine::Forget(Component& c) {
    scheduler_.StopAll(&c);
    delayedCalls_.CancelAll(&c);
    if (c.pendingStart_) {
        // The place is blanked, not erased, keeping the other entries' positions; RunStarts skips
        // nulls. The cast is needed because std::replace takes both values as one type.
        std::replace(pendingStarts_.begin(), pendingStarts_.end(), &c,
                     static_cast<Component*>(nullptr));
    }
    c.Release();
}

void Engine::UnloadScene(Scene& scene) {
    // Counts afresh each turn, so roots that an OnDestroy creates in this scene go too.
    while (scene.RootCount() > 0) {
        DestroyNow(scene.Root(scene.RootCount() - 1));
    }
}

std::unique_ptr<Scene> Engine::BuildScene(const std::string& name, const SceneBuilder& build) {
    auto scene = std::make_unique<Scene>(*this, name);
    ++buildDepth_;
    build(*scene);
    --buildDepth_;
    return scene;
}

void Engine::ReplaceActiveScene(std::unique_ptr<Scene> next) {
    // The old scene's hooks run while it is still the active one, and the new objects wake after
    // the swap, so searches from their Awake look through the new scene.
    UnloadScene(*active_);
    active_ = std::move(next);
    active_->rank_ = kActiveScene;
    NoteSceneOrderChange();
    for (int i = 0; i < active_->RootCount(); ++i) {
        WakeTree(active_->Root(i));
    }
}

} // namespace engine
