// The item selectors of the home screen's menus: who counts an item owned (the map cards any
// value but 0, the others only On), what a purchase takes and writes with an exact and a short
// balance, and the item browser at both ends of its list.

#include "menus/home_fixture.h"

#include "menus/card_select.h"
#include "menus/home_manager.h"
#include "menus/item_select.h"
#include "menus/map_selector.h"
#include "state/keys.h"

#include "platform/render/sprite.h"

#include <gtest/gtest.h>

namespace {

// Filled first and then handed out as const. Tests tell clips apart by pointer, so the samples
// carry no meaning beyond making each clip non-empty.
std::shared_ptr<const engine::AudioClip> Clip(const char* name, std::vector<int16_t> samples) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->samples = std::move(samples);
    return clip;
}

using engine::Ref;
using engine::SceneObject;

// Valid ids run from 0 to 3. That leaves item 2 with a neighbour on both sides, so reaching it
// does not bring in the behaviour at the ends of the list.
constexpr int kItems = 4;
constexpr int32_t kPrice = 200;
constexpr int kLocked = 2; // an item nobody writes on start

enum class Kind { MapCard, Browser, CarCards, LevelCards };

// Labels a failure with its selector. The last kind leaves the switch and shares the final return,
// so every path returns a name without a default case.
const char* NameOf(Kind kind) {
    switch (kind) {
    case Kind::MapCard:
        return "map cards";
    case Kind::Browser:
        return "item browser";
    case Kind::CarCards:
        return "car cards";
    case Kind::LevelCards:
        break;
    }
    return "level cards";
}

// OpenSelector builds a scene around one selector and keeps references to its parts; KeyOf,
// ShowsOwned, BuyItem and OwnedValue then branch on kind_, so one test body can run over every
// kind. A test that needs KeyOf before the selector is open must set kind_ itself.
class SelectorsTest : public testing_support::HomeFixture {
protected:
    // The flag is static and outlives a test, so it is set anew before each one.
    void SetUp() override { HomeManager::isLoad = true; }

