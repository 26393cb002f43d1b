/*
 * Plays a main clip and overlapping one-shots by moving their positions along unscaled time.
 * Control calls set the state; the audio phase then calls Advance, which moves the voices and
 * records ends, and AppendSoundingVoices hands what is heard to the renderer. The main clip goes
 * through Stopped, Waiting and Playing, while pausing and enabling are separate flags that cover
 * the one-shots too. Each voice stores when it was last advanced, and whatever starts or resumes
 * it has to renew that stamp, or silent time would count as played.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/detail/AudioSystem.h"
#include "engine/core/ErrorMacros.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

using Kind = AudioRecorder::Kind;

// Slack for decimal frame lengths: ten frames of 0.1 s sum to just under 1 s.
constexpr double EndSlack = 1e-6;

double Now() {
    return Time::unscaledTimeAsDouble();
}

}  // namespace

AudioSource::AudioSource() {
    detail::RegisterAudioSource(*this);
}

AudioSource::AudioSource(AudioClip* clip) : clip_(clip) {
    detail::RegisterAudioSource(*this);
}

// Run-time fields keep their initial values. An authored field added to the class has to be added
// here and in AuthoredFields.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      mute_(other.mute_),
      output_(other.output_),
      playOnAwake_(other.playOnAwake_) {
    detail::RegisterAudioSource(*this);
}

// Nothing to unregister: the audio system holds ids and drops those whose object is gone.
AudioSource::~AudioSource() = default;

std::string AudioSource::Label() const {
    return "AudioSource on '" + gameObject().name() + "'";
}

// Properties

void AudioSource::SetClip(AudioClip* clip) {
    if (clip_.get() == clip) {
        return;
    }
    // Has to precede the assignment, so that the Stop entry names the old clip.
    Stop();
    clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
    // clamp would pass a NaN through, as its comparisons with one are all false.
    VENDEL_FAIL_COND(std::isnan(volume), Label() + ": volume NaN refused");
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    // The negated comparison catches NaN as well as negatives. Pitch 0 is allowed and holds the
    // position still.
    VENDEL_FAIL_COND(!(pitch >= 0.0f) || !std::isfinite(pitch),
                     Label() + ": pitch " + std::to_string(pitch) + " refused");
    pitch_ = pitch;
}

void AudioSource::SetTime(float seconds) {
    const AudioClip* clip = clip_.get();
    const double length = clip != nullptr ? clip->length() : 0.0;
    position_ = std::isnan(seconds) ? 0.0 : std::clamp(static_cast<double>(seconds), 0.0, length);
}

// Control

void AudioSource::Record(Kind kind, AudioClip* clip, float volume, double time) {
    // Names are copied in, so the entry stays readable after the source or clip is destroyed.
    detail::RecordAudio({kind, time, Ref<AudioSource>(this), gameObject().name(),
                         Ref<AudioClip>(clip), clip != nullptr ? clip->name() : std::string(),
                         volume, pitch_, output_, mute_});
}

void AudioSource::Hold(double now) {
    mainLastAdvance_ = now;
    for (Voice& voice : oneShots_) {
        voice.lastAdvance = now;
    }
}

// Covers the one-shots too: Play on a paused source lets them go on as well.
void AudioSource::Resume(double now) {
    paused_ = false;
    Hold(now);
}

void AudioSource::Play() {
    if (!running_) {
        Log::Warning(Label() + ": Play on a disabled source is ignored");
        return;
    }
    AudioClip* clip = clip_.get();
    if (clip == nullptr) {
        return;
    }
    // paused_ is tested by itself because pausing while only one-shots sound leaves state_ at
    // Stopped.
    if (state_ != State::Stopped || paused_) {
        position_ = 0.0;
    }
    const double now = Now();
    Resume(now);
    state_ = State::Playing;
    delayLeft_ = 0.0;
    Record(Kind::Play, clip, volume_, now);
}

void AudioSource::PlayDelayed(float seconds) {
    if (!(seconds > 0.0f)) {
        Play();
        return;
    }
    if (!running_) {
        Log::Warning(Label() + ": PlayDelayed on a disabled source is ignored");
        return;
    }
    if (clip_.get() == nullptr) {
        return;
    }
    if (state_ != State::Stopped || paused_) {
        position_ = 0.0;
    }
    Resume(Now());
    state_ = State::Waiting;
    // The Play entry is left to AdvanceMain, once the wait is over.
    delayLeft_ = seconds;
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (!running_) {
        Log::Warning(Label() + ": PlayOneShot on a disabled source is ignored");
        return;
    }
    if (clip == nullptr) {
        Log::Warning(Label() + ": PlayOneShot without a clip");
        return;
    }
    const double now = Now();
    // Pitch and source volume are not stored with the voice, so later changes to them reach a
    // one-shot that is already sounding.
    oneShots_.push_back({Ref<AudioClip>(clip), 0.0, now, volumeScale});
    Record(Kind::OneShot, clip, volume_ * volumeScale, now);
}

void AudioSource::Stop() {
    if (Sounding()) {
        Record(Kind::Stop, clip_.get(), volume_, Now());
    }
    state_ = State::Stopped;
    paused_ = false;
    position_ = 0.0;
    delayLeft_ = 0.0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    // A silent source must not become paused: a later one-shot would be held until something
    // resumed it.
    if (Sounding()) {
        paused_ = true;
    }
}

void AudioSource::UnPause() {
    if (paused_) {
        Resume(Now());
    }
}

bool AudioSource::isPlaying() const {
    return clip_.get() != nullptr && !paused_ && state_ != State::Stopped;
}

void AudioSource::OnEnable() {
    // Must come first, since Play ignores a source that is not running.
    running_ = true;
    if (playOnAwake_ && clip_.get() != nullptr) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
    running_ = false;
}

// Audio phase

void AudioSource::Advance(double now) {
    if (!running_) {
        return;
    }
    if (paused_) {
        // Time spent paused never counts.
        Hold(now);
        return;
    }
    AdvanceMain(now);
    std::vector<Voice> ended;
    // The predicate also advances each voice. Ended ones are copied out because erase_if
    // overwrites them.
    std::erase_if(oneShots_, [&](Voice& voice) {
        if (AdvanceOneShot(voice, now)) {
            return false;
        }
        ended.push_back(voice);
        return true;
    });
    for (Voice& voice : ended) {
        // A clip freed under a voice silences it without an end of its own.
        if (AudioClip* clip = voice.clip.get()) {
            Record(Kind::End, clip, volume_ * voice.volumeScale, now);
        }
    }
}

void AudioSource::AdvanceMain(double now) {
    if (state_ == State::Stopped) {
        return;
    }
    AudioClip* clip = clip_.get();
    if (clip == nullptr) {
        state_ = State::Stopped;
        position_ = 0.0;
        return;
    }
    double elapsed = now - mainLastAdvance_;
    mainLastAdvance_ = now;
    if (state_ == State::Waiting) {
        // With 0.25 s to wait and frames of 0.1 s, 0.15 and then 0.05 s are left; the third frame
        // ends the wait with 0.05 s already played.
        if (elapsed < delayLeft_ - EndSlack) {
            delayLeft_ -= elapsed;
            return;
        }
        // The wait ended inside this frame: the sound started then, not now.
        elapsed = std::max(0.0, elapsed - delayLeft_);
        delayLeft_ = 0.0;
        state_ = State::Playing;
        Record(Kind::Play, clip, volume_, now - elapsed);
    }
    position_ += elapsed * pitch_;
    const double length = clip->length();
    if (loop_) {
        // A position of 2.1 in a 2 s clip wraps to 0.1. The length test avoids fmod by 0, which
        // gives NaN. A loop records no End.
        position_ = length > 0.0 ? std::fmod(position_, length) : 0.0;
        return;
    }
    if (position_ >= length - EndSlack) {
        state_ = State::Stopped;
        position_ = 0.0;
        Record(Kind::End, clip, volume_, now);
    }
}

bool AudioSource::AdvanceOneShot(Voice& voice, double now) const {
    const AudioClip* clip = voice.clip.get();
    if (clip == nullptr) {
        return false;
    }
    voice.position += (now - voice.lastAdvance) * pitch_;
    voice.lastAdvance = now;
    return voice.position < clip->length() - EndSlack;
}

namespace detail {
void AudioAccess::Advance(AudioSource& source, double now) {
    source.Advance(now);
}

void AudioAccess::AppendSoundingVoices(const AudioSource& source, std::vector<SoundingVoice>& out) {
    // Muting silences the source only here; Advance goes on, so a muted source keeps its place in
    // the clip.
    if (!source.running_ || source.paused_ || source.mute_) {
        return;
    }
    if (source.state_ == AudioSource::State::Playing && source.clip_.get() != nullptr) {
        out.push_back(
            {source.clip_.get(), source.position_, source.volume_, source.pitch_, source.loop_});
    }
    for (const AudioSource::Voice& voice : source.oneShots_) {
        if (const AudioClip* clip = voice.clip.get()) {
            out.push_back(
                {clip, voice.position, source.volume_ * voice.volumeScale, source.pitch_, false});
        }
    }
}
}  // namespace detail

}  // namespace engine
