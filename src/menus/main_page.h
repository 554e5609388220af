#pragma once

// The main page: one display car picked at random drives in front of backgrounds that scroll
// with it; play, three web links, the privacy acceptance and the exit dialog. The page
// reloads itself every 140 s, which picks a car afresh.

#include "track/scroll_texture_menu.h"
#include "vehicle/car_controller.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/sequence/sequence.h"

#include <string>
#include <vector>

class Main_Page : public engine::Component {
public:
    static constexpr float kReloadSeconds = 140;

    std::vector<engine::Ref<engine::SceneObject>> Car;
    std::vector<engine::Ref<CarController>> carControllers;
    std::vector<engine::Ref<::ScrollTexture_Menu>> ScrollTexture_Menu;
    std::string moreGamesLink;
    std::string rateUsLink;
    std::string privacyPolicyLink;

    void OnClickPlayBtn();
    void OnClickMore_Game();
    void OnClickRate_Us();
    void Vist_Web();
    void OnclickAccept();
    void privacy_policyFunction();
    void OnclickLater() {}
    void OnClickNo() {}
    void ExitClick();
    void OnClickyes();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Sequence ReloadEvery();
};
