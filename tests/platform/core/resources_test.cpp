#include "platform/core/resources.h"

#include <gtest/gtest.h>

namespace {

struct AdsSettings {
    std::string unitId;
};

TEST(Resources, LoadsTemplatesAndAssetsByNameAndType) {
    engine::Resources resources;
    resources.AddTemplate({"Level_1", [](engine::SceneObject&) {}});
    resources.AddAsset("GoogleAdsSettings", std::make_shared<AdsSettings>(AdsSettings{"unit"}));

    ASSERT_NE(resources.LoadTemplate("Level_1"), nullptr);
    EXPECT_EQ(resources.LoadTemplate("Level_1")->name, "Level_1");
    EXPECT_EQ(resources.LoadTemplate("level_1"), nullptr); // names are case-sensitive
    ASSERT_NE(resources.LoadAsset<AdsSettings>("GoogleAdsSettings"), nullptr);
    EXPECT_EQ(resources.LoadAsset<AdsSettings>("GoogleAdsSettings")->unitId, "unit");
    // Asking for the wrong type reads as absent rather than as a reinterpreted object.
    EXPECT_EQ(resources.LoadAsset<std::string>("GoogleAdsSettings"), nullptr);
    EXPECT_EQ(resources.LoadAsset<AdsSettings>("Missing"), nullptr);
}

} // namespace
