/*
 * Builds the menus' pictures in code: sprites as lists of shapes painted back to front, and one
 * texture computed pixel by pixel. The padlock, arrows and button faces are drawn straight in the
 * unit square. The theme and car pictures instead collect sprites made in world units and pass
 * them through PictureBox, which turns their shapes into polygons of that square. Nothing is
 * cached here, so a call builds its picture anew, and the same arguments give the same hills
 * because their randomness comes from a seed.
 */
#include "scenes/menus/menu_art.h"

#include "scenes/art/shapes.h"
#include "scenes/art/world_sprites.h"
#include "scenes/cars/car_sprites.h"
#include "scenes/cars/car_template.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

using engine::Sprite;

constexpr float kTurn = 6.2831853f;
constexpr int kCirclePoints = 28;
constexpr Color kMetal{255, 206, 64, 255};
constexpr Color kMetalEdge{120, 84, 10, 255};
constexpr Color kShackle{210, 214, 222, 255};
constexpr Color kShackleEdge{70, 74, 86, 255};
constexpr Color kWhite{255, 255, 255, 255};

// Returned non-const so that the builders can still append shapes; it becomes a pointer to a const
// Sprite when they return it as a SpriteRef.
std::shared_ptr<Sprite> Make(const char* name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    return sprite;
}

std::vector<Vec2> CirclePoints(Vec2 centre, float radius) {
    std::vector<Vec2> points;
    for (int i = 0; i < kCirclePoints; ++i) {
        // The last point, i = 27, stops one step short of a full turn, so the first point is not
        // repeated at the end of the polygon.
        const float a = kTurn * static_cast<float>(i) / kCirclePoints;
        points.push_back(centre + Vec2{std::cos(a) * radius, std::sin(a) * radius});
    }
    return points;
}

// Maps the world box (`centre`, `size`) onto the unit square, each shape as a polygon held
// inside the box, so an image of any aspect keeps circles round and cuts what lies outside.
class PictureBox {
public:
    PictureBox(Vec2 centre, Vec2 size) : centre_(centre), size_(size) {}

    // Appends after the shapes already in `into`, so the order of the Add calls is the order of
    // painting. `at` is where the sprite's own origin goes in world units.
    void Add(Sprite& into, const Sprite& from, Vec2 at) const {
        for (const SpriteShape& shape : from.shapes) {
            into.shapes.push_back(Mapped(shape, at));
        }
    }

private:
    Vec2 Map(Vec2 p) const {
        const Vec2 half = size_ * 0.5f;
        const Vec2 local = p - centre_;
        // Clamping comes before the division, so results stay within -0.5 to 0.5. In a box 20 tall
        // centred on y = 5, a point at y = 17 is 12 above the centre, is held to 10 and maps to
        // 0.5. A shape wholly beyond one side collapses onto that edge and shows no area. Neither
        // side of the box may be zero.
        return {std::clamp(local.x, -half.x, half.x) / size_.x,
                std::clamp(local.y, -half.y, half.y) / size_.y};
    }
    SpriteShape Mapped(const SpriteShape& shape, Vec2 at) const {
        std::vector<Vec2> points;
        // Circles and rectangles are turned into points first, because x and y are divided by
        // different lengths: a single radius could not describe the result in a box that isn't
        // square.
        if (shape.kind == engine::ShapeKind::Circle) {
            points = CirclePoints(shape.offset, shape.radius);
        } else if (shape.kind == engine::ShapeKind::Rectangle) {
            points = RoundedRect(shape.offset, shape.size, 0, 2);
        } else {
            points = shape.points;
        }
        for (Vec2& p : points) {
            // The offset is added before mapping, so the clamp judges the point where it finally
            // lies in the world.
            p = Map(p + at);
        }
        // An outline has one width for both directions, so it is scaled by the height alone: 0.1
        // in a box 20 tall becomes 0.005.
        return Polygon(std::move(points), shape.fill, shape.outline, shape.outlineWidth / size_.y);
    }

    Vec2 centre_;
    Vec2 size_;
};

