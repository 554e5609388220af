/*
 * Builds one scene whose canvas holds three pages that take turns: levels, then cars, then the
 * upgrade shop. The two item pages share one layout and differ in title, item type, card size and
 * the icons and prices added once the page stands. An ItemSelect on each page receives its button
 * clicks and knows the following page as nextMen, while the back buttons swap pages the other way.
 * Both item pages use the same not-enough-coins dialog. The keys' and the pad's way back meet in
 * one BackKey, which holds the back buttons of all the pages.
 */
#include "scenes/home/item_browser.h"

#include "menus/back_key.h"
#include "menus/item_select.h"
#include "menus/menu_tools.h"
#include "scenes/art/world_sprites.h"
#include "scenes/cars/car_table.h"
#include "scenes/home/home_art.h"
#include "scenes/home/home_tables.h"
#include "scenes/home/home_ui.h"
#include "scenes/home/upgrade_shop.h"
#include "scenes/race/race_parts.h"
#include "scenes/race/track_table.h"
#include "state/scene_names.h"

#include "platform/core/engine.h"
#include "platform/ui/image.h"

namespace scenes::home {
namespace {

using engine::SceneObject;

constexpr engine::Vec2 kCurrentSize{420, 280};
constexpr engine::Vec2 kNeighbourSize{210, 140};

// The shown item on a card; its neighbours bare, so that a missing one leaves nothing behind.
engine::Image& Picture(SceneObject& page, const char* name, engine::Vec2 at, engine::Vec2 size,
                       bool card) {
    // The card sits on the outer object and the picture on a child 16 units smaller each way, so a
    // 420 by 280 card shows a 404 by 264 picture.
    SceneObject& o = ui::Place(page, name, ui::kCentre, at, size);
    if (card) {
        ui::Panel(o, kCardColor, 22).outlineColor = art::hud::kPanelEdge;
    }
    auto& image = ui::Place(o, "Picture", ui::kCentre, {}, size - engine::Vec2{16, 16})
                      .AddComponent<engine::Image>();
    // The picture must not take the pointer, or it could catch presses meant for a button it
    // overlaps.
    image.raycastTarget = false;
    return image;
}

struct Browser {
    ItemSelect& select;
    engine::Button& back;
};

// Lays out an item page and wires its ItemSelect. Icons, prices and nextMen are left to the
// caller, which fills them through the returned references; these point at components that belong
// to the page.
Browser BrowserPage(SceneObject& page, SceneObject& shopOffer, const engine::Resources& resources,
                    const char* title, ItemType type) {
    auto& select = page.AddComponent<ItemSelect>();
    select.itemType = type;
    // What hangs from the top starts below the banner's band. Down is negative here, so a band of
    // 50 would put the back button at -66.
    const float top = ui::BannerBand();
    engine::Button& back = IconButton(page, "Back", ui::kTopLeft, {40, -top - 16}, BackIcon());
    Title(page, title, ui::kTop, {0, -top - 32}, 600);
    select.coinsTXT = WalletLabel(page, ui::kTopRight, {-40, -top - 24});
    const bool cars = type == ItemType::Car;
    // Cars get a square card, levels a wide one. After the 16 units Picture takes off, a car's
    // picture is 248 by 248.
    const engine::Vec2 pictureSize = cars ? engine::Vec2{264, 264} : kCurrentSize;
    select.prevItemImage = Picture(page, "Previous Item", {-430, 10}, kNeighbourSize, false);
    select.nextItemImage = Picture(page, "Next Item", {430, 10}, kNeighbourSize, false);
    select.currentItemImage = Picture(page, "Current Item", {0, 10}, pictureSize, true);
    SceneObject& lock = ui::Place(page, "Lock", ui::kCentre, {0, 10}, {110, 110});
    lock.AddComponent<engine::Image>().sprite = LockIcon();
    select.lockIcon = lock;
    auto& coin = ui::Place(page, "Price Coin", ui::kCentre, {-50, -170}, {44, 44})
                     .AddComponent<engine::Image>();
    coin.sprite = art::CoinSprite();
    coin.raycastTarget = false;
    select.CurentValue =
        ui::Label(ui::Place(page, "Price", ui::kCentre, {40, -170}, {120, 50}), "", 34);
    select.CurentValue->color = art::hud::kGold;
    select.CurentValue->alignment = engine::TextAlign::Left;
    // The arrows stand between the shown card and its neighbours, whose inner edges are 430 - 105
    // = 325 units from the centre.
    engine::Button& previous =
        IconButton(page, "Previous", ui::kCentre, {-250, 10}, ArrowIcon(false));
    ui::OnClick(previous, select, &ItemSelect::PrevCar);
    select.prevButton = previous;
    engine::Button& next = IconButton(page, "Next", ui::kCentre, {250, 10}, ArrowIcon(true));
    ui::OnClick(next, select, &ItemSelect::NextCar);
    select.nextButton = next;
    engine::Button& buy =
        CaptionButton(page, "Buy", ui::kBottom, {-170, 36}, {300, kButtonHeight}, art::hud::kGold);
    ui::OnClick(buy, select, &ItemSelect::Buy);
    select.buyButton = buy;
    ui::OnClick(
        CaptionButton(page, "Select", ui::kBottom, {170, 36}, {300, kButtonHeight}, art::hud::kGas),
        select, &ItemSelect::SelectCurrent);
    select.shopOffer = shopOffer;
    select.audioSource = page.AddComponent<engine::AudioSource>();
    select.okClip = ClipNamed(resources, "Click");
    select.errorClip = ClipNamed(resources, "Caution");
    // The list starts empty, so that the first price the caller pushes is item 0's, in step with
    // the icons.
    select.itemsPrice.clear();
    return {select, back};
}

// Makes a click swap one page for the other. Both Refs are checked before either page changes, so
// a page that is gone never leaves the other one hidden.
void Show(engine::Button& button, SceneObject& from, SceneObject& to) {
    button.onClick.AddListener(
        [from = engine::Ref<SceneObject>(from), to = engine::Ref<SceneObject>(to)] {
            if (from && to) {
                from->SetActive(false);
                to->SetActive(true);
            }
        });
}

} // namespace

void BuildItemBrowser(engine::Engine& engine, engine::Scene& scene) {
    MenuBackdrop(scene);
    engine::FocusNavigator* navigator = nullptr;
    SceneObject& canvas = MenuCanvas(scene, navigator);
    auto& tools = canvas.AddComponent<MenuTools>();
    tools.startScore = kStartScore;
    SceneObject& levelsPage = Page(canvas, "Levels");
    SceneObject& carsPage = Page(canvas, "Vehicles");
    SceneObject& shopPage = Page(canvas, "Upgrade Shop");
    const CoinsDialog offer = NotEnoughCoins(canvas, "Not Enough Coins");

    const TrackInfo& track = CurrentTrack(engine);
    Browser levels =
        BrowserPage(levelsPage, offer.root, engine.resources(), "Choose a Level", ItemType::Level);
    // Icon and price are pushed in the same turn, because both lists are indexed by the level's
    // number.
    for (int i = 0; i < kLevelsPerTrack; ++i) {
        // The pictures follow the current track's theme and Nigh_Mode, at the wide card's ratio of
        // 420 / 280 = 1.5.
        levels.select.itemIcons.push_back(
            LevelPicture(track.theme, track.Nigh_Mode, i, kCurrentSize.x / kCurrentSize.y));
        levels.select.itemsPrice.push_back(kLevelPrices[static_cast<size_t>(i)]);
    }
    levels.select.nextMen = carsPage;
    // The levels come first, so going back from them leaves the scene instead of swapping pages.
    levels.back.onClick.AddListener([ref = engine::Ref<MenuTools>(tools)] {
        if (ref) {
            ref->LoadLevel(scene_names::Home);
        }
    });

    Browser cars =
        BrowserPage(carsPage, offer.root, engine.resources(), "Choose a Vehicle", ItemType::Car);
    // Prices are looked up by a car's place in the table, so kCarPrices needs an entry for every
    // car, in the table's order.
    for (size_t i = 0; i < CarTable().size(); ++i) {
        cars.select.itemIcons.push_back(CarPicture(CarTable()[i]));
        cars.select.itemsPrice.push_back(kCarPrices[i]);
    }
    cars.select.nextMen = shopPage;
    Show(cars.back, carsPage, levelsPage);
    // Only the levels page stays active at the start; the other two are hidden once they are
    // filled.
    carsPage.SetActive(false);

    engine::Button& shopBack = BuildUpgradeShop(shopPage, canvas, engine.resources());
    Show(shopBack, shopPage, carsPage);
    shopPage.SetActive(false);
    auto& back = canvas.AddComponent<BackKey>();
    // The order runs from what lies on top down to the first page: the dialog's OK, the shop, the
    // cars, the levels. A new page or dialog needs its button at the matching place.
    back.buttons = {offer.ok, shopBack, cars.back, levels.back};
    navigator->onBack.AddListener([ref = engine::Ref<BackKey>(back)] {
        if (ref) {
            ref->Back();
        }
    });
}

} // namespace scenes::home
