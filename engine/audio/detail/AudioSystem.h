#pragma once

// The audio phase: live sources and mixers advanced on real time, and the recorder's store.

#include <vector>

#include "engine/audio/AudioRecorder.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioSource;
}  // namespace engine

namespace engine::detail {

// Called by every source and mixer as it is made.
void RegisterAudioSource(const AudioSource& source);
void RegisterAudioMixer(const AudioMixer& mixer);

std::vector<AudioMixer*> LiveAudioMixers();
// In creation order.
std::vector<AudioSource*> LiveAudioSources();

/// One clip a source makes heard right now: its main clip or a one-shot.
struct SoundingVoice {
    const AudioClip* clip = nullptr;
    double position = 0.0;  // seconds into the clip
    float gain = 1.0f;      // the source's volume times the one-shot's scale
    float pitch = 1.0f;
    bool loop = false;
};
void RecordAudio(AudioRecorder::Entry entry);
void RecordSnapshotTransition(AudioRecorder::SnapshotTransition transition);
std::vector<AudioRecorder::Entry>& AudioEntries();
std::vector<AudioRecorder::SnapshotTransition>& AudioSnapshotTransitions();

/// The audio phase's way into sources and mixers.
struct AudioAccess {
    static void Advance(AudioSource& source, double now);
    static void Advance(AudioMixer& mixer, double now);
    // Nothing while the source is muted, paused, waiting out a delay or disabled.
    static void AppendSoundingVoices(const AudioSource& source, std::vector<SoundingVoice>& out);
};

}  // namespace engine::detail
