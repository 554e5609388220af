/*
 * Builds the level chooser, a grid of numbered buttons that all start locked. Level_Selection
 * receives the buttons, locks and captions along with the look of an open level, and
 * LevelBestTimes receives an empty label per level and the number of cars. Entry n - 1 of each
 * list belongs to level n, so the lists must be filled in level order. The text colours have to be
 * set before the buttons are made, because each caption copies the locked one.
 */
#include "menus/level_best_times.h"
#include "menus/level_selection.h"
#include "scenes/art/palette.h"
#include "scenes/cars/car_table.h"
#include "scenes/menus/menu_art.h"
#include "scenes/menus/menu_kit.h"
#include "scenes/menus/menu_scenes.h"
#include "scenes/menus/menu_world.h"
#include "scenes/race/race_parts.h"
#include "state/scene_names.h"

#include "platform/core/scene.h"

#include <string>

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vec2;
using menu::Clip;

constexpr int kLevels = 8;
constexpr int kColumns = 4;
constexpr Vec2 kLevelSize{250, 170};
// 30 more than the button each way, which is the gap between neighbours.
constexpr Vec2 kLevelSpacing{280, 200};
constexpr engine::Color kOpenFace{64, 168, 88, 255};
constexpr engine::Color kLockedFace{58, 62, 76, 255};
constexpr engine::Color kFaceEdge{20, 24, 32, 255};
constexpr engine::Color kSlot{24, 28, 38, 255};
constexpr engine::Color kLockedText{150, 156, 170, 255};
constexpr engine::Color kOpenText{255, 255, 255, 255};

// The screen's own source clicks when a level is chosen.
void LevelButton(SceneObject& grid, int level, Level_Selection& levels, LevelBestTimes& bests,
                 const std::shared_ptr<const engine::Sprite>& lockedFace) {
    // Levels count from 1, rows from the top and columns from the left. Level 6 gives row 1 and
    // column 1, so x = (1 - 1.5) × 280 = -140 and y = (0.5 - 1) × 200 = -100. The 1.5 and 0.5
    // centre exactly four columns and two rows.
    const int row = (level - 1) / kColumns, column = (level - 1) % kColumns;
    const Vec2 at{(static_cast<float>(column) - 1.5f) * kLevelSpacing.x,
                  (0.5f - static_cast<float>(row)) * kLevelSpacing.y};
    const std::string name = "Level " + std::to_string(level);
    // An opaque slot under the button, so a disabled (faded) button stays solid.
    ui::Panel(ui::Place(grid, name + " Slot", ui::kCentre, at, kLevelSize), kSlot,
              kLevelSize.y * 0.18f);
    SceneObject& o = ui::Place(grid, name, ui::kCentre, at, kLevelSize);
    o.AddComponent<engine::Image>().sprite = lockedFace;
    auto& button = o.AddComponent<engine::Button>();
    button.interactable = false; // the screen opens the levels the player may play
    button.onClick.AddListener([ref = engine::Ref<Level_Selection>(levels), level] {
        if (ref) {
            ref->LoadCarSelection(level);
        }
    });
    auto& label = ui::Label(ui::Place(o, "Text", ui::kCentre, {0, -8}, kLevelSize), name, 44);
    label.color = levels.lockColor;
    SceneObject& lock = ui::Place(o, "Lock", ui::kTopRight, {22, 26}, {84, 84});
    lock.AddComponent<engine::Image>().sprite = art::PadlockSprite();
    levels.levelButtons.emplace_back(button);
    levels.lockImages.emplace_back(lock);
    levels.levelTextColor.emplace_back(label);
    auto& best = ui::Label(ui::Place(o, "Best Time", {0.5f, 0}, {0, 12}, {230, 34}), "", 24);
    best.color = kOpenText;
    bests.labels.emplace_back(best);
}

} // namespace

void BuildLevelScene(engine::Scene& scene, const engine::Resources& resources) {
    BuildMenuWorld(scene, 40);
    SceneObject& canvas = menu::MenuCanvas(scene, "Levels");
    const Clip click = ClipNamed(resources, "Click");
    menu::Title(canvas, "Choose a Level");
    menu::GoesBack(canvas, menu::BackTo(canvas, scene_names::MapSetting, click), {});
    auto& levels = canvas.AddComponent<Level_Selection>();
    levels.gameObject().AddComponent<engine::AudioSource>().clip = click;
    levels.lockColor = kLockedText;
    levels.unLockColor = kOpenText;
    // Same size and edge as the locked face, so opening a level changes its colour but not its
    // outline.
    levels.unLock_Image = art::ButtonFaceSprite(kLevelSize, kOpenFace, kFaceEdge);
    const auto lockedFace = art::ButtonFaceSprite(kLevelSize, kLockedFace, kFaceEdge);
    auto& bests = canvas.AddComponent<LevelBestTimes>();
    bests.carCount = static_cast<int32_t>(CarTable().size());
    // The two rows are written out here, so raising kLevels alone would run past the grid: level 9
    // would land at y = -300.
    const Vec2 gridSize{kLevelSpacing.x * kColumns, kLevelSpacing.y * 2};
    SceneObject& grid =
        ui::Place(canvas, "Level Grid", ui::kCentre, {0, menu::BelowTopBar(gridSize.y)}, gridSize);
    for (int level = 1; level <= kLevels; ++level) {
        LevelButton(grid, level, levels, bests, lockedFace);
    }
    // Read after the loop, since front() needs a filled list; it is the button of level 1.
    menu::Navigator(canvas).firstFocus = levels.levelButtons.front();
}

} // namespace scenes
