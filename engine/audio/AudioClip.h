#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Resources.h"

namespace engine {

/// A sound by name and length; the samples matter only to the window backend.
class AudioClip : public Object {
public:
    AudioClip();
    AudioClip(std::string name, float length);

    float length() const { return length_; }  // seconds at pitch 1

private:
    float length_ = 0.0f;
};

/// Clips load by path from the registry, else from a WAV file under the content folder (the
/// path as given, then with ".wav"); the header alone gives the length.
template <>
struct ResourceLoader<AudioClip> {
    static std::unique_ptr<AudioClip> Load(const std::string& path);
};

}  // namespace engine
