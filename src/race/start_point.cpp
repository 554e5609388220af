/*
 * Puts the player's car and two opponents on the track and opens the race in timed steps. Start
 * places the selected car at once and starts a sequence that spawns each opponent after a delay,
 * keeps its controller and waits for the countdown. The sequence then calls OpenRace and, after a
 * further delay, ApplyRoles; isRace is raised before the roles are applied and isReadCarData
 * after.
 */
#include "race/start_point.h"

#include "race/bubble_load.h"
#include "race/car_root.h"
#include "race/random_index.h"
#include "race/start_sound_controller.h"
#include "state/keys.h"
#include "vehicle/car_orders.h"
#include "vehicle/car_tags.h"

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/settings/settings.h"

#include <string>

// A stored car number outside the table would index past it: the first car stands in.
int StartPoint::SelectedCar() const {
    const engine::Settings* settings = engine().services().Find<engine::Settings>();
    const int n = settings != nullptr ? settings->GetInt(keys::SelectedCar, 0) : 0;
    if (n >= 0 && n < static_cast<int>(cars.size())) {
        return n;
    }
    std::string message = "SelectedCar ";
    engine::Log::Info(
        message.append(std::to_string(n)).append(" is not a car of this race; car 0 is used"));
    return 0;
}

void StartPoint::Start() {
    if (cars.empty()) {
        engine::Log::Error("The start point has no car templates");
        return;
    }
    const engine::SceneObject& self = gameObject();
    selectedCar = SelectedCar();
    engine::SceneObject& root = engine().Instantiate(cars[static_cast<size_t>(selectedCar)],
                                                     self.Position(), self.Rotation());
    playerCar = BodyOf(&root);
    StartSequence(LoadAiCarsForAbTest());
}

// Never the player's own model and colour, so that the player's car is the only one like it.
int StartPoint::OpponentIndex() const {
    const int count = static_cast<int>(cars.size());
    // With a single template there is no other car to draw, so the opponents share the player's
    // model.
    if (count < 2) {
        return 0;
    }
    // Draws from one place fewer than there are cars and steps over the player's: with 4 cars and
    // car 1 selected, draws 0, 1 and 2 become cars 0, 2 and 3.
    const int drawn = RandomIndex(count - 1);
    return drawn >= SelectedCar() ? drawn + 1 : drawn;
}

engine::SceneObject& StartPoint::SpawnOpponent(float ahead, const Marks& marks) {
    const engine::SceneObject& self = gameObject();
    const engine::Template& car = cars[static_cast<size_t>(OpponentIndex())];
    const engine::Vec3 at = self.Position();
    engine::SceneObject& root = engine().Instantiate(car, {at.x + ahead, at.y, 0}, self.Rotation());
    // A template without this component still races, but keeps its own tags, layer and drawing
    // order.
    if (auto* setting = root.GetComponent<Setting_AiCar>()) {
        setting->OnCheckChangeTag(marks.body, marks.coin);
        setting->OnCheckChangeLayer(kOpponentLayerName);
        const int wheels = marks.band + car_orders::kWheel;
        setting->OnCheckChangeLayerOrder(marks.band + car_orders::kBody, wheels, wheels);
    }
    return root;
}

// Each delay starts when the step before it ends, so they add up. Until its opponent is spawned, a
// controller is unset, which is why the later steps test each one.
engine::Sequence StartPoint::LoadAiCarsForAbTest() {
    co_await engine::Seconds{kFirstOpponentDelay};
    engine::SceneObject& first =
        SpawnOpponent(kFirstOpponentAhead, {car_tags::kOpponent1Body, car_tags::kOpponent1Pickup,
                                            car_orders::kFirstOpponent});
    Newcar = first;
    CarController1 = BodyOf(&first);
    Setting_AiCar1 = first.GetComponent<Setting_AiCar>();

    co_await engine::Seconds{kSecondOpponentDelay};
    engine::SceneObject& second =
        SpawnOpponent(kSecondOpponentAhead, {car_tags::kOpponent2Body, car_tags::kOpponent2Pickup,
                                             car_orders::kSecondOpponent});
    Newcar1 = second;
    CarController2 = BodyOf(&second);
    Setting_AiCar2 = second.GetComponent<Setting_AiCar>();

    co_await engine::Seconds{kRaceOpensDelay};
    // Asked again each frame; with no countdown in the scene the race opens without waiting.
    while (CountdownHoldsTheStart()) {
        co_await engine::NextFrame{};
    }
    OpenRace();

    co_await engine::Seconds{kRolesDelay};
    ApplyRoles();
    isReadCarData = true;
}

bool StartPoint::CountdownHoldsTheStart() {
    const StartSound_Controller* countdown = StartSound_Controller::instance.get();
    return countdown != nullptr && !countdown->Finished();
}

void StartPoint::OpenRace() {
    isRace = true;
    if (BubbleLoad::instance) {
        BubbleLoad::instance->OnCheckEnableObj();
    }
    // Only the second opponent is switched to AI here; the first waits for ApplyRoles.
    if (CarController2) {
        CarController2->isAI = true;
    }
}

void StartPoint::ApplyRoles() {
    if (CarController1) {
        CarController1->isAI = true;
    }
    // Two passes, so that OnCheckLoadAi has run on all the cars present before the first
    // waitPower. Both opponents already have isAI set by now.
    for (CarController* car : {CarController1.get(), CarController2.get(), playerCar.get()}) {
        if (car != nullptr) {
            car->OnCheckLoadAi();
        }
    }
    for (CarController* car : {playerCar.get(), CarController2.get(), CarController1.get()}) {
        if (car != nullptr) {
            car->waitPower();
        }
    }
}

// Removes the opponents only; the player's car stays. One not spawned yet is null and skipped.
void StartPoint::ControlDestroye() {
    for (engine::SceneObject* car : {Newcar.get(), Newcar1.get()}) {
        if (car != nullptr) {
            engine().Destroy(*car);
        }
    }
}
