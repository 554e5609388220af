/*
 * Builds the screen where a car is bought or chosen. One Car_Selection on the canvas is the hub:
 * the helpers create the widgets, store references to them in its fields and lists, and wire
 * buttons to call it back with a car's index. That index is the car's place in CarTable, so
 * buttons, locks and prices have to be appended in table order. The order of the builder's steps
 * matters too, since the reward button needs the wallet and the back handling needs the dialog.
 */
#include "menus/car_scroll_snap.h"
#include "menus/car_selection.h"
#include "menus/loading_gameplay.h"
#include "menus/reward_video_ad_caller_qv.h"
#include "scenes/art/palette.h"
#include "scenes/cars/car_table.h"
#include "scenes/menus/menu_art.h"
#include "scenes/menus/menu_kit.h"
#include "scenes/menus/menu_scenes.h"
#include "scenes/menus/menu_world.h"
#include "scenes/race/race_parts.h"
#include "scenes/race/track_table.h"
#include "track/coin_update.h"

#include "platform/core/scene.h"
#include "platform/ui/rect_transform.h"

#include <string>

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vec2;
using menu::Clip;

constexpr Vec2 kPanelSize{640, 380};
// Wider than the 640 panel, which leaves 120 between neighbouring cards.
constexpr float kPanelSpacing = 760;
// The car fills the picture's middle band, between the name and the play button.
constexpr float kPictureSize = 260;
constexpr engine::Color kCard{36, 42, 58, 245};
constexpr engine::Vec3 kBurstAt{0, 8, 0};
constexpr Vec2 kRewardSize{170, 100};
constexpr Vec2 kRewardAt{-10, 10};
constexpr float kMarkSize = 44;
constexpr float kRewardCaption = 34;

std::string Numbered(const char* word, int index) {
    return std::string(word) + " " + std::to_string(index);
}

// Places the panel at index × 760, so car 0 is centred and car 2 lies 1520 to the right, and
// appends one entry to each of three lists in the selection. Skipping an append for one car would
// shift the entries of the cars after it.
SceneObject& CarPanel(SceneObject& content, const CarModel& model, int index, Car_Selection& cars,
                      const Clip& click) {
    SceneObject& panel = ui::Place(content, model.name, ui::kCentre,
                                   {kPanelSpacing * static_cast<float>(index), 0}, kPanelSize);
    ui::Panel(panel, kCard, 32).outlineColor = art::hud::kPanelEdge;
    SceneObject& picture =
        ui::Place(panel, "Car Picture", ui::kCentre, {0, 20}, {kPictureSize, kPictureSize});
    auto& image = picture.AddComponent<engine::Image>();
    image.sprite = art::CarPictureSprite(model);
    image.raycastTarget = false;
    auto& play = menu::MenuButton(panel, Numbered("Play", index), "Play", ui::kBottom, {0, 24},
                                  menu::kButtonSize, art::hud::kGas, click);
    // The handler keeps a Ref and tests it, so a click does nothing once the selection is gone.
    play.onClick.AddListener([ref = engine::Ref<Car_Selection>(cars), index] {
        if (ref) {
            ref->OnChekcLoadGame(index);
        }
    });
    cars.car_btn.emplace_back(play.gameObject());
    // The price and the Buy button are children of the lock, so hiding the lock takes them away
    // with it.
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
    ui::Label(ui::Place(panel, "Name", ui::kTop, {0, -18}, {560, 60}), model.name, 44);
    return panel;
}

// One car at a time in the middle, the next ones peeking in at the sides.
void CarList(SceneObject& canvas, Car_Selection& cars, const Clip& click) {
    SceneObject& list =
        menu::ListStrip(canvas, "Car List", menu::BelowTopBar(kPanelSize.y), kPanelSize.y);
    cars.scroll = list;
    auto& snap = list.AddComponent<CarScrollSnap>();
    // Must be the distance CarPanel places by, or the list would come to rest between cards.
    snap.panelSpacing = kPanelSpacing;
    SceneObject& content = ui::Fill(list, "Content");
    snap.content = content;
    int index = 0;
    for (const CarModel& model : CarTable()) {
        snap.panels.emplace_back(CarPanel(content, model, index++, cars, click));
    }
    snap.previousButton = menu::ArrowButton(list, "Previous", true, ui::kLeft, {20, 0}, click);
    snap.nextButton = menu::ArrowButton(list, "Next", false, ui::kRight, {-20, 0}, click);
    menu::FollowsFocus(canvas, snap);
}

