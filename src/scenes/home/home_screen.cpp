/*
 * Builds the home canvas from a top bar, three pages (levels, vehicles, upgrades), two dialogs and
 * two loading overlays, and wires their buttons mostly to methods of one HomeManager. The builders
 * receive a Home bundle and store the objects they make in the manager's fields, so the manager
 * can later switch panels. Some steps depend on earlier ones: the coin offer must exist before the
 * selectors are given its panel, the race overlay before the upgrade panel is filled, and the
 * first level card before the focus is set.
 */
#include "scenes/home/home_screen.h"

#include "menus/back_key.h"
#include "menus/home_manager.h"
#include "menus/map_selector.h"
#include "menus/menu_tools.h"
#include "scenes/art/sounds.h"
#include "scenes/art/world_sprites.h"
#include "scenes/cars/car_table.h"
#include "scenes/home/home_art.h"
#include "scenes/home/home_cards.h"
#include "scenes/home/home_tables.h"
#include "scenes/home/home_ui.h"
#include "scenes/home/settings_panel.h"
#include "scenes/home/upgrade_panel.h"
#include "scenes/race/race_parts.h"
#include "scenes/race/track_table.h"
#include "state/scene_names.h"

#include "platform/core/engine.h"
#include "platform/ui/image.h"

namespace scenes::home {
namespace {

using engine::SceneObject;
using engine::Vec2;

// The bar's height is used twice, for the bar itself and for how far PageBelowBar pushes the pages
// down, so the two cannot drift apart.
constexpr float kBarHeight = 104; // under the banner's band
constexpr float kGridTop = -100;
constexpr float kRowGap = 14;

// Lives only while the screen is being built. Listeners must not capture it; they take a Ref to
// one of the components it names.
struct Home {
    engine::Engine& engine;
    SceneObject& canvas;
    HomeManager& manager;
    MenuTools& tools;
    BackKey& back;
    // Null until LevelsPage makes card 0. BuildHomeScreen dereferences it without a check, so a
    // track needs at least one level.
    engine::Button* firstCard = nullptr;
};

// C is deduced from both the target and the method, so the method must be declared in the target's
// own class, take no arguments and return nothing.
template <class C> void Call(engine::Button& button, C& target, void (C::*op)()) {
    ui::OnClick(button, target, op);
}

// The offsets count from the right edge: the icon buttons stand 120 apart at -16, -136, -256 and
// -376, with the wallet left of them at -488. Another button means moving the wallet as well.
void TopBar(Home& home) {
    SceneObject& bar =
        ui::Place(home.canvas, "Top Bar", ui::kTop, {0, -ui::BannerBand()}, {1280, kBarHeight});
    Title(bar, "Velmora Racing", ui::kTopLeft, {40, -24}, 460).alignment = engine::TextAlign::Left;

    home.manager.coinText = WalletLabel(bar, ui::kTopRight, {-488, -17});
    // The manager and the tools share one label, so whichever of them writes the balance, it shows
    // in the same place.
    home.tools.CoinsTXT = home.manager.coinText;
    auto& offer = IconButton(bar, "Get Coins", ui::kTopRight, {-376, -8}, GetCoinsIcon());
    Call(offer, home.manager, &HomeManager::OpenPurchase);
    auto& sound = IconButton(bar, "Sound", ui::kTopRight, {-256, -8}, SoundOnIcon());
    Call(sound, home.manager, &HomeManager::ToggleSound);
    // The manager needs the picture inside the button, not the button, to swap its sprite. The
    // lookup goes by name, so it breaks if the button's name here or the "Icon" child in
    // IconButton is renamed.
    home.manager.soundImage =
        bar.FindChild("Sound")->FindChild("Icon")->GetComponent<engine::Image>();
    auto& music = IconButton(bar, "Music", ui::kTopRight, {-136, -8}, MusicOnIcon());
    Call(music, home.manager, &HomeManager::ToggleMusic);
    home.manager.musicImage =
        bar.FindChild("Music")->FindChild("Icon")->GetComponent<engine::Image>();
    Call(IconButton(bar, "Settings", ui::kTopRight, {-16, -8}, SettingsIcon()), home.manager,
         &HomeManager::SettingPanel);
    // The buttons start with their "on" pictures; the manager gets both states of each, so it can
    // show the right one.
    home.manager.soundOn = SoundOnIcon();
    home.manager.soundOff = SoundOffIcon();
    home.manager.musicOn = MusicOnIcon();
    home.manager.musicOff = MusicOffIcon();
}

// Takes the banner's band and the bar off the top of a full-size page while its bottom edge stays
// put. With no band, top is 104: the page becomes 104 shorter and its centre moves down 52, so the
// upper edge drops by 104 and the lower by 0.
SceneObject& PageBelowBar(Home& home, std::string name) {
    SceneObject& page = Page(home.canvas, std::move(name));
    auto* rect = page.GetComponent<engine::RectTransform>();
    const float top = ui::BannerBand() + kBarHeight;
    rect->sizeDelta = {0, -top};
    rect->anchoredPosition = {0, -top * 0.5f};
    return page;
}

// Eight level cards of the current track, four to a row.
SceneObject& LevelsPage(Home& home, engine::Button*& back) {
    SceneObject& page = PageBelowBar(home, "Levels");
    back = &IconButton(page, "Back", ui::kTopLeft, {44, 0}, BackIcon());
    const engine::Ref<MenuTools> tools(home.tools);
    // Back leaves for another scene here, so it goes through MenuTools; on the vehicles page the
    // same button only switches panels through the manager.
    back->onClick.AddListener([tools] {
        if (tools) {
            tools->LoadLevel(scene_names::MainPage);
        }
    });
    Title(page, "Choose a Level", ui::kTop, {0, -16}, 600);
    auto& browser =
        CaptionButton(page, "Item Browser", ui::kTopRight, {-44, -6}, {300, 84}, art::hud::kJump);
    browser.onClick.AddListener([tools] {
        if (tools) {
            tools->LoadLevelAsync(scene_names::ItemBrowser);
        }
    });
    auto& cards =
        CaptionButton(page, "Card List", ui::kTopLeft, {164, -6}, {240, 84}, art::hud::kJump);
    cards.onClick.AddListener([tools] {
        if (tools) {
            tools->LoadLevelAsync(scene_names::CardList);
        }
    });
    auto& map = page.AddComponent<MapSelector>();
    map._type = ITEM_TYPE::LEVEL;
    const TrackInfo& track = CurrentTrack(home.engine);
    // 280 - 16 = 264 wide and 200 - 88 = 112 high. The ratio, about 2.36, goes to LevelPicture so
    // that the drawing is not distorted.
    const Vec2 picture{kLevelCardSize.x - 16, kLevelCardSize.y - kCardTextHeight};
    for (int i = 0; i < kLevelsPerTrack; ++i) {
        // Column is i % 4 and row i / 4: card 5 lands in the second column of the second row, at y
        // = -100 - 214 = -314.
        const Vec2 at{44 + (kLevelCardSize.x + kGap) * static_cast<float>(i % 4),
                      kGridTop - (kLevelCardSize.y + kRowGap) * static_cast<float>(i / 4)};
        Card card =
            MakeCard(page, "Level " + std::to_string(i + 1), at, kLevelCardSize,
                     LevelPicture(track.theme, track.Nigh_Mode, i, picture.x / picture.y), picture);
        // Must come before the push_back, which copies the item; a price set on the local card
        // afterwards would not reach the selector.
        card.item.price = kLevelPrices[static_cast<size_t>(i)];
        map._item.push_back(card.item);
        if (i == 0) {
            // Card holds a reference, so this is the address of the button in the scene and stays
            // good after the local card is gone.
            home.firstCard = &card.button;
        }
        const engine::Ref<MapSelector> selector(map);
        card.button.onClick.AddListener([selector, i] {
            if (selector) {
                selector->ChooseItem(i);
            }
        });
    }
    return page;
}

// Laid out like the levels, but three to a row: car 4 goes to x = 44 + 400 = 444 and y = -314.
// Prices are looked up by the car's place in the table, so kCarPrices must cover every car.
SceneObject& VehiclesPage(Home& home, engine::Button*& back) {
    SceneObject& page = PageBelowBar(home, "Vehicles");
    back = &IconButton(page, "Back", ui::kTopLeft, {44, 0}, BackIcon());
    Call(*back, home.manager, &HomeManager::OpenMapPanel);
    Title(page, "Choose a Vehicle", ui::kTop, {0, -16}, 600);
    auto& map = page.AddComponent<MapSelector>();
    map._type = ITEM_TYPE::VEHICLE;
    const auto cars = CarTable();
    // The pictures are square, so what the text leaves of the card's height, 200 - 88 = 112, is
    // used for both sides.
    const float carPicture = kCarCardSize.y - kCardTextHeight;
    for (int i = 0; i < static_cast<int>(cars.size()); ++i) {
        const Vec2 at{44 + (kCarCardSize.x + 40) * static_cast<float>(i % 3),
                      kGridTop - (kCarCardSize.y + kRowGap) * static_cast<float>(i / 3)};
        Card card = MakeCard(page, cars[static_cast<size_t>(i)].name, at, kCarCardSize,
                             CarPicture(cars[static_cast<size_t>(i)]), {carPicture, carPicture});
        card.item.price = kCarPrices[static_cast<size_t>(i)];
        map._item.push_back(card.item);
        const engine::Ref<MapSelector> selector(map);
        card.button.onClick.AddListener([selector, i] {
            if (selector) {
                selector->ChooseItem(i);
            }
        });
    }
    page.SetActive(false);
    return page;
}

// Not enough coins: where coins come from, and the way to them.
engine::Button& CoinOffer(Home& home) {
    SceneObject* root = nullptr;
    SceneObject& panel = Dialog(home.canvas, "Coin Offer", {760, 420}, root);
    home.manager.purchasePanel = *root;
    Title(panel, "Not Enough Coins", ui::kTop, {0, -28}, 700);
    ui::Label(ui::Place(panel, "Where", ui::kTop, {0, -120}, {700, 44}),
              "Every coin you pick up in a race", 30, false);
    ui::Label(ui::Place(panel, "Where 2", ui::kTop, {0, -164}, {700, 44}),
              "goes straight into your wallet.", 30, false);
    auto& race = CaptionButton(panel, "Race", ui::kBottomLeft, {60, 40}, {300, kButtonHeight},
                               art::hud::kGas);
    // One button with two listeners: the offer is closed and the level page opened, from where a
    // race can be started.
    Call(race, home.manager, &HomeManager::ClosePurchase);
    Call(race, home.manager, &HomeManager::OpenMapPanel);
    auto& close = CaptionButton(panel, "Close", ui::kBottomRight, {-60, 40}, {300, kButtonHeight},
                                art::hud::kBrake);
    Call(close, home.manager, &HomeManager::ClosePurchase);
    return close;
}

engine::Button& SettingsDialog(Home& home) {
    SceneObject* root = nullptr;
    SceneObject& panel =
        Dialog(home.canvas, "Settings Dialog", {kSettingsWidth, kSettingsHeight}, root);
    home.manager.settingPanel = *root;
    const engine::Ref<HomeManager> manager(home.manager);
    BuildSettingsPanel(panel, [manager] {
        if (manager) {
            manager->CloseSetting();
        }
    });
    // BuildSettingsPanel hands its button over only by name, so the child must keep the name
    // "Close".
    return *panel.FindChild("Close")->GetComponent<engine::Button>();
}

// Nearly opaque and as large as the canvas, so it hides the pages made before it. The label comes
// back through the reference because the two overlays use it differently: one shows a fixed text,
// the other is filled by the manager.
SceneObject& Overlay(SceneObject& canvas, std::string name, const char* caption,
                     engine::Text*& label) {
    SceneObject& overlay = ui::Fill(canvas, std::move(name));
    ui::Panel(overlay, {14, 18, 26, 250}, 0);
    Title(overlay, caption, ui::kCentre, {0, 40}, 800);
    label = &ui::Label(ui::Place(overlay, "Progress", ui::kCentre, {0, -40}, {400, 60}), "", 40);
    label->color = art::hud::kGold;
    overlay.SetActive(false);
    return overlay;
}

} // namespace

void BuildHomeScreen(engine::Engine& engine, engine::Scene& scene) {
    MenuBackdrop(scene);
    engine::FocusNavigator* navigator = nullptr;
    SceneObject& canvas = MenuCanvas(scene, navigator);
    auto& music = canvas.AddComponent<engine::AudioSource>();
    music.clip = ClipNamed(engine.resources(), "Music");
    music.output = engine::MixerGroup::Music;
    music.loop = true;
    music.playOnAwake = true;
    // A braced list is evaluated from left to right, so the manager is added to the canvas first,
    // then the tools, then the back key.
    Home home{engine, canvas, canvas.AddComponent<HomeManager>(), canvas.AddComponent<MenuTools>(),
              canvas.AddComponent<BackKey>()};
    home.manager.mainMusic = music;
    home.tools.startScore = kStartScore;

    // Drawn in this order: the bar and the pages, the dialogs over them, the overlays on top.
    engine::Button* levelsBack = nullptr;
    engine::Button* vehiclesBack = nullptr;
    TopBar(home);
    home.manager.mapPanel = LevelsPage(home, levelsBack);
    home.manager.vehiclePanel = VehiclesPage(home, vehiclesBack);
    // Made empty at this point to be drawn under the dialogs; its contents have to wait for the
    // race overlay, which is made after them.
    SceneObject& upgrades = PageBelowBar(home, "Upgrade Vehicle");
    home.manager.upgradeCarPanel = upgrades;
    engine::Button& offerClose = CoinOffer(home);
    // The selectors were made with their pages, before the coin offer existed, so they receive its
    // panel only now.
    for (const auto* page : {&home.manager.mapPanel, &home.manager.vehiclePanel}) {
        (*page)->GetComponent<MapSelector>()->purchasePanel = home.manager.purchasePanel;
    }
    engine::Button& settingsClose = SettingsDialog(home);
    engine::Text* raceLabel = nullptr;
    SceneObject& raceLoading = Overlay(canvas, "Race Loading", "Off to the race", raceLabel);
    raceLabel->text = "Loading ...";
    UpgradePanel panel = BuildUpgradePanel(upgrades, raceLoading);
    Call(panel.back, home.manager, &HomeManager::OpenVehiclePanel);
    upgrades.SetActive(false);
    engine::Text* progress = nullptr;
    home.manager.loadingPanel = Overlay(canvas, "Loading", "Velmora Racing", progress);
    home.manager._progressingText = *progress;
    navigator->firstFocus = *home.firstCard;
    // From the topmost to the lowest: dialogs, then upgrades, vehicles and levels. The levels
    // button is last, as it leaves the screen altogether.
    home.back.buttons = {settingsClose, offerClose, panel.back, *vehiclesBack, *levelsBack};
    navigator->onBack.AddListener([back = engine::Ref<BackKey>(home.back)] {
        if (back) {
            back->Back();
        }
    });
}

} // namespace scenes::home
