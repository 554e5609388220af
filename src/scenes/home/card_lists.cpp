/*
 * Builds a canvas with three pages, levels, cars and the upgrade shop; the levels page starts
 * shown and the other two hidden. A list page pairs a selector (LevelSelect or CarSelect) with a
 * ScrollSnap, and the card loops append panel, lock and price in the same pass, so one index means
 * the same card in all of these lists. A tap compares that index with the selector's id to decide
 * between buying and scrolling. The pages' objects come first, then the dialogs, then the cards,
 * because the selectors and the video card need the finished dialogs.
 */
#include "scenes/home/card_lists.h"

#include "ads/destroyable_rewarded_ad_caller_qv.h"
#include "menus/back_key.h"
#include "menus/card_select.h"
#include "menus/current_selected.h"
#include "menus/load_scene.h"
#include "scenes/art/palette.h"
#include "scenes/cars/car_table.h"
#include "scenes/home/home_art.h"
#include "scenes/home/home_tables.h"
#include "scenes/home/home_ui.h"
#include "scenes/home/upgrade_shop.h"
#include "scenes/menus/menu_art.h"
#include "scenes/menus/menu_kit.h"
#include "scenes/menus/menu_world.h"
#include "scenes/race/race_parts.h"
#include "scenes/race/track_table.h"
#include "state/scene_names.h"
#include "track/coin_update.h"

#include "platform/core/engine.h"
#include "platform/ui/scroll_snap.h"

#include <string>

