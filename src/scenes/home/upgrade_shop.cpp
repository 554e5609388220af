/*
 * Builds the shop page around one Upgrade component, which receives the widgets, prices, sounds
 * and overlays it works with. A table of member pointers lets a single routine fill the
 * component's separate fields for engine, suspension, speed and fuel. Clicks and the assistance
 * toggle call the component's methods directly. The coin shop and the loading overlay hang under
 * the canvas instead of the page, so hiding the page does not hide them.
 */
#include "scenes/home/upgrade_shop.h"

#include "scenes/home/home_art.h"
#include "scenes/home/home_tables.h"
#include "scenes/home/home_ui.h"
#include "scenes/race/race_parts.h"
#include "upgrades/upgrade.h"

#include "platform/ui/image.h"
#include "platform/ui/toggle.h"

namespace scenes::home {
namespace {

using engine::SceneObject;

constexpr float kRowsTop = -124; // under the banner's band and the top row
constexpr float kRowHeight = 88;
constexpr float kRowGap = 10;

// Names the fields and the purchase method of one upgrade without naming a shop. AddRow combines
// them with the actual component, so another upgrade needs a table entry and no new layout code.
struct Row {
    std::vector<int32_t> Upgrade::*prices;
    engine::Ref<engine::Text> Upgrade::*level;
    engine::Ref<engine::Text> Upgrade::*price;
    engine::Ref<engine::Button> Upgrade::*button;
    void (Upgrade::*buy)();
};
// Engine, suspension, speed (tyres), fuel: the order of the upgrade texts.
const Row kRows[] = {
    {&Upgrade::enginePrice, &Upgrade::TorqueTXT, &Upgrade::priceTorqueTXT, &Upgrade::engineButton,
     &Upgrade::EngineUpgrade},
    {&Upgrade::suspensionPrice, &Upgrade::SuspensionTXT, &Upgrade::priceSuspensionTXT,
     &Upgrade::suspensionButton, &Upgrade::SuspensionUpgrade},
    {&Upgrade::speedPrice, &Upgrade::SpeedTXT, &Upgrade::priceSpeedTXT, &Upgrade::speedButton,
     &Upgrade::SpeedUpgrade},
    {&Upgrade::fuelPrice, &Upgrade::FuelTXT, &Upgrade::priceFuelTXT, &Upgrade::fuelButton,
     &Upgrade::FuelUpgrade},
};

engine::Text& Field(SceneObject& row, const char* name, float x, float width, float size) {
    auto& text = ui::Label(ui::Place(row, name, ui::kLeft, {x, 0}, {width, 50}), "", size);
    text.alignment = engine::TextAlign::Left;
    return text;
}

// The index is used for kRows as well as for the shared texts, icons and prices, so these must
// stay in the same order or a button would sell something other than its label says. Rows are 88 +
// 10 = 98 units apart: row 3 lies 294 below row 0, and the banner's height moves them all down
// together.
void AddRow(SceneObject& page, Upgrade& shop, int index) {
    const Row& r = kRows[index];
    const std::string name(kUpgradeTexts[static_cast<size_t>(index)].name);
    SceneObject& row = ui::Place(
        page, name + " Row", ui::kTop,
        {0, kRowsTop - ui::BannerBand() - (kRowHeight + kRowGap) * static_cast<float>(index)},
        {1000, kRowHeight});
    ui::Panel(row, kCardColor, 22).outlineColor = art::hud::kPanelEdge;
    auto& icon = ui::Place(row, "Icon", ui::kLeft, {16, 0}, {76, 76}).AddComponent<engine::Image>();
    icon.sprite = UpgradeIcon(index);
    icon.raycastTarget = false;
    Field(row, "Name", 110, 240, 32).text = name;
    // The dot in r.level binds tighter than .*, so the member pointer is read first and then
    // applied to shop. The arrow binds tighter too, which is why the colour assignment below needs
    // its parentheses.
    shop.*r.level = Field(row, "Level", 365, 180, 28);
    shop.*r.price = Field(row, "Price", 565, 120, 28);
    (shop.*r.price)->color = art::hud::kGold;
    shop.*r.prices = UpgradePrices(index);
    engine::Button& buy =
        CaptionButton(row, "Buy " + name, ui::kRight, {-12, 0}, {290, 72}, art::hud::kGas);
    ui::OnClick(buy, shop, r.buy);
    shop.*r.button = buy;
}

} // namespace

engine::Button& BuildUpgradeShop(SceneObject& page, SceneObject& canvas,
                                 const engine::Resources& resources) {
    auto& shop = page.AddComponent<Upgrade>();
    const float top = ui::BannerBand();
    engine::Button& back = IconButton(page, "Back", ui::kTopLeft, {40, -top - 16}, BackIcon());
    Title(page, "Upgrade Shop", ui::kTop, {0, -top - 32}, 600);
    shop.CoinsTXT = WalletLabel(page, ui::kTopRight, {-40, -top - 24});
    for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i) {
        AddRow(page, shop, i);
    }
    SceneObject& assist =
        ui::Place(page, "Control Assistance", ui::kBottomLeft, {140, 36}, {420, kButtonHeight});
    ui::Panel(assist, kCardColor, 22).outlineColor = art::hud::kPanelEdge;
    // The toggle sits on the whole card, while the box and the check mark are taken out of hit
    // testing, so a tap on either still counts for the card.
    auto& toggle = assist.AddComponent<engine::Toggle>();
    SceneObject& box = ui::Place(assist, "Box", ui::kLeft, {16, 0}, {60, 60});
    ui::Panel(box, {255, 255, 255, 50}, 12).raycastTarget = false;
    SceneObject& mark = ui::Place(box, "Check", ui::kCentre, {}, {40, 40});
    ui::Panel(mark, art::hud::kGas, 8).raycastTarget = false;
    // The mark is what the toggle shows or hides; the box around it stays visible in both states.
    toggle.graphic = mark;
    Field(assist, "Text", 96, 310, 28).text = "Control Assistance";
    ui::Call(toggle.onValueChanged, shop, &Upgrade::SetControll);
    shop.ControllAsist = toggle;
    ui::OnClick(CaptionButton(page, "Start Race", ui::kBottomRight, {-140, 30}, {360, 110},
                              art::hud::kJump),
                shop, &Upgrade::StartGame);
    shop.Shop = NotEnoughCoins(canvas, "Coin Shop").root;
    // The overlay is completed first and then switched off, so it stays hidden until something
    // activates it through shop.Loading. Its alpha of 250 out of 255 leaves the page almost fully
    // covered.
    SceneObject& loading = ui::Fill(canvas, "Race Loading");
    ui::Panel(loading, {14, 18, 26, 250}, 0);
    Title(loading, "Off to the race", ui::kCentre, {}, 800);
    loading.SetActive(false);
    shop.Loading = loading;
    shop.audioSource = page.AddComponent<engine::AudioSource>();
    shop.Buy = ClipNamed(resources, "Purchase");
    shop.Caution = ClipNamed(resources, "Caution");
    return back;
}

} // namespace scenes::home
