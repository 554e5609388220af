#pragma once

// The car screen: the cars in a snapping list, each owned or under a lock overlay whose name
// forms the car's ownership key. An owned car's play button stores it and shows the race
// loading screen; a locked car is bought for the price its label shows (300 × its index).

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/particle_system.h"
#include "platform/ui/text.h"

#include <cstdint>
#include <string>
#include <vector>

class Car_Selection : public engine::Component {
public:
    static constexpr int32_t kPricePerIndex = 300;
    static constexpr int kAlwaysOwned = 2;

    static inline engine::Ref<Car_Selection> instance;

    std::vector<engine::Ref<engine::SceneObject>> lockImages;
    std::vector<engine::Ref<engine::Text>> carPriceTexts;
    std::vector<engine::Ref<engine::SceneObject>> car_btn;
    engine::Ref<engine::SceneObject> Loading;
    engine::Ref<engine::SceneObject> Notenough;
    engine::Ref<engine::Text> coinprice;
    engine::Ref<engine::AudioSource> click;
    engine::Ref<engine::AudioSource> pur;
    engine::Ref<engine::ParticleSystem> happy;
    engine::Ref<engine::SceneObject> scroll;
    std::string unlockedCars;
    std::vector<int32_t> unlockedCarsList;
    int32_t playerCoins = 0;
    int32_t carPrice = 0;

    void BuyACars(int index);
    void OnChekcLoadGame(int index);
    void checkback();

protected:
    void Start() override;

private:
    void ReadUnlockedCars();
    void MarkOwned();
    void ShowBalance();
    std::string KeyOf(size_t index) const;
};
