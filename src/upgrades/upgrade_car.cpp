/*
 * Sells upgrades for the car held in `id`, one selected item at a time. Opening the panel reads
 * that car and its stored levels, then selects the first item. A buy call selects its item, looks
 * up the next price, takes the coins and only then stores the higher level and redraws. `_type`
 * carries the selection over to the shared upgrade button. Without a settings store, levels read
 * as 0 and nothing is bought.
 */
#include "upgrades/upgrade_car.h"

#include "menus/home_manager.h"
#include "state/keys.h"
#include "state/store.h"
#include "state/wallet.h"
#include "upgrades/level_race.h"
#include "upgrades/upgrade_rule.h"

#include "platform/core/engine.h"
#include "platform/settings/settings.h"

// The panel opens again each time a vehicle card is chosen: it reads the chosen car anew, so
// upgrades are bought for the car the player is about to race.
void UpgradeCar::OnEnable() {
    LoadUpgrade();
    // LoadUpgrade has to run first: it sets `id`, on which the price shown here depends through
    // LevelOf.
    SetChooseItem(0);
}

int32_t UpgradeCar::LevelOf(UpgradeCategory category) const {
    const engine::Settings* settings = StoreOf(engine());
    return settings != nullptr ? StoredUpgradeLevel(*settings, category, id) : 0;
}

void UpgradeCar::LoadUpgrade() {
    const engine::Settings* settings = StoreOf(engine());
    id = settings != nullptr ? settings->GetInt(keys::SelectedCar, 0) : 0;
    for (size_t i = 0; i < _item.size() && i < kUpgradeCategoryCount; ++i) {
        if (const UpgradeItem& item = _item[i]; item.levelInfo) {
            item.levelInfo->text =
                LevelLabel(LevelOf(static_cast<UpgradeCategory>(i)), item.price.size());
        }
    }
}

void UpgradeCar::SetChooseItem(int _index) {
    if (_index < 0 || static_cast<size_t>(_index) >= _item.size()) {
        return;
    }
    const UpgradeItem& chosen = _item[static_cast<size_t>(_index)];
    if (contentText) {
        contentText->text = chosen._content;
    }
    _type = _index;
    // An item past the four categories shows its description only. `_type` already points at it,
    // so Upgrade buys nothing until a category is selected.
    if (_index >= kUpgradeCategoryCount) {
        return;
    }
    for (size_t i = 0; i < _item.size(); ++i) {
        if (_item[i]._border) {
            _item[i]._border->sprite = static_cast<int>(i) == _index ? _select : _unSelect;
        }
    }
    const auto category = static_cast<UpgradeCategory>(_index);
    ShowPrice(chosen, LevelOf(category));
    if (headText) {
        headText->text = std::string(InfoOf(category).headText);
    }
}

void UpgradeCar::Upgrade() {
    if (_type >= 0 && _type < kUpgradeCategoryCount) {
        Purchase(static_cast<UpgradeCategory>(_type));
    }
}

void UpgradeCar::Purchase(UpgradeCategory category) {
    const int index = static_cast<int>(category);
    // Selecting first makes the title, borders and price match the item even when the purchase
    // then fails.
    SetChooseItem(index);
    engine::Settings* settings = StoreOf(engine());
    if (settings == nullptr || static_cast<size_t>(index) >= _item.size()) {
        return;
    }
    const UpgradeItem& item = _item[static_cast<size_t>(index)];
    const int32_t level = LevelOf(category);
    // With prices {100, 200, 300}, level 1 costs 200 to leave, and level 3 has no price, so
    // nothing is charged. A refused payment returns before the level is stored.
    const auto price = NextUpgradePrice(item.price, level);
    if (!price || !Pay(*price)) {
        return;
    }
    StoreUpgradeLevel(*settings, category, id, level + 1);
    if (item.levelInfo) {
        item.levelInfo->text = LevelLabel(level + 1, item.price.size());
    }
    ShowPrice(item, level + 1);
}

// A complete item sells nothing more, so the upgrade button shows that it cannot.
void UpgradeCar::ShowPrice(const UpgradeItem& item, int32_t level) {
    if (priceText) {
        priceText->text = PanelPriceLabel(item.price, level);
    }
    if (upgradeButton) {
        upgradeButton->interactable = NextUpgradePrice(item.price, level).has_value();
    }
}

// The home screen takes the coins and shows the new balance, or opens its coin offer.
bool UpgradeCar::Pay(int32_t price) {
    // Purchase has already returned if there is no store, so `settings` is dereferenced untested.
    // A balance equal to the price is enough.
    engine::Settings* settings = StoreOf(engine());
    HomeManager* home = HomeManager::_homeManager.get();
    if (Wallet(*settings).Balance() < price) {
        if (home != nullptr) {
            home->OpenPurchase();
        }
        return false;
    }
    if (home != nullptr) {
        home->ChangeCoin(price);
        return true;
    }
    return Wallet(*settings).TryPurchase(price);
}

void UpgradeCar::StartGame() {
    engine().scenes().LoadSceneAsync(LevelRaceScene(StoreOf(engine())));
    if (loading) {
        loading->SetActive(true);
    }
}
