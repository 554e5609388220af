/*
 * Lays out one menu card from top to bottom and gathers its changeable parts for a selector.
 * MakeCard puts the panel and button on the card object itself and hangs the picture, labels and
 * lock under it as children. The returned Card refers to the scene's own object and button, so it
 * may be dropped once the caller has wired them.
 */
#include "scenes/home/home_cards.h"

#include "scenes/home/home_art.h"
#include "scenes/home/home_ui.h"

#include "platform/ui/image.h"

namespace scenes::home {

Card MakeCard(engine::SceneObject& parent, std::string name, engine::Vec2 at, engine::Vec2 size,
              std::shared_ptr<const engine::Sprite> picture, engine::Vec2 pictureSize) {
    engine::SceneObject& card = ui::Place(parent, name, ui::kTopLeft, at, size);
    ui::Panel(card, kCardColor, 22).outlineColor = art::hud::kPanelEdge;
    auto& button = card.AddComponent<engine::Button>();
    auto& image =
        ui::Place(card, "Picture", ui::kTop, {0, -8}, pictureSize).AddComponent<engine::Image>();
    image.sprite = std::move(picture);
    image.raycastTarget = false;
    // A 128 high picture gives -140, so the name spans -140 to -178.
    const float below = -12 - pictureSize.y;
    ui::Label(ui::Place(card, "Name", ui::kTop, {0, below}, {size.x - 16, 38}), name, 28);
    MapSelector::Item item;
    item.bestScore =
        ui::Label(ui::Place(card, "Best", ui::kTop, {0, below - 36}, {size.x - 16, 32}), "", 24);
    item.bestScore->color = art::hud::kGold;
    item.mapPrice =
        ui::Label(ui::Place(card, "Price", ui::kTop, {0, below - 36}, {size.x - 16, 32}), "", 24);
    item.mapPrice->color = art::hud::kGold;
    // Adding half its own height centres the lock on the picture.
    auto& lock = ui::Place(card, "Lock", ui::kTop, {0, -8 - pictureSize.y * 0.5f + 36}, {72, 72})
                     .AddComponent<engine::Image>();
    lock.sprite = LockIcon();
    lock.raycastTarget = false;
    item.lockMask = lock;
    return {card, button, item};
}

} // namespace scenes::home
