#pragma once

// Shows one of two alternative sets of scene objects by the saved switch "GamePlayDv".

#include "platform/core/component.h"
#include "platform/core/ref.h"

class GameplayAbTest : public engine::Component {
public:
    static constexpr int kAbVariant = 1;

    engine::Ref<engine::SceneObject> AbTest_Data;
    engine::Ref<engine::SceneObject> Default_Data;

protected:
    void Start() override;
};
