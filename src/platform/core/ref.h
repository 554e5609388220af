#pragma once

// References between scene objects and components. A Ref reads as none once its target has
// been destroyed, so class-wide instance fields and fields that point at other objects never
// dangle. Everything runs on the main thread, so the counts are plain integers.

#include "platform/memory/block_pool.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

class Object;

struct Anchor {
    Object* target = nullptr;
    uint32_t refs = 0;

    static void* operator new(size_t size) { return block_pool::Allocate(size); }
    static void operator delete(void* anchor, size_t size) { block_pool::Free(anchor, size); }
};

// Base of everything a Ref can point at.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Release(); }

    // Objects and components are made and destroyed all game long (effects, pickups).
    static void* operator new(size_t size) { return block_pool::Allocate(size); }
    static void operator delete(void* object, size_t size) { block_pool::Free(object, size); }

    Anchor* AcquireAnchor() {
        if (anchor_ == nullptr) {
            anchor_ = new Anchor{this, 1};
        }
        ++anchor_->refs;
        return anchor_;
    }

protected:
    // Cuts every Ref to this object; called when the object is destroyed.
    void Release() {
        if (anchor_ != nullptr) {
            anchor_->target = nullptr;
            if (--anchor_->refs == 0) {
                delete anchor_;
            }
            anchor_ = nullptr;
        }
    }

private:
    Anchor* anchor_ = nullptr;
};

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : anchor_(target ? static_cast<Object*>(target)->AcquireAnchor() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    Ref(const Ref& other) : anchor_(other.anchor_) { Retain(); }
    Ref(Ref&& other) noexcept : anchor_(std::exchange(other.anchor_, nullptr)) {}
    ~Ref() { Drop(); }

    Ref& operator=(Ref other) noexcept {
        std::swap(anchor_, other.anchor_);
        return *this;
    }

    T* get() const { return anchor_ ? static_cast<T*>(anchor_->target) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    void Retain() {
        if (anchor_) {
            ++anchor_->refs;
        }
    }
    void Drop() {
        if (anchor_ && --anchor_->refs == 0) {
            delete anchor_;
        }
        anchor_ = nullptr;
    }

    Anchor* anchor_ = nullptr;
};

} // namespace engine
