/*
 * Runs the screenshot, exception-report and log-switch scripts on a headless engine and checks
 * what reaches the disk and the log. A capture asked for through the script waits in the shared
 * ScreenCapture until a frame is drawn, when FrameSource offers it the canvas, and the PNG lands
 * in a temporary folder. Tests must therefore run frames between asking for a picture and reading
 * its file.
 */
#include "utilities/capture_name.h"
#include "utilities/disable_logs.h"
#include "utilities/general_script.h"

#include "../platform/render/sdl/software_canvas.h"
#include "support/ad_stage.h"
#include "support/headless.h"

#include "platform/core/system.h"
#include "platform/device/png_file.h"
#include "platform/device/screen_capture.h"
#include "platform/device/temp_directory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2. The -1 lets
// mktime work out daylight saving for the date.
std::tm Local(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return t;
}

// Takes a copy because mktime normalises the tm it is given.
std::chrono::system_clock::time_point At(std::tm local) {
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

TEST(CaptureName, DatePartsAreWrittenWithoutLeadingZeros) {
    EXPECT_EQ(FileNameByDate(Local(2024, 3, 5, 9, 7, 3)), "202435_973");
    // Without padding or separators 1 November and 11 January both begin 2024111, so the name
    // alone cannot tell such days apart.
    EXPECT_EQ(FileNameByDate(Local(2024, 11, 1, 12, 0, 0)),
              FileNameByDate(Local(2024, 1, 11, 12, 0, 0)))
        << "the documented names of two days meet";
}

// The screen of a game: a software canvas in one colour that the presenter's step reads, and
// what the hidden and shown objects were when it was read.
class FrameSource : public engine::System {
public:
    FrameSource(engine::ScreenCapture& capture) : capture_(capture) {}
    void OnDraw(float) override {
        // Read before TakePending, so the flag shows the state the picture is taken under. It
        // starts true, so a later false proves that a draw happened with a capture pending.
        if (capture_.Busy() && watched) {
            activeWhenTaken = watched->activeSelf();
        }
        capture_.TakePending(canvas.renderer());
    }

    testing_support::SoftwareCanvas canvas{64, 36};
    engine::SceneObject* watched = nullptr;
    bool activeWhenTaken = true;

private:
    engine::ScreenCapture& capture_;
};

class GeneralScriptTest : public ::testing::Test {
protected:
    GeneralScriptTest() {
        folder = engine::MakeTempDirectory("velmora-captures");
        captures = {folder / "Velmora", "TempImages"};
        h.engine.services().Provide(&capture);
        h.engine.services().Provide(&captures);
        h.engine.AddSystem(screen);
        script = &h.engine.activeScene().CreateObject("General").AddComponent<GeneralScript>();
        // A frozen clock gives each capture the same date name, which makes paths predictable and
        // forces the name clash tested below.
        script->now = [] { return At(Local(2024, 3, 5, 9, 7, 3)); };
        h.Frames(1);
    }
    ~GeneralScriptTest() override { fs::remove_all(folder); }

    // One pixel is enough, as the canvas is a single colour. Alpha is set to 255, so the picture's
    // own alpha is not compared. An unreadable file fails the test and yields a default colour.
    engine::Color PictureAt(const fs::path& path) {
        const auto image = engine::ReadPng(path);
        EXPECT_TRUE(image) << path;
        if (!image) {
            return {};
        }
        const uint8_t* p = image->At(1, 1);
        return {p[0], p[1], p[2], 255};
    }

    testing_support::HeadlessEngine h;
    fs::path folder;
    engine::CaptureDef captures;
    engine::ScreenCapture capture;
    FrameSource screen{capture};
    GeneralScript* script = nullptr;
};

TEST_F(GeneralScriptTest, ACaptureHidesAndShowsForItsFrameThenPutsBothBack) {
    engine::SceneObject& pause = h.engine.activeScene().CreateObject("Pause Button");
    engine::SceneObject& logo = h.engine.activeScene().CreateObject("Logo");
    logo.SetActive(false);
    screen.watched = &pause;
    screen.canvas.Clear({200, 30, 30, 255});
    script->TakeScreenShot(pause, logo);
    EXPECT_FALSE(pause.activeSelf());
    EXPECT_TRUE(logo.activeSelf());
    h.Frames(3);
    EXPECT_FALSE(screen.activeWhenTaken) << "the picture was taken with the object hidden";
    EXPECT_TRUE(pause.activeSelf());
    EXPECT_FALSE(logo.activeSelf());
    const fs::path first = folder / "Velmora" / "TempImages202435_973.png";
    EXPECT_EQ(script->imageFinalPath, first.string());
    EXPECT_EQ(script->textureToSave.width, 64);
    EXPECT_EQ(PictureAt(first), (engine::Color{200, 30, 30, 255}));
}

TEST_F(GeneralScriptTest, ACaptureUnderANameTakenKeepsTheEarlierPicture) {
    screen.canvas.Clear({200, 30, 30, 255});
    script->TakeScreenShot();
    h.Frames(3);
    screen.canvas.Clear({30, 30, 200, 255});
    script->TakeScreenShot();
    // Two requests before a frame runs must both be kept and get names of their own, -2 and -3,
    // since the plain name is already on disk.
    script->TakeScreenShot();
    h.Frames(3);
    const fs::path saved = folder / "Velmora";
    EXPECT_EQ(PictureAt(saved / "TempImages202435_973.png"), (engine::Color{200, 30, 30, 255}));
    EXPECT_EQ(PictureAt(saved / "TempImages202435_973-2.png"), (engine::Color{30, 30, 200, 255}));
    EXPECT_TRUE(fs::exists(saved / "TempImages202435_973-3.png"));
}

TEST_F(GeneralScriptTest, TheReportLogsTheExceptionWithWhereItHappened) {
    testing_support::LogLines log;
    // The call is static, yet the text reaches the fixture's script, whose lastLoggedError keeps
    // just the latest report, without the log line's "error: " prefix.
    GeneralScript::SendExceptionEmail("bad index");
    GeneralScript::SendExceptionEmail("no ad", "AdsCaller_QV.OnEnable");
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"error: Exception in function not set: bad index",
                                        "error: Exception in AdsCaller_QV.OnEnable: no ad"}));
    EXPECT_EQ(script->lastLoggedError, "Exception in AdsCaller_QV.OnEnable: no ad");
    EXPECT_TRUE(script->isExceptionHandlingSetup);
}

TEST_F(GeneralScriptTest, TheLogSwitchHoldsUntilTheNextOne) {
    testing_support::LogLines log;
    // False comes first and swallows both lines, the error included; true then lets the same two
    // through, so the pair is expected once.
    for (const bool show : {false, true}) {
        engine::SceneObject& o = h.engine.activeScene().CreateObject("Logs");
        o.SetActive(false);
        o.AddComponent<DisableLogs>().ShowLogs = show;
        o.SetActive(true);
        engine::Log::Info("Showing banner view.");
        engine::Log::Error("Rewarded ad is not ready yet.");
    }
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Showing banner view.",
                                                   "error: Rewarded ad is not ready yet."}));
}

} // namespace
