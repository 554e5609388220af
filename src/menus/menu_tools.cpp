#include "menus/menu_tools.h"

#include "menus/preferences.h"
#include "state/developer_mode.h"
#include "state/first_run.h"
#include "state/keys.h"
#include "state/store.h"
#include "state/wallet.h"

#include "platform/core/engine.h"
#include "platform/device/open_link.h"
#include "platform/device/quit.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/settings/settings.h"

void MenuTools::Start() {
    // The first run's preferences take effect as they are written, as stored ones do at start.
    if (engine::Settings* settings = StoreOf(engine());
        settings && WriteFirstRunValues(*settings, startScore)) {
        ApplyStoredPreferences(engine());
    }
    ReloadOnce();
    ShowCoins();
}

// The reloaded scene finds the marker asked and sets it started, so the next arrival reloads.
void MenuTools::ReloadOnce() {
    engine::Settings* settings = StoreOf(engine());
    if (settings == nullptr) {
        return;
    }
    if (settings->GetInt(keys::Loaded) == keys::LoadedReloadAsked) {
        settings->SetInt(keys::Loaded, keys::LoadedReloadStarted);
        return;
    }
    engine().scenes().LoadScene(engine().scenes().ActiveSceneName());
    settings->SetInt(keys::Loaded, keys::LoadedReloadAsked);
}

// Erasing every key is a developer's tool: a player's H does nothing.
void MenuTools::Update() {
    const auto* input = engine().services().Find<engine::Input>();
    if (input == nullptr || !input->GetKeyDown(engine::Key::H)) {
        return;
    }
    const auto* developer = engine().services().Find<DeveloperMode>();
    engine::Settings* settings = StoreOf(engine());
    if (developer == nullptr || !developer->on || settings == nullptr) {
        return;
    }
    settings->DeleteAll();
    engine::Log::Info("Developer reset: every stored key was deleted");
    ShowCoins();
}

void MenuTools::ShowCoins() {
    if (engine::Settings* settings = StoreOf(engine()); settings && CoinsTXT) {
        CoinsTXT->text = std::to_string(Wallet(*settings).Balance());
    }
}

void MenuTools::LoadLevel(std::string_view name) {
    engine().scenes().LoadScene(name);
}

void MenuTools::LoadLevelAsync(std::string_view name) {
    engine().scenes().LoadSceneAsync(name);
}

void MenuTools::OpenURL(std::string_view url) {
    engine::OpenLink(url);
}

void MenuTools::Exit() {
    engine::Quit(engine());
}
