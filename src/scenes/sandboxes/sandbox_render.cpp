/*
 * Registers a demo scene for each theme by day and by night, and builds the chosen one in code
 * when it opens. One height function, GroundHeight, shapes the terrain and also places the trees,
 * the coins and the car, so they agree without any physics query. Build creates the car before the
 * camera and the coins because both keep a pointer to it. The car's driver component is given the
 * wheels, effects and engine sound, and the HUD is built last from that driver.
 */
#include "scenes/sandboxes/sandbox_render.h"

#include "state/scene_names.h"
#include "vehicle/car_tags.h"

#include "scenes/art/shapes.h"
#include "scenes/art/sounds.h"
#include "scenes/art/world_sprites.h"
#include "scenes/sandboxes/sandbox_render_demo.h"
#include "scenes/sandboxes/sandbox_render_hud.h"

#include "platform/core/engine.h"
#include "platform/render/animation.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/toast.h"

#include <cmath>
#include <memory>

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vec2;

constexpr float kTrackStart = -30;
constexpr float kTrackEnd = 430;
constexpr float kChunk = 20;  // metres of terrain per sprite, so off-screen parts are skipped
constexpr float kStep = 0.5f; // metres between terrain points
constexpr float kBottom = -40;
constexpr float kFarZ = 45, kNearZ = 16;
constexpr float kCoinSpacing = 6;
constexpr float kCoinHeight = 1.5f;
constexpr float kTreeSpacing = 13;
constexpr int kSortBackdrop = -50, kSortDecoration = -5, kSortTerrain = 0, kSortCoin = 5,
              kSortCar = 10, kSortWheel = 11, kSortEffects = 12;

float GroundHeight(float x) {
    // Flat at the start, then hills that grow.
    const float hills = 2.2f * std::sin(0.09f * x) + 1.1f * std::sin(0.23f * x + 1) +
                        0.45f * std::sin(0.53f * x + 2);
    // The ramp is 0 up to x = 8, one half at x = 23 and 1 from x = 38 on, so the car's start at x
    // = 0 is level at height 0. The three waves together stay within 3.75 of zero, far above the
    // terrain's bottom at -40.
    const float ramp = std::clamp((x - 8) / 30, 0.0f, 1.0f);
    return hills * ramp;
}

// Build dereferences the sounds without a test, so they must not be null.
struct SceneChoice {
    art::Theme theme;
    bool night;
    std::shared_ptr<const art::Sounds> sounds;
};

void Terrain(engine::Scene& scene, const art::Palette& palette) {
    // From -30 to 430 in steps of 20 gives 23 chunks. A track length that is not a multiple of the
    // chunk would run past the end, as each chunk is built whole.
    for (float x0 = kTrackStart; x0 < kTrackEnd; x0 += kChunk) {
        std::vector<Vec2> surface;
        // The small margin keeps the end point in even if the steps round up. A chunk so has 41
        // points, and its last one shares its place with the next chunk's first, which leaves no
        // gap between them.
        for (float x = x0; x <= x0 + kChunk + 1e-3f; x += kStep) {
            // Only x is relative to the chunk, because the object is moved to x0 but stays at
            // height 0.
            surface.push_back({x - x0, GroundHeight(x)});
        }
        SceneObject& chunk = scene.CreateObject("Terrain");
        chunk.localPosition = {x0, 0, 0};
        auto& sprite = chunk.AddComponent<engine::SpriteRenderer>();
        sprite.sprite = art::TerrainSprite(surface, kBottom, palette);
        sprite.sortingOrder = kSortTerrain;
    }
}

void Backdrops(engine::Scene& scene, const SceneChoice& c, const art::Palette& palette) {
    struct Layer {
        float z, height, y;
        engine::Color color;
        unsigned seed;
    };
    for (const Layer& layer :
         {Layer{kFarZ, 16, -4, palette.far, 11}, Layer{kNearZ, 8, -4, palette.near, 23}}) {
        SceneObject& o = scene.CreateObject("Backdrop");
        o.localPosition = {0, layer.y, layer.z};
        auto& sprite = o.AddComponent<engine::SpriteRenderer>();
        sprite.sprite = art::BackdropSprite(c.theme, layer.color, kTrackStart - 60, kTrackEnd + 80,
                                            layer.height, layer.seed);
        // The nearer layer draws on top: depth 45 gives order -48 and depth 16 gives -44, both
        // behind the decorations at -5.
        sprite.sortingOrder = kSortBackdrop + static_cast<int>(100 / layer.z);
    }
    unsigned variant = 0;
    // The gap varies between 13 and just under 19 but depends only on x, so the layout is the same
    // each time. From x = 6, 43.8 leaves a remainder of 1.8, and the next decoration stands at
    // 20.8.
    for (float x = 6; x < kTrackEnd; x += kTreeSpacing + std::fmod(x * 7.3f, 6.0f)) {
        SceneObject& o = scene.CreateObject("Decoration");
        // The base is sunk a little so that it does not float on a slope; the terrain has the
        // higher sorting order and covers the buried part.
        o.localPosition = {x, GroundHeight(x) - 0.25f, 0};
        auto& sprite = o.AddComponent<engine::SpriteRenderer>();
        sprite.sprite = art::DecorationSprite(c.theme, palette, variant++);
        sprite.sortingOrder = kSortDecoration;
    }
}

