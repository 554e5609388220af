// Large text on the menus and the race screen: every label is measured with the game's font
// at the size it is drawn at, and none leaves its box at the large size unless it already
// does at the normal size; labels with room grow.

#include "race_fixture.h"

#include "platform/render/sdl/software_canvas.h"

#include "scenes/home/register_home.h"

#include "platform/ui/sdl/font_cache.h"
#include "platform/ui/sdl/text_fit.h"
#include "platform/ui/text.h"

#include <cmath>
#include <functional>
#include <iostream>
#include <string>

namespace {

using testing_support::RaceFixture;

// Opens the menus and the race screen and works out every shown label's pixel size twice, at scale
// 1 and at this scale. CheckLabels walks the current layout, measures both sizes with the font
// cache and holds the large one to the label's box. ExpectGrowth adds that each screen must have
// at least one label that got bigger.
constexpr float kLargeText = 1.3f;

class LargeTextFitTest : public RaceFixture {
protected:
    LargeTextFitTest() {
        scenes::home::RegisterHomeScenes(h.engine);
        ui.SetScreenSize({2400, 1080}); // a phone held in landscape
    }

    // Checks every label shown now; returns how many of them grew.
    int CheckLabels(const std::string& screen) {
        SCOPED_TRACE(screen);
        // Drops the cached layout, so the elements walked below are those of the screen as it is
        // now.
        ui.Invalidate();
        int grown = 0;
        for (const engine::UiElement& e : ui.layout().elements()) {
            auto* text = e.object->GetComponent<engine::Text>();
            if (text == nullptr || !text->isActiveAndEnabled() || text->text.empty()) {
                continue;
            }
            const auto measure = [&](int pixels) {
                return fonts.Measure(text->text, pixels, text->bold);
            };
            const int plain = engine::TextPixels(*text, e, 1, measure);
            const int large = engine::TextPixels(*text, e, kLargeText, measure);
            const engine::Vec2 box = e.rect.Size();
            const float plainWidth = measure(plain).x;
            EXPECT_GE(large, plain) << text->text;
            // The limit is the box or the normal width, whichever is larger, plus half a pixel.
            // With a box 100 wide, a label 80 wide may grow to 100.5, while one already 120 wide
            // may reach 120.5.
            EXPECT_LE(measure(large).x, std::max(box.x, plainWidth) + 0.5f)
                << "\"" << text->text << "\" of " << e.object->name << " leaves its box";
            EXPECT_LE(static_cast<float>(large), std::max(box.y, static_cast<float>(plain)))
                << "\"" << text->text << "\" of " << e.object->name << " is taller than its box";
            // Only reported: a label too wide at the normal size does not fail the test.
            if (plainWidth > box.x + 0.5f) {
                std::cout << "[fit] " << screen << ": \"" << text->text << "\" of "
                          << e.object->name << " is wider than its box at the normal size\n";
            }
            grown += large > plain ? 1 : 0;
        }
        return grown;
    }
    // Without this, a text scale that had no effect would pass every box check.
    void ExpectGrowth(const std::string& screen) { EXPECT_GT(CheckLabels(screen), 0) << screen; }

    testing_support::SoftwareCanvas canvas{64, 64};
    // Needs the canvas's renderer, so the canvas is declared first; the labels are measured here,
    // not drawn.
    engine::FontCache fonts{canvas.renderer()};
};

TEST_F(LargeTextFitTest, TheMainMenusKeepEveryLabelInItsBox) {
    ASSERT_TRUE(fonts.available());
    for (const char* scene : {"Main_Page", "Map_Setting", "Selected_Level", "Vehicle_Setting",
                              "Home_Screen", "Settings"}) {
        Open(scene);
        h.Frames(3);
        ExpectGrowth(scene);
    }
    // Settings must be the last scene of the loop above, because both pages are opened from it and
    // Back returns to it.
    for (const char* page : {"Controls", "Comfort"}) {
        ASSERT_TRUE(Tap(page));
        ExpectGrowth(std::string("Settings, ") + page);
        ASSERT_TRUE(Tap("Back"));
    }
}

TEST_F(LargeTextFitTest, TheRaceScreenKeepsEveryLabelInItsBox) {
    ASSERT_TRUE(fonts.available());
    StartPoint::isReadCarData = false;
    Store().SetInt(keys::currentTrack, 1);
    Open("Track1");
    ASSERT_TRUE(RunUntil([] { return StartPoint::instance && StartPoint::instance->isRace; }));
    ExpectGrowth("race");
    ASSERT_TRUE(Tap("Pause"));
    ExpectGrowth("pause");
}

} // namespace
