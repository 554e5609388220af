/*
 * Turns the level plan into scene objects. PlaceLevelItems makes one Placer, hands it the planned
 * features in track order, then walks the track again for the decorations. The placer chooses a
 * method by feature; that method works out positions from the ground height, creates objects
 * through At or OnGround, and lets a Build function fill them in. The fruit sound is the one thing
 * made for a feature and kept for later ones.
 */
#include "scenes/items/level_items.h"

#include "scenes/items/decoration_templates.h"
#include "scenes/items/hazard_templates.h"
#include "scenes/items/item_names.h"
#include "scenes/items/item_parts.h"
#include "scenes/items/pickup_templates.h"

#include "scenes/art/world_sprites.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace scenes::items {
namespace {

using engine::SceneObject;

constexpr float kCoinLift = 1.1f;
constexpr float kCoinSpacing = 1.5f;
constexpr int kShortestLine = 5;
constexpr float kArcLength = 12;
constexpr float kArcHeight = 3;
constexpr int kArcCoins = 7;
constexpr int kFuelCoins = 3;
constexpr int kFruitCount = 3;
constexpr float kFruitSpacing = 2.5f;
constexpr float kFruitLift = 1;
constexpr float kPropSpacing = 3;
constexpr float kDecorationSpacing = 24;
constexpr float kDecorationMargin = 20;
constexpr float kPi = 3.14159265f;
constexpr int kSceneryOrder = -4;
constexpr float kSteepestCrateGround = 6; // degrees

// Boosts grow a little with the level; every pad hands back the player's race values.
BoostValues BoostFor(int level) {
    BoostValues values;
    // Level 1 leaves the motor power as it is and level 8 adds 350. The speed line can only lower
    // MaxSpeed, to a cap that rises from 26.5 at level 1 to 30 at level 8.
    values.motorPower += 50 * (level - 1);
    values.MaxSpeed = std::min(values.MaxSpeed, 26 + 0.5f * static_cast<float>(level));
    return values;
}

class Placer {
public:
    // Keeps references to content and groundAt, so both must outlive the placer. The level is
    // clamped as PlanLevel clamps it, so both work with the same difficulty.
    Placer(SceneObject& content, const LevelLayout& layout, const GroundHeight& groundAt)
        : content_(content), level_(std::clamp(layout.level, 1, 8)), theme_(layout.theme),
          palette_(art::PaletteFor(layout.theme, layout.night)), groundAt_(groundAt) {}

    void Place(const Placement& p) {
        // There is no default case: a new Feature without a case of its own would leave its
        // section empty.
        switch (p.feature) {
        case Feature::CoinLine:
            Coins(p.x, LineLength(), ScoreType::Coin);
            break;
        case Feature::CoinArc:
            Arc(p.x);
            break;
        case Feature::FuelCoins:
            Coins(p.x, kFuelCoins, ScoreType::Fuel);
            break;
        case Feature::Fruit:
            Fruit(p.x);
            break;
        case Feature::Prop:
            Props(p.x);
            break;
        case Feature::BoostPad:
            Pad(p.x);
            break;
        case Feature::Crates:
            // The whole section is passed on, because the crates may stand anywhere in it where
            // the ground is flat enough.
            Crates(p.x, SectionLength(level_));
            break;
        case Feature::Wreck:
            OnGround(kWreck, p.x, kWreckSize.y / 2, true, BuildWreck);
            break;
        case Feature::Drum:
            OnGround(kDrum, p.x, kDrumSize.y / 2, true, BuildDrum);
            break;
        }
    }

    // Windmills belong to the meadows and lamp posts to lit streets; elsewhere the stars
    // stand alone among the theme's scenery.
    void Decorate(float x, bool night, int index) {
        const bool landmark = theme_ == art::Theme::Countryside || theme_ == art::Theme::City;
        // In the countryside and the city, even indexes get a lamp by night or a windmill by day,
        // and odd ones a star. Other themes get a star each time.
        const bool first = landmark && index % 2 == 0;
        if (night) {
            OnGround(first ? kLamp : kPulsingStar, x, 0, false,
                     first ? BuildLamp : BuildPulsingStar);
        } else {
            OnGround(first ? kWindmill : kSpinningStar, x, 0, false,
                     first ? BuildWindmill : BuildSpinningStar);
        }
        // Half a step further on, so the scenery falls midway between two decorations.
        Scenery(x + kDecorationSpacing / 2, static_cast<unsigned>(index));
    }

private:
    // The theme's own trees, cacti, pines, rock spires or street lamps, beside the track.
    void Scenery(float x, unsigned variant) {
        SceneObject& scenery = content_.AddChild(kScenery);
        scenery.localPosition = {x, groundAt_(x), 0};
        Draw(scenery, art::DecorationSprite(theme_, palette_, variant), kSceneryOrder);
    }

    // From 5 coins at level 1 to 9 at level 8. Nine coins span 12 metres, which still fits the
    // shortest section of 18.
    int LineLength() const { return kShortestLine + level_ / 2; }

    float Slope(float x) const {
        // Measures the rise between one metre before and one metre after x, hence the run of 2. A
        // rise of 0.2 gives about 5.7 degrees, just within kSteepestCrateGround; downhill is
        // negative.
        return std::atan2(groundAt_(x + 1) - groundAt_(x - 1), 2.0f) * engine::kRadToDeg;
    }

