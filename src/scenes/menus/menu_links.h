#pragma once

// The web pages the menus open: settings of their scenes.

namespace scenes {

inline constexpr const char* kMoreGamesLink =
    "https://play.google.com/store/apps/developer?id=Velmora+Games";
inline constexpr const char* kStorePageLink =
    "https://play.google.com/store/apps/details?id=com.velmora.racing";
inline constexpr const char* kPrivacyPolicyLink = "https://velmora.games/privacy-policy";

} // namespace scenes
