/*
 * Turns a resource path into a clip. The loader probes the content folder for a WAV file and
 * builds the clip from its decoded samples, or from the header's length when decoding fails. It
 * asks the registry for a declared length once no candidate turns out to be a file.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/detail/WavHeader.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Keeps what follows the last slash and drops one ".wav", so "ui/click" and "ui/click.wav" both
// give "click".
std::string ClipName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.ends_with(".wav")) {
        name.resize(name.size() - 4);
    }
    return name;
}

}  // namespace

AudioClip::AudioClip() : Object("AudioClip") {}

AudioClip::AudioClip(std::string name, float length) : Object(std::move(name)), length_(length) {}

// length_ is declared before samples_, so it is initialised first and reads `samples` before the
// move empties it. Swapping the two members would break this.
AudioClip::AudioClip(std::string name, AudioSamples samples)
    : Object(std::move(name)),
      length_(static_cast<float>(samples.seconds())),
      samples_(std::move(samples)) {}

std::unique_ptr<AudioClip> ResourceLoader<AudioClip>::Load(const std::string& path) {
    for (const std::string& candidate : {"sounds/" + path + ".wav", path, path + ".wav"}) {
        const std::string file = Resources::ContentFile(candidate);
        // With an error code the check returns false instead of throwing, so a failed lookup just
        // moves on to the next candidate.
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) {
            continue;
        }
        const Result<detail::WavHeader> header = detail::ReadWavHeader(file);
        // A bad header ends the search: neither the remaining candidates nor the registry is
        // tried.
        if (!header.ok()) {
            Log::Error("AudioClip '" + path + "': " + file + " " + header.error());
            return nullptr;
        }
        Result<AudioSamples> samples = detail::ReadWavSamples(file, header.value());
        if (!samples.ok()) {
            Log::Warning("AudioClip '" + path + "': " + file + " " + samples.error() +
                         "; it plays silently");
            return std::make_unique<AudioClip>(ClipName(path), header.value().length());
        }
        return std::make_unique<AudioClip>(ClipName(path), std::move(samples).value());
    }
    if (const std::optional<float> length = AudioClipRegistry::Find(path)) {
        return std::make_unique<AudioClip>(ClipName(path), *length);
    }
    return nullptr;
}

}  // namespace engine
