#pragma once

// A native-ad panel: filled once, when first activated, from the native ad the controller
// holds at that moment, or showing its placeholder while none is held. Its button opens a
// store page.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

#include <string>

class Native_Show : public engine::Component {
public:
    engine::Ref<engine::SceneObject> adloading;
    engine::Ref<engine::SceneObject> Native_Ad;
    engine::Ref<engine::RawImage> ICon;
    engine::Ref<engine::Text> Header;
    engine::Ref<engine::Text> Body;
    std::string storeLink; // the page of one of the maker's games

    void OncheckLoadGame();

protected:
    void Awake() override;
};
