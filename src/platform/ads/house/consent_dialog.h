#pragma once

// The house consent form: a dialog over a dimmed screen that takes every pointer, with two
// equally plain answers, named as they read.

#include "platform/ads/house/house_ad_settings.h"

#include <functional>

namespace engine {

class Engine;
class SceneObject;

namespace ads {

// `onAnswer` gets true for consent.
SceneObject& BuildConsentDialog(Engine& engine, const HouseConsentTexts& texts,
                                const HouseAdStyle& style, std::function<void(bool)> onAnswer);

} // namespace ads
} // namespace engine
