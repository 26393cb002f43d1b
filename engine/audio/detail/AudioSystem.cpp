/*
 * Keeps the ids of sources and mixers and the recorded entries in one static state, and advances
 * the live objects in the audio phase. Registering an object also installs the phase step; the
 * renderer and recorder then ask for live pointers or the stored lists. Objects are never
 * unregistered: an id that LookupLive no longer finds is dropped when its list is next pruned.
 */
#include "engine/audio/detail/AudioSystem.h"

#include <utility>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"

namespace engine::detail {
namespace {

/// Everything the audio phase knows; plain ids, because a clone remaps any Ref copied while it
/// is made, and these lists grow exactly then.
struct AudioState {
    std::vector<InstanceId> sources;  // creation order
    std::vector<InstanceId> mixers;
    std::vector<AudioRecorder::Entry> entries;
    std::vector<AudioRecorder::SnapshotTransition> transitions;
};

AudioState& State() {
    static AudioState state;
    return state;
}

// Only its address matters, as the key for EnsureSystem.
const int SystemKey = 0;

// The cast is unchecked, so a list must hold ids of type T only. The pointers are for use at once,
// not for keeping.
template <class T>
std::vector<T*> Live(std::vector<InstanceId>& ids) {
    std::erase_if(ids, [](InstanceId id) { return LookupLive(id) == nullptr; });
    std::vector<T*> result;
    for (const InstanceId id : ids) {
        result.push_back(static_cast<T*>(LookupLive(id)));
    }
    return result;
}

void StepAudio() {
    // Real time: slow motion never slows a sound.
    const double now = Time::unscaledTimeAsDouble();
    // A copy, so a source registered during the loop cannot invalidate it; each id is looked up
    // just before use because an earlier step may have destroyed its object.
    const std::vector<InstanceId> sources = State().sources;
    for (const InstanceId id : sources) {
        if (auto* source = static_cast<AudioSource*>(LookupLive(id))) {
            AudioAccess::Advance(*source, now);
        }
    }
    for (AudioMixer* mixer : Live<AudioMixer>(State().mixers)) {
        AudioAccess::Advance(*mixer, now);
    }
    std::erase_if(State().sources, [](InstanceId id) { return LookupLive(id) == nullptr; });
}

void EnsureAudioSystem() {
    // The last argument empties ids and records together.
    EnsureSystem(&SystemKey, Phase::Audio, &StepAudio, [] { State() = AudioState{}; });
}

}  // namespace

void RegisterAudioSource(const AudioSource& source) {
    EnsureAudioSystem();
    State().sources.push_back(source.instanceId());
}

void RegisterAudioMixer(const AudioMixer& mixer) {
    EnsureAudioSystem();
    State().mixers.push_back(mixer.instanceId());
}

std::vector<AudioMixer*> LiveAudioMixers() {
    return Live<AudioMixer>(State().mixers);
}

std::vector<AudioSource*> LiveAudioSources() {
    return Live<AudioSource>(State().sources);
}

void RecordAudio(AudioRecorder::Entry entry) {
    EnsureAudioSystem();
    State().entries.push_back(std::move(entry));
}

void RecordSnapshotTransition(AudioRecorder::SnapshotTransition transition) {
    EnsureAudioSystem();
    State().transitions.push_back(std::move(transition));
}

std::vector<AudioRecorder::Entry>& AudioEntries() {
    return State().entries;
}

std::vector<AudioRecorder::SnapshotTransition>& AudioSnapshotTransitions() {
    return State().transitions;
}

}  // namespace engine::detail
