/*
 * Builds the card as two full-size layers, the ad content and a loading notice, and hands both to
 * one Native_Show with the widgets it needs. The card starts with the content layer showing and
 * the notice hidden. Icon, headline and body are created empty, since this code only lays them
 * out.
 */
#include "scenes/ads/native_ad_panel.h"

#include "ads/native_show.h"
#include "scenes/art/palette.h"
#include "scenes/menus/menu_links.h"
#include "scenes/ui/ui_kit.h"

#include "platform/ui/raw_image.h"

namespace scenes {
namespace {

using engine::SceneObject;

// The offsets below are fitted to this size: the icon ends at x 130, the headline runs from 145 to
// 385 of 400. Changing the width means moving them too.
constexpr engine::Vec2 kCardSize{400, 330};
constexpr engine::Color kCard{28, 32, 44, 240};
constexpr engine::Vec2 kBottomCentre{0.5f, 0};

} // namespace

SceneObject& BuildNativeAdPanel(SceneObject& parent, engine::Vec2 anchor, engine::Vec2 position) {
    SceneObject& card = ui::Place(parent, kNativeAdPanelName, anchor, position, kCardSize);
    ui::Panel(card, kCard, 24).outlineColor = art::hud::kPanelEdge;
    auto& show = card.AddComponent<Native_Show>();
    show.storeLink = kStorePageLink;

    // Everything belonging to the ad, the button included, hangs under this object, so switching
    // it off hides the whole ad and leaves the card's background.
    SceneObject& content = ui::Fill(card, "Native Ad Content");
    SceneObject& badge = ui::Place(content, "Sponsored", ui::kTopLeft, {20, -16}, {130, 32});
    ui::Panel(badge, art::hud::kGold, 10);
    ui::Label(badge, "Sponsored", 20).color = {20, 20, 20, 255};
    auto& icon = ui::Place(content, "Native Icon", ui::kTopLeft, {20, -60}, {110, 110})
                     .AddComponent<engine::RawImage>();
    auto& headline = ui::Label(
        ui::Place(content, "Native Headline", ui::kTopLeft, {145, -64}, {240, 100}), "", 28);
    headline.alignment = engine::TextAlign::Left;
    auto& body = ui::Label(ui::Place(content, "Native Body", ui::kTopLeft, {20, -180}, {360, 70}),
                           "", 22, false);
    body.alignment = engine::TextAlign::Left;
    SceneObject& open = ui::Place(content, "Open", kBottomCentre, {0, 18}, {220, 64});
    // Bound to the component on the card, not to the content layer, so show must exist before the
    // button is wired.
    ui::OnClick(ui::TextButton(open, art::hud::kGas, "Open"), show, &Native_Show::OncheckLoadGame);

    SceneObject& loading = ui::Fill(card, "Ad Loading");
    ui::Label(loading, "Ad loading...", 26);
    loading.SetActive(false);

    // The links are made last, once both layers and all the widgets exist. A widget added to the
    // card for Native_Show to use needs its link here as well.
    show.Native_Ad = content;
    show.adloading = loading;
    show.ICon = icon;
    show.Header = headline;
    show.Body = body;
    return card;
}

} // namespace scenes
