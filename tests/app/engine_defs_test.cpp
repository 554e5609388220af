// Where the game keeps its data and its screen captures, as the README says.

#include "app/engine_defs.h"

#include "support/scoped_environment.h"
#include "support/settings_fixture.h"

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// In the same order as Environment::values, since the test pairs the two by index.
constexpr const char* kVariables[] = {"VELMORA_DATA_DIR", "XDG_DATA_HOME", "HOME"};

// Absent means unset; "@" stands for the test's temporary directory.
struct Environment {
    const char* name;
    // An absent value removes the variable, while an empty string sets it to nothing;
    // EmptyCountsAsUnset relies on the difference.
    std::optional<std::string> values[3];
    std::string expected;
};

// GoogleTest finds this overload by argument-dependent lookup and names the case in its messages
// instead of dumping the struct's bytes.
void PrintTo(const Environment& environment, std::ostream* out) {
    *out << environment.name;
}

// The game's own variable is used as it stands, while the other two get a folder added: "@/xdg"
// leads to "@/xdg/velmora-racing".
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

// Only a leading "@" is replaced: with the root /tmp/t, "@/xdg" becomes "/tmp/t/xdg", while
// "relative/xdg" and an empty string come back unchanged.
std::string Expand(std::string text, const fs::path& root) {
    if (text.starts_with('@')) {
        text.replace(0, 1, root.string());
    }
    return text;
}

class DataDirectory : public SettingsFixture, public ::testing::WithParamInterface<Environment> {
protected:
    testing_support::ScopedEnvironment environment_;
};

TEST_P(DataDirectory, FollowsTheEnvironmentAndIsCreated) {
    const Environment& environment = GetParam();
    // Each case sets or clears all three variables, so the values of the machine that runs the
    // test cannot decide the result.
    for (size_t i = 0; i < std::size(kVariables); ++i) {
        const std::optional<std::string>& value = environment.values[i];
        environment_.Set(kVariables[i],
                         value ? std::optional(Expand(*value, Directory())) : std::nullopt);
    }
    const fs::path dir = engine::PersistentDataDirectory(app::GameDataDirectory());
    EXPECT_EQ(dir, fs::path(Expand(environment.expected, Directory())));
    // The expected folders are nested, as in "@/own/deep", so missing parents have to be created
    // too.
    EXPECT_TRUE(fs::is_directory(dir));
}

// GoogleTest needs these names to be unique and made of letters and digits, so a new case must be
// named that way.
INSTANTIATE_TEST_SUITE_P(Cases, DataDirectory, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenCapture, CapturesGoToTheVelmoraFolderNamedByDate) {
    const auto data =
        std::filesystem::temp_directory_path() / ("velmora-capture-" + std::to_string(::getpid()));
    std::tm when{};
    // tm_year counts from 1900 and tm_mon from 0, so month 4 is May and appears as "05" in the
    // file name.
    when.tm_year = 2024 - 1900;
    when.tm_mon = 4;
    when.tm_mday = 7;
    when.tm_hour = 13;
    when.tm_min = 5;
    when.tm_sec = 9;
    const auto path = engine::CaptureFilePath(
        app::GameCaptures(data), std::chrono::system_clock::from_time_t(std::mktime(&when)));
    EXPECT_EQ(path, data / "Velmora" / "TempImages2024-05-07-13-05-09.png");
    EXPECT_TRUE(std::filesystem::is_directory(data / "Velmora"));
    std::filesystem::remove_all(data);
}

} // namespace
