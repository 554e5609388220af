/*
 * Checks that a vibration is counted with or without a handler.
 */
#include "platform/device/vibration.h"

#include <gtest/gtest.h>

namespace {

TEST(Vibration, ReachesTheInstalledHandlerAndIsAlwaysCounted) {
    int felt = 0;
    engine::SetVibrationHandler([&felt] { ++felt; });
    // The count is global, so the test compares against its starting value.
    const int before = engine::VibrationCount();
    engine::Vibrate();
    engine::SetVibrationHandler(nullptr);
    engine::Vibrate(); // headless: counted, nothing to drive
    EXPECT_EQ(felt, 1);
    EXPECT_EQ(engine::VibrationCount(), before + 2);
}

} // namespace