    // One selector of `kind` over cars (levels for LevelCards) with kItems items of kPrice.
    void OpenSelector(Kind kind) {
        kind_ = kind;
        // The scene registry keeps this function and runs it when the scene loads, hence the
        // capture of kind by value.
        Open([this, kind](engine::Scene& scene) {
            SceneObject& root = Object(scene, "Selector");
            shop_ = root.AddChild("Not Enough Coins");
            // Both panels start hidden, so finding one active later proves that the selector
            // opened it.
            shop_->SetActive(false);
            next_ = root.AddChild("Next Menu");
            next_->SetActive(false);
            switch (kind) {
            case Kind::MapCard:
                Object(scene, "Home").AddComponent<HomeManager>();
                BuildMap(root);
                break;
            case Kind::Browser:
                BuildBrowser(root);
                break;
            case Kind::CarCards:
            case Kind::LevelCards:
                BuildCards(root, kind);
                break;
            }
        });
    }
    void BuildMap(SceneObject& root) {
        map_ = root.AddComponent<MapSelector>();
        map_->_type = ITEM_TYPE::VEHICLE;
        map_->purchasePanel = *shop_;
        for (int i = 0; i < kItems; ++i) {
            SceneObject& card = root.AddChild("Card" + std::to_string(i));
            MapSelector::Item item;
            item.lockMask = card.AddChild("Lock").AddComponent<engine::Image>();
            item.mapPrice = card.AddChild("Price").AddComponent<engine::Text>();
            item.bestScore = card.AddChild("Best").AddComponent<engine::Text>();
            item.price = kPrice;
            map_->_item.push_back(item);
        }
    }
    void BuildBrowser(SceneObject& root) {
        SceneObject& browserObject = root.AddChild("Browser");
        browser_ = browserObject.AddComponent<ItemSelect>();
        browser_->itemType = ItemType::Car;
        for (int i = 0; i < kItems; ++i) {
            // A separate sprite for each item lets the tests recognise the shown item by comparing
            // pointers.
            browser_->itemIcons.push_back(std::make_shared<engine::Sprite>());
            browser_->itemsPrice.push_back(kPrice);
        }
        browser_->currentItemImage =
            browserObject.AddChild("Current").AddComponent<engine::Image>();
        browser_->prevItemImage = browserObject.AddChild("Prev").AddComponent<engine::Image>();
        browser_->nextItemImage = browserObject.AddChild("Next").AddComponent<engine::Image>();
        browser_->audioSource = browserObject.AddComponent<engine::AudioSource>();
        browser_->okClip = Clip("ok", {1, 2});
        browser_->errorClip = Clip("no", {1});
        browser_->CurentValue = browserObject.AddChild("Price").AddComponent<engine::Text>();
        browser_->coinsTXT = browserObject.AddChild("Coins").AddComponent<engine::Text>();
        browser_->shopOffer = *shop_;
        browser_->lockIcon = browserObject.AddChild("Lock");
        browser_->nextMen = *next_;
        browser_->buyButton = browserObject.AddChild("Buy").AddComponent<engine::Button>();
    }
    void BuildCards(SceneObject& root, Kind kind) {
        SceneObject& list = root.AddChild("Cards");
        // Pointers to the two sibling classes have no common type of their own, so each branch is
        // cast to the shared base.
        CardSelect* cards = kind == Kind::CarCards
                                ? static_cast<CardSelect*>(&list.AddComponent<CarSelect>())
                                : static_cast<CardSelect*>(&list.AddComponent<LevelSelect>());
        cards_ = cards;
        cards->CoinsTXT = list.AddChild("Coins").AddComponent<engine::Text>();
        cards->shop = *shop_;
        cards->nextMenu = *next_;
        // The card list is the menu being left. The shop and next panels hang under the root and
        // not under this list, so hiding the list cannot hide them.
        cards->currentMenu = list;
        // The price, lock and text lists run in parallel: the same index in each means the same
        // item.
        for (int i = 0; i < kItems; ++i) {
            cards->priceList.push_back(kPrice);
            cards->locks.emplace_back(list.AddChild("Lock" + std::to_string(i)));
            cards->levelTexts.emplace_back(
                list.AddChild("Price" + std::to_string(i)).AddComponent<engine::Text>());
        }
    }

    // Every kind but LevelCards is built over cars, so those three share the car keys.
    std::string KeyOf(int i) const {
        return kind_ == Kind::LevelCards ? keys::Level(i) : keys::Car(i);
    }
    // Whether the selector shows item i unlocked, as a player sees it.
    bool ShowsOwned(int i) {
        // The map card shows its lock by an enabled image and the others by an active object. For
        // the browser this call has a side effect: it moves to item i first, which also changes
        // the stored position.
        switch (kind_) {
        case Kind::MapCard:
            return !map_->_item[static_cast<size_t>(i)].lockMask->enabled();
        case Kind::Browser:
            Browse(i);
            return !browser_->lockIcon->activeSelf();
        case Kind::CarCards:
        case Kind::LevelCards:
            break;
        }
        return !cards_->locks[static_cast<size_t>(i)]->activeSelf();
    }
    // Steps one item at a time as a player would; from 0 to 2 that is two calls of NextCar. The
    // target must lie within 0..kItems - 1: the browser stays put at its ends, so the loop would
    // never finish for an id beyond them.
    void Browse(int i) {
        while (browser_->id < i) {
            browser_->NextCar();
        }
        while (browser_->id > i) {
            browser_->PrevCar();
        }
    }
    // Buys item i through the selector's own operation.
    void BuyItem(int i) {
        // The map card has no separate purchase: choosing a locked card buys it. The other
        // selectors have a Buy of their own, which the browser applies to the item it currently
        // shows.
        switch (kind_) {
        case Kind::MapCard:
            map_->ChooseItem(i);
            return;
        case Kind::Browser:
            Browse(i);
            browser_->Buy();
            return;
        case Kind::CarCards:
        case Kind::LevelCards:
            break;
        }
        cards_->id = i;
        cards_->Buy(i);
    }
    // A purchase writes 1 on the map cards and 3 elsewhere, the values that OwnershipEncodings
    // tells apart.
    int32_t OwnedValue() const { return kind_ == Kind::MapCard ? keys::Yes : keys::On; }

