/*
 * Turns a short table of promotions into finished ad creatives. Each row picks a palette and a
 * car; the car is composed from body and wheels, then used twice, small within a landscape for the
 * picture and alone for the icon. All composition goes through Add, which copies shapes from one
 * sprite into another, so the source sprites are never altered.
 */
#include "scenes/ads/house_creatives.h"
#include "scenes/menus/menu_links.h"

#include "scenes/art/palette.h"
#include "scenes/art/shapes.h"
#include "scenes/art/sprite_raster.h"
#include "scenes/art/world_sprites.h"
#include "scenes/cars/car_table.h"

#include <memory>
#include <string>

namespace scenes {
namespace {

using engine::Vec2;

constexpr int kIconSize = 96;
// Wheel centres relative to the body's origin, before any scaling.
constexpr Vec2 kRearWheel{-1.25f, -0.4f};
constexpr Vec2 kFrontWheel{1.3f, -0.4f};

struct Promotion {
    const char* headline;
    const char* body;
    const char* callToAction;
    art::Theme theme;
    bool night;
    int car; // index into the car table
};

// Short enough for the native card: a headline of about 15 letters, a body of one line.
const Promotion kPromotions[] = {
    {"Desert dunes", "Eight levels under a blazing sun.", "Play", art::Theme::Desert, false, 1},
    {"Snow and jumps", "The winter track is open.", "Race", art::Theme::Snow, false, 2},
    {"Forest by night", "Race between the trees at night.", "Play", art::Theme::Forest, true, 4},
    {"A faster ride", "Unlock it, leave them behind.", "Get it", art::Theme::City, true, 3},
};

// Appends a scaled and shifted copy of each shape. Points and offset take the scale and then the
// shift; radius, size and outline width are lengths and take the scale alone. A wheel placed at
// (-1.25, -0.4) on the car lands at (-0.6875, -0.57) when the car is added at (0, -0.35) with
// scale 0.55.
void Add(engine::Sprite& to, const engine::Sprite& from, Vec2 at, float scale) {
    // Taken by value on purpose: the edits below must not reach the source, whose wheel is added
    // twice.
    for (engine::SpriteShape s : from.shapes) {
        for (Vec2& p : s.points) {
            p = at + p * scale;
        }
        s.offset = at + s.offset * scale;
        s.radius *= scale;
        s.size = s.size * scale;
        s.outlineWidth *= scale;
        to.shapes.push_back(std::move(s));
    }
}

// A car on its wheels, centred on the origin.
std::shared_ptr<engine::Sprite> CarPicture(const CarModel& car) {
    auto picture = std::make_shared<engine::Sprite>();
    picture->name = car.name;
    const auto wheel = art::WheelSprite();
    Add(*picture, *art::CarBodySprite(car.paint), {0, 0}, 1);
    Add(*picture, *wheel, kRearWheel, 1);
    Add(*picture, *wheel, kFrontWheel, 1);
    return picture;
}

// The car on the track's ground under its sky, hills and sun (or moon).
std::shared_ptr<engine::Sprite> TrackPicture(const art::Palette& palette, const CarModel& car) {
    auto picture = std::make_shared<engine::Sprite>();
    picture->name = "Track Picture";
    // Shapes go in from back to front, so the order matters: sky, sun, far hills, near hills,
    // ground, car. The sky covers y from -1.8 to 3, which sets the picture's extent of 8 by 4.8.
    picture->shapes.push_back(art::Rect({0, 0.6f}, {8, 4.8f}, palette.skyBottom));
    picture->shapes.push_back(art::Circle({2.6f, 2.1f}, 0.55f, palette.sun));
    picture->shapes.push_back(art::Polygon(
        {{-4, -0.6f}, {4, -0.6f}, {4, 0.9f}, {2.2f, 1.6f}, {0.4f, 0.7f}, {-1.6f, 1.4f}, {-4, 0.5f}},
        palette.far));
    picture->shapes.push_back(art::Polygon(
        {{-4, -0.9f}, {4, -0.9f}, {4, 0.2f}, {1.2f, 0.6f}, {-2, 0}, {-4, 0.3f}}, palette.near));
    // Its top edge is -1.25 + 0.35 = -0.9, exactly the base of the near hills, so no sky shows
    // between them.
    picture->shapes.push_back(art::Rect({0, -1.25f}, {8, 0.7f}, palette.groundTop));
    picture->shapes.push_back(art::Rect({0, -1.7f}, {8, 0.2f}, palette.groundBody));
    Add(*picture, *CarPicture(car), {0, -0.35f}, 0.55f);
    return picture;
}

} // namespace

std::vector<engine::ads::HouseCreative> HouseCreatives() {
    std::vector<engine::ads::HouseCreative> creatives;
    const auto cars = CarTable();
    for (const Promotion& p : kPromotions) {
        const art::Palette& palette = art::PaletteFor(p.theme, p.night);
        // The remainder keeps a row valid if the table shrinks: with 3 cars, index 4 picks car 1.
        // The table must hold at least one car, since a remainder by zero is undefined.
        const CarModel& car = cars[static_cast<size_t>(p.car) % cars.size()];
        engine::ads::HouseCreative c;
        c.headline = p.headline;
        c.body = p.body;
        c.callToAction = p.callToAction;
        c.link = kStorePageLink;
        c.background = art::Darker(palette.skyTop, 0.35f);
        c.accent = art::hud::kGas;
        c.picture = TrackPicture(palette, car);
        // The icon is turned into pixels here, over the lower sky colour, while the picture stays
        // a sprite of shapes.
        c.icon = art::RasterizeSprite(*CarPicture(car), kIconSize, palette.skyBottom);
        creatives.push_back(std::move(c));
    }
    return creatives;
}

// Sets three colours and leaves the other style fields at their defaults.
engine::ads::HouseAdStyle HouseAdLook() {
    engine::ads::HouseAdStyle style;
    style.badge = art::hud::kGold;
    style.progress = art::hud::kGold;
    style.button = art::hud::kJump;
    return style;
}

} // namespace scenes
