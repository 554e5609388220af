/*
 * Checks layers: their names and masks, which colliders a ray may see, and which colliders may
 * touch. Layer names and the collision matrix are static and outlast a test's world, so the
 * fixture sets up its two names before each test and undoes names and matrix after it. The tests
 * stack slabs at known heights and read the result from the ray's hit point or from where a
 * falling box ends up.
 */
#include "platform/physics/physics_harness.h"

#include "platform/physics/layers.h"

#include <gtest/gtest.h>

using engine::Physics2D;
using engine::SceneObject;
using engine::Vec2;
using testing_support::PhysicsHarness;

namespace {

constexpr int kTestLayer = 12;
constexpr int kOtherTestLayer = 13;

class RaycastLayersTest : public ::testing::Test, public PhysicsHarness {
protected:
    void SetUp() override {
        Physics2D::SetLayerName(kTestLayer, "Probe Test");
        Physics2D::SetLayerName(kOtherTestLayer, "Probe Other");
    }
    void TearDown() override {
        // Undone after every test, though only one changes the matrix, so that a failure there
        // cannot reach the others.
        Physics2D::IgnoreLayerCollision(kTestLayer, kOtherTestLayer, false);
        Physics2D::SetLayerName(kTestLayer, "");
        Physics2D::SetLayerName(kOtherTestLayer, "");
    }
    SceneObject& Slab(float top, int layer, bool trigger = false) {
        return Spawn(
            [=](SceneObject& o) {
                // Set while the template is being built, so the collider already wakes on its
                // layer.
                o.layer = layer;
                auto& box = o.AddComponent<engine::BoxCollider2D>();
                box.size = {10, 1};
                box.isTrigger = trigger;
            },
            {0, top - 0.5f});
    }
};

TEST_F(RaycastLayersTest, LayersByNameAndMask) {
    EXPECT_EQ(Physics2D::NameToLayer("Default"), 0);
    EXPECT_EQ(Physics2D::NameToLayer("IgnoreRaycast"), Physics2D::kIgnoreRaycastLayer);
    EXPECT_EQ(Physics2D::NameToLayer("Probe Test"), kTestLayer);
    EXPECT_EQ(Physics2D::NameToLayer("No Such Layer"), -1);
    EXPECT_EQ(Physics2D::NameToLayer(""), -1);
    EXPECT_EQ(Physics2D::LayerToName(kTestLayer), "Probe Test");
    // A name that no layer has adds no bit to the mask, so the result is 1 + 4096.
    EXPECT_EQ(Physics2D::GetMask({"Default", "Probe Test", "No Such Layer"}),
              1u | (1u << kTestLayer));
    EXPECT_EQ(Physics2D::kDefaultRaycastLayers & (1u << Physics2D::kIgnoreRaycastLayer), 0u);
}

TEST_F(RaycastLayersTest, RayFindsTheNearestSolidColliderItMaySee) {
    struct Case {
        const char* name;
        uint32_t mask;
        float expectY; // 0 with no collider: a miss
        bool hits;
    };
    Slab(3, Physics2D::kIgnoreRaycastLayer);
    Slab(2, 0, true);    // a trigger: never seen
    Slab(1, kTestLayer); // seen by the default mask
    Slab(-4, 0);
    // Going down from y = 10 the ray meets tops at 3, 2, 1 and -4. The default mask leaves out the
    // slab at 3 and the trigger at 2 is passed over, which gives 1. With every layer the slab at 3
    // is hit first, and mask 1u keeps only layer 0, which leaves -4.
    const std::vector<Case> cases = {
        {"default layers", Physics2D::kDefaultRaycastLayers, 1, true},
        {"every layer", Physics2D::kAllLayers, 3, true},
        {"default layer only", 1u, -4, true},
        {"a layer with nothing on it", 1u << kOtherTestLayer, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::RaycastHit2D hit = physics.Raycast({0, 10}, {0, -1}, 1000, c.mask);
        EXPECT_EQ(static_cast<bool>(hit), c.hits);
        // Checked for misses too: the point must then stay at zero.
        EXPECT_NEAR(hit.point.y, c.expectY, 1e-4f);
        EXPECT_NEAR(hit.point.x, 0, 1e-4f);
        if (c.hits) {
            EXPECT_NEAR(hit.distance, 10 - c.expectY, 1e-3f);
            EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
        }
    }
}

TEST_F(RaycastLayersTest, RayIgnoresWhatItStartsInAndWhatIsBeyondItsLength) {
    Slab(1, 0);
    // The slab fills 0 to 1, so a ray from 0.5 starts inside it and does not report it.
    EXPECT_FALSE(physics.Raycast({0, 0.5f}, {0, -1}, 1000));
    // The top is 9 below the start: 8.9 falls short and 9.1 reaches it. The direction need not
    // have unit length, but one of zero length is a miss.
    EXPECT_FALSE(physics.Raycast({0, 10}, {0, -1}, 8.9f));
    EXPECT_TRUE(physics.Raycast({0, 10}, {0, -2}, 9.1f));
    EXPECT_FALSE(physics.Raycast({0, 10}, {0, 0}, 100));
}

TEST_F(RaycastLayersTest, CollisionMatrixDecidesWhoMeetsAndFollowsLayerChanges) {
    Physics2D::IgnoreLayerCollision(kTestLayer, kOtherTestLayer);
    // Asked with the layers swapped, because ignoring a pair holds in both directions.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kOtherTestLayer, kTestLayer));
    Slab(0, kTestLayer);
    SceneObject& box = Box({0, 2}, {1, 1});
    // Changed on a box that already exists, here and again below, so the new layer has to reach
    // its collider while the world is running.
    box.layer = kOtherTestLayer;
    Steps(40);
    EXPECT_LT(box.Position().y, -0.5f); // fell through
    box.layer = 0;
    box.GetComponent<engine::Rigidbody2D>()->SetPosition({0, 2});
    // After 40 steps of falling the box has a speed of about 7.8, which moving it back would keep.
    box.GetComponent<engine::Rigidbody2D>()->SetVelocity({});
    Steps(100);
    EXPECT_NEAR(box.Position().y, 0.5f, 0.02f);
}

// A collider leaves out the layers it excludes on top of what the matrix lets meet, whichever of
// the two colliders excludes the other; set after the colliders exist, it is picked up.
TEST_F(RaycastLayersTest, ExcludedLayersAreNeverMet) {
    struct Case {
        uint32_t boxExcludes;
        uint32_t slabExcludes;
        bool fallsThrough;
    };
    // In the last case each collider excludes its own layer and not the other's, so the two still
    // meet and the box lands.
    for (const Case c : {Case{1u << kTestLayer, 0, true}, Case{0, 1u << kOtherTestLayer, true},
                         Case{1u << kOtherTestLayer, 1u << kTestLayer, false}}) {
        SCOPED_TRACE(c.boxExcludes + c.slabExcludes);
        SceneObject& slab = Slab(0, kTestLayer);
        SceneObject& box = Box({0, 2}, {1, 1});
        box.layer = kOtherTestLayer;
        box.GetComponent<engine::BoxCollider2D>()->excludeLayers = c.boxExcludes;
        slab.GetComponent<engine::BoxCollider2D>()->excludeLayers = c.slabExcludes;
        Steps(100);
        EXPECT_EQ(box.Position().y < -0.5f, c.fallsThrough);
        if (!c.fallsThrough) {
            EXPECT_NEAR(box.Position().y, 0.5f, 0.02f);
        }
        // The slab has to go before the next case, or it could catch a box that is meant to fall
        // through.
        h.engine.Destroy(slab);
        h.engine.Destroy(box);
        h.Frames(1);
    }
}

} // namespace