    Kind kind_ = Kind::MapCard;
    // Opening a selector sets only the reference of its own kind, so the helpers must use the one
    // that matches kind_.
    Ref<MapSelector> map_;
    Ref<ItemSelect> browser_;
    Ref<CardSelect> cards_;
    Ref<SceneObject> shop_;
    Ref<SceneObject> next_;
};

constexpr Kind kKinds[] = {Kind::MapCard, Kind::Browser, Kind::CarCards, Kind::LevelCards};

// Stores a value before the selector opens and checks what it shows. 1 is owned for the map cards
// alone, 3 for all of them, and 7 again only for the map cards, which shows that the others
// compare for equality and not for "at least". Item 2 is used because opening the map cards writes
// item 0 itself.
TEST_F(SelectorsTest, OwnershipEncodings) {
    struct Case {
        const char* stored;
        // False leaves the key out of the store altogether, which must read the same as a stored
        // 0.
        bool present;
        int32_t value;
        bool mapOwns, othersOwn;
    };
    const Case cases[] = {
        {"absent", false, 0, false, false}, {"0", true, 0, false, false},
        {"1", true, 1, true, false},        {"3", true, 3, true, true},
        {"7", true, 7, true, false},
    };
    for (Kind kind : kKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(NameOf(kind)) + ", stored " + c.stored);
            Store().DeleteAll();
            // KeyOf depends on it and runs before OpenSelector would set it; a leftover kind could
            // write a car key where a level key is meant.
            kind_ = kind;
            if (c.present) {
                Store().SetInt(KeyOf(kLocked), c.value);
            }
            OpenSelector(kind);
            EXPECT_EQ(ShowsOwned(kLocked), kind == Kind::MapCard ? c.mapOwns : c.othersOwn);
        }
    }
}

// The map cards open the first car with a 1: owned there, and still locked for the selectors
// that count only On, unless the first run already wrote it On (which the cards then keep).
TEST_F(SelectorsTest, TheFirstCarOfTheMapCardsIsOwnedThereOnly) {
    OpenSelector(Kind::MapCard);
    EXPECT_EQ(Store().GetInt(keys::Car(0)), keys::Yes);
    EXPECT_EQ(Store().GetInt(keys::Level(0)), keys::Yes);
    EXPECT_TRUE(ShowsOwned(0));
    for (Kind kind : {Kind::Browser, Kind::CarCards}) {
        SCOPED_TRACE(NameOf(kind));
        OpenSelector(kind);
        EXPECT_FALSE(ShowsOwned(0));
    }
    // 3 must survive the next opening of the map cards. Were it lowered to 1, the browser and the
    // car cards would show the car as locked again.
    Store().SetInt(keys::Car(0), keys::On);
    OpenSelector(Kind::MapCard);
    EXPECT_EQ(Store().GetInt(keys::Car(0)), keys::On);
}

// With 200 coins the item is bought and 0 remain; with 199 the balance and the key stay as they
// were and the not-enough-coins panel opens.
TEST_F(SelectorsTest, PurchasesWithAnExactAndAShortBalance) {
    for (Kind kind : kKinds) {
        for (int32_t balance : {kPrice, kPrice - 1}) {
            SCOPED_TRACE(std::string(NameOf(kind)) + " with " + std::to_string(balance));
            Store().DeleteAll();
            Store().SetInt(keys::Coins, balance);
            OpenSelector(kind);
            BuyItem(kLocked);
            const bool bought = balance >= kPrice;
            EXPECT_EQ(Store().GetInt(keys::Coins), bought ? 0 : balance);
            EXPECT_EQ(Store().GetInt(KeyOf(kLocked)), bought ? OwnedValue() : 0);
            EXPECT_EQ(shop_->activeSelf(), !bought) << "the not-enough-coins panel";
            // Read without reopening the scene, so the purchase itself must refresh the display.
            // In the browser the item is already the shown one, so no step to a neighbour redraws
            // the lock.
            EXPECT_EQ(ShowsOwned(kLocked), bought);
            EXPECT_FALSE(next_->activeSelf()) << "buying is not choosing";
        }
    }
}

