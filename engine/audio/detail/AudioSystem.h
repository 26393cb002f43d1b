#pragma once

// The audio phase: live sources and mixers advanced on real time, and the recorder's store.

#include <vector>

#include "engine/audio/AudioRecorder.h"

namespace engine {
class AudioMixer;
class AudioSource;
}  // namespace engine

namespace engine::detail {

// Called by every source and mixer as it is made.
void RegisterAudioSource(const AudioSource& source);
void RegisterAudioMixer(const AudioMixer& mixer);

std::vector<AudioMixer*> LiveAudioMixers();
void RecordAudio(AudioRecorder::Entry entry);
void RecordSnapshotTransition(AudioRecorder::SnapshotTransition transition);
std::vector<AudioRecorder::Entry>& AudioEntries();
std::vector<AudioRecorder::SnapshotTransition>& AudioSnapshotTransitions();

/// The audio phase's way into sources and mixers.
struct AudioAccess {
    static void Advance(AudioSource& source, double now);
    static void Advance(AudioMixer& mixer, double now);
};

}  // namespace engine::detail
