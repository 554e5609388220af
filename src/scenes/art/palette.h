#pragma once

// The colours of the game's flat-vector look: one palette per theme, by day and by night,
// and the HUD's colours, shared by every theme so the controls always read the same.

#include "platform/render/color.h"

#include <array>
#include <string_view>

namespace art {

enum class Theme { Countryside, Desert, Snow, Forest, Canyon, City };
inline constexpr int kThemeCount = 6;
inline constexpr std::array<std::string_view, kThemeCount> kThemeNames = {
    "Countryside", "Desert", "Snow", "Forest", "Canyon", "City"};

struct Palette {
    engine::Color skyTop, skyBottom;
    engine::Color far, near;                         // the two parallax layers
    engine::Color groundTop, groundBody, groundDeep; // top strip, soil, lower strata
    engine::Color decoration, decorationTrim;        // trees, cacti, buildings ...
    engine::Color sun;                               // the moon at night
    engine::Color cloud;
    bool night = false;
};

const Palette& PaletteFor(Theme theme, bool night);

namespace hud {
inline constexpr engine::Color kPanel{18, 22, 30, 190};
inline constexpr engine::Color kPanelEdge{255, 255, 255, 60};
inline constexpr engine::Color kText{255, 255, 255, 255};
inline constexpr engine::Color kShadow{0, 0, 0, 150};
inline constexpr engine::Color kGold{255, 204, 40, 255};
inline constexpr engine::Color kGas{70, 200, 95, 255};
inline constexpr engine::Color kBrake{230, 75, 60, 255};
inline constexpr engine::Color kJump{70, 150, 240, 255};
inline constexpr engine::Color kTrack{255, 255, 255, 50};
inline constexpr engine::Color kSpeedFill{120, 220, 255, 255}; // the speedometer's ring
inline constexpr engine::Color kGaugeHub{24, 28, 38, 255};
} // namespace hud

} // namespace art