// The map cards are left out because they are built without a next menu; their choice is checked
// in a test of its own.
TEST_F(SelectorsTest, ChoosingAnOwnedItemStoresTheChoiceAndMovesOn) {
    for (Kind kind : {Kind::Browser, Kind::CarCards, Kind::LevelCards}) {
        SCOPED_TRACE(NameOf(kind));
        Store().DeleteAll();
        kind_ = kind;
        Store().SetInt(KeyOf(kLocked), keys::On);
        OpenSelector(kind);
        if (kind == Kind::Browser) {
            Browse(kLocked);
            browser_->SelectCurrent();
        } else {
            cards_->id = kLocked;
            cards_->Select();
        }
        // The browser is set up for cars, so it shares its choice key with the car cards.
        const std::string_view choice =
            kind == Kind::LevelCards ? keys::SelectedLevel : keys::SelectedCar;
        EXPECT_EQ(Store().GetInt(choice), kLocked);
        EXPECT_TRUE(next_->activeSelf());
    }
}

TEST_F(SelectorsTest, ChoosingALockedItemDoesNotMoveOn) {
    OpenSelector(Kind::Browser);
    Browse(kLocked);
    // Counted after browsing, which plays sounds of its own, so the one extra play below belongs
    // to the refused choice.
    const int playsBefore = browser_->audioSource->playCount();
    browser_->SelectCurrent();
    EXPECT_FALSE(next_->activeSelf());
    EXPECT_EQ(browser_->audioSource->clip, browser_->errorClip);
    EXPECT_EQ(browser_->audioSource->playCount(), playsBefore + 1);
    for (Kind kind : {Kind::CarCards, Kind::LevelCards}) {
        OpenSelector(kind);
        cards_->id = kLocked;
        cards_->Select();
        EXPECT_FALSE(next_->activeSelf()) << NameOf(kind);
        EXPECT_FALSE(Store().HasKey(keys::SelectedCar));
    }
}

// Built by hand and not through BuildMap, which sets the cards up for vehicles, while these follow
// the level keys. Card 1 is owned and shows its best distance of 312 in place of a price; card 2
// is locked and shows its price of 200 in place of a distance.
TEST_F(SelectorsTest, MapCardsChooseOwnedCardsAndShowBestDistances) {
    Store().SetInt(keys::Level(1), keys::Yes);
    Store().SetInt(keys::BestDistance(1), 312);
    Open([this](engine::Scene& scene) {
        Object(scene, "Home").AddComponent<HomeManager>();
        SceneObject& root = Object(scene, "Levels");
        map_ = root.AddComponent<MapSelector>();
        for (int i = 0; i < kItems; ++i) {
            MapSelector::Item item;
            item.lockMask = root.AddChild("Lock").AddComponent<engine::Image>();
            item.mapPrice = root.AddChild("Price").AddComponent<engine::Text>();
            item.bestScore = root.AddChild("Best").AddComponent<engine::Text>();
            item.price = kPrice;
            map_->_item.push_back(item);
        }
    });
    const MapSelector::Item& owned = map_->_item[1];
    EXPECT_TRUE(owned.bestScore->enabled());
    EXPECT_EQ(owned.bestScore->text, "Best : 312 m");
    EXPECT_FALSE(owned.mapPrice->enabled());
    const MapSelector::Item& locked = map_->_item[kLocked];
    EXPECT_FALSE(locked.bestScore->enabled());
    EXPECT_TRUE(locked.mapPrice->enabled());
    EXPECT_EQ(locked.mapPrice->text, "Cost : 200 coins");
    // Card 1 is owned, so the same call that would buy a locked card stores the choice here.
    map_->ChooseItem(1);
    EXPECT_EQ(Store().GetInt(keys::SelectedLevel), 1);
}

