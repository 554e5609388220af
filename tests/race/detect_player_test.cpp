/*
 * Calls the trigger handlers of a gate directly with a visitor's collider, without running
 * physics, and checks the visitor's marker child and the log. The tag on the visitor decides
 * whether the gate reacts.
 */
#include "platform/physics/physics_harness.h"

#include "race/detect_player.h"

#include "platform/log/log.h"
#include "platform/physics/shape_colliders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DetectPlayerTest : public ::testing::Test, public testing_support::PhysicsHarness {
protected:
    DetectPlayerTest() {
        // The callback holds this fixture's address, so the destructor has to remove it before a
        // later log line could reach a dead object.
        listener = engine::Log::AddListener(
            [this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        area = &h.engine.activeScene().CreateObject("Gate").AddComponent<Detect_Player>();
    }
    ~DetectPlayerTest() override { engine::Log::RemoveListener(listener); }

    // The marker starts hidden, so that showing it is a visible change. Another call replaces
    // marker and collider, which refer to the latest visitor.
    engine::SceneObject& Visitor(const char* tag) {
        engine::SceneObject& o = h.engine.activeScene().CreateObject("Visitor");
        o.tag = tag;
        marker = &o.AddChild("Marker");
        marker->SetActive(false);
        collider = &o.AddComponent<engine::BoxCollider2D>();
        return o;
    }

    Detect_Player* area = nullptr;
    engine::SceneObject* marker = nullptr;
    engine::Collider2D* collider = nullptr;
    std::vector<std::string> log;
    int listener = 0;
};

TEST_F(DetectPlayerTest, AMarkerShowsWhileThePlayerIsInside) {
    Visitor("Player");
    area->OnTriggerEnter2D(*collider);
    EXPECT_TRUE(marker->activeSelf());
    area->OnTriggerExit2D(*collider);
    EXPECT_FALSE(marker->activeSelf());
    // One line for entering and one for leaving; comparing the whole log also rules out extra
    // lines.
    EXPECT_EQ(log, (std::vector<std::string>{"CallGate", "CallGate"}));
}

TEST_F(DetectPlayerTest, OtherTagsAreIgnored) {
    Visitor("Car");
    area->OnTriggerEnter2D(*collider);
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_TRUE(log.empty());
}

} // namespace