// 500 coins for a video watched to its end; the wallet shows them at once. In the corner,
// where the pad's steps between the cars and the arrows never land on it by the way.
void RewardButton(SceneObject& canvas, engine::Text& wallet, const Clip& click) {
    wallet.gameObject().AddComponent<Coin_Update>().CoinText = wallet;
    SceneObject& o = ui::Place(canvas, "Video +500", ui::kBottomRight, kRewardAt, kRewardSize);
    engine::Button& button = ui::TextButton(o, art::hud::kGold, "+500", kRewardCaption);
    ui::ClickSound(button, click);
    // Shifts the caption right by half the mark plus 4, which is 26, to make room for the play
    // mark at the left edge. The child named Text has to exist, because the result of the search
    // is used at once.
    o.FindChild("Text")->GetComponent<engine::RectTransform>()->anchoredPosition = {
        kMarkSize * 0.5f + 4, 0};
    auto& mark = ui::Place(o, "Play Mark", ui::kLeft, {12, 0}, {kMarkSize, kMarkSize})
                     .AddComponent<engine::Image>();
    mark.sprite = art::ArrowSprite(false);
    // The mark lies over the button and must not take the touches meant for it.
    mark.raycastTarget = false;
    auto& reward = o.AddComponent<RewardVideoAdCaller_QV>();
    reward.RewardInteger = RewardVideoAdCaller_QV::kCoinsShown;
    ui::OnClick(button, reward, &RewardVideoAdCaller_QV::CallRewardedVideo);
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
    // The names follow the track table's order, so a track's index in the table also finds its
    // scene here.
    for (const TrackInfo& track : TrackTable()) {
        loader.sceneName.emplace_back(track.scene);
    }
    cars.Loading = screen;
    screen.SetActive(false);
}

void NotEnoughCoins(SceneObject& canvas, Car_Selection& cars, const Clip& click) {
    SceneObject& box = menu::Dialog(
        canvas, "Not Enough Coins", {820, 380}, "Not Enough Coins",
        {"This car costs more coins than you have.", "Win races to collect more coins."});
    // Dialog returns the inner box, whose parent is the whole dialog. The selection and the OK
    // button both work on that parent, so OK hides exactly what the selection holds.
    cars.Notenough = box.parent();
    ui::Shows(
        menu::MenuButton(box, "OK", ui::kBottom, {0, 36}, menu::kButtonSize, art::hud::kGas, click),
        *box.parent(), false);
}

// Each sound has a source on a child object of its own, so a refusal and a purchase keep separate
// clips.
void Sounds(SceneObject& canvas, Car_Selection& cars, const engine::Resources& resources) {
    auto& refused = canvas.AddChild("Refused Sound").AddComponent<engine::AudioSource>();
    refused.clip = ClipNamed(resources, "Caution");
    cars.click = refused;
    auto& bought = canvas.AddChild("Purchase Sound").AddComponent<engine::AudioSource>();
    bought.clip = ClipNamed(resources, "Purchase");
    cars.pur = bought;
}

} // namespace

// Joined without a space, so car 0 gives "CarLock0". It stands outside the unnamed namespace so
// that other code can look a lock up by the name it was built with.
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
    cars.coinprice = menu::Wallet(canvas);
    // Has to follow the wallet, because coinprice is dereferenced here.
    RewardButton(canvas, *cars.coinprice, click);
    cars.happy = burst;
    Sounds(canvas, cars, resources);
    CarList(canvas, cars, click);
    NotEnoughCoins(canvas, cars, click);
    LoadingScreen(canvas, cars);
    // Comes after NotEnoughCoins, which fills Notenough; any earlier there would be no dialog to
    // pass.
    menu::GoesBack(canvas, back, {cars.Notenough.get()});
}

} // namespace scenes
