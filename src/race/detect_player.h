#pragma once

// Shows a marker (the first child of the object tagged "Player") while that object is inside
// this trigger.

#include "platform/core/component.h"
#include "platform/physics/contacts.h"

class Detect_Player : public engine::Component, public engine::ContactHandler2D {
public:
    static constexpr const char* kPlayerTag = "Player";

    void OnTriggerEnter2D(engine::Collider2D& other) override { Mark(other, true); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Mark(other, false); }

private:
    void Mark(engine::Collider2D& other, bool shown);
};
