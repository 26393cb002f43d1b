#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioSamples.h"
#include "engine/core/Object.h"
#include "engine/scene/Resources.h"

namespace engine {

/// A sound by name and length, with its samples when it came from a file; a clip without
/// samples plays silently for its length.
class AudioClip : public Object {
public:
    AudioClip();
    AudioClip(std::string name, float length);
    // The length is the samples' own.
    AudioClip(std::string name, AudioSamples samples);

    float length() const { return length_; }  // seconds at pitch 1
    // Null for a clip declared by length alone.
    const AudioSamples* samples() const { return samples_ ? &*samples_ : nullptr; }

private:
    float length_ = 0.0f;
    std::optional<AudioSamples> samples_;
};

/// Clips load by path from a WAV file under the content folder ("sounds/" + path + ".wav", then
/// the path as given, then with ".wav"), else from the registry's declared length. A file whose
/// samples cannot be decoded still gives its length, with a warning.
template <>
struct ResourceLoader<AudioClip> {
    static std::unique_ptr<AudioClip> Load(const std::string& path);
};

}  // namespace engine
