/*
 * Builds the landscape behind the menus and, separately, a burst of sparkles. The sky, the sun,
 * the clouds and two rows of hills are children of the camera, so they keep their place on the
 * screen as it moves, while the flat road and its trees stand in the world. Bands are sized from
 * their distance by the camera's perspective and layered by sorting order. The returned MenuWorld
 * gives the caller the camera and the scrollers of the clouds and hills; the sky has none.
 */
#include "scenes/menus/menu_world.h"

#include "scenes/art/palette.h"
#include "scenes/art/world_sprites.h"
#include "scenes/menus/menu_art.h"
#include "scenes/terrain/terrain_builder.h"
#include "vehicle/car_orders.h"

#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/quad_renderer.h"
#include "platform/render/sprite_renderer.h"

#include <cmath>

namespace scenes {
namespace {

constexpr art::Theme kTheme = art::Theme::Countryside;
constexpr float kCameraDistance = 15;
constexpr float kCameraHeight = 4.5f;
constexpr float kRoadStart = -60;
constexpr float kRoadSpacing = 4;
constexpr float kTreeSpacing = 23;
constexpr float kHalfView = 0.57735f; // tan 30°: half the height of the view per metre away
// Bands are cut to this width, so a screen wider than 2.4 to 1 would see past their ends.
constexpr float kWidestAspect = 2.4f;
constexpr int kSkyOrder = -80;
constexpr int kDecorationOrder = -15;
constexpr int kBurstOrder = car_orders::kOverAll; // over any car shown

// A band that sits at fixed screen heights (fractions of the view, from the bottom) at
// `distance` metres from the camera, and scrolls as far away things would.
struct Band {
    const char* name;
    float distance;
    float bottom, top;
    float tiles;
    int order;
};

engine::QuadRenderer& AddBand(engine::SceneObject& camera, const Band& band,
                              std::shared_ptr<const engine::Texture> texture) {
    // The view's height at the band's distance turns screen fractions into metres. For the far
    // hills, 60 m away, it is 69.3; their span of 0.2 to 0.55 then gives a height of 24.2 and a
    // centre at (0.375 - 0.5) × 69.3, about 8.7 below the camera's axis.
    const float viewHeight = 2 * band.distance * kHalfView;
    engine::SceneObject& o = camera.AddChild(band.name);
    o.localPosition = {0, ((band.bottom + band.top) * 0.5f - 0.5f) * viewHeight, band.distance};
    auto& quad = o.AddComponent<engine::QuadRenderer>();
    quad.size = {viewHeight * kWidestAspect, (band.top - band.bottom) * viewHeight};
    quad.sortingOrder = band.order;
    quad.material->SetTexture(engine::kMainTexture, std::move(texture));
    quad.material->SetTextureScale(engine::kMainTexture, {band.tiles, 1});
    return quad;
}

// Reads the quad's width, so the quad must already have been sized by AddBand for this same band.
ScrollTexture_Menu& Scrolling(engine::QuadRenderer& quad, const Band& band) {
    auto& scroll = quad.gameObject().AddComponent<ScrollTexture_Menu>();
    // One tile spans this many metres of the road's plane, seen from the camera.
    const float tile = quad.size.x / band.tiles;
    scroll.scrollSpeed = tile * band.distance / kCameraDistance;
    scroll.meshRenderer = quad;
    return scroll;
}

void Road(engine::Scene& scene, const art::Palette& palette, float length) {
    HeightProfile flat;
    flat.startX = kRoadStart;
    flat.spacing = kRoadSpacing;
    // One height every 4 m, plus one to close the last stretch: a length of 200 gives 66 heights,
    // from x = -60 to 200. Division rounds down, so other lengths may end up to 4 m short.
    // `length` must not be below kRoadStart, or the count would turn negative before the cast.
    flat.heights.assign(static_cast<size_t>((length - kRoadStart) / kRoadSpacing) + 1, 0);
    TerrainStyle style;
    style.grass = palette.groundTop;
    style.earth = palette.groundBody;
    style.depth = 12;
    BuildTerrain(scene, flat, style);
    unsigned variant = 0;
    // Uneven but repeatable gaps, without a random generator. std::fmod keeps the sign of x, so
    // gaps are 14 to 23 m left of zero and 23 to 32 m right of it: from -52 the remainder is -3.4
    // and the next tree stands at -32.4. The step stays positive, so the loop ends.
    for (float x = kRoadStart + 8; x < length; x += kTreeSpacing + std::fmod(x * 3.7f, 9.0f)) {
        engine::SceneObject& tree = scene.CreateObject("Tree");
        // Set 2 m behind the road's plane and sunk 0.3 into the ground.
        tree.localPosition = {x, -0.3f, 2};
        auto& sprite = tree.AddComponent<engine::SpriteRenderer>();
        sprite.sprite = art::DecorationSprite(kTheme, palette, variant++);
        sprite.sortingOrder = kDecorationOrder;
    }
}

} // namespace

MenuWorld BuildMenuWorld(engine::Scene& scene, float roadLength) {
    const art::Palette& palette = art::PaletteFor(kTheme, false);
    engine::SceneObject& camera = scene.CreateObject("Main Camera");
    camera.tag = engine::kMainCameraTag;
    camera.localPosition = {0, kCameraHeight, -kCameraDistance};
    camera.AddComponent<engine::Camera>().backgroundColor = palette.skyBottom;
    AddBand(camera, {"Sky", 110, 0, 1, 1, kSkyOrder}, art::SkyTexture(palette));
    engine::SceneObject& sun = camera.AddChild("Sun");
    // At 90 m the view reaches about 52 above the axis, so 26 puts the sun at three quarters of
    // the screen's height. That is inside the clouds' band, whose higher order lets them drift
    // across it.
    sun.localPosition = {30, 26, 90};
    sun.localScale = {2.6f, 2.6f};
    auto& sunSprite = sun.AddComponent<engine::SpriteRenderer>();
    sunSprite.sprite = art::SunSprite(palette);
    sunSprite.sortingOrder = kSkyOrder + 1;
    const Band clouds{"Clouds", 90, 0.62f, 0.95f, 1.5f, kSkyOrder + 2};
    // The road's surface, 4.5 below a camera 15 m away, shows at about 0.24 of the view's height,
    // so the lower edges of both hill bands lie beneath the ground line.
    const Band far{"Far Hills", 60, 0.2f, 0.55f, 2, kSkyOrder + 3};
    const Band near{"Near Hills", 32, 0.12f, 0.4f, 2, kSkyOrder + 4};
    MenuWorld world{camera, {}};
    // The order in the list is clouds, far hills, near hills; code that picks scrollers by index
    // depends on it.
    world.scrolls.emplace_back(
        Scrolling(AddBand(camera, clouds, art::CloudBandTexture(palette)), clouds));
    world.scrolls.emplace_back(
        Scrolling(AddBand(camera, far, art::HillBandTexture(palette.far, 11)), far));
    world.scrolls.emplace_back(
        Scrolling(AddBand(camera, near, art::HillBandTexture(palette.near, 23)), near));
    Road(scene, palette, roadLength);
    return world;
}

engine::ParticleSystem& PurchaseBurst(engine::Scene& scene, engine::Vec3 at) {
    engine::SceneObject& o = scene.CreateObject("Purchase Burst");
    o.localPosition = at;
    auto& burst = o.AddComponent<engine::ParticleSystem>();
    burst.style = engine::ParticleStyle::Sparkles;
    // Stays quiet until the caller plays it. With no looping and a rate of 0, all it emits is the
    // single burst of 60 sparkles, each living 1.2 s.
    burst.playOnAwake = false;
    burst.loop = false;
    burst.rate = 0;
    burst.burst = 60;
    burst.speed = 9;
    burst.size = 0.5f;
    burst.lifetime = 1.2f;
    burst.sortingOrder = kBurstOrder;
    return burst;
}

} // namespace scenes
