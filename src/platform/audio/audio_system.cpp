/*
 * Mirrors playing audio sources onto OpenAL voices, once per Sync. A pass takes over a device that
 * has finished opening, updates the voices it has, gives voices to the sources waiting in
 * AudioSource::Calling(), and last drops the voices whose source is gone. A source stores the
 * index of its voice in voice_, so code that moves a voice must rewrite that index. A voice not
 * yet on OpenAL counts its own position from frame time; once it is heard, OpenAL decides when it
 * ends.
 */
#include "platform/audio/audio_system.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

// OpenAL wants a pitch above zero.
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 8;
// Room for the sources of a busy scene, so a new sound mid-game does not grow the list.
constexpr size_t kVoicesAhead = 128;

// Compares owners, not addresses: an expired weak_ptr keeps its identity, so a new clip at a freed
// clip's address does not get the old clip's buffer.
bool SameClip(const std::weak_ptr<const AudioClip>& a, const std::shared_ptr<const AudioClip>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

} // namespace

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioDevice> device)
    : engine_(engine), device_(std::move(device)) {
    voices_.reserve(kVoicesAhead);
    // Sources may have begun to play before this system, or for one before it.
    for (AudioSource* source : AudioSource::Live()) {
        if (&source->engine() == &engine_) {
            source->Call();
        }
    }
}

AudioSystem::AudioSystem(Engine& engine, std::future<std::unique_ptr<AudioDevice>> opening)
    : AudioSystem(engine, nullptr) {
    opening_ = std::move(opening);
}

AudioSystem::~AudioSystem() {
    if (device_ == nullptr) {
        return;
    }
    // Sources go before buffers, since OpenAL refuses to delete a buffer that is still attached to
    // a source. device_ is a member, so it outlives this body.
    for (Voice& v : voices_) {
        alDeleteSources(1, &v.al);
    }
    for (unsigned source : spareSources_) {
        alDeleteSources(1, &source);
    }
    for (Buffer& b : buffers_) {
        alDeleteBuffers(1, &b.al);
    }
}

void AudioSystem::AdoptOpenedDevice() {
    // A zero wait only polls, so the frame does not block on a slow device. Once get() has run the
    // future is no longer valid, and later calls return here.
    if (!opening_.valid() ||
        opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return;
    }
    device_ = opening_.get();
    if (device_ == nullptr) {
        return;
    }
    // Voices added while silent have no OpenAL source yet. They get one before the updates in Sync
    // use it.
    for (Voice& v : voices_) {
        alGenSources(1, &v.al);
    }
}

void AudioSystem::Sync() {
    AdoptOpenedDevice();
    // The live sources with a voice, then those that began to play without one: a silent
    // source needs no voice until it plays.
    for (Voice& v : voices_) {
        v.seen = v.source && v.source->live_;
        if (v.seen) {
            Update(v, *v.source);
        }
    }
    std::vector<AudioSource*>& calling = AudioSource::Calling();
    for (AudioSource* source : calling) {
        if (&source->engine() != &engine_) {
            continue; // a test may run two engines side by side
        }
        source->calling_ = false;
        // The source may have stopped since it called, or have a voice that the loop above already
        // updated.
        if (source->isPlaying() && SlotOf(*source) < 0) {
            const int slot = AddVoice(*source);
            // Without this mark the sweep below would silence the voice in the same pass that
            // started it.
            voices_[slot].seen = true;
            Update(voices_[slot], *source);
        }
    }
    std::erase_if(calling, [this](const AudioSource* s) { return &s->engine() == &engine_; });
    // The index stays put after a removal, because the last voice has moved into the gap and needs
    // its own check. With three voices and slot 0 dropped, voice 2 becomes slot 0 and is looked at
    // next.
    for (size_t i = 0; i < voices_.size();) {
        Voice& v = voices_[i];
        if (!v.seen) {
            Silence(v);
        }
        // A source that exists but is not live is silenced and keeps its voice.
        if (!v.source) {
            if (device_ != nullptr) {
                spareSources_.push_back(v.al);
            }
            voices_[i] = std::move(voices_.back());
            voices_.pop_back();
            if (i < voices_.size() && voices_[i].source) {
                voices_[i].source->voice_ = static_cast<int>(i);
            }
            continue;
        }
        ++i;
    }
}

// The stored index is only a hint: it counts when the slot exists and holds this very source. An
// index of 5 with three voices gives -1.
int AudioSystem::SlotOf(const AudioSource& source) const {
    const int slot = source.voice_;
    const bool mine = slot >= 0 && slot < voiceCount() && voices_[slot].source.get() == &source;
    return mine ? slot : -1;
}

int AudioSystem::AddVoice(AudioSource& source) {
    source.voice_ = voiceCount();
    Voice voice;
    voice.source = Ref<AudioSource>(source);
    if (device_ != nullptr) {
        if (spareSources_.empty()) {
            alGenSources(1, &voice.al);
        } else {
            voice.al = spareSources_.back();
            spareSources_.pop_back();
        }
    }
    voices_.push_back(std::move(voice));
    return source.voice_;
}

