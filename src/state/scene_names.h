#pragma once

// Every scene name the game loads or compares with, spelled here and nowhere else. Like the
// settings keys, the names carry choices between scenes, so a misspelling loses the player.

#include "state/keys.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>

namespace scene_names {

// The first scene of the app, where the privacy panel releases the start-up loading.
inline constexpr std::string_view Startup = "Startup";
// The menu chain: main page, track selection, level selection, car selection.
inline constexpr std::string_view MainPage = "Main_Page";
inline constexpr std::string_view MapSetting = "Map_Setting";
inline constexpr std::string_view SelectedLevel = "Selected_Level";
inline constexpr std::string_view VehicleSetting = "Vehicle_Setting";
// The menu with a self-driving demonstration car; nothing loads it by name, the car input
// only compares the active scene with it.
inline constexpr std::string_view MainMenu = "Main_Menu";

// The race scene of track `number`, 1 to keys::TrackCount.
constexpr std::string_view Track(int32_t number) {
    constexpr std::array<std::string_view, keys::TrackCount> kTracks{"Track1", "Track2", "Track3",
                                                                     "Track4", "Track5", "Track6"};
    assert(number >= 1 && number <= keys::TrackCount && "tracks count from 1");
    return kTracks[static_cast<size_t>(number - 1)];
}

// The home screen with its level, vehicle and upgrade panels, the item browser and the card
// lists that lead to the upgrade shop, and the main page's settings.
inline constexpr std::string_view Home = "Home_Screen";
inline constexpr std::string_view ItemBrowser = "Item_Browser";
inline constexpr std::string_view CardList = "Card_List";
inline constexpr std::string_view Settings = "Settings";
// The touch layout editor, opened from the settings.
inline constexpr std::string_view TouchControls = "Touch_Controls";

// The race of the current track at level `index` (0-based), started from the upgrade screens.
inline constexpr int32_t LevelSceneCount = 8;
inline std::string Level(int32_t index) {
    assert(index >= 0 && index < LevelSceneCount && "levels count from 0");
    return "Level" + std::to_string(index);
}

// Developer sandboxes, opened with --scene.
inline constexpr std::string_view SandboxRender = "Sandbox_Render";
inline constexpr std::string_view SandboxCar = "Sandbox_Car";

} // namespace scene_names
