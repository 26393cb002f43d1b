/*
 * Turns the voices of the live sources into one block of stereo samples. Render sorts the voices
 * by target group, mixes those without one straight into the output, then walks each live mixer's
 * groups from its master. MixGroup sums a group's voices and its children's finished buses,
 * filters the sum and scales it, so a parent's settings act on everything below it. Filter stages
 * and the last gain stay in groups_ between calls, so blocks have to be rendered in playing order.
 */
#include "engine/audio/AudioRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/detail/AudioSystem.h"
#include "engine/core/UsageError.h"

namespace engine {
namespace {

constexpr float SilentDb = -80.0f;

using Voices = std::vector<detail::SoundingVoice>;

// Adds one voice into an interleaved stereo bus, reading its clip by linear interpolation.
void MixVoice(const detail::SoundingVoice& voice, int rate, std::vector<float>& bus) {
    const AudioSamples* samples = voice.clip->samples();
    if (samples == nullptr || samples->frames() == 0 || voice.gain <= 0.0f) {
        return;
    }
    const std::size_t frames = samples->frames();
    const int channels = samples->channels;
    // Clip frames per output frame: a 22050 Hz clip at pitch 2 in a 44100 Hz bus gives 2 x 22050 /
    // 44100 = 1.
    const double step = static_cast<double>(voice.pitch) * samples->sampleRate / rate;
    double at = voice.position * samples->sampleRate;
    const std::size_t outFrames = bus.size() / 2;
    for (std::size_t i = 0; i < outFrames; ++i, at += step) {
        if (voice.loop) {
            at = std::fmod(at, static_cast<double>(frames));
        } else if (at >= static_cast<double>(frames)) {
            return;
        }
        const auto first = static_cast<std::size_t>(at);
        // At 3.25 this blends frames 3 and 4 with weight 0.25 on the second. The last frame has no
        // successor: a loop blends it into frame 0, a single play holds it.
        const std::size_t second = first + 1 < frames ? first + 1 : (voice.loop ? 0 : first);
        const auto blend = static_cast<float>(at - static_cast<double>(first));
        for (int side = 0; side < 2; ++side) {
            const int channel = std::min(side, channels - 1);
            const float a = samples->data[first * channels + channel];
            const float b = samples->data[second * channels + channel];
            bus[2 * i + side] += voice.gain * (a + (b - a) * blend);
        }
    }
}

bool Within(const AudioMixerGroup& group, const AudioMixerGroup& ancestor) {
    for (const AudioMixerGroup* at = &group; at != nullptr; at = at->parent()) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace

/// One call's view of the model: the voices by the group they are sent to.
struct AudioRenderer::Block {
    std::size_t frames = 0;
    std::map<const AudioMixerGroup*, Voices> voices;  // nullptr: straight to the output
    std::vector<AudioMixerGroup*> groups;             // of the mixer being mixed

    // True when a voice is sent to the group or to one below it. Lookups with voices[] leave empty
    // lists behind, so an entry alone proves nothing. A voice at volume 0 still counts.
    bool Sounding(const AudioMixerGroup& group) const {
        return std::any_of(voices.begin(), voices.end(), [&](const auto& entry) {
            return entry.first != nullptr && !entry.second.empty() && Within(*entry.first, group);
        });
    }
};

AudioRenderer::AudioRenderer(int sampleRate) : sampleRate_(sampleRate) {
    if (sampleRate <= 0) {
        throw UsageError("AudioRenderer: the sample rate must be positive");
    }
}

float AudioRenderer::GainOf(float dB) {
    return dB <= SilentDb ? 0.0f : std::pow(10.0f, dB / 20.0f);
}

void AudioRenderer::Render(int frames, std::vector<float>& out) {
    if (frames <= 0) {
        return;
    }
    Block block;
    block.frames = static_cast<std::size_t>(frames);
    for (const AudioSource* source : detail::LiveAudioSources()) {
        Voices found;
        detail::AudioAccess::AppendSoundingVoices(*source, found);
        Voices& into = block.voices[source->outputAudioMixerGroup()];
        into.insert(into.end(), found.begin(), found.end());
    }
    std::vector<float> mix(block.frames * 2, 0.0f);
    for (const detail::SoundingVoice& voice : block.voices[nullptr]) {
        MixVoice(voice, sampleRate_, mix);
    }
    // Groups not reached by this call lose their state below; one that comes back starts afresh
    // instead of gliding from an old gain.
    for (auto& [id, state] : groups_) {
        state.seen = false;
    }
    for (AudioMixer* mixer : detail::LiveAudioMixers()) {
        block.groups = mixer->groups();
        std::vector<float> bus(block.frames * 2, 0.0f);
        MixGroup(mixer->master(), block, bus);
        for (std::size_t i = 0; i < mix.size(); ++i) {
            mix[i] += bus[i];
        }
    }
    std::erase_if(groups_, [](const auto& entry) { return !entry.second.seen; });
    out.insert(out.end(), mix.begin(), mix.end());
}

void AudioRenderer::MixGroup(const AudioMixerGroup& group, Block& block, std::vector<float>& bus) {
    for (const detail::SoundingVoice& voice : block.voices[&group]) {
        MixVoice(voice, sampleRate_, bus);
    }
    for (const AudioMixerGroup* child : block.groups) {
        if (child->parent() == &group) {
            // A child needs a bus of its own: its filter and gain must not touch the sound already
            // summed here.
            std::vector<float> childBus(bus.size(), 0.0f);
            MixGroup(*child, block, childBus);
            for (std::size_t i = 0; i < bus.size(); ++i) {
                bus[i] += childBus[i];
            }
        }
    }
    GroupState& state = groups_[group.instanceId()];
    state.seen = true;
    Filter(group, state, bus);
    const float target = TargetGain(group, block);
    // A negative gain marks a group met for the first time, which starts at its target instead of
    // fading in.
    const float start = state.gain < 0.0f ? target : state.gain;
    const std::size_t frames = bus.size() / 2;
    for (std::size_t i = 0; i < frames; ++i) {
        // From 1 to 0.5 over 4 frames this gives 0.875, 0.75, 0.625 and 0.5; i + 1 makes the last
        // frame land on the target, where the next block starts.
        const float gain = start + (target - start) * static_cast<float>(i + 1) / frames;
        bus[2 * i] *= gain;
        bus[2 * i + 1] *= gain;
    }
    state.gain = target;
}

void AudioRenderer::Filter(const AudioMixerGroup& group, GroupState& state,
                           std::vector<float>& bus) const {
    float cutoff = 0.0f;
    if (group.lowpassParameter().empty() ||
        !group.audioMixer().GetFloat(group.lowpassParameter(), cutoff) ||
        cutoff >= 0.5f * static_cast<float>(sampleRate_)) {
        return;
    }
    // At a cutoff of 0, a would be 0 and the stages would hold their old value for good.
    cutoff = std::max(cutoff, 1.0f);
    // Share of the gap to its input that a stage closes per frame: about 0.133 for 1000 Hz at
    // 44100 Hz.
    const float a = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * cutoff /
                                    static_cast<float>(sampleRate_));
    const std::size_t frames = bus.size() / 2;
    for (std::size_t i = 0; i < frames; ++i) {
        for (int side = 0; side < 2; ++side) {
            float value = bus[2 * i + side];
            for (float& stage : state.low[side]) {
                stage += a * (value - stage);
                value = stage;
            }
            bus[2 * i + side] = value;
        }
    }
}

// Sums in decibels, so volume and ducks multiply as gains: -6 dB with a -14 dB duck gives -20 dB,
// a gain of 0.1. Ducks whose triggers sound at the same time add up.
float AudioRenderer::TargetGain(const AudioMixerGroup& group, const Block& block) const {
    float dB = 0.0f;
    if (!group.volumeParameter().empty() &&
        !group.audioMixer().GetFloat(group.volumeParameter(), dB)) {
        dB = 0.0f;
    }
    for (const AudioMixerGroup::Duck& duck : group.ducks()) {
        if (block.Sounding(*duck.trigger)) {
            dB += duck.dB;
        }
    }
    return GainOf(dB);
}

}  // namespace engine
