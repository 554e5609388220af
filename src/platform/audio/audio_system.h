#pragma once

// Plays what the audio sources of the active objects ask for: every frame each source's
// clip, volume, pitch, loop, mute and play state reach an OpenAL voice. Without a device
// (headless, or none opens) the system keeps time instead, so a clip that does not loop still
// ends when it would have, and nothing is heard. The device may come a little after the
// system (OpenAL takes a while to start): until then the sources keep time the same way,
// and are heard from where they got to once it is there.

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/core/ref.h"
#include "platform/core/system.h"

#include <array>
#include <future>
#include <memory>
#include <vector>

namespace engine {

class Engine;

class AudioSystem : public System {
public:
    // `device` none: silent.
    AudioSystem(Engine& engine, std::unique_ptr<AudioDevice> device);
    // The device being opened on another thread; none when it does not open.
    AudioSystem(Engine& engine, std::future<std::unique_ptr<AudioDevice>> opening);
    ~AudioSystem() override;

    bool audible() const { return device_ != nullptr; }
    float masterVolume = 1;
    // A source is heard at its own volume × the master volume × its group's volume (0 to 1).
    void SetGroupVolume(MixerGroup group, float volume);
    float GroupVolume(MixerGroup group) const { return groupVolumes_[static_cast<size_t>(group)]; }
    int voiceCount() const { return static_cast<int>(voices_.size()); }

    // What a source's voice is doing, read back from OpenAL when audible.
    struct VoiceState {
        bool sounding = false;
        float gain = 0;
        float pitch = 1;
        bool looping = false;
        float position = 0; // seconds into the clip
    };
    VoiceState StateOf(const AudioSource& source) const;

    void OnFrameEnd() override { Sync(); }
    void Sync();

private:
    struct Voice {
        Ref<AudioSource> source;
        unsigned al = 0;
        int playCount = 0;
        bool sounding = false;
        bool heard = false;  // the clip is on the OpenAL source
        double position = 0; // seconds into the clip, while not heard
        const AudioClip* clip = nullptr;
        bool seen = false;
    };
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned al = 0;
    };

    void Update(Voice& voice, AudioSource& source);
    void Start(Voice& voice, AudioSource& source);
    void Hear(Voice& voice, const AudioSource& source);
    void Silence(Voice& voice);
    void Advance(Voice& voice, AudioSource& source);
    unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);
    int SlotOf(const AudioSource& source) const; // -1: no voice yet
    int AddVoice(AudioSource& source);
    float GainOf(const AudioSource& source) const;
    void AdoptOpenedDevice();

    Engine& engine_;
    std::unique_ptr<AudioDevice> device_;
    std::future<std::unique_ptr<AudioDevice>> opening_;
    std::vector<Voice> voices_;
    std::vector<Buffer> buffers_;
    std::vector<unsigned> spareSources_;
    std::array<float, kMixerGroupCount> groupVolumes_{1, 1};
};

} // namespace engine
