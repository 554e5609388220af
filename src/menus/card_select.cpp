/*
 * Runs the car and level card lists on one flow. A press first reads the centred card's ownership
 * from the settings; an owned card leads to a stored choice and a swap of menus, a locked one to a
 * purchase that writes the ownership key. The derived lists supply the keys, so the same steps
 * serve both without knowing which list they work for.
 */
#include "menus/card_select.h"

#include "state/keys.h"
#include "state/store.h"
#include "state/wallet.h"

#include "platform/core/engine.h"
#include "platform/settings/settings.h"

namespace {

constexpr int32_t kFirstLevel = 0;

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

bool CardSelect::Owned(int index) const {
    const engine::Settings* settings = StoreOf(engine());
    // The index is tested before a key is built from it; without a settings store every card
    // counts as locked.
    return index >= 0 && settings != nullptr && settings->GetInt(KeyOf(index)) == keys::On;
}

void CardSelect::Start() {
    for (size_t i = 0; i < locks.size(); ++i) {
        if (Owned(static_cast<int>(i))) {
            SetShown(locks[i], false);
        }
    }
}

void CardSelect::Buy(int num) {
    if (Owned(id)) {
        // With card 2 centred and owned, a press on card 3 chooses 3 in the car list if 3 is owned
        // too, otherwise 2; the level list chooses 2 either way.
        Choose(ChosenByBuy(num));
    } else {
        Purchase(num);
    }
}

void CardSelect::Select() {
    if (Owned(id)) {
        Choose(id);
    }
}

void CardSelect::Choose(int index) {
    SetShown(nextMenu, true);
    SetShown(currentMenu, false);
    if (engine::Settings* settings = StoreOf(engine())) {
        settings->SetInt(ChoiceKey(), index);
    }
}

void CardSelect::Purchase(int num) {
    engine::Settings* settings = StoreOf(engine());
    if (settings == nullptr || num < 0 || static_cast<size_t>(num) >= priceList.size()) {
        return;
    }
    if (!Wallet(*settings).TryPurchase(priceList[static_cast<size_t>(num)])) {
        SetShown(shop, true);
        return;
    }
    // Written only once the payment has gone through; a refused payment has already opened the
    // shop and returned.
    settings->SetInt(KeyOf(num), keys::On);
    if (static_cast<size_t>(num) < locks.size()) {
        SetShown(locks[static_cast<size_t>(num)], false);
    }
    ShowCoins();
}

void CardSelect::ShowCoins() {
    if (engine::Settings* settings = StoreOf(engine()); settings && CoinsTXT) {
        CoinsTXT->text = std::to_string(Wallet(*settings).Balance());
    }
}

std::string CarSelect::KeyOf(int index) const {
    return keys::Car(index);
}

std::string_view CarSelect::ChoiceKey() const {
    return keys::SelectedCar;
}

void LevelSelect::Start() {
    if (engine::Settings* settings = StoreOf(engine())) {
        // This must come before the base Start, which reads the keys to hide locks: otherwise the
        // first level would still show its lock on a first run.
        settings->SetInt(keys::Level(kFirstLevel), keys::On);
    }
    CardSelect::Start();
    for (size_t i = 0; i < levelTexts.size() && i < priceList.size(); ++i) {
        if (levelTexts[i]) {
            levelTexts[i]->text = std::to_string(priceList[i]);
        }
    }
}

std::string LevelSelect::KeyOf(int index) const {
    return keys::Level(index);
}

std::string_view LevelSelect::ChoiceKey() const {
    return keys::SelectedLevel;
}
