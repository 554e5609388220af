#pragma once

// General menu operations: the first-run values, a reload of each menu scene once per
// arrival, the developer reset key, and switches of scenes and objects for buttons.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

#include <cstdint>
#include <string_view>

class MenuTools : public engine::Component {
public:
    int32_t startScore = 0;
    engine::Ref<engine::Text> CoinsTXT;

    static void SetTrue(engine::SceneObject& target) { target.SetActive(true); }
    static void SetFalse(engine::SceneObject& target) { target.SetActive(false); }
    static void ToggleObject(engine::SceneObject& target) {
        target.SetActive(!target.activeSelf());
    }
    void LoadLevel(std::string_view name);
    void LoadLevelAsync(std::string_view name);
    static void OpenURL(std::string_view url);
    void Exit();

protected:
    void Start() override;
    void Update() override;

private:
    void ReloadOnce();
    void ShowCoins();
};
