/*
 * Builds the screen where a car is chosen, bought and raced. One Car_Selection on the canvas is
 * the hub: it is added first, and the helpers then hand it their buttons, locks, price labels,
 * sounds and dialogs. Its per-car lists are filled in the order of the car table, so one index
 * names the same car in all of them and in the click listeners. Siblings made later cover earlier
 * ones, so the dialog and the loading screen come after the list.
 */
#include "menus/car_scroll_snap.h"
#include "menus/car_selection.h"
#include "menus/loading_gameplay.h"
#include "scenes/art/palette.h"
#include "scenes/cars/car_table.h"
#include "scenes/menus/menu_art.h"
#include "scenes/menus/menu_kit.h"
#include "scenes/menus/menu_scenes.h"
#include "scenes/menus/menu_world.h"
#include "scenes/race/race_parts.h"
#include "scenes/race/track_table.h"

#include "platform/core/scene.h"

#include <string>

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vec2;
using menu::Clip;

constexpr Vec2 kPanelSize{640, 470};
// Measured from centre to centre: panels 640 wide leave a gap of 120.
constexpr float kPanelSpacing = 760;
constexpr float kPictureSize = 400;
constexpr engine::Color kCard{36, 42, 58, 245};
constexpr engine::Vec3 kBurstAt{0, 8, 0};
constexpr float kListY = -50;

std::string Numbered(const char* word, int index) {
    return std::string(word) + " " + std::to_string(index);
}

SceneObject& CarPanel(SceneObject& content, const CarModel& model, int index, Car_Selection& cars,
                      const Clip& click) {
    SceneObject& panel = ui::Place(content, model.name, ui::kCentre,
                                   {kPanelSpacing * static_cast<float>(index), 0}, kPanelSize);
    ui::Panel(panel, kCard, 32).outlineColor = art::hud::kPanelEdge;
    SceneObject& picture =
        ui::Place(panel, "Car Picture", ui::kCentre, {0, 20}, {kPictureSize, kPictureSize});
    auto& image = picture.AddComponent<engine::Image>();
    image.sprite = art::CarPictureSprite(model);
    // The picture takes no pointer hits, so it does not get in the way of a press on the panel.
    image.raycastTarget = false;
    auto& play = menu::MenuButton(panel, Numbered("Play", index), "Play", ui::kBottom, {0, 24},
                                  menu::kButtonSize, art::hud::kGas, click);
    // The listener tests its reference before use, so a click does nothing when that is empty. The
    // index is copied, as each panel has its own.
    play.onClick.AddListener([ref = engine::Ref<Car_Selection>(cars), index] {
        if (ref) {
            ref->OnChekcLoadGame(index);
        }
    });
    // This list and the two below must each get exactly one entry per panel, or an index would
    // point at another car's parts.
    cars.car_btn.emplace_back(play.gameObject());
    // Price and Buy are made as children of the lock, so hiding it takes both away.
    SceneObject& lock = menu::LockOverlay(panel, CarLockName(index), {0, 40}, 140, 32);
    cars.lockImages.emplace_back(lock);
    cars.carPriceTexts.emplace_back(
        ui::CoinBalance(lock, "Price", ui::kBottom, {-130, 40}, {230, 80}));
    auto& buy = menu::MenuButton(lock, Numbered("Buy", index), "Buy", ui::kBottom, {130, 24},
                                 {230, menu::kTouchSize}, art::hud::kGold, click);
    buy.onClick.AddListener([ref = engine::Ref<Car_Selection>(cars), index] {
        if (ref) {
            ref->BuyACars(index);
        }
    });
    // Above the lock's shade: a locked car's name still reads clearly.
    ui::Label(ui::Place(panel, "Name", ui::kTop, {0, -22}, {560, 60}), model.name, 44);
    return panel;
}

