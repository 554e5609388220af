/*
 * Checks the on-screen controls of a race: where they lie, how they light up, which horn sounds,
 * and that nothing on the screen collides. Every test starts with OpenAt, which fixes the screen
 * size and runs the scene until the controls are up. Positions are then read from the UI layout,
 * which has to be invalidated after a change so that it is measured afresh.
 */
#include "race_fixture.h"

#include "race/active_level.h"
#include "race/compact_hud.h"
#include "state/controls.h"

#include "platform/core/scene_object.h"
#include "platform/ui/button.h"

#include <string>
#include <vector>

namespace {

using testing_support::RaceFixture;

class RaceControlsTest : public RaceFixture {
protected:
    // Track 1 at `screen` pixels, run until the controls show.
    void OpenAt(engine::Vec2 screen) {
        // The size is set before the scene opens, so that the race is laid out for this aspect
        // from its first frame.
        ui.SetScreenSize(screen);
        Open("Track1");
        ASSERT_TRUE(RunUntil([] { return StartPoint::instance->isRace; }));
        h.Frames(2);
        ui.Invalidate();
    }
    // The named object must exist, since the result of Find is dereferenced. An object that has no
    // element in the layout gives a default rectangle.
    engine::UiRect RectOf(const std::string& name) {
        const engine::UiElement* e = ui.layout().Find(*Find(name));
        return e != nullptr ? e->rect : engine::UiRect{};
    }
};

TEST_F(RaceControlsTest, OneHornControlPlaysTheThreeHornsInTurn) {
    OpenAt({1280, 720});
    int hornButtons = 0;
    // FindAny serves as a walk over the objects here: the predicate returns false each time, so no
    // match ends the search early and the count is complete.
    h.engine.FindAny([&](engine::SceneObject& o) {
        hornButtons += o.name.starts_with("Horn") && o.GetComponent<engine::Button>() ? 1 : 0;
        return false;
    });
    EXPECT_EQ(hornButtons, 1);
    const Active_Level& level = *h.engine
                                     .FindAny([](engine::SceneObject& o) {
                                         return o.GetComponent<Active_Level>() != nullptr;
                                     })
                                     ->GetComponent<Active_Level>();
    const engine::AudioSource* horns[] = {level.Horn.get(), level.Horn1.get(), level.Horn2.get()};
    for (int tap = 0; tap < 4; ++tap) {
        ASSERT_TRUE(Tap(std::string(controls::Horn)));
        for (int i = 0; i < 3; ++i) {
            // Taps 0, 1 and 2 play horns 0, 1 and 2, and tap 3 comes round to horn 0 again. The
            // other two must be silent, so a horn may not sound on into the next tap.
            EXPECT_EQ(horns[i]->isPlaying(), i == tap % 3) << "tap " << tap << ", horn " << i;
        }
    }
}

// The right thumb rests on the gas; jump lies on the brake's side, for the other thumb.
TEST_F(RaceControlsTest, JumpSitsOnTheSideOfTheThumbThatIsNotOnTheGas) {
    OpenAt({1280, 720});
    // Half of the 1280 pixels given to OpenAt, so the two have to change together.
    const float middle = 640;
    EXPECT_GT(RectOf("Gas").Centre().x, middle);
    EXPECT_LT(RectOf("Brake").Centre().x, middle);
    EXPECT_LT(RectOf("Jump").Centre().x, middle);
}

TEST_F(RaceControlsTest, AHeldControlLightsUpUntilItIsLetGo) {
    OpenAt({1280, 720});
    for (const char* name : {"Gas", "Brake", "Jump", "Horn"}) {
        const engine::SceneObject* glow = Find(name)->FindChild("Glow");
        ASSERT_NE(glow, nullptr) << name;
        ASSERT_TRUE(Hold(name)) << name;
        // Both the press and the release need a frame to reach the glow before it is read.
        h.Frames(1);
        EXPECT_TRUE(glow->activeInHierarchy()) << name;
        Lift();
        h.Frames(1);
        EXPECT_FALSE(glow->activeInHierarchy()) << name;
    }
}

// What the race screen shows at once, each in a place of its own: the level's captions of the
// first seconds with the reset control of a car stuck at the start among them, the captions'
// two lines each. The "YOU" tag rides over the car in the world, and full-screen layers
// (menus, panels) cover everything by design.
TEST_F(RaceControlsTest, NoTwoPartsOfTheRaceScreenOverlapAtAnyCommonAspect) {
    struct Case {
        const char* aspect;
        engine::Vec2 screen;
        bool compact;
    };
    // The height stays at 720 and only the width varies. 960 / 720 is about 1.33 and expects the
    // compact layout, 1280 / 720 is about 1.78 and does not.
    const Case cases[] = {{"5:4", {900, 720}, true},
                          {"4:3", {960, 720}, true},
                          {"16:9", {1280, 720}, false},
                          {"19.5:9", {1560, 720}, false},
                          {"20:9", {1600, 720}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aspect);
        OpenAt(c.screen);
        const engine::SceneObject* hud = Find("HUD");
        ASSERT_NE(hud, nullptr);
        EXPECT_EQ(hud->GetComponent<CompactHud>()->compact(), c.compact);
        const engine::SceneObject* captions = Find("Level Captions");
        ASSERT_NE(captions, nullptr);
        ASSERT_TRUE(captions->activeInHierarchy()) << "the captions still show";
        // Matched by its parent as well as its name, so that only the control lying directly on
        // the HUD is taken.
        engine::SceneObject* reset = h.engine.FindAny([&](const engine::SceneObject& o) {
            return o.parent() == hud && o.name == controls::Reset;
        });
        ASSERT_NE(reset, nullptr);
        // Switched on by hand, as no car is stuck here. The frame and the Invalidate that follow
        // bring it into the layout read below.
        reset->SetActive(true);
        h.Frames(1);
        ui.Invalidate();
        // Points into the layout's own elements, so no frame may run and nothing may invalidate
        // the layout until the comparisons are done.
        std::vector<const engine::UiElement*> shown;
        for (const engine::UiElement& e : ui.layout().elements()) {
            const engine::Vec2 size = e.rect.Size();
            const engine::SceneObject* parent = e.object->parent();
            // The captions' container is left out because it would overlap its own lines, which
            // are taken one by one through the second condition below. Elements without area are
            // skipped, and so are those as wide as the screen.
            const bool part =
                parent == hud && e.object != captions && e.object->name != "You Marker";
            if ((part || parent == captions) && size.x > 0 && size.y > 0 && size.x < c.screen.x) {
                shown.push_back(&e);
            }
        }
        // Without a lower limit, an empty list would pass the loops below with nothing compared.
        EXPECT_GE(shown.size(), 10u);
        for (size_t i = 0; i < shown.size(); ++i) {
            const engine::UiRect& a = shown[i]->rect;
            EXPECT_TRUE(a.min.x >= 0 && a.min.y >= 0 && a.max.x <= c.screen.x &&
                        a.max.y <= c.screen.y)
                << shown[i]->object->name << " leaves the screen";
            // Starting after i compares each pair once and never a part with itself.
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const engine::UiRect& b = shown[j]->rect;
                // The comparisons are strict, so parts that only touch pass: with a.max.x and
                // b.min.x both 100, 100 < 100 is false.
                const bool overlap = a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y &&
                                     b.min.y < a.max.y;
                EXPECT_FALSE(overlap)
                    << shown[i]->object->name << " overlaps " << shown[j]->object->name;
            }
        }
    }
}

} // namespace
