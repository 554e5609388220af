#pragma once

// A component: behaviour attached to a scene object. The engine calls its hooks in the order
// of one frame:
//   Awake      when created (for objects built inactive: when first active in the hierarchy)
//   OnEnable   whenever it becomes enabled and its object active in the hierarchy
//   Start      once, at the beginning of the first frame after it was enabled; never for a
//              component whose destruction (or its object's) was asked for before then
//   FixedUpdate every physics step; Update every frame; LateUpdate after all Updates
//   OnDisable  whenever it stops being enabled and active
//   OnDestroy  when it is destroyed, at the end of the frame that asked for it

#include "platform/core/ref.h"
#include "platform/sequence/delayed_calls.h"
#include "platform/sequence/scheduler.h"
#include "platform/sequence/sequence.h"

#include <string_view>

namespace engine {

class Engine;
class SceneObject;
struct Time;

enum class FrameHook { FixedUpdate, Update, LateUpdate };
inline constexpr int kFrameHookCount = 3;

class Component : public Object {
public:
    ~Component() override = default;

    SceneObject& gameObject() const { return *object_; }
    Engine& engine() const { return *engine_; }
    Time& time() const { return *time_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The frame hooks a component leaves alone mark themselves, so the engine stops calling them.
    virtual void FixedUpdate() { MarkEmpty(FrameHook::FixedUpdate); }
    virtual void Update() { MarkEmpty(FrameHook::Update); }
    virtual void LateUpdate() { MarkEmpty(FrameHook::LateUpdate); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    SequenceId StartSequence(Sequence sequence);
    void StopSequence(SequenceId id);
    void StopAllSequences();

    template <class C> void Invoke(void (C::*op)(), float seconds);
    template <class C> void CancelInvoke(void (C::*op)());
    void CancelInvoke();
    template <class C> bool IsInvoking(void (C::*op)()) const;

private:
    friend class SceneObject;
    friend class Engine;
    friend class FrameHooks;

    template <class C> static void CallOperation(Component* self, const OperationKey& key) {
        (static_cast<C*>(self)->*key.As<C>())();
    }
    DelayedCalls& delayedCalls() const;

    void MarkEmpty(FrameHook hook) { emptyHooks_ |= 1u << static_cast<int>(hook); }
    bool LeavesEmpty(FrameHook hook) const {
        return (emptyHooks_ & (1u << static_cast<int>(hook))) != 0;
    }

    SceneObject* object_ = nullptr;
    // Its object's, kept here too: components ask for them all the time.
    Engine* engine_ = nullptr;
    Time* time_ = nullptr;
    int hookSlots_[kFrameHookCount] = {-1, -1, -1}; // places in the engine's hook lists
    unsigned emptyHooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool pendingStart_ = false;
    bool enabledCalled_ = false;
    bool destroyRequested_ = false;
};

template <class C> void Component::Invoke(void (C::*op)(), float seconds) {
    delayedCalls().Add(this, &Component::CallOperation<C>, OperationKey::Of(op), seconds);
}

template <class C> void Component::CancelInvoke(void (C::*op)()) {
    delayedCalls().Cancel(this, OperationKey::Of(op));
}

template <class C> bool Component::IsInvoking(void (C::*op)()) const {
    return delayedCalls().IsPending(this, OperationKey::Of(op));
}

} // namespace engine

#include "platform/core/scene_object.h"

namespace engine {

template <class T> T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

} // namespace engine
