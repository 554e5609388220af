/*
 * Builds the track selection: a snapping strip of cards, one for each entry of TrackTable, with a
 * wallet, a back button and a dialog for a track that costs too much. BuildTrackScene puts one
 * Track_Controller on the canvas, and the helpers fill its refs and lists while they build the
 * widgets. A card's click carries the entry's index to the controller, so cards, locks and prices
 * have to stay in table order. The dialog must exist before the back button is wired, since that
 * step reads the ref the dialog leaves in the controller.
 */
#include "menus/track_controller.h"
#include "scenes/art/palette.h"
#include "scenes/art/world_sprites.h"
#include "scenes/menus/menu_art.h"
#include "scenes/menus/menu_kit.h"
#include "scenes/menus/menu_scenes.h"
#include "scenes/menus/menu_world.h"
#include "scenes/race/race_parts.h"
#include "scenes/race/track_table.h"
#include "state/keys.h"
#include "state/scene_names.h"

#include "platform/core/scene.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_snap.h"

#include <string>

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vec2;
using menu::Clip;

constexpr Vec2 kCardSize{300, 420};
// From centre to centre: cards 300 wide stand 40 apart. TrackList gives the snap the same value,
// so that it stops where the cards are.
constexpr float kCardSpacing = 340;
constexpr Vec2 kPictureSize{268, 168};
// 268 / 168, about 1.6: the theme's sprite is asked for in the proportions of the frame it is
// drawn in.
constexpr float kPictureAspect = kPictureSize.x / kPictureSize.y;
constexpr engine::Color kCard{36, 42, 58, 245};
constexpr engine::Color kSubtitle{200, 210, 225, 255};
constexpr engine::Color kPriceTag{18, 22, 30, 255};
// Has to match the sum spelled out in the dialog's text in NotEnoughCoins, which is not derived
// from it.
constexpr int32_t kRewardCoins = 500;
constexpr engine::Vec3 kBurstAt{0, 9, 0};

std::string TrackName(const TrackInfo& info) {
    return "Track " + std::to_string(info.number);
}

void Picture(SceneObject& card, const TrackInfo& info) {
    SceneObject& picture = ui::Place(card, "Picture", ui::kTop, {0, -16}, kPictureSize);
    picture.AddComponent<engine::RawImage>().texture =
        art::SkyTexture(art::PaletteFor(info.theme, info.Nigh_Mode));
    auto& scene = picture.AddComponent<engine::Image>();
    scene.sprite = art::ThemePictureSprite(info.theme, info.Nigh_Mode, kPictureAspect);
    // Taps on the picture belong to the card's button.
    scene.raycastTarget = false;
}

// Opaque, so the card's hint under the lock does not show through.
void PriceTag(SceneObject& overlay, int32_t price) {
    engine::Text& label = ui::CoinBalance(overlay, "Price", ui::kBottom, {0, 24}, {220, 64});
    label.text = std::to_string(price);
    // The label lies inside the balance's panel, so the panel's image is reached through the
    // label's parent.
    label.gameObject().parent()->GetComponent<engine::Image>()->color = kPriceTag;
}

// Returns the lock and not the card: TrackList needs the lock for the controller and gets back to
// the card through parent().
SceneObject& Card(SceneObject& content, const TrackInfo& info, int index, Track_Controller& tracks,
                  const Clip& click) {
    // The first card lies at 0, the second at 340, the third at 680.
    const float x = kCardSpacing * static_cast<float>(index);
    SceneObject& card = ui::Place(content, TrackName(info), ui::kCentre, {x, 0}, kCardSize);
    ui::Panel(card, kCard, 28).outlineColor = art::hud::kPanelEdge;
    auto& button = card.AddComponent<engine::Button>();
    ui::ClickSound(button, click);
    // A Ref instead of a plain reference, so that a click does nothing once the controller is
    // gone; the index is copied because the parameter does not outlive this call.
    button.onClick.AddListener([ref = engine::Ref<Track_Controller>(tracks), index] {
        if (ref) {
            ref->OnCheckTrack(index);
        }
    });
    Picture(card, info);
    ui::Label(ui::Place(card, "Hint", ui::kBottom, {0, 40}, {280, 40}), "Tap to Race", 28);
    SceneObject& lock =
        menu::LockOverlay(card, keys::TrackLockName(info.number), {0, 106}, 120, 28);
    PriceTag(lock, info.price);
    // Above the lock's shade: a locked track still reads clearly.
    ui::Label(ui::Place(card, "Name", ui::kTop, {0, -196}, {280, 56}), TrackName(info), 42);
    std::string theme(art::kThemeNames[static_cast<size_t>(info.theme)]);
    auto& subtitle = ui::Label(ui::Place(card, "Theme", ui::kTop, {0, -250}, {280, 40}),
                               theme.append(info.Nigh_Mode ? " by Night" : " by Day"), 28, false);
    subtitle.color = kSubtitle;
    return lock;
}