// The padlock's bow: an arch with two legs, counter-clockwise from the right leg's foot.
std::vector<Vec2> Shackle() {
    // The bow is 0.12 thick and peaks at 0.2 + 0.27 = 0.47, just inside the unit square. Its feet
    // end at -0.05, well below the top of the padlock's body at 0.13.
    constexpr float kOuter = 0.27f, kInner = 0.15f, kCentre = 0.2f, kFoot = -0.05f;
    constexpr int kSteps = 12;
    std::vector<Vec2> points{{kOuter, kFoot}};
    for (int i = 0; i <= kSteps; ++i) {
        const float a = kTurn * 0.5f * static_cast<float>(i) / kSteps;
        points.push_back({std::cos(a) * kOuter, kCentre + std::sin(a) * kOuter});
    }
    points.push_back({-kOuter, kFoot});
    points.push_back({-kInner, kFoot});
    // The inner arch runs backwards, from left to right, so that both arches and the feet form one
    // closed loop that doesn't cross itself.
    for (int i = kSteps; i >= 0; --i) {
        const float a = kTurn * 0.5f * static_cast<float>(i) / kSteps;
        points.push_back({std::cos(a) * kInner, kCentre + std::sin(a) * kInner});
    }
    points.push_back({kInner, kFoot});
    return points;
}

// Mixes the seed's bits and returns a value from 0 to 0.999 in steps of 0.001. The arithmetic must
// stay unsigned, where overflow wraps by definition.
float Hash01(unsigned seed) {
    seed = (seed ^ 61u) ^ (seed >> 16);
    seed *= 0x27d4eb2du;
    seed ^= seed >> 15;
    return static_cast<float>(seed % 1000u) / 1000.0f;
}

} // namespace

SpriteRef PadlockSprite() {
    auto s = Make("Padlock");
    // The bow goes first so that the body, painted next, hides its feet.
    s->shapes.push_back(Polygon(Shackle(), kShackle, kShackleEdge, 0.04f));
    s->shapes.push_back(
        Polygon(RoundedRect({0, -0.17f}, {0.8f, 0.6f}, 0.1f), kMetal, kMetalEdge, 0.05f));
    s->shapes.push_back(Circle({0, -0.12f}, 0.08f, kMetalEdge));
    // The keyhole's slot spans y from -0.33 to -0.17 and the disc above it ends at -0.20, so the
    // two overlap and read as one hole.
    s->shapes.push_back(Rect({0, -0.25f}, {0.07f, 0.16f}, kMetalEdge));
    return s;
}

SpriteRef ArrowSprite(bool pointsLeft) {
    auto s = Make(pointsLeft ? "Arrow Left" : "Arrow Right");
    const float x = pointsLeft ? -1.0f : 1.0f;
    // A corner radius of half the side leaves no straight edges, which makes this rounded square a
    // disc.
    s->shapes.push_back(
        Polygon(RoundedRect({}, {0.96f, 0.96f}, 0.48f, 10), hud::kPanel, hud::kPanelEdge, 0.03f));
    std::vector<Vec2> head{{0.2f * x, 0}, {-0.1f * x, 0.26f}, {-0.1f * x, -0.26f}};
    if (!pointsLeft) {
        std::swap(head[1], head[2]);
    }
    s->shapes.push_back(Polygon(head, kWhite));
    return s;
}

SpriteRef ButtonFaceSprite(Vec2 size, Color fill, Color edge) {
    auto s = Make("Button Face");
    const float radius = std::min(size.x, size.y) * 0.18f;
    // Corners are laid out in canvas units and then divided by the button's size, so they come out
    // round once the image is stretched back. For 320×112 the radius is 20.16, which becomes 0.063
    // across but 0.18 up. Both sides must be above zero, and the width above the 16 units taken
    // off the lighter patch.
    auto unit = [size](std::vector<Vec2> points) {
        for (Vec2& p : points) {
            p = {p.x / size.x, p.y / size.y};
        }
        return points;
    };
    s->shapes.push_back(Polygon(unit(RoundedRect({}, size, radius, 8)), fill, edge, 0.03f));
    // A lighter upper half gives the face some volume.
    s->shapes.push_back(Polygon(
        unit(RoundedRect({0, size.y * 0.2f}, {size.x - 16, size.y * 0.42f}, radius * 0.7f, 8)),
        Lighter(fill, 0.18f)));
    return s;
}

