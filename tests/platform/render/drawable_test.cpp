// The live list of drawables stays what a walk of the scenes would find, in its order, as
// objects come, go, move and change state, in the middle of a frame too.

#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/render/particle_system.h"
#include "platform/render/quad_renderer.h"
#include "platform/render/sprite_renderer.h"

#include "support/headless.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Drawable;
using engine::SceneObject;

// Runs `change` from its Update, once: what game code does in the middle of a frame.
class Change : public engine::Component {
public:
    std::function<void()> change;

protected:
    void Update() override {
        if (change) {
            // The function is moved out to a temporary before it runs, so it stays alive during
            // the call even if `change` is assigned again, and such a new assignment is kept for
            // the next Update.
            std::exchange(change, nullptr)();
        }
    }
};

class DrawableListTest : public ::testing::Test {
protected:
    // The scene is registered under a name, so that a test can load it a second time. The frame
    // after LoadScene gives the load its turn before the changer is created in the active scene.
    DrawableListTest() {
        h.engine.scenes().Add("Track", [](engine::Scene& scene) {
            SceneObject& ground = scene.CreateObject("Ground");
            ground.AddComponent<engine::SpriteRenderer>();
            ground.AddChild("Grass").AddComponent<engine::QuadRenderer>();
        });
        h.engine.scenes().LoadScene("Track");
        h.Frames(1);
        changer = &h.engine.activeScene().CreateObject("Changer").AddComponent<Change>();
    }

    SceneObject& Add(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject& o =
            parent ? parent->AddChild(name) : h.engine.activeScene().CreateObject(name);
        o.AddComponent<engine::SpriteRenderer>();
        return o;
    }
    // Runs one frame in which `change` happens during Update.
    void Midframe(std::function<void()> change) {
        // The changer lives in the loaded scene and goes with it, so a change that loads another
        // scene has to be the last one passed here.
        changer->change = std::move(change);
        h.Frames(1);
    }
    // The drawables a walk finds, enabled on active objects, in its order, as "name.index".
    std::vector<std::string> Walked() {
        std::vector<std::string> found;
        // The callback returns false for every object, so the search never stops at a match and
        // visits them all.
        h.engine.FindAny([&](SceneObject& o) {
            for (int i = 0; i < o.ComponentCount(); ++i) {
                auto* d = dynamic_cast<Drawable*>(&o.ComponentAt(i));
                // A drawable's own switch is not enough: its object and the parents above it have
                // to be active as well.
                if (d != nullptr && d->enabled() && o.activeInHierarchy()) {
                    found.push_back(o.name + "." + std::to_string(i));
                }
            }
            return false;
        });
        return found;
    }
    // Puts the live list in the same form as Walked(), with no sorting and no check of state, so a
    // stale, disabled or misplaced entry makes the two differ.
    std::vector<std::string> Listed() {
        std::vector<std::string> found;
        for (Drawable* d : Drawable::Live()) {
            // The list is reached through a static call, without naming an engine, so entries that
            // belong to another engine are passed over.
            if (&d->engine() != &h.engine) {
                continue;
            }
            const SceneObject& o = d->gameObject();
            // The index is found by address among all the object's components, drawable or not,
            // which is how the walk numbers them.
            for (int i = 0; i < o.ComponentCount(); ++i) {
                if (&o.ComponentAt(i) == d) {
                    found.push_back(o.name + "." + std::to_string(i));
                }
            }
        }
        return found;
    }

    testing_support::HeadlessEngine h;
    Change* changer = nullptr;
};

TEST_F(DrawableListTest, TheListIsTheWalkInItsOrderWhateverHappens) {
    SceneObject& car = Add("Car");
    SceneObject& wheel = Add("Wheel", &car);
    // A second drawable on the same object, with a child below it, makes the order within an
    // object count as well as the order between objects.
    car.AddComponent<engine::ParticleSystem>();
    SceneObject& coin = Add("Coin");
    SceneObject& spare = Add("Spare");
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps build on one another and their order matters. The wheel goes under Spare before it
    // moves to the roots, and it has left the car by the time the car is kept across scene loads.
    const Step steps[] = {
        {"a renderer disabled",
         [&] { car.GetComponent<engine::SpriteRenderer>()->SetEnabled(false); }},
        {"enabled again, in its place",
         [&] { car.GetComponent<engine::SpriteRenderer>()->SetEnabled(true); }},
        {"a parent made inactive", [&] { car.SetActive(false); }},
        {"and active again", [&] { car.SetActive(true); }},
        {"an object destroyed", [&] { h.engine.Destroy(coin); }},
        {"a child moved to another parent", [&] { wheel.SetParent(&spare); }},
        {"a new child under an early object", [&] { Add("Bolt", &car); }},
        {"moved to the roots", [&] { wheel.SetParent(nullptr); }},
        {"a survivor of scene loads", [&] { h.engine.DontDestroyOnLoad(car); }},
        {"a new root", [&] { Add("Flag"); }},
        {"one component destroyed",
         [&] { h.engine.Destroy(*spare.GetComponent<engine::SpriteRenderer>()); }},
    };
    for (const Step& step : steps) {
        Midframe(step.change);
        EXPECT_EQ(Listed(), Walked()) << step.what;
    }
    Midframe([&] { h.engine.scenes().LoadScene("Track"); });
    h.Frames(1);
    EXPECT_EQ(Listed(), Walked()) << "the next scene, and the survivors after it";
    // The reloaded scene's objects come before the survivors. The car was kept together with its
    // child Bolt, which is its last drawable; the wheel, by then a root of the old scene, went
    // with that scene.
    EXPECT_EQ(Listed().front(), "Ground.0");
    EXPECT_EQ(Listed().back(), "Bolt.0");
}

TEST_F(DrawableListTest, TheMainCameraIsTheFirstEnabledOneTaggedSoInSceneOrder) {
    SceneObject& first = h.engine.activeScene().CreateObject("First");
    auto& a = first.AddComponent<engine::Camera>();
    SceneObject& second = h.engine.activeScene().CreateObject("Second");
    auto& b = second.AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::Main(h.engine), nullptr) << "none tagged";
    second.tag = engine::kMainCameraTag;
    // The tag is set after the cameras exist and no frame runs before the lookup, so Main has to
    // go by the tags as they stand at the call.
    EXPECT_EQ(engine::Camera::Main(h.engine), &b);
    first.tag = engine::kMainCameraTag;
    EXPECT_EQ(engine::Camera::Main(h.engine), &a);
    a.SetEnabled(false);
    EXPECT_EQ(engine::Camera::Main(h.engine), &b);
    second.SetActive(false);
    // Both objects are still tagged, but one has its camera disabled and the other is inactive, so
    // there is no main camera.
    EXPECT_EQ(engine::Camera::Main(h.engine), nullptr);
    // Enabling the first camera again makes its destruction the one reason it can't be chosen
    // below; the second object is still inactive.
    a.SetEnabled(true);
    h.engine.Destroy(first);
    h.Frames(1);
    EXPECT_EQ(engine::Camera::Main(h.engine), nullptr);
}

} // namespace