// The chosen track in the middle, its neighbours either side; arrows step through them.
void TrackList(SceneObject& canvas, Track_Controller& tracks, const Clip& click) {
    SceneObject& list =
        menu::ListStrip(canvas, "Track List", menu::BelowTopBar(kCardSize.y), kCardSize.y);
    tracks.scrol = list;
    auto& snap = list.AddComponent<engine::ScrollSnap>();
    snap.panelSpacing = kCardSpacing;
    SceneObject& content = ui::Fill(list, "Content");
    snap.content = content;
    int index = 0;
    for (const TrackInfo& info : TrackTable()) {
        // index++ hands over the value before the step, so the first track gets 0. The lists below
        // grow once per pass, which keeps a track's lock and price at the index its card reports.
        SceneObject& lock = Card(content, info, index++, tracks, click);
        snap.panels.emplace_back(lock.parent());
        tracks.track.emplace_back(lock);
        tracks.track_price.push_back(info.price);
    }
    snap.previousButton = menu::ArrowButton(list, "Previous", true, ui::kLeft, {20, 0}, click);
    snap.nextButton = menu::ArrowButton(list, "Next", false, ui::kRight, {-20, 0}, click);
    menu::FollowsFocus(canvas, snap);
}

void NotEnoughCoins(SceneObject& canvas, Track_Controller& tracks, const Clip& click) {
    SceneObject& box = menu::Dialog(
        canvas, "Not Enough Coins", {820, 400}, "Not Enough Coins",
        {"This track costs more coins than you have.", "Watch a short video and get 500 coins."});
    // The box's parent is what Close hides below, so the controller gets that object and not the
    // box alone.
    tracks.Purchased_Track = box.parent();
    auto& watch = menu::MenuButton(box, "Watch Video", ui::kBottom, {-170, 36}, menu::kButtonSize,
                                   art::hud::kGold, click);
    ui::OnClick(watch, tracks, &Track_Controller::watch_add_toBuy_coins);
    auto& close = menu::MenuButton(box, "Close", ui::kBottom, {170, 36}, menu::kButtonSize,
                                   art::hud::kPanel, click);
    ui::Shows(close, *box.parent(), false);
}

} // namespace

void BuildTrackScene(engine::Scene& scene, const engine::Resources& resources) {
    BuildMenuWorld(scene, 40);
    engine::ParticleSystem& burst = PurchaseBurst(scene, kBurstAt);
    SceneObject& canvas = menu::MenuCanvas(scene, "Tracks");
    const Clip click = ClipNamed(resources, "Click");
    menu::Title(canvas, "Choose a Track");
    engine::Button& back = menu::BackTo(canvas, scene_names::MainPage, click);
    auto& tracks = canvas.AddComponent<Track_Controller>();
    tracks.watchAddCoinsAllocated = kRewardCoins;
    tracks.pur = burst;
    tracks.coinprice = menu::Wallet(canvas);
    TrackList(canvas, tracks, click);
    NotEnoughCoins(canvas, tracks, click);
    // Comes after NotEnoughCoins, as Purchased_Track is read here at once and would still be null
    // before it.
    menu::GoesBack(canvas, back, {tracks.Purchased_Track.get()});
}

} // namespace scenes
