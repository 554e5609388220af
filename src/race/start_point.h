#pragma once

// The race start: creates the player's chosen car, then on a fixed timetable the two
// opponents ahead of it, marks them, opens the pedals and gives all three cars their roles.
// Where a start countdown plays, the pedals and the opponents wait for its green.

#include "race/setting_ai_car.h"
#include "vehicle/car_controller.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/resources.h"
#include "platform/sequence/sequence.h"

#include <string_view>
#include <vector>

class StartPoint : public engine::Component {
public:
    // The layer the opponents' parts move to; the project defines it with the car layers.
    static constexpr std::string_view kOpponentLayerName = "IgnoreRaycast1";
    static constexpr float kFirstOpponentDelay = 0.5f;
    static constexpr float kSecondOpponentDelay = 0.5f;
    static constexpr float kRaceOpensDelay = 2.5f;
    static constexpr float kRolesDelay = 1.0f;
    static constexpr float kFirstOpponentAhead = 8.25f;
    static constexpr float kSecondOpponentAhead = 16.5f;

    static inline engine::Ref<StartPoint> instance;
    static inline bool isReadCarData = false;

    std::vector<engine::Template> cars;
    engine::Ref<CarController> playerCar;
    int32_t selectedCar = 0; // the index into `cars` of the player's car
    bool isRace = false;
    bool IsRacePress = false;
    engine::Ref<engine::SceneObject> Newcar;
    engine::Ref<engine::SceneObject> Newcar1;
    engine::Ref<Setting_AiCar> Setting_AiCar1;
    engine::Ref<Setting_AiCar> Setting_AiCar2;
    engine::Ref<CarController> CarController1;
    engine::Ref<CarController> CarController2;

    void ControlDestroye();

protected:
    void Awake() override { instance = this; }
    void Start() override;

private:
    struct Marks {
        std::string_view body, coin;
        int band; // the lowest sorting order of the car's band
    };

    engine::Sequence LoadAiCarsForAbTest();
    static bool CountdownHoldsTheStart();
    void OpenRace();
    int SelectedCar() const;
    int OpponentIndex() const;
    engine::SceneObject& SpawnOpponent(float ahead, const Marks& marks);
    void ApplyRoles();
};