    SceneObject& At(const char* name, float x, float y, float rotation = 0) {
        SceneObject& item = content_.AddChild(name);
        // This position is local to the content while groundAt gives world heights, so the two
        // agree only when the content sits at the world origin.
        item.localPosition = {x, y, 0};
        item.localRotation = rotation;
        return item;
    }

    template <class Build>
    SceneObject& OnGround(const char* name, float x, float lift, bool tilted, Build build) {
        const float rotation = tilted ? Slope(x) : 0;
        // The lift goes straight up even for a tilted item. The object has its place and rotation
        // before build runs.
        SceneObject& item = At(name, x, groundAt_(x) + lift, rotation);
        build(item);
        return item;
    }

    void Coins(float x, int count, ScoreType type) {
        for (int i = 0; i < count; ++i) {
            // The ground is sampled again for each coin, so a line follows hills and dips.
            const float cx = x + kCoinSpacing * static_cast<float>(i);
            BuildCoin(
                At(type == ScoreType::Coin ? kCoin : kFuelCoin, cx, groundAt_(cx) + kCoinLift),
                kCoinScore, type);
        }
    }

    // Over a crest the arc follows a jump, so a flying car gathers it.
    void Arc(float x) {
        for (int i = 0; i < kArcCoins; ++i) {
            // Runs from 0 to 1, which needs at least two coins. With seven they stand 2 metres
            // apart; the first and last hang at the normal lift of 1.1 and the middle one, at t =
            // 0.5, at 4.1 above its ground.
            const float t = static_cast<float>(i) / static_cast<float>(kArcCoins - 1);
            const float cx = x + kArcLength * t;
            BuildCoin(At(kCoin, cx, groundAt_(cx) + kCoinLift + kArcHeight * std::sin(kPi * t)));
        }
    }

    void Fruit(float x) {
        for (int i = 0; i < kFruitCount; ++i) {
            const float fx = x + kFruitSpacing * static_cast<float>(i);
            BuildFruit(At(kFruit, fx, groundAt_(fx) + kFruitLift), static_cast<unsigned>(i),
                       SharedFruitSound());
        }
    }

    void Props(float x) {
        const int count = level_ >= 5 ? 2 : 1;
        for (int i = 0; i < count; ++i) {
            OnGround(kProp, x + kPropSpacing * static_cast<float>(i), kPropStand, false, BuildProp);
        }
    }

    void Pad(float x) {
        const BoostValues values = BoostFor(level_);
        // Capturing values by reference works because OnGround calls the function before it
        // returns and does not keep it.
        OnGround(kBoostPad, x, kPadSize.y / 2, true,
                 [&values](SceneObject& pad) { BuildBoostPad(pad, values); });
    }

    // The flattest spot of [x, x + length): a car pushes crates over level ground, not up a
    // climb.
    float Flattest(float x, float length) const {
        float best = x;
        for (float at = x; at < x + length; at += 1) {
            // Compares steepness regardless of direction, in steps of one metre. The strict
            // comparison keeps the earliest of equal spots, and a length of zero or less gives
            // back x itself.
            if (std::fabs(Slope(at)) < std::fabs(Slope(best))) {
                best = at;
            }
        }
        return best;
    }

    // Stacks grow with the level, and late levels set two side by side; never so high that a
    // slow car cannot push through, and never on a climb.
    void Crates(float from, float length) {
        // Two crate widths are held back from the search, leaving room for the second column
        // before the section ends.
        const float x = Flattest(from, length - kCrateSize.x * 2);
        if (std::fabs(Slope(x)) > kSteepestCrateGround) {
            // Even the flattest spot is too steep, so the section gets a coin line from its start
            // instead of staying empty.
            Coins(from, LineLength(), ScoreType::Coin);
            return;
        }
        const int height = level_ >= 4 ? 2 : 1;
        const int columns = level_ >= 6 ? 2 : 1;
        const bool quiet = level_ % 2 == 0;
        for (int column = 0; column < columns; ++column) {
            const float cx = x + kCrateSize.x * static_cast<float>(column);
            for (int row = 0; row < height; ++row) {
                // Lifts are to crate centres: half a crate height for the bottom row, one and a
                // half for the second.
                const float lift = kCrateSize.y * (0.5f + static_cast<float>(row));
                OnGround(quiet ? kQuietCrate : kCrate, cx, lift, false,
                         [quiet](SceneObject& crate) { BuildCrate(crate, !quiet); });
            }
        }
    }

    engine::AudioSource& SharedFruitSound() {
        // Made when the first fruit is placed, so a level without fruit gets no source. The object
        // belongs to the content, and the pointer here only remembers it.
        if (!fruitSound_) {
            fruitSound_ = &FruitSound(content_);
        }
        return *fruitSound_;
    }

    SceneObject& content_;
    engine::AudioSource* fruitSound_ = nullptr;
    int level_;
    art::Theme theme_;
    const art::Palette& palette_;
    const GroundHeight& groundAt_;
};

} // namespace

void PlaceLevelItems(SceneObject& content, const LevelLayout& layout,
                     const GroundHeight& groundAt) {
    Placer placer(content, layout, groundAt);
    for (const Placement& p : PlanLevel(layout)) {
        placer.Place(p);
    }
    int index = 0;
    // Decorations begin before the start and go on past the goal, so neither end looks bare. From
    // 30 to 250 they stand at 10, 34 and so on to 250, eleven in all.
    for (float x = layout.startX - kDecorationMargin; x < layout.goalX + kDecorationMargin;
         x += kDecorationSpacing) {
        placer.Decorate(x, layout.night, index++);
    }
}

} // namespace scenes::items
