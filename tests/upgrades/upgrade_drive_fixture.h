#pragma once

// Cars of the table on the race's terrain with a settings store, so that their upgrade
// loaders read the levels a test stores, and a start point that registers the player's car
// as the race start does (the boost pads drive it through that).

#include "scenes/drive_fixture.h"

#include "race/start_point.h"
#include "state/keys.h"

#include "platform/device/temp_directory.h"
#include "platform/settings/settings.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace testing_support {

class UpgradeDriveFixture : public DriveFixture {
protected:
    void SetUp() override {
        DriveFixture::SetUp();
        directory_ = engine::MakeTempDirectory("velmora-upgrades");
        store = std::make_unique<engine::Settings>(directory_ / "settings.db");
        h.engine.services().Provide(store.get());
        engine::SceneObject& startObject = h.engine.activeScene().CreateObject("Start");
        startObject.SetActive(false); // never started: it spawns nothing
        start = &startObject.AddComponent<StartPoint>();
        StartPoint::instance = start;
    }
    void TearDown() override {
        h.engine.time().timeScale = 1;
        h.engine.services().Provide<engine::Settings>(nullptr);
        store.reset();
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }

    // Car `index` with `level` bought in the category of `key` (and nothing else), on the
    // track at x, the player's race values given, registered as the player's car.
    CarController& UpgradedCar(int index, const keys::IndexedKey& key, int level, float x) {
        for (const keys::IndexedKey& each :
             {keys::Engine, keys::Suspension, keys::Speed, keys::Fuel}) {
            store->SetInt(each(index), 0);
        }
        store->SetInt(key(index), level);
        CarController& car = CarOnTrack(index, x);
        start->playerCar = car;
        return car;
    }
    void Remove(CarController& car) {
        h.engine.Destroy(car.gameObject().root());
        h.Frames(1);
    }

    std::unique_ptr<engine::Settings> store;
    StartPoint* start = nullptr;

private:
    std::filesystem::path directory_;
};

} // namespace testing_support
