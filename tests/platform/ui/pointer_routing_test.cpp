/*
 * Sends pointer presses, moves and lifts to the UI's router and checks which controls react and in
 * what order. The fixture places two buttons that write their press, release and click events to
 * one shared log, and the tests compare that log with the expected sequence. Pointers are told
 * apart by id, so several fingers can be down at once. The last test does the same for a toggle
 * and a slider, through their values.
 */
#include "ui_fixture.h"

#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

#include <string>
#include <vector>

namespace {

using engine::Vec2;

class PointerRoutingTest : public UiFixture {
protected:
    PointerRoutingTest() {
        gas = &AddButton("Gas", {1, 0}, {-40, 40}, {150, 230});
        jump = &AddButton("Jump", {1, 0}, {-220, 40}, {120, 120});
        for (auto [button, name] : {std::pair{gas, "gas"}, std::pair{jump, "jump"}}) {
            // A structured binding cannot be captured by a lambda before C++20, so the listeners
            // copy this string.
            const std::string n = name;
            button->onPress.AddListener([this, n] { log.push_back(n + " press"); });
            button->onRelease.AddListener([this, n] { log.push_back(n + " release"); });
            button->onClick.AddListener([this, n] { log.push_back(n + " click"); });
        }
        h.Frames(1);
    }
    engine::PointerRouter& pointers() { return ui.pointers(); }

    engine::Button* gas = nullptr;
    engine::Button* jump = nullptr;
    std::vector<std::string> log;
    // Beside both buttons: Gas covers x 1090 to 1240 and y 450 to 680, and Jump lies to its left
    // near the bottom.
    const Vec2 nowhere{640, 100};
};

TEST_F(PointerRoutingTest, APressIsReleasedAndClickedWhereItLifts) {
    struct Case {
        const char* name;
        Vec2 liftAt;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"lifts over the pedal", {1165, 565}, {"gas press", "gas release", "gas click"}},
        // A pedal stays pressed while its finger slides off, and lets go when it lifts.
        {"slides off and lifts elsewhere", {640, 100}, {"gas press", "gas release"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        pointers().Down(7, Centre("Gas"));
        EXPECT_TRUE(gas->isPressed());
        // The button must stay pressed wherever this goes; only the place of the lift decides
        // whether a click follows the release.
        pointers().Move(7, c.liftAt);
        EXPECT_TRUE(gas->isPressed());
        pointers().Up(7, c.liftAt);
        EXPECT_FALSE(gas->isPressed());
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(PointerRoutingTest, GasStaysHeldWhileJumpIsTappedWithAnotherFinger) {
    pointers().Down(1, Centre("Gas"));
    pointers().Down(2, Centre("Jump"));
    EXPECT_TRUE(gas->isPressed());
    EXPECT_TRUE(jump->isPressed());
    pointers().Up(2, Centre("Jump"));
    EXPECT_TRUE(gas->isPressed());
    EXPECT_FALSE(jump->isPressed());
    pointers().Up(1, Centre("Gas"));
    // Each finger ends only its own press, so Jump's whole tap falls between Gas's press and
    // release.
    EXPECT_EQ(log, (std::vector<std::string>{"gas press", "jump press", "jump release",
                                             "jump click", "gas release", "gas click"}));
}

TEST_F(PointerRoutingTest, AControlHeldByTwoPointersLetsGoWithTheLast) {
    pointers().Down(1, Centre("Gas"));
    pointers().Down(2, Centre("Gas"));
    pointers().Up(1, nowhere);
    EXPECT_TRUE(gas->isPressed());
    pointers().Up(2, nowhere);
    EXPECT_FALSE(gas->isPressed());
    // The second finger adds no press of its own and the first lift no release. There is no click,
    // as both fingers lift off the button.
    EXPECT_EQ(log, (std::vector<std::string>{"gas press", "gas release"}));
}

TEST_F(PointerRoutingTest, PointersThatMissOrAreBlockedPressNothing) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"lands beside every control", [] {}},
        {"the control is not interactable", [this] { gas->interactable = false; }},
        {"the control is switched off", [this] { gas->SetEnabled(false); }},
        {"a panel covers the control",
         [this] {
             Place("Cover", {0, 0}, {}, {1280, 720}).AddComponent<engine::Image>();
         }},
        {"the control is hidden", [this] { gas->gameObject().SetActive(false); }},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        log.clear();
        // Taken before the case is arranged, because a hidden control drops out of the layout and
        // has no centre there.
        const Vec2 at = i == 0 ? nowhere : Centre("Gas");
        cases[i].arrange();
        // The layout has to be built anew, or the press would be tested against the controls as
        // they were.
        ui.Invalidate();
        pointers().Down(3, at);
        pointers().Up(3, at);
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // log.
        EXPECT_TRUE(log.empty()) << log.front();
        // Every case is undone here, since all of them work on the same button.
        gas->interactable = true;
        gas->SetEnabled(true);
        gas->gameObject().SetActive(true);
        if (auto* cover = canvasObject->FindChild("Cover")) {
            h.engine.Destroy(*cover);
        }
        h.Frames(1);
    }
}

TEST_F(PointerRoutingTest, TogglesFlipOnATapAndSlidersFollowTheDrag) {
    engine::SceneObject& check = Place("Check", {0, 1}, {20, -20}, {40, 40});
    auto& toggle = check.AddComponent<engine::Toggle>();
    engine::SceneObject& track = Place("Volume", {0.5f, 1}, {0, -40}, {400, 30});
    auto& slider = track.AddComponent<engine::Slider>();
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> values;
    slider.onValueChanged.AddListener([&values](float v) { values.push_back(v); });
    ui.Invalidate();
    pointers().Down(4, Centre("Check"));
    pointers().Up(4, Centre("Check"));
    EXPECT_TRUE(toggle.isOn());
    pointers().Down(5, Centre("Volume"));                // x 640 of 440..840: half way
    pointers().Move(5, Centre("Volume") + Vec2{500, 0}); // past the end: the maximum
    pointers().Move(5, Centre("Volume") + Vec2{-121, 0});
    pointers().Up(5, nowhere);
    // The last move is at x 519, which is 79 of 400 along: 1.975, rounded to 2. The lift at x 640
    // would read 5 but adds no value, so the slider keeps what the last move gave it.
    EXPECT_EQ(values, (std::vector<float>{5, 10, 2}));
}

} // namespace
