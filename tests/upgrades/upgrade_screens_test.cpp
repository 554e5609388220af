// The two screens that sell upgrades, over the same stored levels: the purchase rule with an
// exact and a short balance, the labels as each screen writes them, "Completed", the levels
// of each car apart, and the start buttons into the race of the chosen level.

#include "menus/home_fixture.h"

#include "menus/home_manager.h"
#include "state/keys.h"
#include "upgrades/upgrade.h"
#include "upgrades/upgrade_car.h"

#include <gtest/gtest.h>

namespace {

using engine::Ref;
using engine::SceneObject;

// Entry n is the price of going from level n to n + 1, so five prices make level 5 the last: 500
// buys level 1 and 1300 buys level 5.
const std::vector<int32_t> kPrices{500, 700, 900, 1100, 1300};

// A small clip that is not empty. The tests compare clips by pointer, to see which of the two the
// shop chose to play.
std::shared_ptr<const engine::AudioClip> Clip(const char* name) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->samples = {1, 2, 3};
    return clip;
}

class UpgradeScreensTest : public testing_support::HomeFixture {
protected:
    void SetUp() override {
        HomeManager::isLoad = true;
        for (int level = 0; level < 8; ++level) {
            h.engine.scenes().Add("Level" + std::to_string(level), [](engine::Scene&) {});
        }
    }

    // Builds the shop by hand with the objects and labels it writes to. The coin shop and the
    // loading screen begin switched off, so a test can tell when the shop turns them on. Opening
    // it again gives a new screen, which reads the store afresh.
    void OpenShop() {
        Open([this](engine::Scene& scene) {
            SceneObject& o = Object(scene, "Shop Screen");
            auto& shop = o.AddComponent<Upgrade>();
            shop.enginePrice = shop.suspensionPrice = shop.speedPrice = kPrices;
            // No prices at all, for the case of a category with nothing to sell.
            shop.fuelPrice = {};
            for (auto* label : {&shop.CoinsTXT, &shop.TorqueTXT, &shop.SuspensionTXT, &shop.FuelTXT,
                                &shop.SpeedTXT, &shop.priceTorqueTXT, &shop.priceSuspensionTXT,
                                &shop.priceFuelTXT, &shop.priceSpeedTXT}) {
                *label = o.AddChild("Label").AddComponent<engine::Text>();
            }
            shop.Shop = Object(scene, "Coin Shop");
            shop.Shop->SetActive(false);
            shop.Loading = Object(scene, "Loading");
            shop.Loading->SetActive(false);
            shop.Buy = Clip("buy");
            shop.Caution = Clip("caution");
            shop.audioSource = o.AddComponent<engine::AudioSource>();
            shop.ControllAsist = o.AddChild("Assist").AddComponent<engine::Toggle>();
            shop_ = shop;
        });
    }
    // The panel needs a home screen beside it, as that holds the coin label and the offer shown
    // when the coins do not suffice.
    void OpenPanel() {
        Open([this](engine::Scene& scene) {
            SceneObject& homeObject = Object(scene, "Home");
            auto& home = homeObject.AddComponent<HomeManager>();
            home.purchasePanel = homeObject.AddChild("Coin Offer");
            home.purchasePanel->SetActive(false);
            home.coinText = homeObject.AddChild("Coins").AddComponent<engine::Text>();
            home_ = home;
            SceneObject& o = Object(scene, "Upgrade Panel");
            auto& panel = o.AddComponent<UpgradeCar>();
            panel._select = std::make_shared<engine::Sprite>();
            panel._unSelect = std::make_shared<engine::Sprite>();
            // The place in the list is the category: 0 engine, 1 suspension, 2 speed, 3 fuel.
            // SetChooseItem() and _type use the same numbers.
            for (int i = 0; i < 4; ++i) {
                UpgradeCar::UpgradeItem item;
                item.levelInfo = o.AddChild("Level").AddComponent<engine::Text>();
                item._border = o.AddChild("Border").AddComponent<engine::Image>();
                item.price = kPrices;
                item._content = "About " + std::to_string(i);
                panel._item.push_back(item);
            }
            panel.priceText = o.AddChild("Price").AddComponent<engine::Text>();
            panel.contentText = o.AddChild("Content").AddComponent<engine::Text>();
            panel.headText = o.AddChild("Head").AddComponent<engine::Text>();
            panel.loading = Object(scene, "Loading");
            panel.loading->SetActive(false);
            panel_ = panel;
        });
    }

    Ref<Upgrade> shop_;
    Ref<UpgradeCar> panel_;
    Ref<HomeManager> home_;
};

