/*
 * Runs the car screen: shows which cars are owned, sells the others for coins and stores the
 * chosen one. Lock images, price labels and buttons are parallel lists joined by the car's index.
 * Ownership is decided by a stored key per car, named after its lock image, while the
 * comma-separated list of unlocked cars is kept beside it and logged. Start must read that list
 * before MarkOwned appends to it.
 */
#include "menus/car_selection.h"

#include "ads/ad_requests.h"
#include "platform/core/engine.h"
#include "platform/settings/settings.h"
#include "state/keys.h"
#include "state/scene_names.h"
#include "state/store.h"
#include "state/wallet.h"

#include "platform/log/log.h"

#include <charconv>

namespace {

// Pieces that are not decimal numbers are left out: no decision rests on the list.
std::vector<int32_t> ParseList(const std::string& text) {
    std::vector<int32_t> list;
    size_t begin = 0;
    // With `<=`, an empty text or a trailing comma gives one last empty piece, which fails to
    // parse and is dropped. "1,x,3" gives 1 and 3.
    while (begin <= text.size()) {
        const size_t end = std::min(text.find(',', begin), text.size());
        int32_t value = 0;
        const auto [last, error] = std::from_chars(text.data() + begin, text.data() + end, value);
        // The second test rejects a piece with only a numeric start, such as "12a", where parsing
        // stops before the end.
        if (error == std::errc() && last == text.data() + end) {
            list.push_back(value);
        }
        begin = end + 1;
    }
    return list;
}

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// The lists may differ in length, so an index past the end is ignored.
void SetShown(const std::vector<engine::Ref<engine::SceneObject>>& list, size_t index, bool shown) {
    if (index < list.size()) {
        SetShown(list[index], shown);
    }
}

// The price a label shows; 0 for a label that is not a plain decimal number.
int32_t PriceOn(const engine::Ref<engine::Text>& label) {
    int32_t price = 0;
    if (label) {
        const std::string& text = label->text;
        std::from_chars(text.data(), text.data() + text.size(), price);
    }
    return price;
}

std::string Joined(const std::vector<int32_t>& list) {
    std::string text;
    for (int32_t value : list) {
        text += text.empty() ? "" : ",";
        text += std::to_string(value);
    }
    return text;
}

} // namespace

void Car_Selection::Start() {
    ad_requests::ShowBanner();
    // All buttons are hidden first; MarkOwned then shows those of the owned cars.
    for (const auto& button : car_btn) {
        SetShown(button, false);
    }
    instance = this;
    ReadUnlockedCars();
    MarkOwned();
    for (size_t i = 0; i < carPriceTexts.size(); ++i) {
        if (carPriceTexts[i]) {
            // BuyACars reads its price back from this label, so the text is the price itself: car
            // 0 gets 0, car 3 three times kPricePerIndex.
            carPriceTexts[i]->text = std::to_string(kPricePerIndex * static_cast<int32_t>(i));
        }
    }
    ShowBalance();
}

void Car_Selection::ReadUnlockedCars() {
    const engine::Settings* store = StoreOf(engine());
    unlockedCars = store != nullptr
                       ? store->GetString(keys::UnlockedCars, keys::UnlockedCarsDefault)
                       : std::string(keys::UnlockedCarsDefault);
    unlockedCarsList = ParseList(unlockedCars);
    engine::Log::Info("UnlockedCars: " + Joined(unlockedCarsList));
}

// The index is not checked here, so callers keep it below lockImages.size(). Renaming a lock image
// changes the key and loses the stored purchase.
std::string Car_Selection::KeyOf(size_t index) const {
    return keys::PurchasedCar(lockImages[index] ? lockImages[index]->name : std::string());
}

// Every owned car writes the text read at start plus its index, so the last one stays.
void Car_Selection::MarkOwned() {
    engine::Settings* store = StoreOf(engine());
    if (store == nullptr) {
        return;
    }
    // These keys are written before the loop below, so it finds the first kAlwaysOwned cars owned
    // like any bought one.
    for (size_t i = 0; i < lockImages.size() && i < kAlwaysOwned; ++i) {
        store->SetInt(KeyOf(i), keys::Yes);
    }
    for (size_t i = 0; i < lockImages.size(); ++i) {
        if (store->GetInt(KeyOf(i), 0) != keys::Yes) {
            continue;
        }
        SetShown(lockImages, i, false);
        store->SetInt(KeyOf(i), keys::Yes);
        // With "0,1" read at start and cars 0, 1 and 4 owned, the text left is "0,1,4".
        store->SetString(keys::UnlockedCars, unlockedCars + "," + std::to_string(i));
        SetShown(car_btn, i, true);
        if (lockImages[i]) {
            engine::Log::Info(lockImages[i]->name);
        }
    }
}

void Car_Selection::ShowBalance() {
    if (coinprice) {
        const engine::Settings* store = StoreOf(engine());
        coinprice->text = std::to_string(store != nullptr ? store->GetInt(keys::Coins, 0) : 0);
    }
}

void Car_Selection::BuyACars(int index) {
    engine::Settings* store = StoreOf(engine());
    const size_t i = static_cast<size_t>(index);
    // A negative index turns into a huge size_t, which is harmless because nothing is indexed
    // before this check.
    if (store == nullptr || index < 0 || i >= lockImages.size() || i >= carPriceTexts.size()) {
        return;
    }
    carPrice = PriceOn(carPriceTexts[i]);
    Wallet wallet(*store);
    // Holds the balance from before the purchase; the label is refreshed from the store
    // afterwards.
    playerCoins = wallet.Balance();
    // Locks, keys and buttons change only after this succeeds; a refusal shows Notenough and
    // leaves them as they were.
    if (!wallet.TryPurchase(carPrice)) {
        SetShown(Notenough, true);
        if (click) {
            click->Play();
        }
        return;
    }
    SetShown(lockImages, i, false);
    // The list is read afresh, not taken from unlockedCars, so cars bought earlier in this visit
    // stay in it: "0,1" becomes "0,1,3", then "0,1,3,5".
    const std::string owned = store->GetString(keys::UnlockedCars, keys::UnlockedCarsDefault);
    store->SetString(keys::UnlockedCars, owned + "," + std::to_string(index));
    store->SetInt(KeyOf(i), keys::Yes);
    ShowBalance();
    SetShown(car_btn, i, true);
    if (happy) {
        happy->Play();
    }
    if (pur) {
        pur->Play();
    }
}

// Without a store the choice is not kept, but the screen still switches from the list to Loading.
void Car_Selection::OnChekcLoadGame(int index) {
    if (engine::Settings* store = StoreOf(engine())) {
        store->SetInt(keys::SelectedCar, index);
    }
    SetShown(scroll, false);
    SetShown(Loading, true);
}

void Car_Selection::checkback() {
    engine().scenes().LoadScene(scene_names::MainPage);
}
