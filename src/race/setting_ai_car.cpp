/*
 * Applies tags, a layer and sorting orders to a car's parts, which are found by their fixed place
 * in the list. The three operations are independent of each other, and a part that is absent is
 * passed over while the rest are still changed.
 */
#include "race/setting_ai_car.h"

#include "platform/core/scene_object.h"
#include "platform/log/log.h"
#include "platform/physics/layers.h"
#include "platform/render/sprite_renderer.h"

#include <string>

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

void Setting_AiCar::OnCheckChangeLayerOrder(int body, int wheel1, int wheel2) {
    const auto order = [this](int index, int sortingOrder) {
        engine::SceneObject* part = Part(index);
        if (part == nullptr) {
            return;
        }
        // A part without a sprite renderer has no order to set and is left alone.
        if (auto* renderer = part->GetComponent<engine::SpriteRenderer>()) {
            renderer->sortingOrder = sortingOrder;
        }
    };
    order(kBodySprite, body);
    order(kFirstWheelSprite, wheel1);
    order(kSecondWheelSprite, wheel2);
}