void AudioSystem::Update(Voice& voice, AudioSource& source) {
    // A new play count restarts the clip even if the source was already playing the same one.
    const bool restarted = source.playCount() != voice.playCount;
    voice.playCount = source.playCount();
    if (!source.isPlaying()) {
        Silence(voice);
        return;
    }
    if (restarted || !voice.sounding || voice.clip != source.clip.get()) {
        Start(voice, source);
    }
    // Start leaves the voice silent for a missing or empty clip, and Hear and Advance both need a
    // clip.
    if (!voice.sounding) {
        return;
    }
    if (device_ != nullptr) {
        alSourcef(voice.al, AL_GAIN, GainOf(source));
        alSourcef(voice.al, AL_PITCH, std::clamp(source.pitch, kMinPitch, kMaxPitch));
        alSourcei(voice.al, AL_LOOPING, source.loop ? AL_TRUE : AL_FALSE);
    }
    Hear(voice, source);
    Advance(voice, source);
}

void AudioSystem::Start(Voice& voice, AudioSource& source) {
    Silence(voice);
    voice.clip = source.clip.get();
    voice.position = 0;
    if (!source.clip || source.clip->FrameCount() == 0) {
        source.Finished();
        return;
    }
    voice.sounding = true;
}

// A clip whose samples are still to come keeps time silently; once they are there it is
// heard from the point that time has reached, as if it had been playing all along.
void AudioSystem::Hear(Voice& voice, const AudioSource& source) {
    if (device_ == nullptr || voice.heard || source.clip->Ready() == nullptr) {
        return;
    }
    alSourcei(voice.al, AL_BUFFER, static_cast<ALint>(BufferFor(source.clip)));
    const double length = source.clip->Length();
    // The position of a looping clip grows past its length, so it is wrapped: 5 s into a 2 s clip
    // is heard from 1 s.
    const double offset = source.loop ? std::fmod(voice.position, length) : voice.position;
    if (offset > 0) {
        alSourcef(voice.al, AL_SEC_OFFSET, static_cast<float>(offset));
    }
    alSourcePlay(voice.al);
    voice.heard = true;
}

// Clearing `sounding` makes the next Update of a playing source go through Start, from position 0.
// `heard` is set only with a device, so a silent system makes no OpenAL call here.
void AudioSystem::Silence(Voice& voice) {
    if (voice.heard) {
        alSourceStop(voice.al);
    }
    voice.heard = false;
    voice.sounding = false;
}

void AudioSystem::Advance(Voice& voice, AudioSource& source) {
    bool ended = false;
    if (voice.heard) {
        ALint state = AL_STOPPED;
        alGetSourcei(voice.al, AL_SOURCE_STATE, &state);
        ended = state == AL_STOPPED && !source.loop;
    } else {
        // Unscaled time keeps the game's time scale out of it. At pitch 2, a frame of 0.02 s moves
        // the clip on by 0.04 s.
        voice.position += engine_.time().unscaledDeltaTime * std::max(source.pitch, kMinPitch);
        ended = !source.loop && voice.position >= source.clip->Length();
    }
    if (ended) {
        voice.heard = false;
        voice.sounding = false;
        source.Finished();
    }
}

void AudioSystem::SetGroupVolume(MixerGroup group, float volume) {
    groupVolumes_[static_cast<size_t>(group)] = std::clamp(volume, 0.0f, 1.0f);
}

// A muted source plays on at gain 0, so it has kept its place when unmuted. Otherwise the factors
// multiply: 0.5 × 0.8 × 0.5 gives 0.2.
float AudioSystem::GainOf(const AudioSource& source) const {
    if (source.mute) {
        return 0;
    }
    return std::max(0.0f, source.volume * masterVolume * GroupVolume(source.output));
}

// Needs a clip whose samples are ready, which Hear checks. OpenAL copies the samples, so the
// buffer does not depend on the clip staying alive; it is kept until the system is destroyed.
unsigned AudioSystem::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    for (const Buffer& b : buffers_) {
        if (SameClip(b.clip, clip)) {
            return b.al;
        }
    }
    Buffer buffer{clip, 0};
    alGenBuffers(1, &buffer.al);
    const std::vector<int16_t>& samples = *clip->Ready();
    alBufferData(buffer.al, AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), AudioClip::kSampleRate);
    buffers_.push_back(buffer);
    return buffer.al;
}

// With a device, a voice still waiting for its samples reports as not sounding, yet its position
// is the time it has counted so far.
AudioSystem::VoiceState AudioSystem::StateOf(const AudioSource& source) const {
    const int slot = SlotOf(source);
    if (slot < 0) {
        return {};
    }
    const Voice& v = voices_[slot];
    VoiceState state{v.sounding, GainOf(source), source.pitch, source.loop,
                     static_cast<float>(v.position)};
    if (device_ != nullptr) {
        ALint playing = 0, looping = 0;
        alGetSourcei(v.al, AL_SOURCE_STATE, &playing);
        alGetSourcei(v.al, AL_LOOPING, &looping);
        alGetSourcef(v.al, AL_GAIN, &state.gain);
        alGetSourcef(v.al, AL_PITCH, &state.pitch);
        state.sounding = playing == AL_PLAYING;
        state.looping = looping == AL_TRUE;
        if (v.heard) {
            alGetSourcef(v.al, AL_SEC_OFFSET, &state.position);
        }
    }
    return state;
}

} // namespace engine
