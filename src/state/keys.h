#pragma once

// Every key of the settings store, spelled here and nowhere else. Keys are case-sensitive.

#include <cstdint>
#include <string>
#include <string_view>

namespace keys {

// Flag encodings. Readers of an On/Off flag compare with On, so a stored Yes counts as off.
inline constexpr int32_t On = 3;
inline constexpr int32_t Off = 0;
inline constexpr int32_t Yes = 1;
inline constexpr int32_t No = 0;

// Wallet, int: the only currency, never below 0.
inline constexpr std::string_view Coins = "Coins";

// Choices carried from the menus into a race, int.
inline constexpr int32_t TrackCount = 6;
inline constexpr int32_t LevelCount = 8;                           // per track
inline constexpr std::string_view currentTrack = "currentTrack";   // 1 to TrackCount, 0 = none
inline constexpr std::string_view SelectedLevel = "SelectedLevel"; // 0-based
inline constexpr std::string_view SelectedCar = "SelectedCar";     // 0-based
inline constexpr std::string_view CarID = "CarID";
inline constexpr std::string_view LevelID = "LevelID";
inline constexpr std::string_view SetPanel = "SetPanel";

// A key family: prefix, then a non-negative index in plain decimal digits, then suffix.
struct IndexedKey {
    std::string_view prefix;
    std::string_view suffix = {};
    std::string operator()(int32_t index) const;
};

// A key family: prefix, then the name of a scene object.
struct NamedKey {
    std::string_view prefix;
    std::string operator()(std::string_view objectName) const;
};

// Progress and ownership of the main flow, int unless noted.
// Track 1 to TrackCount: the highest level index open, 0 to LevelCount - 1.
inline constexpr IndexedKey MapUnlockedLevels{"Map", "UnlockedLevels"};
inline constexpr NamedKey UnlockTrack{"UnlockTrack"}; // Yes = the track is open
// Tracks 2 to TrackCount are locked by scene objects named "lock2" to "lock6".
inline constexpr IndexedKey TrackLockName{"lock"};
inline constexpr NamedKey PurchasedCar{"PurchasedCar"};          // Yes = the car is owned
inline constexpr std::string_view UnlockedCars = "UnlockedCars"; // string
inline constexpr std::string_view UnlockedCarsDefault = "0,1";

// Ownership of the home screen and item selectors (On for the selectors, not 0 for the map),
// and the best distance shown on a level card.
inline constexpr IndexedKey Car{"Car"};
inline constexpr IndexedKey Level{"Level"};
inline constexpr IndexedKey BestDistance{"BestDistance"};

// Upgrade steps bought, per car index.
inline constexpr IndexedKey Engine{"Engine"};
inline constexpr IndexedKey Suspension{"Suspension"};
inline constexpr IndexedKey Speed{"Speed"};
inline constexpr IndexedKey Fuel{"Fuel"};
inline constexpr std::string_view Assistance = "Assistance";     // On / Off
inline constexpr std::string_view AllScoreTemp = "AllScoreTemp"; // copy of Coins

// The best run of a track (1 to TrackCount), level and car (both 0-based), a byte string:
// "BestRun<track>_<level>_<car>".
std::string BestRun(int32_t track, int32_t level, int32_t car);

// Preferences.
inline constexpr std::string_view EngineVolume = "EngineVolume"; // float
inline constexpr std::string_view MusicVolume = "MusicVolume";   // float
inline constexpr std::string_view ShowDistance = "ShowDistance"; // On / Off
inline constexpr std::string_view CoinAudio = "CoinAudio";       // On / Off
inline constexpr std::string_view Resolution = "Resolution";     // 0 "500", 1 "720P", 2 "1080P"
inline constexpr std::string_view Quality = "Quality";
inline constexpr std::string_view Vibration = "Vibration";
// The one preference that reads the other way round: absent or 0, the device vibrates.
inline constexpr int32_t Vibrates = 0;
inline constexpr int32_t Still = 1;
// Frames a second at most: 30, 60 or 120; 0 unlimited; absent or any other value, the
// display's refresh.
inline constexpr std::string_view FrameCap = "FrameCap";
inline constexpr std::string_view Ghosts = "Ghosts"; // On / Off, absent = On: the best run drives

// Controls and comfort, set on the controls page and the comfort options.
// On / Off, absent = Off: a finger drives as far as it sits up a pedal.
inline constexpr std::string_view PedalTravel = "PedalTravel";
// The player's keys and pad inputs of a control, by the control's name: strings of names
// joined by commas ("Right,D", "RT"); absent or empty, the control's defaults.
inline constexpr NamedKey ControlKeys{"Keys"};
inline constexpr NamedKey ControlPads{"Pad"};
// On / Off, absent = On: crashes and bursts shake the view.
inline constexpr std::string_view ScreenShake = "ScreenShake";
// On / Off, absent = Off: the labels of the menus and the race are drawn larger.
inline constexpr std::string_view LargeText = "LargeText";
// The player's own touch layout for a screen aspect (width over height, in hundredths), a
// string of "Name x y width height" entries joined by ';'; absent, the default layout.
inline constexpr IndexedKey TouchLayout{"TouchLayout"};
// On / Off: the car drives by itself once the race opens; the one control brakes and jumps.
inline constexpr std::string_view OneButton = "OneButton";

// Start-up, consent and per-race markers, int unless noted.
inline constexpr std::string_view FirstRun = "FirstRun"; // string
inline constexpr std::string_view FirstRunDone = "True";
inline constexpr std::string_view Loaded = "Loaded";
inline constexpr int32_t LoadedReloadAsked = 3;
inline constexpr int32_t LoadedReloadStarted = 7;
inline constexpr std::string_view PrivacyPolicy = "PrivacyPolicy"; // Yes = accepted
inline constexpr std::string_view pp = "pp";                       // Yes = accepted
inline constexpr std::string_view Ad = "Ad"; // 0 from race start, 1 after the finish
inline constexpr std::string_view Music = "Music";
inline constexpr std::string_view ClickSound = "ClickSound";
inline constexpr std::string_view GamePlayDv = "GamePlayDv";
// The player's answer to the house ads' consent form, kept by the ad network (string).
inline constexpr std::string_view AdConsent = "AdConsent";
// A rewarded-video lock is keyed by its scene object's name alone; Yes = unlocked.
inline constexpr NamedKey RewardedUnlock{""};

} // namespace keys
