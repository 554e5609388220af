#pragma once

// The upgrade shop: four fixed rows (engine, suspension, speed, fuel) with a level label, a
// price label and a buy button each, for the car stored under "SelectedCar"; a wallet label,
// the control-assistance toggle and the start button into the race of the chosen level.

#include "upgrades/upgrade_category.h"

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/sequence/sequence.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

#include <cstdint>
#include <memory>
#include <vector>

class Upgrade : public engine::Component {
public:
    std::vector<int32_t> enginePrice;
    std::vector<int32_t> fuelPrice;
    std::vector<int32_t> suspensionPrice;
    std::vector<int32_t> speedPrice;
    int32_t id = 0;
    engine::Ref<engine::Text> CoinsTXT;
    engine::Ref<engine::Text> TorqueTXT;
    engine::Ref<engine::Text> SuspensionTXT;
    engine::Ref<engine::Text> FuelTXT;
    engine::Ref<engine::Text> SpeedTXT;
    engine::Ref<engine::Text> priceTorqueTXT;
    engine::Ref<engine::Text> priceSuspensionTXT;
    engine::Ref<engine::Text> priceFuelTXT;
    engine::Ref<engine::Text> priceSpeedTXT;
    // The buy buttons, greyed out once their category is complete.
    engine::Ref<engine::Button> engineButton;
    engine::Ref<engine::Button> suspensionButton;
    engine::Ref<engine::Button> fuelButton;
    engine::Ref<engine::Button> speedButton;
    engine::Ref<engine::SceneObject> Shop;
    engine::Ref<engine::SceneObject> Loading;
    std::shared_ptr<const engine::AudioClip> Buy;
    std::shared_ptr<const engine::AudioClip> Caution;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Toggle> ControllAsist;

    void LoadUpgrade();
    void EngineUpgrade() { Purchase(UpgradeCategory::Engine); }
    void SuspensionUpgrade() { Purchase(UpgradeCategory::Suspension); }
    void SpeedUpgrade() { Purchase(UpgradeCategory::Speed); }
    void FuelUpgrade() { Purchase(UpgradeCategory::Fuel); }
    void StartGame();
    void SetControll();

protected:
    void OnEnable() override;

private:
    struct Row {
        const std::vector<int32_t>& prices;
        const engine::Ref<engine::Text>& level;
        const engine::Ref<engine::Text>& price;
        const engine::Ref<engine::Button>& buy;
    };
    Row RowOf(UpgradeCategory category) const;
    void Purchase(UpgradeCategory category);
    void ShowRow(UpgradeCategory category, bool bought);
    void ShowCoins();
    void Play(const std::shared_ptr<const engine::AudioClip>& clip);
    engine::Sequence SaveAssistance();
};
