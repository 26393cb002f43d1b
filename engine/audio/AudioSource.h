#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/AuthoredFields.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

namespace detail {
struct AudioAccess;
}

/// Plays a clip, and one-shots over it, on real time: its position advances by the real delta x
/// pitch in the audio phase, where a clip that is not looping stops once its length is reached.
class AudioSource : public Behaviour {
public:
    AudioSource();
    explicit AudioSource(AudioClip* clip);
    // A copy takes the authored fields and starts silent.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    // Properties
    AudioClip* clip() const { return clip_.get(); }
    void SetClip(AudioClip* clip);  // a new clip stops what plays
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to [0, 1]
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);  // a negative or NaN pitch is refused
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    AudioMixerGroup* outputAudioMixerGroup() const { return output_.get(); }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group) { output_ = group; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
    // Seconds into the clip; a seek is clamped to the clip. A stopped source plays from here.
    float time() const { return static_cast<float>(position_); }
    void SetTime(float seconds);

    // Control
    // From `time` when stopped, from the start when already playing or paused.
    void Play();
    // Playing (isPlaying true) while it waits `seconds` of real time.
    void PlayDelayed(float seconds);
    // Overlaps the clip and other one-shots; neither changes `clip` nor `isPlaying`.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    // Ends the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;

    // Plays the clip when `playOnAwake` is set.
    void OnEnable() override;
    // Stops everything, as a disabled source is silent.
    void OnDisable() override;

private:
    friend struct detail::AudioAccess;

    enum class State { Stopped, Waiting, Playing };

    /// One sounding clip: the main one or a one-shot.
    struct Voice {
        Ref<AudioClip> clip;
        double position = 0.0;
        double lastAdvance = 0.0;  // real time it was last brought up to date
        float volumeScale = 1.0f;
    };

    void Advance(double now);
    void AdvanceMain(double now);
    // Brings a one-shot up to `now`; false once it has ended or its clip is gone.
    bool AdvanceOneShot(Voice& voice, double now) const;
    // Counts the voices as up to date at `now`, so the time before never plays.
    void Hold(double now);
    void Resume(double now);
    void Record(AudioRecorder::Kind kind, AudioClip* clip, float volume, double time);
    bool Sounding() const { return state_ != State::Stopped || !oneShots_.empty(); }
    std::string Label() const;

    // Authored fields
    Ref<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    Ref<AudioMixerGroup> output_;
    bool playOnAwake_ = true;

    // The fields a clone carries.
    friend struct AuthoredAccess;
    static constexpr auto AuthoredFields() {
        return Authored<AudioSource>(&AudioSource::clip_, &AudioSource::volume_,
                                     &AudioSource::pitch_, &AudioSource::loop_, &AudioSource::mute_,
                                     &AudioSource::output_, &AudioSource::playOnAwake_);
    }
    // Run-time state; a copy starts silent.
    State state_ = State::Stopped;
    bool paused_ = false;
    bool running_ = false;  // between OnEnable and OnDisable
    double position_ = 0.0;
    double delayLeft_ = 0.0;
    double mainLastAdvance_ = 0.0;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
