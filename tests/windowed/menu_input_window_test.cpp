// Menus in the game's real window under Xvfb: the mouse and a finger drag a snapping list
// through SDL's events, and keys move a focus ring that the picture shows.

#include "app/backends.h"
#include "app/options.h"

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_snap.h"
#include "platform/window/window.h"

#include "support/headless.h"
#include "window_capture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::Vec2;

// No box in the menu has a colour that passes IsRing, so a match in the picture can only come from
// the focus ring.
constexpr engine::Color kRingColour{255, 0, 255, 255};

class MenuWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "no display: run under xvfb-run";
        }
        setenv("SDL_RENDER_DRIVER", "software", 1);
        folder = fs::temp_directory_path() / ("velmora-menu-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        backends = std::make_unique<app::Backends>(h.engine, app::Options{});
        std::string error;
        ASSERT_TRUE(backends->OpenWindowed(folder, error)) << error;
        backends->Attach();
        BuildMenu();
        // Lets the new components run and the layout settle before a test sends input.
        h.Frames(3);
    }
    void TearDown() override {
        backends.reset();
        fs::remove_all(folder);
    }

    // One value serves as both anchors and the pivot, so the offset runs from a point of the
    // parent to the same point of the box. "Next", with anchor x 1 and offset x -40, has its right
    // edge 40 units inside the right edge of the canvas.
    engine::SceneObject& Box(engine::SceneObject& parent, const std::string& name, Vec2 anchor,
                             Vec2 at, Vec2 size, engine::Color colour) {
        engine::SceneObject& o = parent.AddChild(name);
        auto& rect = o.AddComponent<engine::RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
        rect.anchoredPosition = at;
        rect.sizeDelta = size;
        auto& image = o.AddComponent<engine::Image>();
        image.color = colour;
        image.cornerRadius = 16;
        return o;
    }
    void BuildMenu() {
        engine::SceneObject& root = h.engine.activeScene().CreateObject("Canvas");
        root.AddComponent<engine::Canvas>();
        engine::SceneObject& strip =
            Box(root, "Cars", {0.5f, 0.5f}, {}, {1280, 400}, {40, 60, 90, 255});
        engine::SceneObject& content = strip.AddChild("Content");
        content.AddComponent<engine::RectTransform>();
        list = &strip.AddComponent<engine::ScrollSnap>();
        list->content = &content;
        // Panels are added in index order, and the tests compare CurrentPanel with these indices.
        // Each click on a "Play" button adds to the same counter, so the counter alone does not
        // tell which one was pressed.
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject& panel = Box(content, "Panel " + std::to_string(i), {0.5f, 0.5f},
                                             {}, {600, 300}, {230, 230, 230, 255});
            list->panels.emplace_back(&panel);
            Box(panel, "Play " + std::to_string(i), {0.5f, 0.5f}, {0, -80}, {200, 80},
                {60, 170, 80, 255})
                .AddComponent<engine::Button>()
                .onClick.AddListener([this] { ++plays; });
        }
        auto& previous = Box(root, "Previous", {0, 0}, {40, 40}, {120, 120}, {250, 180, 40, 255})
                             .AddComponent<engine::Button>();
        auto& next = Box(root, "Next", {1, 0}, {-40, 40}, {120, 120}, {250, 180, 40, 255})
                         .AddComponent<engine::Button>();
        list->previousButton = &previous;
        list->nextButton = &next;
        navigator = &root.AddComponent<engine::FocusNavigator>();
        // Focus starts on "Next", so the first Return in the key test presses it without moving
        // there.
        navigator->firstFocus = &next;
        navigator->focusColor = kRingColour;
        navigator->onBack.AddListener([this] { ++backs; });
    }

    Uint32 WindowId() { return SDL_GetWindowID(backends->window()->handle()); }
    // Sends one event through SDL's queue and runs a frame, so each event is handled in a frame of
    // its own. SDL_Event is a union: motion and button events keep their coordinates in different
    // members, and only the one that matches the type may be filled.
    void Mouse(Uint32 type, Vec2 at) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = static_cast<Sint32>(at.x);
            event.motion.y = static_cast<Sint32>(at.y);
            event.motion.windowID = WindowId();
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = static_cast<Sint32>(at.x);
            event.button.y = static_cast<Sint32>(at.y);
            event.button.windowID = WindowId();
        }
        SDL_PushEvent(&event);
        h.Frames(1);
    }
    // SDL gives touch positions as fractions of the window, so the point is divided by its 1280 by
    // 720 size: (1100, 360) becomes about (0.86, 0.5). The finger id stays the same from call to
    // call, which makes down, motion and up one touch.
    void Finger(Uint32 type, Vec2 at) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = 3;
        event.tfinger.x = at.x / 1280;
        event.tfinger.y = at.y / 720;
        SDL_PushEvent(&event);
        h.Frames(1);
    }
    // One key stroke takes two frames, one for the press and one for the release.
    void Key(SDL_Keycode key) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.keysym.sym = key;
            event.key.windowID = WindowId();
            SDL_PushEvent(&event);
            h.Frames(1);
        }
    }
    engine::RgbImage Capture(const std::string& name) {
        return CaptureFrame(*backends, h, folder / name);
    }
    // The layout entry is used without a null check, so the component's object must be part of the
    // canvas.
    engine::UiRect RectOf(const engine::Component& c) {
        backends->ui().Invalidate();
        return backends->ui().layout().Find(c.gameObject())->rect;
    }
    // Thresholds rather than an exact match let through ring pixels slightly blended with what
    // lies behind them.
    static bool IsRing(const uint8_t* p) { return p[0] > 200 && p[1] < 60 && p[2] > 200; }

    testing_support::HeadlessEngine h;
    std::unique_ptr<app::Backends> backends;
    fs::path folder;
    // Not owned: the scene holds these components, so the pointers are good only while their
    // objects exist.
    engine::ScrollSnap* list = nullptr;
    engine::FocusNavigator* navigator = nullptr;
    int plays = 0;
    int backs = 0;
};