TEST_F(UpgradeScreensTest, TheShopSellsWithAnExactBalanceAndRefusesAShortOne) {
    // The first level costs 500: one balance pays for it exactly and leaves 0, the other is a
    // single coin short.
    for (int32_t balance : {500, 499}) {
        SCOPED_TRACE(balance);
        // The second round must not see the level or the coins left by the first.
        Store().DeleteAll();
        Store().SetInt(keys::Coins, balance);
        OpenShop();
        // Counted before the click, so that the check below sees exactly one sound from it,
        // whether the purchase went through or not.
        const int plays = shop_->audioSource->playCount();
        shop_->EngineUpgrade();
        const bool bought = balance == 500;
        EXPECT_EQ(Store().GetInt(keys::Coins), bought ? 0 : balance);
        EXPECT_EQ(Store().GetInt(keys::Engine(0)), bought ? 1 : 0);
        EXPECT_EQ(shop_->Shop->activeSelf(), !bought);
        EXPECT_EQ(shop_->audioSource->clip, bought ? shop_->Buy : shop_->Caution);
        EXPECT_EQ(shop_->audioSource->playCount(), plays + 1);
        EXPECT_EQ(shop_->CoinsTXT->text, std::to_string(bought ? 0 : balance));
        // The label has a space before the colon only after a purchase; the text written on
        // opening has none. Both spellings are part of what is checked.
        EXPECT_EQ(shop_->TorqueTXT->text, bought ? "Level : 1 / 5" : "Level: 0 / 5");
        EXPECT_EQ(shop_->priceTorqueTXT->text, bought ? "700 $" : "500 $");
    }
}

TEST_F(UpgradeScreensTest, ThePanelSellsThroughTheHomeScreen) {
    for (int32_t balance : {500, 499}) {
        SCOPED_TRACE(balance);
        Store().DeleteAll();
        Store().SetInt(keys::Coins, balance);
        OpenPanel();
        panel_->SuspensionUpgrade();
        const bool bought = balance == 500;
        EXPECT_EQ(Store().GetInt(keys::Coins), bought ? 0 : balance);
        EXPECT_EQ(Store().GetInt(keys::Suspension(0)), bought ? 1 : 0);
        EXPECT_EQ(home_->purchasePanel->activeSelf(), !bought) << "the home screen's coin offer";
        EXPECT_EQ(home_->coinText->text, bought ? "0" : std::to_string(balance));
        EXPECT_EQ(panel_->_item[1].levelInfo->text, bought ? "Level: 1 / 5" : "Level: 0 / 5");
        EXPECT_EQ(panel_->priceText->text,
                  bought ? "Upgrade cost : 700 coins" : "Upgrade cost : 500 coins");
        // Pressing a category's button selects it even if the purchase is refused.
        EXPECT_EQ(panel_->_type, 1);
    }
}

TEST_F(UpgradeScreensTest, TheLabelsAsTheScreenOpensAndAfterAPurchase) {
    Store().SetInt(keys::Engine(0), 2);
    Store().SetInt(keys::Coins, 5000);
    OpenShop();
    EXPECT_EQ(shop_->TorqueTXT->text, "Level: 2 / 5");
    // At level 2 the next step is the third price, 900.
    EXPECT_EQ(shop_->priceTorqueTXT->text, "900 $");
    EXPECT_EQ(shop_->FuelTXT->text, "Level: 0 / 0") << "an empty table";
    EXPECT_EQ(shop_->priceFuelTXT->text, "Completed");
    shop_->EngineUpgrade();
    EXPECT_EQ(shop_->TorqueTXT->text, "Level : 3 / 5");
    // The panel finds the level the shop has just stored: both screens read the same keys.
    OpenPanel();
    EXPECT_EQ(panel_->_item[0].levelInfo->text, "Level: 3 / 5");
    panel_->EngineUpgrade();
    EXPECT_EQ(panel_->_item[0].levelInfo->text, "Level: 4 / 5");
}

TEST_F(UpgradeScreensTest, TheLastLevelShowsCompletedAndSellsNoMore) {
    // One step short of the end, so the first click buys the last level for 1300 and the second
    // finds nothing left to sell.
    Store().SetInt(keys::Speed(0), 4);
    Store().SetInt(keys::Coins, 5000);
    OpenShop();
    shop_->SpeedUpgrade();
    EXPECT_EQ(shop_->priceSpeedTXT->text, "Completed");
    const int plays = shop_->audioSource->playCount();
    // Neither sound is played, not even the one for a short balance: a finished category ignores
    // the click and takes no coins.
    shop_->SpeedUpgrade();
    EXPECT_EQ(Store().GetInt(keys::Speed(0)), 5);
    EXPECT_EQ(Store().GetInt(keys::Coins), 5000 - 1300);
    EXPECT_EQ(shop_->audioSource->playCount(), plays) << "no sound";
    OpenPanel();
    // Selects another item first, so that _type 2 below can only come from the SpeedUpgrade()
    // call.
    panel_->SetChooseItem(0);
    panel_->SpeedUpgrade();
    EXPECT_EQ(panel_->_type, 2) << "the item is still selected";
    EXPECT_EQ(panel_->priceText->text, "Completed");
    EXPECT_EQ(Store().GetInt(keys::Coins), 5000 - 1300);
    Store().SetInt(keys::Fuel(0), 9); // past a table shortened since
    OpenPanel();
    panel_->FuelUpgrade();
    EXPECT_EQ(panel_->priceText->text, "Completed");
    // The level past the table is left as it was stored, neither raised nor cut back to the last
    // one.
    EXPECT_EQ(Store().GetInt(keys::Fuel(0)), 9);
}

