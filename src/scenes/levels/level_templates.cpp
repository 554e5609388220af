#include "scenes/levels/level_templates.h"

#include "race/active_level.h"
#include "race/rank_count.h"
#include "scenes/art/palette.h"
#include "scenes/art/shapes.h"
#include "scenes/items/level_items.h"
#include "scenes/levels/level_table.h"
#include "scenes/terrain/terrain_builder.h"

#include "platform/core/engine.h"
#include "platform/physics/shape_colliders.h"
#include "platform/render/sprite_renderer.h"

#include <memory>

namespace scenes {
namespace {

constexpr float kFinishHeight = 40; // tall enough for a car in any jump
constexpr float kFinishWidth = 0.5f;
constexpr float kBannerHeight = 4;
constexpr float kSquare = 0.5f;
constexpr int kFinishOrder = -5;
constexpr uint32_t kNightSeeds = 100;
constexpr float kHillsGrowPerLevel = 0.12f;
constexpr int kFirstClimbLevel = 2; // 0-based: level 3 on
constexpr int kFirstRampLevel = 3;
constexpr int kFirstDropLevel = 4;
constexpr int kSecondRampLevel = 5;
constexpr float kItemsStartX = 30; // clear of the start, where the three cars appear

struct LevelChoice {
    bool night;
    int level; // 0-based
};

// Later levels cut steeper climbs, drops and kickers into the hills, at fixed fractions of the
// way to the goal so that every level keeps its start and finish clear.
void AddFeatures(HeightProfile& ground, int level, float goal) {
    const float l = static_cast<float>(level);
    if (level >= kFirstClimbLevel) {
        AddClimb(ground, goal * 0.35f, 20 + 3 * l, 8 + 2 * l); // 12 to 22 degrees
    }
    if (level >= kFirstDropLevel) {
        AddClimb(ground, goal * 0.55f, 15, -(10 + l));
    }
    if (level >= kFirstRampLevel) {
        AddRamp(ground, goal * 0.72f, 4 + 0.5f * l, 10 + l);
    }
    if (level >= kSecondRampLevel) {
        AddRamp(ground, goal * 0.46f, 5, 12 + l);
    }
}

HeightProfile Ground(const LevelChoice& choice) {
    RollingHills hills;
    hills.seed = static_cast<uint32_t>(choice.level) + 1 + (choice.night ? kNightSeeds : 0);
    hills.startX = kTrackStartX;
    const float goal =
        static_cast<float>(DistancesFor(choice.night)[static_cast<size_t>(choice.level)]);
    hills.length = goal - kTrackStartX + kRunOut;
    const float grow = 1 + kHillsGrowPerLevel * static_cast<float>(choice.level);
    for (HillWave& wave : hills.waves) {
        wave.amplitude *= grow;
    }
    HeightProfile ground = MakeRollingHills(hills);
    AddFeatures(ground, choice.level, goal);
    return ground;
}

std::shared_ptr<engine::Sprite> CheckeredBanner() {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "Finish";
    const int rows = static_cast<int>(kBannerHeight / kSquare);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < 2; ++column) {
            const bool dark = (row + column) % 2 == 0;
            sprite->shapes.push_back(art::Rect({(static_cast<float>(column) - 0.5f) * kSquare,
                                                (static_cast<float>(row) + 0.5f) * kSquare},
                                               {kSquare, kSquare},
                                               dark ? engine::Color{20, 20, 20, 255}
                                                    : engine::Color{245, 245, 245, 255}));
        }
    }
    return sprite;
}

void AddFinishLine(engine::SceneObject& root, const HeightProfile& ground, float x) {
    engine::SceneObject& line = root.AddChild(kFinishLineName);
    line.localPosition = {x, ground.HeightAt(x), 0};
    auto& trigger = line.AddComponent<engine::BoxCollider2D>();
    trigger.isTrigger = true;
    trigger.size = {kFinishWidth, kFinishHeight};
    line.AddComponent<Rank_Count>();
    auto& banner = line.AddChild("Banner").AddComponent<engine::SpriteRenderer>();
    banner.sprite = CheckeredBanner();
    banner.sortingOrder = kFinishOrder;
}

// The terrain builder makes its ground in the active scene; it is moved under the content so
// that the two go together.
void Build(engine::SceneObject& root, const LevelChoice& choice) {
    const HeightProfile ground = Ground(choice);
    engine::SceneObject& terrain =
        BuildTerrain(root.engine().activeScene(), ground, LevelGroundStyle(choice.night));
    terrain.SetParent(&root);
    const float goal =
        static_cast<float>(DistancesFor(choice.night)[static_cast<size_t>(choice.level)]);
    AddFinishLine(root, ground, goal);
    items::PlaceLevelItems(root, {choice.level + 1, choice.night, kItemsStartX, goal},
                           [&ground](float x) { return ground.HeightAt(x); });
}

} // namespace

TerrainStyle LevelGroundStyle(bool night) {
    const art::Palette& palette = art::PaletteFor(art::Theme::Countryside, night);
    TerrainStyle style;
    style.grass = palette.groundTop;
    style.earth = palette.groundBody;
    return style;
}

void RegisterLevelTemplates(engine::Resources& resources) {
    for (bool night : {false, true}) {
        for (int level = 0; level < kLevelsPerTrack; ++level) {
            const LevelChoice choice{night, level};
            resources.AddTemplate({Active_Level::ContentName(night, level),
                                   [choice](engine::SceneObject& root) { Build(root, choice); }});
        }
    }
}

} // namespace scenes
