#pragma once

// The screens around the race: the in-race controls overlay, the coins of this race, and the
// win sequence that at the race end hides the controls and the pause button and records
// progress, so that nothing pressed afterwards can lose the win, then waits, opens the win
// panel and removes the computer cars.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/resources.h"
#include "platform/sequence/sequence.h"
#include "platform/ui/text.h"

#include <cstdint>
#include <vector>

class Active_Level;
class GameManager;

class BubbleLoad : public engine::Component {
public:
    static constexpr float kWinPanelDelay = 3;

    static inline engine::Ref<BubbleLoad> instance;

    std::vector<engine::Ref<engine::SceneObject>> UiObject;
    int32_t _coinCount1 = 0;
    engine::Ref<engine::Text> _cointText;
    engine::Ref<engine::Text> coin_textWin;
    engine::Ref<engine::SceneObject> levelText;
    engine::Ref<Active_Level> active_Level;
    engine::Ref<::GameManager> GameManager;
    engine::Template coin_part;
    engine::Ref<engine::SceneObject> Back_Data;

    void OnCheckDisableObj();
    void OnCheckEnableObj();
    engine::Sequence pointLoadBubble();

protected:
    void Awake() override;

private:
    void SetControls(bool shown);
    void RecordTheWin();
    void OpenWinPanel();
};