TEST_F(UpgradeScreensTest, EachCarHasItsOwnLevels) {
    Store().SetInt(keys::Coins, 5000);
    Store().SetInt(keys::SelectedCar, 2);
    OpenShop();
    shop_->EngineUpgrade();
    Store().SetInt(keys::SelectedCar, 3);
    OpenPanel();
    // The level just bought for car 2 must not show up under car 3.
    EXPECT_EQ(panel_->_item[0].levelInfo->text, "Level: 0 / 5");
    panel_->EngineUpgrade();
    panel_->EngineUpgrade();
    EXPECT_EQ(Store().GetInt(keys::Engine(2)), 1);
    EXPECT_EQ(Store().GetInt(keys::Engine(3)), 2);
}

// The panel opens again for each vehicle card chosen on the home screen: it sells for the car
// chosen last.
TEST_F(UpgradeScreensTest, ThePanelSellsForTheCarChosenLast) {
    Store().SetInt(keys::Coins, 5000);
    OpenPanel();
    // The panel is the same object throughout. It has to look up the selected car each time it is
    // switched on; a car remembered from the first opening would get the upgrade instead.
    panel_->gameObject().SetActive(false);
    Store().SetInt(keys::SelectedCar, 4);
    panel_->gameObject().SetActive(true);
    panel_->EngineUpgrade();
    EXPECT_EQ(Store().GetInt(keys::Engine(4)), 1);
    // Nothing at all was written for the first car, not even a level 0.
    EXPECT_FALSE(Store().HasKey(keys::Engine(0)));
}

TEST_F(UpgradeScreensTest, ThePanelShowsTheSelectedItem) {
    OpenPanel();
    EXPECT_EQ(panel_->headText->text, "Upgrade Engine");
    EXPECT_EQ(panel_->_item[0]._border->sprite, panel_->_select);
    const char* heads[] = {"Upgrade Engine", "Upgrade Suspension", "Upgrade Tired", "Upgrade Fuel"};
    for (int i = 0; i < 4; ++i) {
        panel_->SetChooseItem(i);
        EXPECT_EQ(panel_->headText->text, heads[i]);
        EXPECT_EQ(panel_->contentText->text, "About " + std::to_string(i));
        // Exactly one border is marked at a time: choosing an item also has to clear the mark of
        // the one before.
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(panel_->_item[j]._border->sprite,
                      i == j ? panel_->_select : panel_->_unSelect);
        }
    }
    Store().SetInt(keys::Coins, 5000);
    panel_->SetChooseItem(3);
    panel_->Upgrade();
    EXPECT_EQ(Store().GetInt(keys::Fuel(0)), 1) << "the upgrade button buys the selected item";
}

TEST_F(UpgradeScreensTest, TheStartButtonsLoadTheRaceOfTheChosenLevel) {
    Store().SetInt(keys::SelectedLevel, 3);
    Store().SetInt(keys::Coins, 640);
    OpenShop();
    shop_->StartGame();
    EXPECT_TRUE(shop_->Loading->activeSelf());
    EXPECT_FALSE(shop_->gameObject().activeSelf());
    // The balance at the start is copied to this key, here 640.
    EXPECT_EQ(Store().GetInt(keys::AllScoreTemp), 640);
    // The scene does not change inside StartGame(), so a few frames pass before its name is read.
    // The name is \"Level\" and the stored number, 3 giving Level3.
    h.Frames(3);
    EXPECT_EQ(h.engine.scenes().ActiveSceneName(), "Level3");
    Store().SetInt(keys::SelectedLevel, 6);
    OpenPanel();
    panel_->StartGame();
    EXPECT_TRUE(panel_->loading->activeSelf());
    h.Frames(3);
    EXPECT_EQ(h.engine.scenes().ActiveSceneName(), "Level6");
}

TEST_F(UpgradeScreensTest, TheAssistanceToggleStoresAtTheEndOfTheFrame) {
    OpenShop();
    shop_->ControllAsist->SetIsOn(true);
    shop_->SetControll();
    // Right after the call nothing is stored yet; the value appears only once the frame has run.
    EXPECT_FALSE(Store().HasKey(keys::Assistance));
    h.Frames(1);
    EXPECT_EQ(Store().GetInt(keys::Assistance), keys::On);
    shop_->ControllAsist->SetIsOn(false);
    shop_->SetControll();
    h.Frames(1);
    // Switching off stores a value of its own and does not remove the key.
    EXPECT_EQ(Store().GetInt(keys::Assistance), keys::Off);
}

} // namespace
