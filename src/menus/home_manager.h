#pragma once

// The home screen: three panels of which one shows at a time (level cards, vehicle cards, the
// car upgrade panel), the wallet label, the coin offer, the settings panel, the music and
// sound buttons, and a loading overlay that counts to 100 % once per run of the app.

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"
#include "platform/sequence/sequence.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <cstdint>
#include <memory>

class HomeManager : public engine::Component {
public:
    static constexpr int kOverlaySteps = 100;
    static constexpr float kOverlayStepSeconds = 0.05f;

    static inline engine::Ref<HomeManager> _homeManager;
    static inline bool isLoad = false; // the overlay has counted in this run of the app

    engine::Ref<engine::SceneObject> mapPanel;
    engine::Ref<engine::SceneObject> vehiclePanel;
    engine::Ref<engine::SceneObject> upgradeCarPanel;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::SceneObject> purchasePanel;
    engine::Ref<engine::SceneObject> settingPanel;
    engine::Ref<engine::Image> soundImage;
    engine::Ref<engine::Image> musicImage;
    std::shared_ptr<const engine::Sprite> soundOn;
    std::shared_ptr<const engine::Sprite> soundOff;
    std::shared_ptr<const engine::Sprite> musicOn;
    std::shared_ptr<const engine::Sprite> musicOff;
    engine::Ref<engine::AudioSource> mainMusic;
    engine::Ref<engine::SceneObject> loadingPanel;
    engine::Ref<engine::Text> _progressingText;
    int32_t _progressingValue = 0;

    void OpenMapPanel() { OpenOnly(mapPanel); }
    void OpenVehiclePanel() { OpenOnly(vehiclePanel); }
    void OpenUpgradeVehiclePanel() { OpenOnly(upgradeCarPanel); }
    void OpenPurchase() { SetShown(purchasePanel, true); }
    void ClosePurchase() { SetShown(purchasePanel, false); }
    void SettingPanel();
    void CloseSetting() { SetShown(settingPanel, false); }
    void UpdateCoin();
    // Takes `_value` coins without comparing: every caller has compared the balance first.
    void ChangeCoin(int _value);
    void ToggleMusic();
    void ToggleSound();

protected:
    void Awake() override;
    void Start() override;

private:
    static void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown);
    void OpenOnly(const engine::Ref<engine::SceneObject>& panel);
    engine::Sequence CountLoading();
    void LoadMusicAndSound();
    void ShowMusic(bool on);
    void ShowSound(bool on);
};
