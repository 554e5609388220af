/*
 * Checks which directory engine::PersistentDataDirectory picks for a given environment, and that
 * the directory exists after the call. Each case supplies one value per variable; the test puts
 * these into the process environment, makes the call and compares the path. The environment is
 * shared by the whole process, so the fixture saves it on construction and restores it on
 * destruction.
 */
#include "platform/device/data_directory.h"
#include "support/settings_fixture.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// The order matters: values[i] of a case and saved_[i] both belong to kVariables[i].
constexpr const char* kVariables[] = {"VELMORA_DATA_DIR", "XDG_DATA_HOME", "HOME"};

// Absent means unset; "@" stands for the test's temporary directory.
struct Environment {
    const char* name;
    std::optional<std::string> values[3];
    std::string expected;
};

void PrintTo(const Environment& environment, std::ostream* out) {
    *out << environment.name;
}

const Environment kCases[] = {
    {"OwnVariableWins", {"@/own/deep", "@/xdg", "@/home"}, "@/own/deep"},
    {"XdgDataHome", {std::nullopt, "@/xdg", "@/home"}, "@/xdg/velmora-racing"},
    {"HomeWhenNothingElse",
     {std::nullopt, std::nullopt, "@/home"},
     "@/home/.local/share/velmora-racing"},
    {"EmptyCountsAsUnset", {"", "", "@/home"}, "@/home/.local/share/velmora-racing"},
    {"RelativeXdgIsIgnored",
     {std::nullopt, "relative/xdg", "@/home"},
     "@/home/.local/share/velmora-racing"},
};

// Only a leading "@" is replaced: with root /tmp/t, "@/xdg" becomes "/tmp/t/xdg", while
// "relative/xdg" and "" pass through unchanged.
std::string Expand(std::string text, const fs::path& root) {
    if (text.starts_with('@')) {
        text.replace(0, 1, root.string());
    }
    return text;
}

class DataDirectory : public SettingsFixture, public ::testing::WithParamInterface<Environment> {
protected:
    DataDirectory() {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            // Copied into a string because a later setenv may invalidate the pointer getenv
            // returned.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~DataDirectory() override {
        for (size_t i = 0; i < saved_.size(); ++i) {
            Set(kVariables[i], saved_[i]);
        }
    }

    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value) {
            // The 1 overwrites an existing value. An empty string is set as such, which is a
            // different state from unset.
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

private:
    std::vector<std::optional<std::string>> saved_;
};

TEST_P(DataDirectory, FollowsTheEnvironmentAndIsCreated) {
    const Environment& environment = GetParam();
    for (size_t i = 0; i < std::size(kVariables); ++i) {
        const std::optional<std::string>& value = environment.values[i];
        Set(kVariables[i], value ? std::optional(Expand(*value, Directory())) : std::nullopt);
    }
    const fs::path dir = engine::PersistentDataDirectory();
    EXPECT_EQ(dir, fs::path(Expand(environment.expected, Directory())));
    EXPECT_TRUE(fs::is_directory(dir));
}

INSTANTIATE_TEST_SUITE_P(Cases, DataDirectory, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
