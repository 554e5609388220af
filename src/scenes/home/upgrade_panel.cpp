/*
 * Lays out the car upgrade page and ties its widgets to one UpgradeCar component, which holds the
 * state behind them. That component is added to the page first, because the item rows and the
 * action buttons need it as their target while they are being built. The rows go into it in table
 * order, and a click on a row hands back the row's index. The detail texts start empty and are
 * left to the component. The caller gets the component and the back button, whose click is not
 * connected here.
 */
#include "scenes/home/upgrade_panel.h"

#include "scenes/home/home_art.h"
#include "scenes/home/home_tables.h"
#include "scenes/home/home_ui.h"
#include "upgrades/upgrade_car.h"

#include "platform/ui/image.h"

namespace scenes::home {
namespace {

using engine::SceneObject;

constexpr engine::Vec2 kItemSize{440, kThumb};
constexpr float kItemsTop = -108;
constexpr float kItemGap = 8;
constexpr float kDetailsHeight = 290;
constexpr float kDetailsX = 520;

// One index picks the text, icon and prices and also sets the position: row 0 sits at kItemsTop,
// and every further row lies one item height plus the gap lower.
UpgradeCar::UpgradeItem Item(SceneObject& page, UpgradeCar& panel, int index) {
    const UpgradeText& text = kUpgradeTexts[static_cast<size_t>(index)];
    SceneObject& o = ui::Place(
        page, std::string(text.name), ui::kTopLeft,
        {40, kItemsTop - (kItemSize.y + kItemGap) * static_cast<float>(index)}, kItemSize);
    UpgradeCar::UpgradeItem item;
    item._border = o.AddComponent<engine::Image>();
    item._border->sprite = ItemBorder(false);
    auto& button = o.AddComponent<engine::Button>();
    // The click comes long after this function has returned, so the listener captures a Ref and
    // tests it instead of keeping the plain reference to the panel.
    const engine::Ref<UpgradeCar> target(panel);
    button.onClick.AddListener([target, index] {
        if (target) {
            target->SetChooseItem(index);
        }
    });
    auto& icon = ui::Place(o, "Icon", ui::kLeft, {16, 0}, {76, 76}).AddComponent<engine::Image>();
    icon.sprite = UpgradeIcon(index);
    icon.raycastTarget = false;
    auto& name = ui::Label(ui::Place(o, "Name", ui::kLeft, {108, 16}, {300, 44}),
                           std::string(text.name), 32);
    name.alignment = engine::TextAlign::Left;
    item.levelInfo =
        ui::Label(ui::Place(o, "Level", ui::kLeft, {108, -22}, {300, 36}), "", 26, false);
    item.levelInfo->alignment = engine::TextAlign::Left;
    item.price = UpgradePrices(index);
    item._content = std::string(text.content);
    return item;
}

// The box is 1.6 times as high as the font size: a text of size 26 gets 41.6 units.
engine::Text& Detail(SceneObject& page, const char* name, float y, float size, bool bold) {
    auto& text = ui::Label(ui::Place(page, name, ui::kTopLeft, {kDetailsX, y}, {720, size * 1.6f}),
                           "", size, bold);
    text.alignment = engine::TextAlign::Left;
    return text;
}

} // namespace

UpgradePanel BuildUpgradePanel(SceneObject& page, SceneObject& loading) {
    auto& panel = page.AddComponent<UpgradeCar>();
    panel._select = ItemBorder(true);
    panel._unSelect = ItemBorder(false);
    engine::Button& back = IconButton(page, "Back", ui::kTopLeft, {40, -8}, BackIcon());
    Title(page, "Upgrades", ui::kTop, {0, -24}, 600);
    for (int i = 0; i < static_cast<int>(kUpgradeTexts.size()); ++i) {
        panel._item.push_back(Item(page, panel, i));
    }
    // The card begins 24 units left of the texts and is 24 wider, so both end at 520 + 720 = 1240.
    SceneObject& details = ui::Place(page, "Details", ui::kTopLeft,
                                     {kDetailsX - 24, kItemsTop + 12}, {744, kDetailsHeight});
    ui::Panel(details, kCardColor, 22).outlineColor = art::hud::kPanelEdge;
    panel.headText = Detail(page, "Head", kItemsTop - 10, 42, true);
    panel.contentText = Detail(page, "Content", kItemsTop - 76, 26, false);
    panel.priceText = Detail(page, "Price", kItemsTop - 122, 32, true);
    panel.priceText->color = art::hud::kGold;
    engine::Button& upgrade =
        CaptionButton(page, "Upgrade", ui::kTopLeft, {kDetailsX, kItemsTop - 176},
                      {300, kButtonHeight}, art::hud::kGas);
    ui::OnClick(upgrade, panel, &UpgradeCar::Upgrade);
    panel.upgradeButton = upgrade;
    ui::OnClick(
        CaptionButton(page, "Start Race", ui::kBottomRight, {-40, 40}, {360, 110}, art::hud::kJump),
        panel, &UpgradeCar::StartGame);
    panel.loading = loading;
    return {panel, back};
}

} // namespace scenes::home
