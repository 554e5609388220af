/*
 * Gives each level's content a name and a builder that runs when that content is instantiated. The
 * builder looks up the goal distance, makes a ground for the theme of the moment, and hands the
 * same height profile to the terrain, the finish line and the items, so all three agree on where
 * the surface is. What it makes goes under the one root it is given. The ground's colours come
 * from the theme's palette and can be asked for from outside as well.
 */
#include "scenes/levels/level_templates.h"

#include "race/active_level.h"
#include "race/rank_count.h"
#include "scenes/art/palette.h"
#include "scenes/art/shapes.h"
#include "scenes/items/level_items.h"
#include "scenes/levels/level_table.h"
#include "scenes/levels/track_grounds.h"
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
constexpr float kItemsStartX = 30; // clear of the start, where the three cars appear
constexpr float kGrassEdgeShade = 0.35f;
constexpr float kSoilShade = 0.12f;

struct LevelChoice {
    bool night;
    int level; // 0-based
};

// Two columns of squares, 4 / 0.5 = 8 rows high. The square centres run from x -0.25 to 0.25 and
// from y 0.25 to 3.75, so the sprite's origin is the middle of its foot and the banner stands on
// the point it is placed at.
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
    // The origin lies on the surface at x, so the line meets the ground on whatever slope the goal
    // falls.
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
// that the two go together. The ground and the items are those of the theme the race is in.
void Build(engine::SceneObject& root, const LevelChoice& choice, art::Theme theme) {
    // The choice counts levels from 0 to index the distances, while the ground and the item plan
    // count from 1: night choice 0 has its goal at 280 and is laid out as level 1.
    const float goal =
        static_cast<float>(DistancesFor(choice.night)[static_cast<size_t>(choice.level)]);
    const LevelGround ground = MakeLevelGround(theme, choice.night, choice.level + 1, goal);
    engine::SceneObject& terrain = BuildTerrain(root.engine().activeScene(), ground.profile,
                                                GroundStyle(theme, choice.night), ground.stretches);
    terrain.SetParent(&root);
    AddFinishLine(root, ground.profile, goal);
    // The lambda reads the local ground by reference, so it must not be called after Build
    // returns.
    items::PlaceLevelItems(root, {choice.level + 1, choice.night, kItemsStartX, goal, theme},
                           [&ground](float x) { return ground.profile.HeightAt(x); });
}

} // namespace

TerrainStyle GroundStyle(art::Theme theme, bool night) {
    const art::Palette& palette = art::PaletteFor(theme, night);
    TerrainStyle style;
    style.grass = palette.groundTop;
    style.grassEdge = art::Darker(palette.groundTop, kGrassEdgeShade);
    style.earth = palette.groundBody;
    style.soil = art::Darker(palette.groundBody, kSoilShade);
    style.deep = palette.groundDeep;
    return style;
}

void RegisterLevelTemplates(engine::Resources& resources, const ThemeNow& themeNow) {
    for (bool night : {false, true}) {
        for (int level = 0; level < kLevelsPerTrack; ++level) {
            const LevelChoice choice{night, level};
            // Both captures are copies, because the builder runs later, when the loop's choice and
            // the caller's themeNow may be gone.
            resources.AddTemplate({Active_Level::ContentName(night, level),
                                   [choice, themeNow](engine::SceneObject& root) {
                                       Build(root, choice, themeNow(root.engine()));
                                   }});
        }
    }
}

} // namespace scenes
