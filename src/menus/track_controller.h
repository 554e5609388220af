#pragma once

// The track screen: six tracks in track order, each open or under a lock overlay whose name
// forms the track's ownership key. An open track is chosen and leads to its levels; a locked
// one is bought, or, when the coins fall short, the not-enough-coins panel offers a reward.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/particle_system.h"
#include "platform/ui/text.h"

#include <cstdint>
#include <vector>

class Track_Controller : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> track; // lock overlays, track 1 first
    engine::Ref<engine::SceneObject> Purchased_Track;
    engine::Ref<engine::Text> coinprice;
    std::vector<int32_t> track_price;
    int32_t watchAddCoinsAllocated = 0;
    engine::Ref<engine::ParticleSystem> pur;
    engine::Ref<engine::SceneObject> scrol;

    void OnCheckTrack(int id);
    void OnCheckBuy(int id);
    void watch_add_toBuy_coins();
    void WatchAdd_buyTrack_callbackFun();

protected:
    void OnEnable() override;

private:
    bool IsOpen(size_t index) const;
    void HideOpenOverlays();
    void ShowBalance();

    bool leaving_ = false;
};
