#include "race/setting_ai_car.h"

#include "platform/core/scene_object.h"
#include "platform/log/log.h"
#include "platform/physics/layers.h"
#include "platform/render/drawable.h"
#include "platform/render/sprite_renderer.h"

#include <string>

namespace {

// Moves every drawing under `o`, shown or not: the booster's flames wait switched off.
void ShiftOrders(engine::SceneObject& o, int by) {
    for (int i = 0; i < o.ComponentCount(); ++i) {
        if (auto* drawing = dynamic_cast<engine::Drawable*>(&o.ComponentAt(i))) {
            drawing->sortingOrder += by;
        }
    }
    for (int i = 0; i < o.ChildCount(); ++i) {
        ShiftOrders(o.Child(i), by);
    }
}

} // namespace

// A template with fewer parts than the roles need, or parts already gone, is skipped rather
// than read past.
engine::SceneObject* Setting_AiCar::Part(int index) const {
    if (index < 0 || index >= static_cast<int>(Vehicle_Parts.size())) {
        return nullptr;
    }
    return Vehicle_Parts[index].get();
}

void Setting_AiCar::OnCheckChangeTag(std::string_view body, std::string_view coin) {
    if (engine::SceneObject* part = Part(kBody)) {
        part->tag = std::string(body);
    }
    if (engine::SceneObject* part = Part(kPickupTrigger)) {
        part->tag = std::string(coin);
    }
}

void Setting_AiCar::OnCheckChangeLayer(std::string_view Layer_Mask) {
    // Looked up before anything is changed, so an unknown name leaves the whole car on its old
    // layer.
    const int layer = engine::Physics2D::NameToLayer(Layer_Mask);
    if (layer < 0) {
        std::string message = "There is no layer named \"";
        message.append(Layer_Mask).append("\"");
        engine::Log::Error(message);
        return;
    }
    gameObject().layer = layer;
    // Goes through the whole list, not only the parts with a role; child objects that are not
    // listed keep their layer.
    for (const auto& part : Vehicle_Parts) {
        if (part) {
            part->layer = layer;
        }
    }
}

engine::SpriteRenderer* Setting_AiCar::Renderer(int index) const {
    engine::SceneObject* part = Part(index);
    return part != nullptr ? part->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// The car's other drawings (driver, beam, dust, smoke, flames) move as far as its body, so
// that the whole car keeps to a band of its own and never interleaves with another car.
void Setting_AiCar::OnCheckChangeLayerOrder(int body, int wheel1, int wheel2) {
    if (const engine::SpriteRenderer* bodySprite = Renderer(kBodySprite)) {
        ShiftOrders(gameObject(), body - bodySprite->sortingOrder);
    }
    const auto order = [this](int index, int sortingOrder) {
        if (engine::SpriteRenderer* renderer = Renderer(index)) {
            renderer->sortingOrder = sortingOrder;
        }
    };
    order(kBodySprite, body);
    order(kFirstWheelSprite, wheel1);
    order(kSecondWheelSprite, wheel2);
}
