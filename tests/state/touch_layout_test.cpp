/*
 * Checks that a touch layout survives the store only when it is complete and fits the screen, and
 * that the default layout suits a range of screen widths. Layouts are compared through
 * touch_layout::Encode, as text.
 */
#include "state/keys.h"
#include "state/touch_layout.h"

#include "support/settings_fixture.h"

#include <gtest/gtest.h>

namespace {

constexpr engine::Vec2 kScreen{1280, 720};

class TouchLayoutTest : public SettingsFixture {};

// A stored text that is not a layout, or one that does not fit this screen, gives the default.
TEST_F(TouchLayoutTest, OnlyAWholeFittingLayoutIsTakenFromTheStore) {
    const touch_layout::Layout fallback = touch_layout::Default(kScreen.x);
    // Spelt exactly as Encode writes it, since the accepted case compares the two texts. Each
    // entry is a name, a position and a size: Gas starts at 40 and is 150 wide, so it ends at 190,
    // and the overlapping case puts Brake at 100, inside it.
    const std::string good = "Gas 40 30 150 232;Brake 1000 36 200 156;Jump 840 44 132 132;"
                             "Horn 300 48 96 96";
    struct Case {
        const char* name;
        std::string text;
        bool taken;
    };
    const Case cases[] = {
        {"whole", good, true},
        {"absent", "", false},
        {"a control missing", "Gas 40 30 150 232;Brake 1000 36 200 156;Jump 840 44 132 132", false},
        {"a control twice", good + ";Gas 40 30 150 232", false},
        {"an unknown control", good + ";Nitro 500 40 90 90", false},
        {"a word for a number",
         "Gas 40 thirty 150 232;Brake 1000 36 200 156;Jump 840 44 132 "
         "132;Horn 300 48 96 96",
         false},
        {"overlapping",
         "Gas 40 30 150 232;Brake 100 36 200 156;Jump 840 44 132 132;Horn 300 48 "
         "96 96",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This has to be the key that Load reads for kScreen. The "whole" case proves it; the
        // refused cases would give the default even if the text were never found.
        Store().SetString(keys::TouchLayout(178), c.text);
        const touch_layout::Layout loaded = touch_layout::Load(Store(), kScreen);
        EXPECT_EQ(touch_layout::Encode(loaded), c.taken ? good : touch_layout::Encode(fallback));
    }
}

// The default fits every common landscape screen, and so does its mirror image.
TEST_F(TouchLayoutTest, TheDefaultAndItsMirrorFitFromFiveByFourToPhones) {
    // At a height of 720, 900 is 5:4, 1280 is 16:9 and 1680 is 21:9.
    for (const float width : {900.0f, 960.0f, 1280.0f, 1560.0f, 1680.0f}) {
        SCOPED_TRACE(width);
        const touch_layout::Layout layout = touch_layout::Default(width);
        EXPECT_TRUE(touch_layout::Fits(layout, width));
        const touch_layout::Layout mirrored = touch_layout::Mirrored(layout, width);
        EXPECT_TRUE(touch_layout::Fits(mirrored, width));
        EXPECT_EQ(touch_layout::Encode(touch_layout::Mirrored(mirrored, width)),
                  touch_layout::Encode(layout));
    }
}

} // namespace
