/*
 * Sells upgrades for the selected car and starts its race. OnEnable loads the car's id and fills a
 * row per category; Purchase then works on that id, taking the price through Wallet before it
 * raises the stored level and redraws the row. Levels and coins are read from the settings each
 * time they are shown, so the store, not the labels, holds the state. StartGame shows the loading
 * object, records the balance and loads the race scene.
 */
#include "upgrades/upgrade.h"

#include "state/keys.h"
#include "state/store.h"
#include "state/wallet.h"
#include "upgrades/level_race.h"
#include "upgrades/upgrade_rule.h"

#include "platform/core/engine.h"
#include "platform/settings/settings.h"

namespace {

void Show(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) {
        label->text = std::move(text);
    }
}

} // namespace

// The shop opens again for each car chosen before it: it reads the chosen car anew, so
// upgrades are bought for the car about to race.
void Upgrade::OnEnable() {
    LoadUpgrade();
    const engine::Settings* settings = StoreOf(engine());
    if (ControllAsist && settings != nullptr) {
        ControllAsist->SetIsOn(settings->GetInt(keys::Assistance) == keys::On);
    }
}

// Fuel breaks out to the last return, which also gives a value outside the enum a row.
Upgrade::Row Upgrade::RowOf(UpgradeCategory category) const {
    switch (category) {
    case UpgradeCategory::Engine:
        return {enginePrice, TorqueTXT, priceTorqueTXT, engineButton};
    case UpgradeCategory::Suspension:
        return {suspensionPrice, SuspensionTXT, priceSuspensionTXT, suspensionButton};
    case UpgradeCategory::Speed:
        return {speedPrice, SpeedTXT, priceSpeedTXT, speedButton};
    case UpgradeCategory::Fuel:
        break;
    }
    return {fuelPrice, FuelTXT, priceFuelTXT, fuelButton};
}

void Upgrade::LoadUpgrade() {
    const engine::Settings* settings = StoreOf(engine());
    id = settings != nullptr ? settings->GetInt(keys::SelectedCar, 0) : 0;
    for (int c = 0; c < kUpgradeCategoryCount; ++c) {
        ShowRow(static_cast<UpgradeCategory>(c), false);
    }
    ShowCoins();
}

void Upgrade::ShowRow(UpgradeCategory category, bool bought) {
    const engine::Settings* settings = StoreOf(engine());
    // Without a settings store the row shows level 0, so the shop still draws.
    const int32_t level = settings != nullptr ? StoredUpgradeLevel(*settings, category, id) : 0;
    const Row row = RowOf(category);
    Show(row.level, bought ? BoughtLevelLabel(level, row.prices.size())
                           : LevelLabel(level, row.prices.size()));
    Show(row.price, ShopPriceLabel(row.prices, level));
    // A complete category sells nothing more, so its button shows that it cannot.
    if (row.buy) {
        row.buy->interactable = NextUpgradePrice(row.prices, level).has_value();
    }
}

void Upgrade::ShowCoins() {
    if (engine::Settings* settings = StoreOf(engine())) {
        Show(CoinsTXT, std::to_string(Wallet(*settings).Balance()));
    }
}

void Upgrade::Purchase(UpgradeCategory category) {
    engine::Settings* settings = StoreOf(engine());
    if (settings == nullptr) {
        return;
    }
    const int32_t level = StoredUpgradeLevel(*settings, category, id);
    const auto price = NextUpgradePrice(RowOf(category).prices, level);
    // No price means the category is complete, so no coins are taken.
    if (!price) {
        return;
    }
    // TryPurchase takes the coins only if they cover the price; when it refuses, the level stays
    // as it was.
    if (!Wallet(*settings).TryPurchase(*price)) {
        if (Shop) {
            Shop->SetActive(true);
        }
        Play(Caution);
        return;
    }
    StoreUpgradeLevel(*settings, category, id, level + 1);
    Play(Buy);
    // ShowRow reads the level back from the store, so it has to follow StoreUpgradeLevel: after a
    // purchase at level 2 it finds 3.
    ShowRow(category, true);
    ShowCoins();
}

void Upgrade::Play(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (audioSource) {
        // One source serves both clips, so a new sound replaces the clip of the last.
        audioSource->clip = clip;
        audioSource->Play();
    }
}

void Upgrade::StartGame() {
    if (Loading) {
        Loading->SetActive(true);
    }
    engine::Settings* settings = StoreOf(engine());
    if (settings != nullptr) {
        settings->SetInt(keys::AllScoreTemp, Wallet(*settings).Balance());
    }
    engine().scenes().LoadSceneAsync(LevelRaceScene(settings));
    gameObject().SetActive(false);
}

void Upgrade::SetControll() {
    StartSequence(SaveAssistance());
}

engine::Sequence Upgrade::SaveAssistance() {
    // The toggle's state is read at the end of the frame, not at the moment SetControll is called.
    co_await engine::EndOfFrame{};
    if (engine::Settings* settings = StoreOf(engine()); settings && ControllAsist) {
        settings->SetInt(keys::Assistance, ControllAsist->isOn() ? keys::On : keys::Off);
    }
}
