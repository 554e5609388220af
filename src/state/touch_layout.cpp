/*
 * Places the four touch controls on a canvas whose width follows the screen's aspect, and keeps
 * the player's placement as text in the settings. Load derives the width, decodes the text stored
 * under the aspect's key, pulls each rectangle into the area and accepts the result only if Fits
 * agrees, with Default as the fallback. Store writes under the same key through Encode. A control
 * has the same index in kNames and in Layout::rects.
 */
#include "state/touch_layout.h"

#include "state/controls.h"
#include "state/keys.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace touch_layout {
namespace {

using engine::UiRect;
using engine::Vec2;

constexpr std::array<std::string_view, kCount> kNames{controls::Gas, controls::Brake,
                                                      controls::Jump, controls::Horn};
constexpr char kSeparator = ';';
constexpr float kHundredths = 100;

UiRect At(Vec2 min, Vec2 size) {
    return {min, min + size};
}

bool Inside(const UiRect& r, const UiRect& area) {
    return r.min.x >= area.min.x && r.min.y >= area.min.y && r.max.x <= area.max.x &&
           r.max.y <= area.max.y;
}

bool ThumbSized(const UiRect& r) {
    const Vec2 size = r.Size();
    return size.x >= kSmallest && size.y >= kSmallest && size.x <= kLargest && size.y <= kLargest;
}

int IndexOf(std::string_view name) {
    const auto it = std::find(kNames.begin(), kNames.end(), name);
    return it == kNames.end() ? -1 : static_cast<int>(it - kNames.begin());
}

} // namespace

std::string_view NameOf(int control) {
    return kNames[static_cast<size_t>(control)];
}

UiRect Area(float width) {
    return {{kSafeInset, kSafeInset}, {width - kSafeInset, kTopOfControls}};
}

Layout Default(float width) {
    Layout layout;
    // On a canvas 1280 wide the first rectangle spans x 1086 to 1236, inside the area's right edge
    // at 1256, and the fourth spans 964 to 1060, leaving 26 units between them.
    layout.rects[0] = At({width - 194, 30}, {150, 232});
    layout.rects[1] = At({40, 36}, {200, 156});
    layout.rects[2] = At({268, 44}, {132, 132});
    layout.rects[3] = At({width - 316, 48}, {96, 96});
    return layout;
}

Layout Mirrored(const Layout& layout, float width) {
    Layout mirrored = layout;
    for (UiRect& r : mirrored.rects) {
        // The right edge becomes the left one, which keeps min below max: x 40 to 240 on a width
        // of 1280 turns into 1040 to 1240.
        r = {{width - r.max.x, r.min.y}, {width - r.min.x, r.max.y}};
    }
    return mirrored;
}

bool Overlap(const UiRect& a, const UiRect& b) {
    // Strict comparisons let two rectangles share an edge without counting as overlapping.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool ClearOfOthers(const Layout& layout, int control, const UiRect& rect) {
    for (int i = 0; i < kCount; ++i) {
        if (i != control && Overlap(rect, layout.rects[static_cast<size_t>(i)])) {
            return false;
        }
    }
    return true;
}

bool Fits(const Layout& layout, float width) {
    const UiRect area = Area(width);
    for (int i = 0; i < kCount; ++i) {
        const UiRect& r = layout.rects[static_cast<size_t>(i)];
        if (!Inside(r, area) || !ThumbSized(r) || !ClearOfOthers(layout, i, r)) {
            return false;
        }
    }
    return true;
}

UiRect KeptInside(UiRect rect, float width) {
    const UiRect area = Area(width);
    Vec2 size = rect.Size();
    // Size is settled first because the position's upper bound depends on it: 150 wide at x 1200
    // on a 1280 canvas moves to 1106. The area is 316 high, so that caps the height before
    // kLargest does. The clamps need a width of at least 136, the smallest size plus both insets.
    size.x = std::clamp(size.x, kSmallest, std::min(kLargest, area.Size().x));
    size.y = std::clamp(size.y, kSmallest, std::min(kLargest, area.Size().y));
    Vec2 min = rect.min;
    min.x = std::clamp(min.x, area.min.x, area.max.x - size.x);
    min.y = std::clamp(min.y, area.min.y, area.max.y - size.y);
    return At(min, size);
}

std::string Encode(const Layout& layout) {
    std::ostringstream out;
    for (int i = 0; i < kCount; ++i) {
        const UiRect& r = layout.rects[static_cast<size_t>(i)];
        out << (i > 0 ? std::string(1, kSeparator) : "") << NameOf(i) << ' ' << std::lround(r.min.x)
            << ' ' << std::lround(r.min.y) << ' ' << std::lround(r.Size().x) << ' '
            << std::lround(r.Size().y);
    }
    return out.str();
}

// Every control once, four whole numbers each; anything else is not a layout.
std::optional<Layout> Decode(std::string_view text) {
    Layout layout;
    std::array<bool, kCount> seen{};
    std::istringstream in{std::string(text)};
    std::string entry;
    while (std::getline(in, entry, kSeparator)) {
        std::istringstream fields(entry);
        std::string name;
        long x = 0, y = 0, w = 0, h = 0;
        std::string rest;
        // Text left after the fourth number, such as the .5 of a fractional height, lands in
        // `rest` and rejects the layout.
        if (!(fields >> name >> x >> y >> w >> h) || (fields >> rest)) {
            return std::nullopt;
        }
        const int index = IndexOf(name);
        if (index < 0 || seen[static_cast<size_t>(index)]) {
            return std::nullopt;
        }
        seen[static_cast<size_t>(index)] = true;
        layout.rects[static_cast<size_t>(index)] =
            At({static_cast<float>(x), static_cast<float>(y)},
               {static_cast<float>(w), static_cast<float>(h)});
    }
    if (!std::all_of(seen.begin(), seen.end(), [](bool s) { return s; })) {
        return std::nullopt;
    }
    return layout;
}

int32_t AspectOf(Vec2 screen) {
    // 1280 by 720 gives 178. Screens that round to the same hundredth share one stored layout,
    // which is why Load refits it to the exact width.
    return screen.y > 0 ? static_cast<int32_t>(std::lround(screen.x / screen.y * kHundredths)) : 0;
}

float WidthFor(Vec2 screen) {
    return screen.y > 0 ? kHeight * screen.x / screen.y : kHeight;
}

Layout Load(const engine::Settings& settings, Vec2 screen) {
    const float width = WidthFor(screen);
    std::optional<Layout> stored = Decode(settings.GetString(keys::TouchLayout(AspectOf(screen))));
    if (!stored) {
        return Default(width);
    }
    // A window of the same aspect may be a unit narrower than the one the layout was made on.
    for (engine::UiRect& r : stored->rects) {
        r = KeptInside(r, width);
    }
    // Pulling rectangles inward can push two into each other, so the layout is checked as a whole
    // afterwards.
    return Fits(*stored, width) ? *stored : Default(width);
}

void Store(engine::Settings& settings, Vec2 screen, const Layout& layout) {
    settings.SetString(keys::TouchLayout(AspectOf(screen)), Encode(layout));
}

} // namespace touch_layout
