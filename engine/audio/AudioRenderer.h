#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class AudioMixer;
class AudioMixerGroup;

/// Mixes what the live sources make heard into interleaved stereo floats: each source's clip
/// from its position at its volume and pitch, through its group and the group's parents, each
/// with its volume parameter, its low-pass and its ducking. It reads the audio model and never
/// changes it, so the same model renders the same samples. Gains glide across a block, so a
/// volume change or a snapshot transition never clicks. The result is not clipped.
class AudioRenderer {
public:
    explicit AudioRenderer(int sampleRate = 44100);

    int sampleRate() const { return sampleRate_; }
    // Appends `frames` stereo frames of the sound from the sources' present positions on: call it
    // after the audio phase, for the time that the next frame covers.
    void Render(int frames, std::vector<float>& out);

    // 10^(dB/20); -80 dB and below is silence.
    static float GainOf(float dB);

private:
    /// What a group carries from one block to the next.
    struct GroupState {
        float gain = -1.0f;                  // the gain reached at the last block's end; -1 before
        float low[2][2] = {{0, 0}, {0, 0}};  // two one-pole stages per channel
        bool seen = false;
    };
    struct Block;

    void MixGroup(const AudioMixerGroup& group, Block& block, std::vector<float>& bus);
    void Filter(const AudioMixerGroup& group, GroupState& state, std::vector<float>& bus) const;
    float TargetGain(const AudioMixerGroup& group, const Block& block) const;

    int sampleRate_;
    std::unordered_map<std::uint64_t, GroupState> groups_;
};

}  // namespace engine
