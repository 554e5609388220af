/*
 * Draws the cards from the stored ownership keys and handles a click on one of them. Start opens
 * the first level and car, then Refresh redraws each card through ShowCard. ChooseItem either
 * passes an owned item to Choose, which stores the selection and moves the home screen on, or
 * tries to buy a locked one. Ownership is stored under a key per index, so reordering _item
 * changes which card a stored purchase belongs to.
 */
#include "menus/map_selector.h"

#include "menus/home_manager.h"
#include "state/keys.h"
#include "state/store.h"
#include "state/wallet.h"

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/settings/settings.h"

namespace {

constexpr int32_t kFirstItem = 0;

template <class T> void ShowPart(const engine::Ref<T>& component, bool enabled) {
    if (component) {
        component->SetEnabled(enabled);
    }
}

} // namespace

std::string MapSelector::KeyOf(int index) const {
    return _type == ITEM_TYPE::LEVEL ? keys::Level(index) : keys::Car(index);
}

// The first level and car are always open. An owned first item keeps the value it has, so a
// visit here never takes the first car from the selectors that count only On as owned.
void MapSelector::Start() {
    if (engine::Settings* settings = StoreOf(engine())) {
        for (const std::string& key : {keys::Level(kFirstItem), keys::Car(kFirstItem)}) {
            if (settings->GetInt(key) == keys::No) {
                settings->SetInt(key, keys::Yes);
            }
        }
    }
    Refresh();
}

void MapSelector::Refresh() {
    engine::Log::Info("map is locked : " + gameObject().name);
    const engine::Settings* settings = StoreOf(engine());
    for (size_t i = 0; i < _item.size(); ++i) {
        const int index = static_cast<int>(i);
        // Any value other than No counts as owned, the same test as in ChooseItem; without a store
        // each card shows as locked.
        const bool owned = settings != nullptr && settings->GetInt(KeyOf(index)) != keys::No;
        ShowCard(_item[i], index, owned);
    }
}

void MapSelector::ShowCard(const Item& item, int index, bool owned) {
    ShowPart(item.lockMask, !owned);
    ShowPart(item.mapPrice, !owned);
    if (item.mapPrice) {
        item.mapPrice->text = "Cost : " + std::to_string(item.price) + " coins";
    }
    // Only levels have a best distance, so a vehicle card is finished here.
    if (_type != ITEM_TYPE::LEVEL) {
        return;
    }
    ShowPart(item.bestScore, owned);
    if (const engine::Settings* settings = StoreOf(engine()); settings && item.bestScore) {
        item.bestScore->text =
            "Best : " + std::to_string(settings->GetInt(keys::BestDistance(index))) + " m";
    }
}

void MapSelector::ChooseItem(int _index) {
    engine::Settings* settings = StoreOf(engine());
    if (settings == nullptr || _index < 0 || static_cast<size_t>(_index) >= _item.size()) {
        return;
    }
    if (settings->GetInt(KeyOf(_index)) != keys::No) {
        Choose(_index);
        return;
    }
    const int32_t price = _item[static_cast<size_t>(_index)].price;
    // A balance equal to the price is enough: with a price of 1000, 1000 coins buy the item and
    // 999 open the purchase panel.
    if (Wallet(*settings).Balance() < price) {
        if (purchasePanel) {
            purchasePanel->SetActive(true);
        }
        return;
    }
    // The price goes through HomeManager while there is one, and straight through the wallet
    // otherwise.
    if (HomeManager* home = HomeManager::_homeManager.get()) {
        home->ChangeCoin(price);
    } else {
        Wallet(*settings).TryPurchase(price);
    }
    // Buying does not select: the card is redrawn as owned, and it takes another click to reach
    // Choose.
    settings->SetInt(KeyOf(_index), keys::Yes);
    Refresh();
}

void MapSelector::Choose(int index) {
    // Used without a null check because ChooseItem, the sole caller, has already returned when
    // there is no store.
    engine::Settings* settings = StoreOf(engine());
    HomeManager* home = HomeManager::_homeManager.get();
    if (_type == ITEM_TYPE::VEHICLE) {
        settings->SetInt(keys::SelectedCar, index);
        if (home != nullptr) {
            home->OpenUpgradeVehiclePanel();
        }
    } else {
        settings->SetInt(keys::SelectedLevel, index);
        if (home != nullptr) {
            home->OpenVehiclePanel();
        }
    }
}
