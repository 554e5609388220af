/*
 * Fills the store once, with the "FirstRun" marker deciding whether anything is written. A second
 * call finds the marker and returns early, so the starting coins are not credited again.
 */
#include "state/first_run.h"

#include "platform/settings/settings.h"
#include "state/keys.h"
#include "state/wallet.h"

namespace {

constexpr int32_t kResolution = 2; // "1080P"
constexpr float kEngineVolume = 0.74f;
constexpr float kMusicVolume = 1.0f;
constexpr int32_t kFirstItem = 0;

} // namespace

bool WriteFirstRunValues(engine::Settings& settings, int32_t startScore) {
    if (settings.GetString(keys::FirstRun) == keys::FirstRunDone) {
        return false;
    }
    settings.SetString(keys::FirstRun, keys::FirstRunDone);
    // Credit adds to what is stored instead of replacing it: 50 coins and a startScore of 1000
    // make 1050.
    Wallet(settings).Credit(startScore);
    settings.SetInt(keys::Resolution, kResolution);
    settings.SetFloat(keys::EngineVolume, kEngineVolume);
    settings.SetFloat(keys::MusicVolume, kMusicVolume);
    settings.SetInt(keys::ShowDistance, keys::On);
    settings.SetInt(keys::CoinAudio, keys::On);
    // Selectors compare ownership with On (3), so Yes (1) here would leave the first item locked.
    settings.SetInt(keys::Car(kFirstItem), keys::On);
    settings.SetInt(keys::Level(kFirstItem), keys::On);
    return true;
}