std::shared_ptr<const engine::AnimationClip> ShineClip() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Shine";
    clip->channels = engine::kAnimateScale;
    // The width shrinks to 0.15 at 0.6 seconds and is full again at 1.2, which looks like a coin
    // turning. The first and last keys match, so a repeat shows no jump. Only the scale channel is
    // animated, so the empty positions in the keys do not move the coin.
    clip->keys = {{0, {}, 0, {1, 1}, {}}, {0.6f, {}, 0, {0.15f, 1}, {}}, {1.2f, {}, 0, {1, 1}, {}}};
    return clip;
}

void Coins(engine::Scene& scene, SceneObject& car, const art::Sounds& sounds) {
    const auto sprite = art::CoinSprite();
    const auto shine = ShineClip();
    int index = 0;
    // Coins stand from x = 20 to 404, 65 in all, and share one sprite and one clip. The index only
    // serves to give each its own particle seed, 100 to 164.
    for (float x = 20; x < kTrackEnd - 20; x += kCoinSpacing, ++index) {
        SceneObject& o = scene.CreateObject("Coin");
        o.localPosition = {x, GroundHeight(x) + kCoinHeight, 0};
        auto& r = o.AddComponent<engine::SpriteRenderer>();
        r.sprite = sprite;
        r.sortingOrder = kSortCoin;
        auto& animation = o.AddComponent<engine::Animation>();
        animation.clips = {shine};
        auto& burst = o.AddComponent<engine::ParticleSystem>();
        burst.style = engine::ParticleStyle::Sparkles;
        // With no start on awake, no loop and a rate of 0, the system gives its 18 particles only
        // when something plays it.
        burst.playOnAwake = false;
        burst.loop = false;
        burst.rate = 0;
        burst.burst = 18;
        burst.speed = 5;
        burst.size = 0.22f;
        burst.lifetime = 0.7f;
        burst.sortingOrder = kSortEffects;
        burst.randomSeed = 100u + static_cast<uint32_t>(index);
        auto& sound = o.AddComponent<engine::AudioSource>();
        sound.clip = sounds.coin;
        sound.volume = 0.6f;
        o.AddComponent<DemoCoin>().car = &car;
    }
}

// Sets what the car's effects have in common and returns the system, so the caller can change
// size, speed or emission afterwards.
engine::ParticleSystem& Effect(SceneObject& parent, const char* name, Vec2 at,
                               engine::ParticleStyle style, engine::Color color, float rate) {
    SceneObject& o = parent.AddChild(name);
    o.localPosition = {at.x, at.y, 0};
    auto& p = o.AddComponent<engine::ParticleSystem>();
    p.style = style;
    p.color = color;
    p.rate = rate;
    p.sortingOrder = kSortEffects;
    return p;
}

DemoDriver& Car(engine::Scene& scene, const art::Palette& palette, const art::Sounds& sounds) {
    SceneObject& car = scene.CreateObject("Demo Car");
    car.tag = car_tags::kPlayerBody;
    // The 1 above the ground matches the driver's rideHeight set below; change them together, or
    // the car starts off its riding height.
    car.localPosition = {0, GroundHeight(0) + 1, 0};
    auto& body = car.AddComponent<engine::SpriteRenderer>();
    body.sprite = art::CarBodySprite({220, 52, 48, 255});
    body.sortingOrder = kSortCar;
    auto& driver = car.AddComponent<DemoDriver>();
    driver.ground = GroundHeight;
    const auto wheel = art::WheelSprite();
    // Index 0 is the back axle and 1 the front, and the driver's wheels keep that order.
    const Vec2 axles[] = {{-1.25f, -0.45f}, {1.3f, -0.45f}};
    for (int i = 0; i < 2; ++i) {
        SceneObject& w = car.AddChild(i == 0 ? "Back Wheel" : "Front Wheel");
        w.localPosition = {axles[i].x, axles[i].y, 0};
        auto& r = w.AddComponent<engine::SpriteRenderer>();
        r.sprite = wheel;
        r.sortingOrder = kSortWheel;
        driver.wheels[i] = &w;
    }
    driver.rideHeight = 1.0f;
    Effect(car, "Exhaust", {-2.0f, -0.15f}, engine::ParticleStyle::Smoke, {255, 255, 255, 160}, 12)
        .size = 0.35f;
    auto& dust = Effect(car, "Dust", {-1.4f, -0.95f}, engine::ParticleStyle::Dust,
                        art::Lighter(palette.groundBody, 0.3f), 40);
    // Dust and flames start switched off and the driver gets a pointer to each, while the exhaust
    // smokes from the start and is not handed over.
    dust.emission().enabled = false;
    driver.dust = &dust;
    auto& flames = Effect(car, "Flames", {-2.05f, -0.15f}, engine::ParticleStyle::Flames,
                          {255, 255, 255, 255}, 60);
    flames.speed = 6;
    flames.lifetime = 0.3f;
    flames.size = 0.4f;
    flames.emission().enabled = false;
    driver.flames = &flames;
    auto& sound = car.AddComponent<engine::AudioSource>();
    sound.clip = sounds.engine;
    sound.loop = true;
    sound.volume = 0.5f;
    sound.playOnAwake = true;
    driver.engineSound = &sound;
    return driver;
}

