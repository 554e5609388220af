#pragma once

// Settings a scene may carry for laying out item sets; nothing acts on them.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/resources.h"

#include <string>
#include <vector>

class ItemSpawner : public engine::Component {
public:
    std::vector<engine::Template> Items;
    engine::Ref<engine::SceneObject> parent;
    engine::Ref<engine::SceneObject> mover;
    float distance = 1000;
    std::string itemName = "Item";
    float betweenItems = 1.4f;
    float betweenEachItemSet = 14;
    float itemsDurationOnEachSet = 14;
};
