#pragma once

// The pause menu: freezes and resumes the game, and leaves the race by reloading it (retry)
// or by loading the main page (exit). Pausing during a race may show an interstitial.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

#include <string>
#include <string_view>

class StartPoint;

class Pause : public engine::Component {
public:
    engine::Ref<engine::SceneObject> PauseMen;
    engine::Ref<::StartPoint> StartPoint;
    std::string current_String;
    std::string menuLevelName = "Home";
    engine::Ref<engine::Text> loadingText;

    void Pausing();
    void Resume();
    void Retry();
    void Exit();

protected:
    void Awake() override;

private:
    void SetEngineSound(bool enabled);
    void LeaveFor(std::string scene);
};
