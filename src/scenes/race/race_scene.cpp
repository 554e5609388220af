/*
 * Registers a scene builder for each track in the table and assembles a race when such a scene
 * opens. BuildRace creates the sky, the start point, the manager, the level and the run recording,
 * and passes each new component to the later ones that refer to it. RaceParts then bundles these
 * references for the HUD, whose builders fill in further fields of the same components. The
 * settings loader comes last because it reads one of those fields. Level templates are registered
 * once and get their theme through TrackThemeNow.
 */
#include "scenes/race/race_scene.h"
#include "state/scene_names.h"

#include "menus/settings_loader.h"
#include "race/active_level.h"
#include "race/bubble_load.h"
#include "race/game_manager.h"
#include "race/start_point.h"
#include "scenes/art/world_sprites.h"
#include "scenes/cars/car_table.h"
#include "scenes/cars/car_template.h"
#include "scenes/items/effect_templates.h"
#include "scenes/levels/level_templates.h"
#include "scenes/race/countdown.h"
#include "scenes/race/effect_spares.h"
#include "scenes/race/race_hud.h"
#include "scenes/race/race_parts.h"
#include "scenes/race/run_parts.h"
#include "scenes/race/track_table.h"
#include "track/scroll_texture.h"
#include "vehicle/smooth_follow_2d.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/quad_renderer.h"
#include "platform/render/sprite_renderer.h"

#include <iterator>
#include <string>

