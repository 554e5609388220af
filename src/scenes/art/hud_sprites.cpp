/*
 * Draws the controls from plain shapes, added back to front so that each plate lies under its
 * details. Both pedals come from one routine and differ in accent, proportions and number of ribs;
 * the two icons are built directly. Each call makes a new sprite.
 */
#include "scenes/art/hud_sprites.h"

#include "scenes/art/palette.h"
#include "scenes/art/shapes.h"

namespace art {
namespace {

constexpr Color kPlate{52, 56, 66, 255};
constexpr Color kRib{28, 30, 36, 255};
constexpr Color kEdge{12, 14, 18, 255};

// Two nested plates and a ladder of ribs. Needs at least 2 ribs, because the spacing divides by
// ribs - 1.
std::shared_ptr<const engine::Sprite> Pedal(const char* name, Color accent, Vec2 size, int ribs) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = name;
    s->shapes.push_back(Polygon(RoundedRect({0, 0}, size, 0.12f), kPlate, kEdge, 0.035f));
    // Smaller by 0.1 each way, which leaves a rim of 0.05 of the darker plate all round; the
    // accent colour appears only as this plate's outline.
    s->shapes.push_back(Polygon(RoundedRect({0, 0}, size - Vec2{0.1f, 0.1f}, 0.09f),
                                Lighter(kPlate, 0.08f), accent, 0.03f));
    for (int i = 0; i < ribs; ++i) {
        // Spreads the ribs evenly from -0.34 to 0.34 of the height. For the gas pedal, 0.96 high
        // with 6 ribs, they run from about -0.326 to 0.326 in steps of about 0.131.
        const float y =
            -size.y * 0.34f + size.y * 0.68f * static_cast<float>(i) / static_cast<float>(ribs - 1);
        s->shapes.push_back(Polygon(RoundedRect({0, y}, {size.x * 0.62f, 0.045f}, 0.02f), kRib));
    }
    return s;
}

} // namespace

std::shared_ptr<const engine::Sprite> GasPedalSprite() {
    return Pedal("Gas Pedal", hud::kGas, {0.62f, 0.96f}, 6);
}

std::shared_ptr<const engine::Sprite> BrakePedalSprite() {
    return Pedal("Brake Pedal", hud::kBrake, {0.9f, 0.7f}, 4);
}

std::shared_ptr<const engine::Sprite> JumpIconSprite() {
    auto s = std::make_shared<engine::Sprite>();
    s->name = "Jump";
    s->shapes.push_back(Circle({}, 0.48f, hud::kJump, Darker(hud::kJump, 0.5f), 0.04f));
    // An arrow pointing up, as one outline: the head is 0.48 wide and the shaft 0.2. The points go
    // round in order, so a new one must be inserted in its place along the edge.
    s->shapes.push_back(Polygon({{-0.24f, 0.0f},
                                 {0, 0.26f},
                                 {0.24f, 0.0f},
                                 {0.1f, 0.0f},
                                 {0.1f, -0.24f},
                                 {-0.1f, -0.24f},
                                 {-0.1f, 0.0f}},
                                {255, 255, 255, 255}));
    return s;
}

std::shared_ptr<const engine::Sprite> PauseIconSprite() {
    auto s = std::make_shared<engine::Sprite>();
    s->name = "Pause";
    s->shapes.push_back(
        Polygon(RoundedRect({}, {0.96f, 0.96f}, 0.24f), hud::kPanel, hud::kPanelEdge, 0.03f));
    // The bars are centred 0.13 either side of the middle and 0.14 wide, which leaves a gap of
    // 0.12 between them.
    s->shapes.push_back(Polygon(RoundedRect({-0.13f, 0}, {0.14f, 0.46f}, 0.04f), hud::kText));
    s->shapes.push_back(Polygon(RoundedRect({0.13f, 0}, {0.14f, 0.46f}, 0.04f), hud::kText));
    return s;
}

} // namespace art
