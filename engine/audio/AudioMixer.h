#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/core/Object.h"
#include "engine/scene/Resources.h"

namespace engine {

namespace detail {
struct AudioAccess;
}

/// Groups, snapshots and exposed parameters in dB. Snapshot transitions run on real time in the
/// audio phase; a parameter set by hand leaves snapshot control until it is cleared.
class AudioMixer : public Object {
public:
    using Snapshot = AudioMixerSnapshot;

    AudioMixer();
    explicit AudioMixer(std::string name);
    ~AudioMixer() override;

    // Groups; every mixer has a "Master" group at the root.
    AudioMixerGroup& master() const { return *groups_.front(); }
    // Under `parent`, or under the master when null.
    AudioMixerGroup& AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
    std::vector<AudioMixerGroup*> groups() const;
    // Groups whose path ends with `subPath` ("Music" or "Master/Music"), in authored order.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;

    // Exposed parameters, starting at their defaults.
    AudioMixer& ExposeParameter(std::string name, float defaultDb = 0.0f);
    std::vector<std::string> exposedParameters() const;

    // Snapshots
    Snapshot& AddSnapshot(std::string name);
    Snapshot* FindSnapshot(std::string_view name) const;

    // False, and nothing changes, for a name that is not exposed.
    bool SetFloat(std::string_view name, float dB);
    bool GetFloat(std::string_view name, float& dB) const;
    bool ClearFloat(std::string_view name);
    // True between SetFloat and ClearFloat.
    bool IsOverridden(std::string_view name) const;

private:
    friend class AudioMixerSnapshot;
    friend struct detail::AudioAccess;

    struct Parameter {
        std::string name;
        float defaultDb = 0.0f;
        double snapshotDb = 0.0;  // follows snapshots even while overridden
        std::optional<float> overrideDb;
        double fromDb = 0.0;
        double toDb = 0.0;
    };

    void BeginTransition(const Snapshot& snapshot, float seconds);
    void Advance(double now);
    Parameter* Find(std::string_view name);
    const Parameter* Find(std::string_view name) const;

    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<std::unique_ptr<Snapshot>> snapshots_;
    std::vector<Parameter> parameters_;
    bool transitioning_ = false;
    double transitionStart_ = 0.0;  // real seconds
    double transitionSeconds_ = 0.0;
};

/// Mixers load by path from the builders that content registers.
template <>
struct ResourceLoader<AudioMixer> {
    static std::unique_ptr<AudioMixer> Load(const std::string& path);
};

}  // namespace engine