// One car at a time in the middle, the next ones peeking in at the sides.
void CarList(SceneObject& canvas, Car_Selection& cars, const Clip& click) {
    SceneObject& list = menu::ListStrip(canvas, "Car List", kListY, kPanelSize.y);
    cars.scroll = list;
    auto& snap = list.AddComponent<CarScrollSnap>();
    snap.panelSpacing = kPanelSpacing;
    SceneObject& content = ui::Fill(list, "Content");
    snap.content = content;
    int index = 0;
    for (const CarModel& model : CarTable()) {
        // The index counts up as the table is walked. It sets the panel's place, 760 further right
        // each time, and the number that its listeners carry.
        snap.panels.emplace_back(CarPanel(content, model, index++, cars, click));
    }
    snap.previousButton = menu::ArrowButton(list, "Previous", true, ui::kLeft, {20, 0}, click);
    snap.nextButton = menu::ArrowButton(list, "Next", false, ui::kRight, {-20, 0}, click);
    menu::FollowsFocus(canvas, snap);
}

void LoadingScreen(SceneObject& canvas, Car_Selection& cars) {
    SceneObject& screen = ui::Cover(canvas, "Race Loading");
    SceneObject& box = ui::Box(screen, {900, 460});
    auto& title =
        ui::Label(ui::Place(box, "Title", ui::kTop, {0, -40}, {800, 110}), "Get Ready!", 84);
    title.color = art::hud::kGold;
    ui::Label(ui::Place(box, "Tip", ui::kTop, {0, -176}, {840, 44}),
              "Hold the gas and jump what blocks your way.", 32, false);
    ui::Label(ui::Place(box, "Loading", ui::kBottom, {0, 110}, {400, 50}), "Loading", 34);
    auto& loader = screen.AddComponent<Loading_GamePlay>();
    loader.slider = menu::ProgressBar(box, ui::kBottom, {0, 56}, {760, 40});
    // Scene names go in the order of the track table, so a position in this list is a position in
    // that table.
    for (const TrackInfo& track : TrackTable()) {
        loader.sceneName.emplace_back(track.scene);
    }
    cars.Loading = screen;
    // Built hidden; the selection holds the reference through which it can be shown.
    screen.SetActive(false);
}

void NotEnoughCoins(SceneObject& canvas, Car_Selection& cars, const Clip& click) {
    // The helper returns the inner box, whose parent is the whole dialog. The parent is therefore
    // what the selection stores and what OK hides.
    SceneObject& box = menu::Dialog(
        canvas, "Not Enough Coins", {820, 380}, "Not Enough Coins",
        {"This car costs more coins than you have.", "Win races to collect more coins."});
    cars.Notenough = box.parent();
    ui::Shows(
        menu::MenuButton(box, "OK", ui::kBottom, {0, 36}, menu::kButtonSize, art::hud::kGas, click),
        *box.parent(), false);
}

void Sounds(SceneObject& canvas, Car_Selection& cars, const engine::Resources& resources) {
    auto& refused = canvas.AddChild("Refused Sound").AddComponent<engine::AudioSource>();
    refused.clip = ClipNamed(resources, "Caution");
    // Despite its name, this member holds the refusal sound; the buttons' own click is the clip
    // passed to them.
    cars.click = refused;
    auto& bought = canvas.AddChild("Purchase Sound").AddComponent<engine::AudioSource>();
    bought.clip = ClipNamed(resources, "Purchase");
    cars.pur = bought;
}

} // namespace

std::string CarLockName(int index) {
    return "CarLock" + std::to_string(index);
}

void BuildCarScene(engine::Scene& scene, const engine::Resources& resources) {
    BuildMenuWorld(scene, 40);
    engine::ParticleSystem& burst = PurchaseBurst(scene, kBurstAt);
    SceneObject& canvas = menu::MenuCanvas(scene, "Cars");
    const Clip click = ClipNamed(resources, "Click");
    menu::Title(canvas, "Choose a Car");
    auto& cars = canvas.AddComponent<Car_Selection>();
    engine::Button& back = menu::BackButton(canvas, click);
    ui::OnClick(back, cars, &Car_Selection::checkback);
    cars.coinprice = ui::CoinBalance(canvas, "Wallet", ui::kTopRight, {-20, -30}, {260, 92});
    cars.happy = burst;
    Sounds(canvas, cars, resources);
    CarList(canvas, cars, click);
    NotEnoughCoins(canvas, cars, click);
    LoadingScreen(canvas, cars);
    // Must come after NotEnoughCoins, which sets the dialog reference that is read here.
    menu::GoesBack(canvas, back, {cars.Notenough.get()});
}

} // namespace scenes