void CameraAndSky(engine::Scene& scene, SceneObject& car, const art::Palette& palette,
                  const art::Sounds& sounds) {
    SceneObject& eye = scene.CreateObject("Main Camera");
    eye.tag = engine::kMainCameraTag;
    eye.localPosition = {5, GroundHeight(0) + 3.5f, -15};
    eye.AddComponent<engine::Camera>().backgroundColor = palette.skyBottom;
    eye.AddComponent<DemoCameraFollow>().target = &car;
    SceneObject& sky = eye.AddChild("Sky");
    sky.localPosition = {0, 0, 115};
    auto& skyQuad = sky.AddComponent<engine::QuadRenderer>();
    skyQuad.size = {340, 140};
    // The camera's children stack from back to front as sky at -80, sun at -70 and clouds at -60,
    // all behind the hills.
    skyQuad.sortingOrder = kSortBackdrop - 30;
    skyQuad.material->SetTexture(engine::kMainTexture, art::SkyTexture(palette));
    SceneObject& sun = eye.AddChild("Sun");
    sun.localPosition = {24, 20, 100};
    auto& sunSprite = sun.AddComponent<engine::SpriteRenderer>();
    sunSprite.sprite = art::SunSprite(palette);
    sunSprite.sortingOrder = kSortBackdrop - 20;
    sun.localScale = {3, 3};
    SceneObject& clouds = eye.AddChild("Clouds");
    clouds.localPosition = {0, 16, 90};
    auto& cloudQuad = clouds.AddComponent<engine::QuadRenderer>();
    cloudQuad.size = {300, 34};
    cloudQuad.sortingOrder = kSortBackdrop - 10;
    cloudQuad.material->SetTexture(engine::kMainTexture, art::CloudBandTexture(palette));
    cloudQuad.material->SetTextureScale(engine::kMainTexture, {2, 1});
    clouds.AddComponent<TextureScroll>();
    auto& music = eye.AddComponent<engine::AudioSource>();
    music.clip = sounds.music;
    music.output = engine::MixerGroup::Music;
    music.loop = true;
    music.volume = 0.3f;
    music.playOnAwake = true;
}

void Build(engine::Scene& scene, const SceneChoice& c) {
    const art::Palette& palette = art::PaletteFor(c.theme, c.night);
    // The count is static and outlives the scene, so without this reset a reopened demo would
    // start with the coins of the last run.
    DemoCoin::collected = 0;
    Backdrops(scene, c, palette);
    Terrain(scene, palette);
    DemoDriver& driver = Car(scene, palette, *c.sounds);
    CameraAndSky(scene, driver.gameObject(), palette, *c.sounds);
    Coins(scene, driver.gameObject(), *c.sounds);
    BuildSandboxHud(scene, driver, c.theme, c.night);
}

} // namespace

// Countryside by day keeps the plain name; each other choice adds the theme's name and "_Day" or
// "_Night", so Countryside by night has a suffix too. Code that opens one of these scenes should
// get its name here.
std::string SandboxRenderSceneName(art::Theme theme, bool night) {
    if (theme == art::Theme::Countryside && !night) {
        return std::string(scene_names::SandboxRender);
    }
    return std::string(scene_names::SandboxRender) + "_" +
           std::string(art::kThemeNames[static_cast<size_t>(theme)]) + (night ? "_Night" : "_Day");
}

void RegisterSandboxRender(engine::Engine& engine, std::shared_ptr<const art::Sounds> sounds) {
    for (int t = 0; t < art::kThemeCount; ++t) {
        for (bool night : {false, true}) {
            // The builder captures this choice by value, because it runs after the loop has ended.
            // Each copy also shares ownership of the sounds and keeps them alive as long as the
            // scene is registered.
            const SceneChoice choice{static_cast<art::Theme>(t), night, sounds};
            engine.scenes().Add(SandboxRenderSceneName(choice.theme, night),
                                [choice](engine::Scene& scene) { Build(scene, choice); });
        }
    }
}

} // namespace scenes
