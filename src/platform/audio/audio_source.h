#pragma once

// A sound source on a scene object. The audio system plays what the sources ask for; with no
// device (headless, CI) the sources keep their state and nothing is heard.

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/live_list.h"

#include <memory>
#include <vector>

namespace engine {

// The mixer's groups: every source plays through one, and each group has its own volume, so
// a player can turn the music down without the sounds of play, and the other way round.
enum class MixerGroup : uint8_t { Effects, Music };
inline constexpr int kMixerGroupCount = 2;

class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    MixerGroup output = MixerGroup::Effects;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    void Play() {
        playing_ = true;
        ++playCount_;
        Call();
    }
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    // Grows with every Play, so the audio system can tell a restart from a source left playing.
    int playCount() const { return playCount_; }
    // The audio system reports the end of a clip that does not loop.
    void Finished() { playing_ = false; }

    // What the audio system plays.
    static const std::vector<AudioSource*>& Live() { return LiveList<AudioSource>::All(); }

protected:
    void Awake() override {
        if (playOnAwake) {
            Play();
        }
    }
    void OnEnable() override {
        LiveList<AudioSource>::Join(*this);
        live_ = true;
        if (playing_) {
            Call();
        }
    }
    void OnDisable() override {
        LiveList<AudioSource>::Leave(*this);
        live_ = false;
        if (calling_) {
            std::erase(Calling(), this);
            calling_ = false;
        }
    }

private:
    friend class AudioSystem;
    // Live sources that began to play since the audio system last looked, so that it finds
    // them without visiting every silent one each frame.
    static std::vector<AudioSource*>& Calling() {
        static std::vector<AudioSource*> calling = [] {
            std::vector<AudioSource*> room;
            room.reserve(kCallsAhead); // so that a busy frame mid-game does not grow it
            return room;
        }();
        return calling;
    }
    static constexpr size_t kCallsAhead = 64;
    void Call() {
        if (live_ && !calling_) {
            Calling().push_back(this);
            calling_ = true;
        }
    }

    bool live_ = false;
    bool calling_ = false;
    bool playing_ = false;
    int playCount_ = 0;
    int voice_ = -1; // the audio system's slot for this source, so a frame finds it at once
};

} // namespace engine
