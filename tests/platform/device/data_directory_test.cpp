/*
 * Checks how the data folder is chosen: the def's environment variable wins, and otherwise the
 * def's folder under XDG_DATA_HOME is used. The fixture points that base into its own directory
 * and unsets the variable, so values from the machine running the tests don't decide the result.
 */
#include "platform/device/data_directory.h"

#include "support/scoped_environment.h"
#include "support/settings_fixture.h"

namespace {

namespace fs = std::filesystem;

// The variable and the folder are the game's: the engine looks for no name of its own.
class DataDirectoryDef : public SettingsFixture {
protected:
    DataDirectoryDef() {
        environment.Set("XDG_DATA_HOME", (Directory() / "xdg").string());
        environment.Set(kVariable, std::nullopt);
    }

    static constexpr const char* kVariable = "ENGINE_TEST_DATA_DIR";
    const engine::DataDirectoryDef def{kVariable, "engine-test"};
    testing_support::ScopedEnvironment environment;
};

TEST_F(DataDirectoryDef, TheDefsVariableWinsAndItsFolderIsUsedOtherwise) {
    EXPECT_EQ(engine::DataDirectoryOverride(def), std::nullopt);
    EXPECT_EQ(engine::PersistentDataDirectory(def), Directory() / "xdg" / "engine-test");

    environment.Set(kVariable, "");
    EXPECT_EQ(engine::DataDirectoryOverride(def), std::nullopt) << "empty counts as unset";

    const fs::path own = Directory() / "own";
    environment.Set(kVariable, own.string());
    EXPECT_EQ(engine::DataDirectoryOverride(def), own);
    EXPECT_EQ(engine::PersistentDataDirectory(def), own);
    // Nothing in the test creates this folder, so asking for the path must have done it.
    EXPECT_TRUE(fs::is_directory(own));
}

TEST_F(DataDirectoryDef, WithoutAVariableNothingInTheEnvironmentOverridesTheFolder) {
    // Set to a usable path on purpose: if the def below looked at this variable, the results would
    // show it.
    environment.Set(kVariable, (Directory() / "own").string());
    const engine::DataDirectoryDef folderOnly{"", "engine-test"};
    EXPECT_EQ(engine::DataDirectoryOverride(folderOnly), std::nullopt);
    EXPECT_EQ(engine::PersistentDataDirectory(folderOnly), Directory() / "xdg" / "engine-test");
}

} // namespace