TEST_F(MenuWindowTest, TheMouseDragsTheListAndAFingerFlicksIt) {
    const Vec2 from{1100, 360}; // on the strip, beside the first panel
    Mouse(SDL_MOUSEBUTTONDOWN, from);
    // Thirty steps of about 23 pixels, a frame each, take the pointer from x 1100 to x 400. The
    // last step is already at the point of release, so the button goes up without a jump.
    for (int i = 1; i <= 30; ++i) {
        Mouse(SDL_MOUSEMOTION, from + Vec2{-700.0f * i / 30, 0});
    }
    Mouse(SDL_MOUSEBUTTONUP, from + Vec2{-700, 0});
    h.RunRealSeconds(2);
    EXPECT_EQ(list->CurrentPanel(), 1);
    // An exact comparison: after two seconds the list must have come to rest on the panel, not
    // merely near it.
    EXPECT_EQ(list->Position(), 1.0f);

    Finger(SDL_FINGERDOWN, from);
    // Six steps of about 33 pixels: a much shorter path than the mouse's 700 pixels, but faster
    // per frame, so it is the speed that should carry the list to the next panel.
    for (int i = 1; i <= 6; ++i) {
        Finger(SDL_FINGERMOTION, from + Vec2{-200.0f * i / 6, 0});
    }
    Finger(SDL_FINGERUP, from + Vec2{-200, 0});
    h.RunRealSeconds(2);
    EXPECT_EQ(list->CurrentPanel(), 2);
    // Neither gesture may end as a click on a "Play" button.
    EXPECT_EQ(plays, 0);
}

TEST_F(MenuWindowTest, KeysMoveAVisibleRingAndPressWhatItSurrounds) {
    const engine::UiRect next = RectOf(*navigator->firstFocus);
    const engine::RgbImage picture = Capture("focus.png");
    // The ring runs 8 units outside the button, and leaves the button itself alone.
    const int top = static_cast<int>(next.min.y) - 8;
    bool ringAbove = false;
    // Looks at seven rows, from 11 to 5 pixels above the button, so that rounding or the thickness
    // of the ring cannot make the check miss it.
    for (int y = top - 3; y <= top + 3; ++y) {
        ringAbove = ringAbove || IsRing(picture.At(static_cast<int>(next.Centre().x), y));
    }
    EXPECT_TRUE(ringAbove);
    EXPECT_FALSE(
        IsRing(picture.At(static_cast<int>(next.Centre().x), static_cast<int>(next.Centre().y))));

    Key(SDLK_RETURN); // Next
    // The list has to finish moving first: the Left key below is expected to reach the button on
    // panel 1, which must be in place by then.
    h.RunRealSeconds(2);
    EXPECT_EQ(list->CurrentPanel(), 1);
    Key(SDLK_LEFT);
    EXPECT_EQ(navigator->Focused()->gameObject().name, "Play 1");
    Key(SDLK_RETURN);
    EXPECT_EQ(plays, 1);
    Key(SDLK_ESCAPE);
    EXPECT_EQ(backs, 1);
}

} // namespace