std::shared_ptr<engine::Texture> HillBandTexture(Color color, unsigned seed) {
    constexpr int kWidth = 512, kHeight = 128;
    auto t = std::make_shared<engine::Texture>("Hill Band", kWidth, kHeight);
    const float p1 = Hash01(seed) * kTurn, p2 = Hash01(seed + 1) * kTurn;
    for (int x = 0; x < kWidth; ++x) {
        // Whole waves across the band, so its ends meet without a seam.
        const float u = static_cast<float>(x) / kWidth * kTurn;
        // The waves add at most 0.3 either way, so the ridge stays between 0.15 and 0.75 of the
        // height, about 19 to 96 pixels, and never touches the top or bottom edge.
        const float ridge =
            kHeight * (0.45f + 0.2f * std::sin(2 * u + p1) + 0.1f * std::sin(5 * u + p2));
        for (int y = 0; y < kHeight; ++y) {
            // Rows count down from the top while the ridge is measured up from the bottom, hence
            // the flip: row 127 is height 0.
            const float above = ridge - static_cast<float>(kHeight - 1 - y);
            // Gives the ridge a soft edge. With the ridge at 60.3, the pixel at height 59 is
            // opaque, the one at 60 has coverage 0.8 and the one at 61 is clear.
            const float coverage = std::clamp(above + 0.5f, 0.0f, 1.0f);
            // Clear pixels keep the band's colour, so averaging neighbouring pixels changes the
            // opacity and not the hue.
            t->At(x, y) = {color.r, color.g, color.b,
                           static_cast<uint8_t>(static_cast<float>(color.a) * coverage)};
        }
    }
    return t;
}

SpriteRef ThemePictureSprite(Theme theme, bool night, float aspect) {
    const Palette& palette = PaletteFor(theme, night);
    constexpr float kHeight = 20;
    // The box shows heights from -5 to 15. With an aspect of 1.5 it is 30 wide, `half` is 15 and
    // the sun stands at x = 8.25.
    const PictureBox box({0, 5}, {kHeight * aspect, kHeight});
    const float half = kHeight * aspect * 0.5f;
    auto s = Make("Theme Picture");
    box.Add(*s, *SunSprite(palette), {half * 0.55f, 11});
    // The hills run 2 units past both sides, so their ends fall outside the picture and are held
    // to its border.
    box.Add(*s, *BackdropSprite(theme, palette.far, -half - 2, half + 2, 10, 11), {0, -1});
    box.Add(*s, *BackdropSprite(theme, palette.near, -half - 2, half + 2, 6, 23), {0, -3});
    std::vector<Vec2> surface;
    // Steps of 1 may stop up to 1 short of the limit, so the extra unit on each side makes sure
    // the ground still reaches the picture's edge.
    for (float x = -half - 1; x <= half + 1; x += 1) {
        surface.push_back({x, -2.2f + 0.6f * std::sin(x * 0.25f)});
    }
    box.Add(*s, *TerrainSprite(surface, -8, palette), {});
    const float decorations[] = {-0.7f, -0.25f, 0.5f};
    unsigned variant = 0;
    for (float share : decorations) {
        const float x = half * share;
        // Repeats the wave of the surface above, 0.25 lower, so decorations follow the ground and
        // stand slightly sunk in it. Change both formulas together.
        box.Add(*s, *DecorationSprite(theme, palette, variant++),
                {x, -2.45f + 0.6f * std::sin(x * 0.25f)});
    }
    return s;
}

SpriteRef CarPictureSprite(const scenes::CarModel& car) {
    constexpr float kSpan = 5; // metres across the square
    const PictureBox box({0, 0.2f}, {kSpan, kSpan});
    auto s = Make("Car Picture");
    // The driver goes in before the body, which then covers whatever overlaps it; the wheels come
    // last, over the body. One wheel sprite serves both axles, placed by the car's own offsets.
    box.Add(*s, *scenes::DriverSprite(car), scenes::DriverSeat(car));
    box.Add(*s, *scenes::CarBodySprite(car), {});
    const auto wheel = scenes::WheelSprite(car);
    box.Add(*s, *wheel, car.rearWheel);
    box.Add(*s, *wheel, car.frontWheel);
    return s;
}

} // namespace art
