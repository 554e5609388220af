/*
 * Makes the ground of one level in two passes. The first rolls hills from the theme's three waves,
 * with a seed fixed by theme, time of day and level. The second takes the theme's cuts in table
 * order and works into the profile those whose first level has been reached. Ice and bridges also
 * leave a stretch, which is returned beside the profile.
 */
#include "scenes/levels/track_grounds.h"

#include "scenes/levels/level_table.h"

#include <array>
#include <cstdint>

namespace scenes {
namespace {

using art::Theme;

// With levels 1 to 8, offsets of 100 and 1000 keep the seeds apart: level 3 by night in the theme
// of index 2 gets 3 + 100 + 2000 = 2103.
constexpr uint32_t kNightSeeds = 100;
constexpr uint32_t kThemeSeeds = 1000;
constexpr float kKerbLength = 1.2f;
constexpr float kKerbSpacing = 6;
constexpr float kBridgeFooting = 1; // metres of the flat each side of a bridge's gap

// A climb with negative degrees is a drop. Ice and bridges use no angle.
enum class Cut { Climb, Ramp, Kerbs, Ice, Bridge };

// A cut from `fromLevel` on, `at` a share of the goal, growing with the levels past it.
struct CutPlan {
    Cut cut;
    int fromLevel;
    float at;
    // Level 5 is two past the Countryside climb that begins at level 3, so that climb is 26 + 3 *
    // 2 = 32 long at 14 + 2 * 2 = 18 degrees.
    float length, lengthPerLevel;
    float degrees, degreesPerLevel;
};

struct Character {
    Theme theme;
    std::array<HillWave, 3> waves;
    float growPerLevel;
    std::vector<CutPlan> cuts;
};

// Meadows roll; dunes are long and tall but gentle; snow hides ice on its flats; forest roots
// shake the car by night; the canyon drops and bridges its gaps; the city is flat roads with
// kerbs and ramps.
const std::array<Character, art::kThemeCount> kCharacters{{
    {Theme::Countryside,
     {{{1.6f, 90}, {0.8f, 37}, {0.25f, 13}}},
     0.12f,
     {{Cut::Climb, 3, 0.35f, 26, 3, 14, 2},
      {Cut::Climb, 5, 0.55f, 15, 0, -14, -1},
      {Cut::Ramp, 4, 0.72f, 5.5f, 0.5f, 13, 1},
      {Cut::Ramp, 6, 0.46f, 5, 0, 17, 1}}},
    {Theme::Desert,
     {{{3.4f, 210}, {1.1f, 75}, {0.12f, 9}}},
     0.1f,
     {{Cut::Climb, 2, 0.3f, 40, 4, 6, 1},
      {Cut::Climb, 4, 0.5f, 30, 3, -7, -1},
      {Cut::Ramp, 5, 0.75f, 8, 0.5f, 10, 1}}},
    {Theme::Snow,
     {{{1.2f, 70}, {0.6f, 29}, {0.2f, 11}}},
     0.1f,
     {{Cut::Ice, 1, 0.22f, 18, 2, 0, 0},
      {Cut::Climb, 4, 0.4f, 20, 2, 11, 1},
      {Cut::Ice, 3, 0.62f, 16, 2, 0, 0},
      {Cut::Ramp, 5, 0.78f, 5, 0.5f, 12, 1},
      {Cut::Ice, 6, 0.88f, 12, 1, 0, 0}}},
    {Theme::Forest,
     {{{0.8f, 60}, {0.35f, 26}, {0.07f, 6}}},
     0.08f,
     {{Cut::Kerbs, 2, 0.2f, 24, 3, 7, 0.25f},
      {Cut::Climb, 3, 0.38f, 22, 2, 11, 1},
      {Cut::Climb, 5, 0.58f, 14, 0, -12, -1},
      {Cut::Kerbs, 6, 0.75f, 30, 0, 8, 0}}},
    {Theme::Canyon,
     {{{2.0f, 110}, {0.6f, 41}, {0.18f, 14}}},
     0.1f,
     {{Cut::Bridge, 1, 0.3f, 14, 1, 0, 0},
      {Cut::Climb, 2, 0.45f, 12, 0, -14, -1.5f},
      {Cut::Bridge, 4, 0.62f, 16, 1, 0, 0},
      {Cut::Climb, 3, 0.8f, 18, 2, 12, 1.5f},
      {Cut::Ramp, 6, 0.53f, 5, 0, 15, 1}}},
    {Theme::City,
     {{{0.6f, 140}, {0.25f, 45}, {0.0f, 10}}},
     0.08f,
     {{Cut::Kerbs, 1, 0.2f, 24, 3, 9, 0.5f},
      {Cut::Ramp, 2, 0.4f, 4.5f, 0.5f, 12, 1},
      {Cut::Climb, 3, 0.55f, 16, 1, 9, 1},
      {Cut::Ramp, 4, 0.72f, 5, 0.5f, 14, 1},
      {Cut::Kerbs, 5, 0.85f, 18, 0, 10, 0}}},
}};

// The theme's value is the index, so the table must keep the enum's order.
const Character& CharacterOf(Theme theme) {
    return kCharacters[static_cast<size_t>(theme)];
}

// A row of low kerbs over `length` metres from x: a little step up and down each.
void AddKerbs(HeightProfile& profile, float x, float length, float degrees) {
    // A kerb is added only if it ends before the row does: a row of 24 metres holds kerbs at 0, 6,
    // 12 and 18.
    for (float at = x; at + kKerbLength < x + length; at += kKerbSpacing) {
        AddRamp(profile, at, kKerbLength, degrees);
    }
}

// The level must not be below the plan's first level, or the negative difference would shrink the
// cut; the caller checks this.
void Apply(LevelGround& ground, const CutPlan& plan, int level, float goal) {
    const float past = static_cast<float>(level - plan.fromLevel);
    const float x = goal * plan.at;
    const float length = plan.length + plan.lengthPerLevel * past;
    const float degrees = plan.degrees + plan.degreesPerLevel * past;
    switch (plan.cut) {
    case Cut::Climb:
        AddClimb(ground.profile, x, length, degrees);
        break;
    case Cut::Ramp:
        AddRamp(ground.profile, x, length, degrees);
        break;
    case Cut::Kerbs:
        AddKerbs(ground.profile, x, length, degrees);
        break;
    case Cut::Ice:
        AddFlat(ground.profile, x, length);
        ground.stretches.push_back({GroundStretch::Kind::Ice, x, x + length});
        break;
    case Cut::Bridge:
        AddFlat(ground.profile, x, length);
        // The stretch stops short of the flat at both ends: 14 metres of flat leave 12 between the
        // footings.
        ground.stretches.push_back(
            {GroundStretch::Kind::Bridge, x + kBridgeFooting, x + length - kBridgeFooting});
        break;
    }
}

} // namespace

LevelGround MakeLevelGround(Theme theme, bool night, int level, float goal) {
    const Character& character = CharacterOf(theme);
    RollingHills hills;
    hills.seed = static_cast<uint32_t>(level) + (night ? kNightSeeds : 0) +
                 kThemeSeeds * static_cast<uint32_t>(theme);
    hills.startX = kTrackStartX;
    // Start plus length comes to the goal plus the run-out, wherever the track starts.
    hills.length = goal - kTrackStartX + kRunOut;
    // Level 1 has the table's own heights; by level 8 the Countryside factor is 1 + 0.12 * 7 =
    // 1.84. Wave lengths stay as they are, so the slopes steepen as the hills grow.
    const float grow = 1 + character.growPerLevel * static_cast<float>(level - 1);
    hills.waves.clear();
    for (const HillWave& wave : character.waves) {
        hills.waves.push_back({wave.amplitude * grow, wave.length});
    }
    LevelGround ground{MakeRollingHills(hills), {}};
    for (const CutPlan& plan : character.cuts) {
        if (level >= plan.fromLevel) {
            Apply(ground, plan, level, goal);
        }
    }
    return ground;
}

} // namespace scenes