// At either end the browser stays, plays nothing, hides the missing neighbour and still
// saves where it is; in between it shows both neighbours.
TEST_F(SelectorsTest, TheItemBrowserAtBothEnds) {
    OpenSelector(Kind::Browser);
    // Taken after opening, so that only plays caused by the refused step could raise it.
    const int plays = browser_->audioSource->playCount();
    browser_->PrevCar();
    EXPECT_EQ(browser_->id, 0);
    EXPECT_EQ(browser_->audioSource->playCount(), plays);
    EXPECT_EQ(browser_->prevItemImage->sprite, nullptr);
    EXPECT_EQ(browser_->prevItemImage->color.a, 0);
    EXPECT_EQ(browser_->nextItemImage->sprite, browser_->itemIcons[1]);
    // The fallback of -1 tells a position really saved as 0 from a key that was never written.
    EXPECT_EQ(Store().GetInt(keys::CarID, -1), 0);

    Browse(kItems - 1);
    EXPECT_EQ(Store().GetInt(keys::CarID), kItems - 1);
    // Counted afresh, since the steps to the last item have played their own sounds.
    const int atEnd = browser_->audioSource->playCount();
    browser_->NextCar();
    EXPECT_EQ(browser_->id, kItems - 1);
    EXPECT_EQ(browser_->audioSource->playCount(), atEnd);
    EXPECT_EQ(browser_->nextItemImage->sprite, nullptr);
    EXPECT_EQ(browser_->nextItemImage->color.a, 0);
    EXPECT_EQ(browser_->prevItemImage->sprite, browser_->itemIcons[kItems - 2]);

    // One step back from item 3 shows item 2 with a neighbour on both sides, so the alpha that the
    // end had set to 0 must come back to 255.
    browser_->PrevCar();
    EXPECT_EQ(browser_->currentItemImage->sprite, browser_->itemIcons[kItems - 2]);
    EXPECT_EQ(browser_->prevItemImage->color.a, 255);
    EXPECT_EQ(browser_->nextItemImage->color.a, 255);
    EXPECT_EQ(browser_->CurentValue->text, "200");
}

// Buying an owned item does nothing, so the button says so before it is pressed.
TEST_F(SelectorsTest, TheItemBrowserGreysOutBuyWhileTheShownItemIsOwned) {
    kind_ = Kind::Browser;
    // Exactly one price, so the purchase of item 2 below empties the balance.
    Store().SetInt(keys::Coins, kPrice);
    Store().SetInt(keys::Car(1), keys::On);
    OpenSelector(Kind::Browser);
    EXPECT_TRUE(browser_->buyButton->interactable) << "the first car is locked here";
    Browse(1);
    EXPECT_FALSE(browser_->buyButton->interactable);
    BuyItem(kLocked);
    EXPECT_FALSE(browser_->buyButton->interactable) << "just bought";
    Browse(0);
    // No coins are left by now, yet the button is live again on the locked first car: it follows
    // ownership and not the balance.
    EXPECT_TRUE(browser_->buyButton->interactable);
}

// The stored position is shown again; one the list does not hold shows the first item.
TEST_F(SelectorsTest, TheItemBrowserOpensWhereItWas) {
    // Each pair is the stored position and the id expected on opening. 9 lies outside the ids 0 to
    // 3 and falls back to 0.
    for (const auto& [stored, shown] : {std::pair{2, 2}, std::pair{0, 0}, std::pair{9, 0}}) {
        Store().SetInt(keys::CarID, stored);
        OpenSelector(Kind::Browser);
        EXPECT_EQ(browser_->id, shown) << "stored " << stored;
        EXPECT_EQ(browser_->currentItemImage->sprite, browser_->itemIcons[shown]);
    }
}

} // namespace
