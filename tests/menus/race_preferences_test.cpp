// The player's preferences in a race scene as the game builds it: the distance read-out and
// the coin sound follow the settings panel's toggles.

#include "scenes/race_fixture.h"

#include "menus/settings_loader.h"
#include "race/game_manager.h"

#include "platform/audio/audio_system.h"

namespace {

using testing_support::RaceFixture;

class RacePreferencesTest : public RaceFixture {
protected:
    RacePreferencesTest() {
        h.engine.AddSystem(audio);
        h.engine.services().Provide(&audio);
        Store().SetInt(keys::currentTrack, 1);
    }
    ~RacePreferencesTest() override { h.engine.RemoveSystem(audio); }

    engine::AudioSystem audio{h.engine, nullptr};
};

TEST_F(RacePreferencesTest, TheDistanceReadOutAndTheCoinSoundFollowTheToggles) {
    for (int32_t stored : {keys::On, keys::Off}) {
        SCOPED_TRACE(stored);
        Store().SetInt(keys::ShowDistance, stored);
        Store().SetInt(keys::CoinAudio, stored);
        Store().SetFloat(keys::EngineVolume, 0.5f);
        Open("Track1");
        const auto* manager = h.engine.FindWithTag(GameManager::kTag)->GetComponent<GameManager>();
        EXPECT_EQ(manager->DitanceSlider->gameObject().activeInHierarchy(), stored == keys::On);
        EXPECT_EQ(manager->coinSound->mute, stored == keys::Off);
        EXPECT_FLOAT_EQ(audio.GroupVolume(engine::MixerGroup::Effects), 0.5f);
    }
}

} // namespace
