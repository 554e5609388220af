/*
 * While enabled, keeps the dialog's back button at the head of the nearest BackKey list above it,
 * so the dialog opened last is tried first.
 */
#include "menus/dialog_back.h"

#include "platform/core/scene_object.h"

#include <algorithm>

BackKey* DialogBack::MenuBackKey() const {
    for (engine::SceneObject* o = gameObject().parent(); o != nullptr; o = o->parent()) {
        if (auto* key = o->GetComponent<BackKey>()) {
            return key;
        }
    }
    return nullptr;
}

void DialogBack::OnEnable() {
    if (BackKey* key = MenuBackKey(); key && back) {
        key->buttons.insert(key->buttons.begin(), back);
    }
}

void DialogBack::OnDisable() {
    if (BackKey* key = MenuBackKey()) {
        // Also clears out references that have become empty.
        std::erase_if(key->buttons, [this](const engine::Ref<engine::Button>& b) {
            return !b || b.get() == back.get();
        });
    }
}