namespace scenes::home {
namespace {

using engine::SceneObject;
using engine::Vec2;
using menu::Clip;

constexpr Vec2 kCardSize{340, 400};
// Cards are 340 wide, so a spacing of 380 leaves a gap of 40 between neighbours.
constexpr float kCardSpacing = 380;
// Level pictures fill the whole box; car pictures are square and take only its height, 196 by 196.
constexpr Vec2 kPictureBox{300, 196};
constexpr float kRadius = 28;
constexpr float kMarkSize = 110;
constexpr engine::Color kCard{36, 42, 58, 245};
// Same colour as kCard but with full alpha, since the video lock must not let the card's own price
// and lock shine through.
constexpr engine::Color kOpaqueCard{36, 42, 58, 255}; // hides the coin lock below it
constexpr engine::Color kPriceTag{18, 22, 30, 255};
constexpr Vec2 kDialogSize{820, 400};

// A card: its picture, name and hint; its lock with the price over them.
struct CardParts {
    SceneObject& card;
    engine::Button& button;
    SceneObject& lock;
    engine::Text& price;
};

// Children are added from the bottom up: picture and hint first, then the lock that covers them,
// then the name. The references returned point at objects in the scene, so the CardParts itself
// may be dropped once the caller has registered them.
CardParts MakeCard(SceneObject& content, const std::string& name, int index,
                   const SpritePtr& picture, Vec2 pictureSize, const Clip& click) {
    // Card 0 sits in the middle of the content and card 2 at 380 * 2 = 760 to its right. MakeList
    // gives the snap the same spacing; changing only one of them would make the list stop beside
    // the cards.
    const float x = kCardSpacing * static_cast<float>(index);
    SceneObject& card = ui::Place(content, name, ui::kCentre, {x, 0}, kCardSize);
    ui::Panel(card, kCard, kRadius).outlineColor = art::hud::kPanelEdge;
    auto& button = card.AddComponent<engine::Button>();
    ui::ClickSound(button, click);
    auto& image =
        ui::Place(card, "Picture", ui::kTop, {0, -16}, pictureSize).AddComponent<engine::Image>();
    image.sprite = picture;
    // The picture lies over the button's panel, so it must not catch the tap meant for the card.
    image.raycastTarget = false;
    ui::Label(ui::Place(card, "Hint", ui::kBottom, {0, 40}, {300, 40}), "Tap to Choose", 28);
    const std::string lockName = name + " Lock";
    SceneObject& lock = menu::LockOverlay(card, lockName, {0, 90}, kMarkSize, kRadius);
    engine::Text& price = ui::CoinBalance(lock, "Price", ui::kBottom, {0, 24}, {260, 64});
    // CoinBalance returns the text, while the coloured plate is the Image on the text's parent.
    // This line depends on that nesting.
    price.gameObject().parent()->GetComponent<engine::Image>()->color = kPriceTag;
    // Above the lock's shade: a locked card's name still reads clearly.
    ui::Label(ui::Place(card, "Name", ui::kTop, {0, -228}, {kCardSize.x - 24, 50}), name, 32);
    return {card, button, lock, price};
}

// A tap on a card at the side brings it to the middle; on the middle one it buys or chooses.
void Taps(engine::Button& button, CardSelect& select, engine::ScrollSnap& list, int index) {
    // Both targets are captured as Refs and checked on the tap, so the listener does nothing if
    // either is gone. The index is copied, which gives each card's listener its own number.
    button.onClick.AddListener([select = engine::Ref<CardSelect>(select),
                                list = engine::Ref<engine::ScrollSnap>(list), index] {
        if (!select || !list) {
            return;
        }
        // With card 2 in the middle, a tap on card 2 goes to Buy(2), while a tap on card 3 only
        // scrolls there and needs a second tap to buy.
        if (select->id == index) {
            select->Buy(index);
        } else {
            list->GoToPanel(index);
        }
    });
}

struct ListPage {
    SceneObject& page;
    engine::Button& back;
    engine::Text& wallet;
};

ListPage MakePage(SceneObject& canvas, std::string name, std::string title, const Clip& click) {
    SceneObject& page = ui::Fill(canvas, std::move(name));
    menu::Title(page, std::move(title));
    engine::Button& back = menu::BackButton(page, click);
    engine::Text& wallet = menu::Wallet(page);
    wallet.gameObject().AddComponent<Coin_Update>().CoinText = wallet; // shown with the page
    return {page, back, wallet};
}

// The sliding list of a page, with the mark of its middle that the cards measure against.
struct List {
    engine::ScrollSnap& snap;
    SceneObject& content;
    SceneObject& centre;
};

// Returns the list still without cards: the caller places them in the content and appends them to
// snap.panels from left to right, so that GoToPanel(index) finds the card of that index.
List MakeList(SceneObject& canvas, SceneObject& page, std::string name, const Clip& click) {
    SceneObject& strip =
        menu::ListStrip(page, std::move(name), menu::BelowTopBar(kCardSize.y), kCardSize.y);
    auto& snap = strip.AddComponent<engine::ScrollSnap>();
    snap.panelSpacing = kCardSpacing;
    SceneObject& content = ui::Fill(strip, "Content");
    snap.content = content;
    // A child of the strip and not of the content, so the mark stays in place while the cards
    // slide past it.
    SceneObject& centre = ui::Place(strip, "Centre", ui::kCentre, {}, {});
    snap.previousButton = menu::ArrowButton(strip, "Previous", true, ui::kLeft, {20, 0}, click);
    snap.nextButton = menu::ArrowButton(strip, "Next", false, ui::kRight, {-20, 0}, click);
    menu::FollowsFocus(canvas, snap);
    return {snap, content, centre};
}

// Callers pass one selector and nullptr for the other, and the component's field for the missing
// one is left as it was. The index must be the card's place in the selector's lists.
void Centred(SceneObject& card, const List& list, int index, CarSelect* cars, LevelSelect* levels) {
    auto& mark = card.AddComponent<CurrentSelected>();
    mark.id = index;
    mark.centerPoint = list.centre;
    if (cars != nullptr) {
        mark.carSelect = *cars;
    }
    if (levels != nullptr) {
        mark.levelSelect = *levels;
    }
}

// The track is read once, while the page is built, so the cards share one theme and one time of
// day and differ only by level index. The price labels go to the selector through levelTexts;
// CarCards instead writes its labels itself.
void LevelCards(engine::Engine& engine, SceneObject& canvas, ListPage& page, LevelSelect& levels,
                const Clip& click) {
    const List list = MakeList(canvas, page.page, "Level List", click);
    const TrackInfo& track = CurrentTrack(engine);
    for (int i = 0; i < kLevelsPerTrack; ++i) {
        // The aspect handed over is that of the box the picture is stretched into, 300 / 196 or
        // about 1.53. If the box changes shape, this keeps the sun round.
        const SpritePtr picture =
            LevelPicture(track.theme, track.Nigh_Mode, i, kPictureBox.x / kPictureBox.y);
        CardParts parts = MakeCard(list.content, "Level " + std::to_string(i + 1), i, picture,
                                   kPictureBox, click);
        list.snap.panels.emplace_back(parts.card);
        levels.locks.emplace_back(parts.lock);
        levels.levelTexts.emplace_back(parts.price);
        // kLevelPrices has exactly kLevelsPerTrack entries, so the index stays in range; the third
        // card, i = 2, gets 600.
        levels.priceList.push_back(kLevelPrices[static_cast<size_t>(i)]);
        Centred(parts.card, list, i, nullptr, &levels);
        Taps(parts.button, levels, list.snap, i);
    }
}

// A face of its own over the car's card until a video has been watched to its end: the car,
// its name and the offer. Its popup offers the video.
void VideoLock(SceneObject& card, const CarModel& model, SceneObject& popup, engine::Button& watch,
               const Clip& click) {
    // Added after the card's other children, so it covers them, the coin lock included. It carries
    // its own button, so while it is there a tap opens the video offer instead of reaching the
    // card's listener.
    SceneObject& lock = ui::Fill(card, std::string(kVideoLockName));
    ui::Panel(lock, kOpaqueCard, kRadius).outlineColor = art::hud::kGold;
    auto& button = lock.AddComponent<engine::Button>();
    ui::ClickSound(button, click);
    auto& picture = ui::Place(lock, "Picture", ui::kTop, {0, -16}, {kPictureBox.y, kPictureBox.y})
                        .AddComponent<engine::Image>();
    picture.sprite = CarPicture(model);
    picture.raycastTarget = false;
    // Centres the mark on the picture: (196 - 110) / 2 = 43 below the picture's top at -16, which
    // puts the mark's top at -59.
    auto& mark = ui::Place(lock, "Play Mark", ui::kTop, {0, -16 - (kPictureBox.y - kMarkSize) / 2},
                           {kMarkSize, kMarkSize})
                     .AddComponent<engine::Image>();
    mark.sprite = art::ArrowSprite(false);
    mark.raycastTarget = false;
    ui::Label(ui::Place(lock, "Name", ui::kTop, {0, -228}, {kCardSize.x - 24, 50}), model.name, 32);
    ui::Label(ui::Place(lock, "Watch", ui::kBottom, {0, 66}, {300, 44}), "Free with a Video", 30)
        .color = art::hud::kGold;
    ui::Label(ui::Place(lock, "Hint", ui::kBottom, {0, 24}, {300, 40}), "Tap to Watch", 26, false);
    auto& caller = lock.AddComponent<DestroyableRewardedAdCaller_QV>();
    // The caller component links the card to the shared popup and its watch button; the tap on the
    // lock only starts CallRewardedVideo on it.
    caller.Popup = popup;
    caller.VideoCall = watch;
    ui::OnClick(button, caller, &DestroyableRewardedAdCaller_QV::CallRewardedVideo);
}

struct Popup {
    SceneObject& root;
    engine::Button& watch;
    engine::Button& close;
};

// Dialog returns the inner box, but what is shown and hidden is its parent, so the popup's root is
// taken from there and "Not Now" hides that parent. The buttons sit 170 to either side of the
// middle.
Popup VideoPopup(SceneObject& canvas, const Clip& click) {
    SceneObject& box = menu::Dialog(canvas, "Video Unlock", kDialogSize, "Unlock with a Video",
                                    {"Watch a short video to its end", "and this car is free."});
    auto& watch = menu::MenuButton(box, "Watch Video", ui::kBottom, {-170, 36}, menu::kButtonSize,
                                   art::hud::kGold, click);
    auto& close = menu::MenuButton(box, "Not Now", ui::kBottom, {170, 36}, menu::kButtonSize,
                                   art::hud::kPanel, click);
    ui::Shows(close, *box.parent(), false);
    return {*box.parent(), watch, close};
}

// The price table is indexed by the car's place in CarTable without a check, so kCarPrices needs
// an entry for every car.
void CarCards(SceneObject& canvas, ListPage& page, CarSelect& cars, const Popup& popup,
              const Clip& click) {
    const List list = MakeList(canvas, page.page, "Car List", click);
    const float side = kPictureBox.y;
    for (size_t i = 0; i < CarTable().size(); ++i) {
        const int index = static_cast<int>(i);
        const CarModel& model = CarTable()[i];
        CardParts parts =
            MakeCard(list.content, model.name, index, CarPicture(model), {side, side}, click);
        const bool byVideo = index == kVideoCar;
        list.snap.panels.emplace_back(parts.card);
        cars.locks.emplace_back(parts.lock);
        // The video car costs no coins once its extra lock is gone: for index 5 the table's 3200
        // is passed over, 0 goes into the price list and the label reads "Free". The other cars
        // take their table price in both places.
        cars.priceList.push_back(byVideo ? 0 : kCarPrices[i]);
        parts.price.text = byVideo ? "Free" : std::to_string(kCarPrices[i]);
        Centred(parts.card, list, index, &cars, nullptr);
        Taps(parts.button, cars, list.snap, index);
        if (byVideo) {
            VideoLock(parts.card, model, popup.root, popup.watch, click);
        }
    }
}

// Adds two listeners to the button, one hiding the page being left and one showing the other; used
// for going back between pages of this canvas.
void Turns(engine::Button& button, SceneObject& from, SceneObject& to) {
    ui::Shows(button, from, false);
    ui::Shows(button, to, true);
}

} // namespace

void BuildCardLists(engine::Engine& engine, engine::Scene& scene) {
    BuildMenuWorld(scene, 40);
    SceneObject& canvas = menu::MenuCanvas(scene, "Card Lists");
    const Clip click = ClipNamed(engine.resources(), "Click");
    ListPage levelsPage = MakePage(canvas, "Level Cards", "Choose a Level", click);
    ListPage carsPage = MakePage(canvas, "Car Cards", "Choose a Car", click);
    // Created empty before the dialogs, so that it lies below them like the other pages;
    // BuildUpgradeShop fills it further down.
    SceneObject& shopPage = ui::Fill(canvas, "Upgrade Shop");

    // The levels page is the first of the three, so its back button leaves the scene, while the
    // other pages' buttons only swap pages.
    auto& leave = levelsPage.page.AddComponent<Load_Scene>();
    leave.scene_string = std::string(scene_names::Home);
    ui::OnClick(levelsPage.back, leave, &Load_Scene::OnCheckLoad);
    Turns(carsPage.back, carsPage.page, levelsPage.page);

    const CoinsDialog dialogs = NotEnoughCoins(canvas, "Not Enough Coins");
    const Popup popup = VideoPopup(canvas, click);
    auto& levels = levelsPage.page.AddComponent<LevelSelect>();
    levels.CoinsTXT = levelsPage.wallet;
    // Both selectors share this one dialog for a purchase the wallet cannot pay.
    levels.shop = dialogs.root;
    levels.currentMenu = levelsPage.page;
    // The chain of pages is set through nextMenu: levels to cars here, cars to the shop below.
    levels.nextMenu = carsPage.page;
    LevelCards(engine, canvas, levelsPage, levels, click);
    auto& cars = carsPage.page.AddComponent<CarSelect>();
    cars.CoinsTXT = carsPage.wallet;
    cars.shop = dialogs.root;
    cars.currentMenu = carsPage.page;
    cars.nextMenu = shopPage;
    CarCards(canvas, carsPage, cars, popup, click);
    carsPage.page.SetActive(false);

    engine::Button& shopBack = BuildUpgradeShop(shopPage, canvas, engine.resources());
    Turns(shopBack, shopPage, carsPage.page);
    shopPage.SetActive(false);
    auto& back = canvas.AddComponent<BackKey>();
    // Listed from what lies on top downwards: the two dialogs, then the pages from the deepest to
    // the first. The levels page's button comes last because it leaves the scene. A new dialog or
    // page needs its button at the matching place.
    back.buttons = {dialogs.ok, popup.close, shopBack, carsPage.back, levelsPage.back};
    menu::Navigator(canvas).onBack.AddListener([ref = engine::Ref<BackKey>(back)] {
        if (ref) {
            ref->Back();
        }
    });
}

} // namespace scenes::home
