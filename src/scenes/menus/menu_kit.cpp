/*
 * Assembles the controls that the menu screens share: each builder places objects under a parent,
 * gives them components and returns the part a screen goes on to use. A screen starts with
 * MenuCanvas, since Navigator, GoesBack and FollowsFocus rely on the navigator it adds. The top
 * bar's pieces and BelowTopBar measure from the same top edge, so the row and the content under it
 * move together. Dialogs are built complete but hidden, and GoesBack ties them and the back button
 * to the navigator's back event.
 */
#include "scenes/menus/menu_kit.h"

#include "menus/list_follows_focus.h"
#include "menus/load_scene.h"
#include "scenes/art/palette.h"
#include "scenes/menus/menu_art.h"

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/modal.h"
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <vector>

namespace scenes::menu {
namespace {

constexpr engine::Color kLockShade{10, 12, 20, 170};
constexpr engine::Color kClear{0, 0, 0, 0};
constexpr float kTopBarMargin = 20;
constexpr engine::Vec2 kWalletSize{260, 92};
constexpr float kBelowBarGap = 12;
constexpr float kCanvasHeight = engine::Canvas::kReferenceResolution.y;
// Fits between the back button and the wallet on a 4:3 screen too.
constexpr float kTitleSize = 44;
constexpr float kDialogTitleSize = 44;
constexpr float kLineHeight = 42;
// A caption is kept this far from the button's sides; bold DejaVu letters are about this wide
// on average, in font sizes.
constexpr float kCaptionMargin = 18;
constexpr float kBoldCharWidth = 0.66f;

// Whether a finger at the control's centre would land on it: shown, and not covered.
bool Reachable(engine::Button& button) {
    // Without a UI system, or when the button doesn't accept input, the answer is no and the
    // layout isn't touched.
    auto* ui = button.engine().services().Find<engine::UiSystem>();
    if (ui == nullptr || !button.Accepts()) {
        return false;
    }
    // The layout is invalidated before it is read, so the hit test judges the canvas as it stands
    // now, including a cover shown a moment ago. The control found at the centre must be this very
    // button; anything lying over it wins the test and makes it unreachable.
    ui->Invalidate();
    const engine::UiElement* e = ui->layout().Find(button.gameObject());
    return e != nullptr && ui->ControlAt(e->rect.Centre()) == &button;
}

// From the canvas's top edge down to the top bar's row.
float TopBarTop() {
    return ui::BannerBand() + kTopBarMargin;
}

} // namespace

engine::SceneObject& MenuCanvas(engine::Scene& scene, std::string name) {
    engine::SceneObject& canvas = scene.CreateObject(std::move(name));
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::FocusNavigator>().focusColor = art::hud::kGold;
    return canvas;
}

// Dereferences without a check, so the canvas must carry a FocusNavigator, as one from MenuCanvas
// does.
engine::FocusNavigator& Navigator(engine::SceneObject& canvas) {
    return *canvas.GetComponent<engine::FocusNavigator>();
}

// Call it once per canvas, as another call adds a second listener that reacts to the same press.
// `dialogs` takes the covers, which carry the hidden state; Dialog returns the box, so pass that
// box's parent.
void GoesBack(engine::SceneObject& canvas, engine::Button& back,
              std::initializer_list<engine::SceneObject*> dialogs) {
    // The listener outlives this call and the initializer list, so it keeps its own copy of the
    // references. They are tested before use, in case an object is gone by then.
    std::vector<engine::Ref<engine::SceneObject>> shut(dialogs.begin(), dialogs.end());
    Navigator(canvas).onBack.AddListener([shut, button = engine::Ref<engine::Button>(back)] {
        for (const auto& dialog : shut) {
            if (dialog && dialog->activeSelf()) {
                dialog->SetActive(false);
                // One press closes one dialog. With two open, the one earlier in the list goes
                // first, and the back button isn't clicked until a press finds none open.
                return;
            }
        }
        if (button && Reachable(*button)) {
            button->Click();
        }
    });
}

engine::Button& ArrowButton(engine::SceneObject& parent, std::string name, bool pointsLeft,
                            engine::Vec2 anchor, engine::Vec2 position, const Clip& click) {
    engine::SceneObject& o = ui::Place(parent, std::move(name), anchor, position, kSquareButton);
    engine::Button& button = ui::IconButton(o, art::ArrowSprite(pointsLeft));
    ui::ClickSound(button, click);
    return button;
}

engine::SceneObject& ListStrip(engine::SceneObject& canvas, std::string name, float y,
                               float height) {
    engine::SceneObject& strip =
        ui::Place(canvas, std::move(name), ui::kCentre, {0, y}, {0, height});
    auto& rect = *strip.GetComponent<engine::RectTransform>();
    // Anchored to both sides with a width of 0, the strip takes the canvas's full width whatever
    // the screen's aspect.
    rect.anchorMin.x = 0;
    rect.anchorMax.x = 1;
    strip.AddComponent<engine::Image>().color = kClear; // catches the finger between panels
    return strip;
}

engine::Button& MenuButton(engine::SceneObject& parent, std::string name, std::string caption,
                           engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                           engine::Color color, const Clip& click) {
    engine::SceneObject& o = ui::Place(parent, std::move(name), anchor, position, size);
    // The largest font size at which the caption should fit between the margins. On a button 320
    // wide, 12 letters give 284 / 7.92, about 35.9, which is used; 8 letters give 53.8, so
    // kCaptionSize, 40, wins. The length counts bytes, so letters of several bytes in UTF-8 make
    // the text smaller than needed. An empty caption counts as one letter to avoid dividing by
    // zero. This must be worked out before the caption is moved away below.
    const float fits = (size.x - 2 * kCaptionMargin) /
                       (kBoldCharWidth * static_cast<float>(std::max<size_t>(caption.size(), 1)));
    engine::Button& button = ui::TextButton(o, color, std::move(caption),
                                            std::min({kCaptionSize, size.y * 0.42f, fits}));
    ui::ClickSound(button, click);
    return button;
}

engine::Button& MenuButton(engine::SceneObject& parent, const std::string& caption,
                           engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                           engine::Color color, const Clip& click) {
    return MenuButton(parent, caption, caption, anchor, position, size, color, click);
}

// The component sits on the list's own object and links it with the canvas's navigator. Each call
// adds another one, so call it once per list.
void FollowsFocus(engine::SceneObject& canvas, engine::ScrollSnap& list) {
    auto& follow = list.gameObject().AddComponent<ListFollowsFocus>();
    follow.list = list;
    follow.navigator = Navigator(canvas);
}

engine::Text& Title(engine::SceneObject& canvas, std::string text) {
    // TopBarTop measures downwards while y grows upwards, hence the minus here and in the bar's
    // other pieces.
    return ui::Label(ui::Place(canvas, "Title", ui::kTop, {0, -TopBarTop()}, {700, kTouchSize}),
                     std::move(text), kTitleSize);
}

engine::Button& BackButton(engine::SceneObject& canvas, const Clip& click) {
    return MenuButton(canvas, "Back", ui::kTopLeft, {kTopBarMargin, -TopBarTop()},
                      {220, kTouchSize}, art::hud::kPanel, click);
}

engine::Text& Wallet(engine::SceneObject& canvas) {
    // The wallet is 92 tall in a row of 112, so it is lowered by 10 to sit level with the title
    // and the back button.
    const float centred = (kTouchSize - kWalletSize.y) * 0.5f;
    return ui::CoinBalance(canvas, "Wallet", ui::kTopRight,
                           {-kTopBarMargin, -TopBarTop() - centred}, kWalletSize);
}

float BelowTopBar(float height) {
    // The bar's bottom edge plus a gap, measured down from the canvas's top: the banner's band +
    // 20 + 112 + 12. With a band of 50 that is 194, so a block 300 tall gets y = 360 - 194 - 150 =
    // 16. The sum takes the canvas to be exactly its reference height, 720.
    const float top = TopBarTop() + kTouchSize + kBelowBarGap;
    return kCanvasHeight * 0.5f - top - height * 0.5f;
}

// The loader lives on the canvas and keeps its own copy of the scene's name, so the view needn't
// outlive the call. This wires up the tap alone; pass the returned button to GoesBack for Escape
// and the pad.
engine::Button& BackTo(engine::SceneObject& canvas, std::string_view scene, const Clip& click) {
    auto& leave = canvas.AddComponent<Load_Scene>();
    leave.scene_string = std::string(scene);
    engine::Button& back = BackButton(canvas, click);
    ui::OnClick(back, leave, &Load_Scene::OnCheckLoad);
    return back;
}

engine::SceneObject& Dialog(engine::SceneObject& canvas, std::string name, engine::Vec2 size,
                            std::string title, std::initializer_list<const char*> lines) {
    engine::SceneObject& cover = ui::Cover(canvas, std::move(name));
    cover.AddComponent<engine::Modal>();
    engine::SceneObject& box = ui::Box(cover, size);
    ui::Label(ui::Place(box, "Title", ui::kTop, {0, -28}, {size.x - 60, 60}), std::move(title),
              kDialogTitleSize);
    // The lines go at -100, -142, -184 and so on, below the title, which takes the space from -28
    // to -88. The box isn't sized to fit them, so `size` must leave room for the lines and for
    // whatever the caller adds.
    float y = -100;
    int index = 1;
    for (const char* line : lines) {
        ui::Label(ui::Place(box, "Line " + std::to_string(index++), ui::kTop, {0, y},
                            {size.x - 60, kLineHeight}),
                  line, kTextSize, false);
        y -= kLineHeight;
    }
    // It is the cover that is hidden, and the box with it. To open the dialog, activate the box's
    // parent.
    cover.SetActive(false);
    return box;
}

engine::Image& ProgressBar(engine::SceneObject& parent, engine::Vec2 anchor, engine::Vec2 position,
                           engine::Vec2 size) {
    engine::SceneObject& frame = ui::Place(parent, "Progress Bar", anchor, position, size);
    // A radius of half the height gives the frame fully round ends.
    ui::Panel(frame, art::hud::kPanel, size.y * 0.5f).outlineColor = art::hud::kPanelEdge;
    engine::SceneObject& fill = ui::Fill(frame, "Progress");
    auto& rect = *fill.GetComponent<engine::RectTransform>();
    // The fill stretches with its frame, so a negative size makes it 12 units smaller in each
    // direction and leaves the frame visible around it.
    rect.sizeDelta = {-12, -12};
    engine::Image& image = ui::Panel(fill, art::hud::kGold, 0);
    image.type = engine::ImageType::Filled;
    image.fillMethod = engine::FillMethod::Horizontal;
    // Starts empty; the caller moves the bar by setting this on the returned image, from 0 to 1.
    image.fillAmount = 0;
    return image;
}

engine::SceneObject& LockOverlay(engine::SceneObject& parent, std::string name,
                                 engine::Vec2 padlockAt, float padlockSize, float radius) {
    engine::SceneObject& overlay = ui::Fill(parent, std::move(name));
    ui::Panel(overlay, kLockShade, radius);
    // Added after the shade so that it shows on top. `padlockAt` is measured from the overlay's
    // centre.
    ui::Place(overlay, "Padlock", ui::kCentre, padlockAt, {padlockSize, padlockSize})
        .AddComponent<engine::Image>()
        .sprite = art::PadlockSprite();
    return overlay;
}

} // namespace scenes::menu
