// The comfort options over the settings: each switch stores its preference at once, large
// text takes effect at once and again at the next start.

#include "race_fixture.h"

#include "menus/preferences.h"
#include "scenes/home/register_home.h"

#include "platform/ui/toggle.h"

namespace {

using testing_support::RaceFixture;

class ComfortPageTest : public RaceFixture {
protected:
    ComfortPageTest() {
        scenes::home::RegisterHomeScenes(h.engine);
        Open("Settings");
        EXPECT_TRUE(Tap("Comfort"));
    }
    bool On(const std::string& name) { return Find(name)->GetComponent<engine::Toggle>()->isOn(); }
};

TEST_F(ComfortPageTest, AFreshStoreShakesAndVibratesWithNormalText) {
    EXPECT_TRUE(On("Screen Shake"));
    EXPECT_TRUE(On("Vibration"));
    EXPECT_FALSE(On("Large Text"));
    EXPECT_EQ(ui.textScale, 1);
}

TEST_F(ComfortPageTest, EachSwitchStoresItsPreferenceAndLargeTextTakesEffectAtOnce) {
    ASSERT_TRUE(Tap("Screen Shake"));
    EXPECT_EQ(Store().GetInt(keys::ScreenShake), keys::Off);
    ASSERT_TRUE(Tap("Vibration"));
    EXPECT_EQ(Store().GetInt(keys::Vibration), 1) << "0 is the value that vibrates";
    ASSERT_TRUE(Tap("Large Text"));
    EXPECT_EQ(Store().GetInt(keys::LargeText), keys::On);
    EXPECT_GT(ui.textScale, 1);
    ui.textScale = 1; // as a new start finds it
    ApplyStoredPreferences(h.engine);
    EXPECT_GT(ui.textScale, 1) << "large text comes back at the next start";
    ASSERT_TRUE(Tap("Back"));
    ASSERT_TRUE(Tap("Comfort"));
    EXPECT_FALSE(On("Screen Shake"));
    EXPECT_FALSE(On("Vibration"));
    EXPECT_TRUE(On("Large Text"));
    ASSERT_TRUE(Tap("Large Text"));
    EXPECT_EQ(ui.textScale, 1);
}

} // namespace
