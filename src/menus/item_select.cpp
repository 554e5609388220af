/*
 * Steps through a list of icons with `id` as the single cursor: Start restores it from the
 * settings, and PrevCar and NextCar go through Move, which changes it, stores it and redraws the
 * neighbours, lock and price. `itemType` picks the set of settings keys, so one class serves both
 * lists. The position being looked at and the final choice are stored under separate keys;
 * SelectCurrent writes the latter, and just for an owned item. Buy pays through Wallet and then
 * marks the item in the same settings that Owned reads.
 */
#include "menus/item_select.h"

#include "state/keys.h"
#include "state/store.h"
#include "state/wallet.h"

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/settings/settings.h"

namespace {

constexpr engine::Color kOpaque{255, 255, 255, 255};
constexpr engine::Color kClear{255, 255, 255, 0};

void ShowIcon(const engine::Ref<engine::Image>& image, std::shared_ptr<const engine::Sprite> icon) {
    if (image) {
        image->sprite = std::move(icon);
    }
}

void Tint(const engine::Ref<engine::Image>& image, engine::Color color) {
    if (image) {
        image->color = color;
    }
}

} // namespace

std::string ItemSelect::KeyOf(int index) const {
    return itemType == ItemType::Car ? keys::Car(index) : keys::Level(index);
}

// Without a store nothing counts as owned, so SelectCurrent refuses and the lock shows.
bool ItemSelect::Owned(int index) const {
    const engine::Settings* settings = StoreOf(engine());
    return settings != nullptr && settings->GetInt(KeyOf(index)) == keys::On;
}

// A stored position the list does not hold shows the first item instead.
void ItemSelect::Start() {
    ShowCoins();
    const engine::Settings* settings = StoreOf(engine());
    const std::string_view idKey = itemType == ItemType::Car ? keys::CarID : keys::LevelID;
    id = settings != nullptr ? settings->GetInt(idKey, 0) : 0;
    if (id < 0 || id >= Count()) {
        engine::Log::Info(std::string(idKey) + " " + std::to_string(id) +
                          " is not an item of this list; the first is shown");
        id = 0;
    }
    // An empty list stops here, because the lines below index `itemIcons` by `id`.
    if (Count() == 0) {
        return;
    }
    ShowIcon(currentItemImage, itemIcons[static_cast<size_t>(id)]);
    // A step away and back ends on the same id, for example 3, 2, 3, and runs Move's whole
    // refresh. The first step heads for the side that can have a neighbour: at 0, PrevCar would
    // stay put and the NextCar after it would end on 1.
    if (id != 0) {
        PrevCar();
        NextCar();
    } else {
        NextCar();
        PrevCar();
    }
    // Set after the two steps above, so that with its default of false they do not slide.
    canAnim = true;
    ShowItem();
}

void ItemSelect::PrevCar() {
    Move(-1);
}

void ItemSelect::NextCar() {
    Move(+1);
}

void ItemSelect::Move(int step) {
    if (Count() == 0) {
        return;
    }
    const int next = id + step;
    // With 5 items, id 4 and step +1 give 5, which is refused: no slide and no sound, but the
    // refresh and the store below still run.
    if (next >= 0 && next < Count()) {
        id = next;
        if (canAnim) {
            Slide();
        }
        Play(okClip);
    }
    ShowNeighbours();
    if (engine::Settings* settings = StoreOf(engine())) {
        settings->SetInt(itemType == ItemType::Car ? keys::CarID : keys::LevelID, id);
    }
    ShowItem();
}

// The two states take turns on every move, whichever way it goes.
void ItemSelect::Slide() {
    // `animaState` starts false, so the first slide plays "Next" and the second "Prev".
    const bool wasNext = animaState;
    animaState = !animaState;
    if (!currentAnimator) {
        return;
    }
    const char* state = wasNext ? "Prev" : "Next";
    float length = 0;
    if (const auto it = currentAnimator->states.find(state);
        it != currentAnimator->states.end() && it->second) {
        length = it->second->Length();
    }
    // A state that is not found leaves the length, and so the transition, at 0; a length of 2
    // gives 0.006.
    currentAnimator->CrossFade(state, kTransition * length);
}

// Needs a list that is not empty and an `id` within it; Move checks both before it calls.
void ItemSelect::ShowNeighbours() {
    ShowIcon(currentItemImage, itemIcons[static_cast<size_t>(id)]);
    const bool hasPrev = id >= 1;
    const bool hasNext = id < Count() - 1;
    ShowIcon(prevItemImage, hasPrev ? itemIcons[static_cast<size_t>(id - 1)] : nullptr);
    Tint(prevItemImage, hasPrev ? kOpaque : kClear);
    ShowIcon(nextItemImage, hasNext ? itemIcons[static_cast<size_t>(id + 1)] : nullptr);
    Tint(nextItemImage, hasNext ? kOpaque : kClear);
    // A step past either end keeps the item, so its arrow shows that it cannot.
    if (prevButton) {
        prevButton->interactable = hasPrev;
    }
    if (nextButton) {
        nextButton->interactable = hasNext;
    }
}

void ItemSelect::ShowItem() {
    ShowLock();
    if (CurentValue && static_cast<size_t>(id) < itemsPrice.size()) {
        CurentValue->text = std::to_string(itemsPrice[static_cast<size_t>(id)]);
    }
}

void ItemSelect::ShowCoins() {
    if (engine::Settings* settings = StoreOf(engine()); settings && coinsTXT) {
        coinsTXT->text = std::to_string(Wallet(*settings).Balance());
    }
}

void ItemSelect::Play(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (audioSource) {
        audioSource->clip = clip;
        audioSource->Play();
    }
}

void ItemSelect::SelectCurrent() {
    if (!Owned(id)) {
        Play(errorClip);
        return;
    }
    if (engine::Settings* settings = StoreOf(engine())) {
        settings->SetInt(itemType == ItemType::Car ? keys::SelectedCar : keys::SelectedLevel, id);
    }
    gameObject().SetActive(false);
    if (nextMen) {
        nextMen->SetActive(true);
    }
}

void ItemSelect::Buy() {
    engine::Settings* settings = StoreOf(engine());
    // An owned item is turned away before the wallet is touched, so it is not charged twice; an
    // item without a price entry cannot be bought.
    if (settings == nullptr || Owned(id) || static_cast<size_t>(id) >= itemsPrice.size()) {
        return;
    }
    if (!Wallet(*settings).TryPurchase(itemsPrice[static_cast<size_t>(id)])) {
        if (shopOffer) {
            shopOffer->SetActive(true);
        }
        return;
    }
    // Written once the payment has succeeded and before ShowLock, which reads this key again
    // through Owned.
    settings->SetInt(KeyOf(id), keys::On);
    ShowLock();
    ShowCoins();
}

// Buying an owned item again would do nothing, so its button shows that it cannot.
void ItemSelect::ShowLock() {
    const bool owned = Owned(id);
    if (lockIcon) {
        lockIcon->SetActive(!owned);
    }
    if (buyButton) {
        buyButton->interactable = !owned;
    }
}