namespace scenes {
namespace {

// The camera stands at z = -15 and the start point at z = 0, so a larger z lies farther away.
constexpr float kCameraDistance = 15;
constexpr float kStartHeight = 1.5f; // the car's body starts this far above the flat start
constexpr float kBackdropStart = kTrackStartX - 80;
constexpr float kBackdropEnd = 1200;
// Lower orders are drawn first: the sun at -70, the clouds at -65, and the hills from -58 upwards.
constexpr int kBackdropOrder = -60;
// Clouds drift past at about a twentieth of their band a second at the player's top speed.
constexpr float kCloudScrollSpeed = 400;
// The lighter graphics quality levels leave out the clouds, then the far hills.
constexpr int kCloudsFromQuality = 1;
// The near hills have a minimum of 0, so this limit concerns just the farther layer.
constexpr int kFarHillsFromQuality = 3;

// One strip of hills: its depth, its height, its vertical position and the seed handed to the
// sprite's generator.
struct Backdrop {
    float z, height, y;
    unsigned seed;
};

// A band of clouds that travels with the camera and scrolls with the player car's speed.
void Clouds(engine::SceneObject& eye, const art::Palette& palette) {
    // As a child of the camera the band keeps its place in the view, so its motion has to come
    // from the scrolling texture.
    engine::SceneObject& clouds = eye.AddChild("Clouds");
    clouds.localPosition = {0, 16, 90};
    auto& quad = clouds.AddComponent<engine::QuadRenderer>();
    quad.size = {300, 34};
    quad.sortingOrder = kBackdropOrder - 5;
    quad.minimumQuality = kCloudsFromQuality;
    quad.material->SetTexture(engine::kMainTexture, art::CloudBandTexture(palette));
    // The texture repeats twice across the width of 300, so one copy covers 150 units.
    quad.material->SetTextureScale(engine::kMainTexture, {2, 1});
    auto& scroll = clouds.AddComponent<ScrollTexture>();
    scroll.scrollSpeed = kCloudScrollSpeed;
    scroll.meshRenderer = quad;
}

// The sun and the clouds hang from the camera and move with it. The hills are objects of the scene
// and stay put while the camera travels along them.
void Sky(engine::Scene& scene, const TrackInfo& track) {
    const art::Palette& palette = art::PaletteFor(track.theme, track.Nigh_Mode);
    engine::SceneObject& eye = scene.CreateObject("Main Camera");
    eye.tag = engine::kMainCameraTag;
    eye.localPosition = {0, 3, -kCameraDistance};
    eye.AddComponent<engine::Camera>().backgroundColor = palette.skyBottom;
    eye.AddComponent<SmoothFollow2D>();
    engine::SceneObject& sun = eye.AddChild("Sun");
    sun.localPosition = {22, 18, 100};
    sun.localScale = {3, 3};
    auto& sunSprite = sun.AddComponent<engine::SpriteRenderer>();
    sunSprite.sprite = art::SunSprite(palette);
    sunSprite.sortingOrder = kBackdropOrder - 10;
    Clouds(eye, palette);
    const Backdrop layers[] = {{45, 16, -4, 11}, {16, 8, -4, 23}};
    for (const Backdrop& layer : layers) {
        engine::SceneObject& hills = scene.CreateObject("Backdrop");
        hills.localPosition = {0, layer.y, layer.z};
        auto& sprite = hills.AddComponent<engine::SpriteRenderer>();
        // The threshold of 20 separates the two layers: z = 45 takes the far colour, z = 16 the
        // near one.
        const engine::Color color = layer.z > 20 ? palette.far : palette.near;
        sprite.sprite = art::BackdropSprite(track.theme, color, kBackdropStart, kBackdropEnd,
                                            layer.height, layer.seed, track.Nigh_Mode);
        // Nearer layers get a higher order: 100 / 45 truncates to 2 and gives -58, 100 / 16
        // truncates to 6 and gives -54, so the near hills cover the far ones.
        sprite.sortingOrder = kBackdropOrder + static_cast<int>(100 / layer.z);
        sprite.minimumQuality = layer.z > 20 ? kFarHillsFromQuality : 0;
    }
}

// The templates are added in CarTable's order, so an index into `cars` is also a row of that
// table.
StartPoint& AddStartPoint(engine::Scene& scene, bool night) {
    engine::SceneObject& o = scene.CreateObject("StartPoint");
    o.localPosition = {0, kStartHeight, 0};
    auto& start = o.AddComponent<StartPoint>();
    for (const CarModel& car : CarTable()) {
        start.cars.push_back(MakeCarTemplate(car, night));
    }
    return start;
}

// The slider, the texts and the win panel are still unset on return; the HUD builders fill them in
// later.
GameManager& AddManager(engine::Scene& scene, StartPoint& start,
                        const engine::Resources& resources) {
    engine::SceneObject& o = scene.CreateObject("GameManager");
    o.tag = GameManager::kTag;
    auto& manager = o.AddComponent<GameManager>();
    manager.StartPoint = start;
    auto& coin = o.AddChild("Coin Sound").AddComponent<engine::AudioSource>();
    coin.clip = ClipNamed(resources, "Coin");
    manager.coinSound = coin;
    auto& brake = o.AddChild("Brake Sound").AddComponent<engine::AudioSource>();
    // The field is called `brake`, but the clip it gets is the one named "Crash".
    brake.clip = ClipNamed(resources, "Crash");
    manager.brake = brake;
    return manager;
}

Active_Level& AddLevel(engine::Scene& scene, const TrackInfo& track, GameManager& manager,
                       const engine::Resources& resources) {
    engine::SceneObject& o = scene.CreateObject("Active_Level");
    auto& level = o.AddComponent<Active_Level>();
    level.LevelDistance = track.LevelDistance;
    level.Nigh_Mode = track.Nigh_Mode;
    level.GameManager = manager;
    // Fields and clips are paired by index, and their numbers differ by one: Horn gets "Horn1",
    // Horn1 gets "Horn2" and Horn2 gets "Horn3".
    engine::Ref<engine::AudioSource>* horns[] = {&level.Horn, &level.Horn1, &level.Horn2};
    const char* clips[] = {"Horn1", "Horn2", "Horn3"};
    for (size_t i = 0; i < std::size(horns); ++i) {
        auto& horn = o.AddChild(clips[i]).AddComponent<engine::AudioSource>();
        horn.clip = ClipNamed(resources, clips[i]);
        *horns[i] = horn;
    }
    return level;
}

// The player's preferences reach the race as it starts: coin sound, distance read-out, volumes.
void AddSettingsLoader(engine::Scene& scene, const GameManager& manager) {
    auto& loader = scene.CreateObject("SettingsLoader").AddComponent<SettingsLoader>();
    loader.coinAudio = manager.coinSound;
    // The HUD sets this slider. Without one the loader is left with no distance readout, and the
    // coin sound is still connected.
    if (manager.DitanceSlider) {
        loader.distanceReadout = manager.DitanceSlider->gameObject();
    }
}

} // namespace

// The order follows the references: the manager takes the start point, the level takes the
// manager, and the HUD takes them both through RaceParts.
void BuildRace(engine::Scene& scene, const TrackInfo& track, engine::Resources& resources) {
    Sky(scene, track);
    StartPoint& start = AddStartPoint(scene, track.Nigh_Mode);
    GameManager& manager = AddManager(scene, start, resources);
    Active_Level& level = AddLevel(scene, track, manager, resources);
    auto& bubble = scene.CreateObject("BubbleLoad").AddComponent<BubbleLoad>();
    bubble.active_Level = level;
    bubble.GameManager = manager;
    bubble.coin_part = items::CoinBurstTemplate();
    scene.CreateObject("Effect Spares").AddComponent<EffectSpares>();
    // This has to follow AddStartPoint, so that the player's car is already chosen when the
    // ghost's is.
    const RunParts runs = AddRunParts(scene, track, manager);
    // The struct holds references and is local to this call, so a builder may keep the components
    // it names but not a reference to the struct itself.
    const RaceParts parts{track, resources, start,         manager,
                          level, bubble,    runs.recorder, runs.ghosts};
    BuildRaceHud(scene, parts);
    if (track.countdown) {
        BuildCountdown(scene, resources);
    }
    AddSettingsLoader(scene, manager);
}

namespace {

// The level content takes the ground of the track being raced: a track scene's own, the
// current track's in the home screen's level scenes, the meadows anywhere else.
art::Theme TrackThemeNow(engine::Engine& engine) {
    const std::string& scene = engine.scenes().ActiveSceneName();
    // Track scenes are checked first, as their theme comes from their own row, whatever track is
    // currently chosen.
    for (const TrackInfo& track : TrackTable()) {
        if (track.scene == scene) {
            return track.theme;
        }
    }
    // A level scene's name says nothing of the ground, so the theme comes from the track stored in
    // the settings.
    for (int32_t level = 0; level < scene_names::LevelSceneCount; ++level) {
        if (scene == scene_names::Level(level)) {
            return CurrentTrack(engine).theme;
        }
    }
    return art::Theme::Countryside;
}

} // namespace

// An unknown name gives a null pointer. A found clip comes back through the aliasing constructor
// with an empty owner, so releasing the pointer does not delete the clip, and the resources must
// outlive its users.
std::shared_ptr<const engine::AudioClip> ClipNamed(const engine::Resources& resources,
                                                   std::string_view name) {
    const auto* clip = resources.LoadAsset<engine::AudioClip>(name);
    if (clip == nullptr) {
        return nullptr;
    }
    // The resources own the clip for the whole run; the source shares it without owning it.
    return {std::shared_ptr<const engine::AudioClip>{}, clip};
}

void RegisterRaceContent(engine::Engine& engine) {
    // The function itself is passed, not its result, because the theme depends on the scene that
    // is active when it is called.
    RegisterLevelTemplates(engine.resources(), TrackThemeNow);
    engine::Resources& resources = engine.resources();
    for (const TrackInfo& track : TrackTable()) {
        // The captured references outlive this call: the table's rows are static and the resources
        // belong to the engine.
        engine.scenes().Add(std::string(track.scene), [&track, &resources](engine::Scene& scene) {
            BuildRace(scene, track, resources);
        });
    }
}

} // namespace scenes
