#pragma once

// The car upgrade panel of the home screen: four items (engine, suspension, speed, fuel), one
// selected at a time, with a shared title, description and price, one upgrade button for the
// selected item and a start button into the race of the chosen level. Coins go through the
// home screen, which opens its coin offer when they are short.

#include "upgrades/upgrade_category.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class UpgradeCar : public engine::Component {
public:
    struct UpgradeItem {
        engine::Ref<engine::Text> levelInfo;
        engine::Ref<engine::Image> _border;
        std::vector<int32_t> price;
        std::string _content;
    };

    std::shared_ptr<const engine::Sprite> _select;
    std::shared_ptr<const engine::Sprite> _unSelect;
    std::vector<UpgradeItem> _item; // engine, suspension, speed, fuel
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::Text> headText;
    engine::Ref<engine::Button> upgradeButton; // greyed out while the selected item is complete
    int32_t _type = 0;
    engine::Ref<engine::SceneObject> loading;
    int32_t id = 0;

    void SetChooseItem(int _index);
    void LoadUpgrade();
    void Upgrade();
    void EngineUpgrade() { Purchase(UpgradeCategory::Engine); }
    void SuspensionUpgrade() { Purchase(UpgradeCategory::Suspension); }
    void SpeedUpgrade() { Purchase(UpgradeCategory::Speed); }
    void FuelUpgrade() { Purchase(UpgradeCategory::Fuel); }
    void StartGame();

protected:
    void OnEnable() override;

private:
    int32_t LevelOf(UpgradeCategory category) const;
    void Purchase(UpgradeCategory category);
    bool Pay(int32_t price);
    void ShowPrice(const UpgradeItem& item, int32_t level);
};
