/*
 * Holds a mixer's group tree, its named dB parameters and the snapshots that blend them. A
 * snapshot's TransitionTo reaches BeginTransition, which fixes a start and an end for the
 * parameters; later Advance calls, made through AudioAccess with the current time, move the
 * snapshot values between the two. SetFloat lays an override on top without stopping that
 * movement, and GetFloat picks which of the two to report. Loading by path runs a registered
 * builder on a fresh mixer.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioMixerRegistry.h"
#include "engine/audio/detail/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/UsageError.h"
#include "engine/time/Time.h"

namespace engine {

AudioMixer::AudioMixer() : AudioMixer("AudioMixer") {}

AudioMixer::AudioMixer(std::string name) : Object(std::move(name)) {
    // Must be the first group added: master() returns the front of the list, and AddGroup falls
    // back to it as parent.
    groups_.push_back(std::make_unique<AudioMixerGroup>(*this, "Master", nullptr));
    detail::RegisterAudioMixer(*this);
}

AudioMixer::~AudioMixer() = default;

AudioMixerGroup& AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
    if (parent != nullptr && &parent->audioMixer() != this) {
        throw UsageError("AudioMixer '" + this->name() + "': a parent group of another mixer");
    }
    // Groups are held by pointer, so the returned reference and the children's parent pointers
    // stay valid when the vector grows.
    groups_.push_back(
        std::make_unique<AudioMixerGroup>(*this, std::move(name), parent ? parent : &master()));
    return *groups_.back();
}

std::vector<AudioMixerGroup*> AudioMixer::groups() const {
    std::vector<AudioMixerGroup*> result;
    for (const auto& group : groups_) {
        result.push_back(group.get());
    }
    return result;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<AudioMixerGroup*> result;
    for (const auto& group : groups_) {
        const std::string& path = group->path();
        // A match has to begin at a path segment: "Music" fits "Master/Music" but not
        // "Master/GameMusic", where the character before it is 'e'. The size test comes first so
        // that a full-length match never indexes before the start.
        const bool matches =
            path.ends_with(subPath) &&
            (path.size() == subPath.size() || path[path.size() - subPath.size() - 1] == '/');
        if (!subPath.empty() && matches) {
            result.push_back(group.get());
        }
    }
    return result;
}

AudioMixer& AudioMixer::ExposeParameter(std::string name, float defaultDb) {
    if (Find(name) != nullptr) {
        Log::Error("AudioMixer '" + this->name() + "': parameter '" + name +
                   "' exposed twice; the first is kept");
        return *this;
    }
    // The default fills both defaultDb and snapshotDb, so GetFloat reports it before any snapshot
    // has run.
    parameters_.push_back({std::move(name), defaultDb, defaultDb, std::nullopt, 0.0, 0.0});
    return *this;
}

std::vector<std::string> AudioMixer::exposedParameters() const {
    std::vector<std::string> names;
    for (const Parameter& p : parameters_) {
        names.push_back(p.name);
    }
    return names;
}

AudioMixer::Snapshot& AudioMixer::AddSnapshot(std::string name) {
    snapshots_.push_back(std::make_unique<Snapshot>(*this, std::move(name)));
    return *snapshots_.back();
}

// Names are not checked for duplicates when added; the earliest snapshot with the name wins.
AudioMixer::Snapshot* AudioMixer::FindSnapshot(std::string_view name) const {
    for (const auto& snapshot : snapshots_) {
        if (snapshot->name() == name) {
            return snapshot.get();
        }
    }
    return nullptr;
}

// The pointer leads into the vector, so don't hold it across ExposeParameter, which may
// reallocate.
AudioMixer::Parameter* AudioMixer::Find(std::string_view name) {
    const auto it = std::find_if(parameters_.begin(), parameters_.end(),
                                 [&](const Parameter& p) { return p.name == name; });
    return it == parameters_.end() ? nullptr : &*it;
}

const AudioMixer::Parameter* AudioMixer::Find(std::string_view name) const {
    const auto it = std::find_if(parameters_.begin(), parameters_.end(),
                                 [&](const Parameter& p) { return p.name == name; });
    return it == parameters_.end() ? nullptr : &*it;
}

bool AudioMixer::SetFloat(std::string_view name, float dB) {
    Parameter* p = Find(name);
    if (p == nullptr) {
        return false;
    }
    p->overrideDb = dB;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& dB) const {
    const Parameter* p = Find(name);
    if (p == nullptr) {
        return false;
    }
    dB = p->overrideDb ? *p->overrideDb : static_cast<float>(p->snapshotDb);
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    Parameter* p = Find(name);
    if (p == nullptr) {
        return false;
    }
    // Control falls back to snapshotDb at once, without a fade, at whatever value the snapshots
    // have reached by now.
    p->overrideDb.reset();
    return true;
}

bool AudioMixer::IsOverridden(std::string_view name) const {
    const Parameter* p = Find(name);
    return p != nullptr && p->overrideDb.has_value();
}

void AudioMixer::BeginTransition(const Snapshot& snapshot, float seconds) {
    const double now = Time::unscaledTimeAsDouble();
    for (Parameter& p : parameters_) {
        // Starting from the current value lets a new transition interrupt a running one without a
        // jump: cut off halfway from 0 to -20 dB, the next one starts at -10.
        p.fromDb = p.snapshotDb;
        // A parameter the snapshot doesn't set heads for its default instead of staying where it
        // is.
        p.toDb = snapshot.GetValue(p.name).value_or(p.defaultDb);
    }
    detail::RecordSnapshotTransition(
        {now, Ref<AudioMixer>(this), name(), snapshot.name(), seconds});
    // Counted from this frame's clock, so the first audio phase adds nothing yet.
    transitionStart_ = now;
    transitionSeconds_ = seconds;
    transitioning_ = true;
    // Zero, negative and NaN durations all finish here, since Advance then takes progress as 1.
    // transitioning_ must already be set, or Advance would return early.
    if (!(seconds > 0.0f)) {
        Advance(now);
    }
}

void AudioMixer::Advance(double now) {
    if (!transitioning_) {
        return;
    }
    const double progress =
        transitionSeconds_ > 0.0 ? (now - transitionStart_) / transitionSeconds_ : 1.0;
    // A whisker of slack so decimal frame lengths land on the end exactly.
    const bool done = progress >= 1.0 - 1e-9;
    // From 0 to -20 dB over 2 seconds, 0.5 seconds in gives progress 0.25 and -5 dB. Once done,
    // toDb is assigned directly, so a late frame can't overshoot.
    for (Parameter& p : parameters_) {
        p.snapshotDb = done ? p.toDb : p.fromDb + (p.toDb - p.fromDb) * progress;
    }
    transitioning_ = !done;
}

std::unique_ptr<AudioMixer> ResourceLoader<AudioMixer>::Load(const std::string& path) {
    const AudioMixerBuilder builder = AudioMixerRegistry::Find(path);
    if (builder == nullptr) {
        return nullptr;
    }
    const std::size_t slash = path.rfind('/');
    auto mixer =
        std::make_unique<AudioMixer>(slash == std::string::npos ? path : path.substr(slash + 1));
    // The master group already exists here, so the builder can attach groups to it straight away.
    builder(*mixer);
    return mixer;
}

namespace detail {
// Opens the private Advance to the audio code through the friend struct, keeping it out of the
// public interface.
void AudioAccess::Advance(AudioMixer& mixer, double now) {
    mixer.Advance(now);
}
}  // namespace detail

}  // namespace engine
