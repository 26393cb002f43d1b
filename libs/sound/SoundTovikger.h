#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Tovik::SoundTovikger {

// Called when the current playlist track has ended.
using TrackChangeHandler = std::function<void()>;

/// The game's one entry for music and effects: two cross-faded music sources driven through
/// mixer snapshots, playlists, three effect sources (plain, ducking the music, ducking all), a
/// limit on one sound repeated too fast, and mutes and volumes as exposed mixer parameters.
class SoundTovikger : public engine::Behaviour {
public:
    enum class PlayingOrder { Default = 0, Random = 1, Shuffle = 2 };
    enum class DuckType { None = 0, MusicOnly = 1, AllSources = 2 };
    // Two bits: music on, playlist active.
    enum class PlayMode : std::uint8_t {
        Silence = 0,
        PlayingMusic = 1,
        PlaylistActive = 2,
        NeedMusicSwitch = 3,
    };

    // The cached manager, else the first active one in the loaded scenes; never creates one.
    static SoundTovikger* Instance();
    // The clip at that resource path, or nullptr.
    static engine::AudioClip* GetClip(const std::string& path);

    // Authored set-up; mixer and sources are read when the component wakes.
    engine::AudioMixer* Mixer() const { return _mixer.get(); }
    // After waking, the snapshots are looked up again in the new mixer.
    void SetMixer(engine::AudioMixer* mixer);
    void SetMusicSources(engine::AudioSource* first, engine::AudioSource* second);
    void SetSfxSource(engine::AudioSource* source) { _sfxSource = source; }
    void SetDuckBgmSource(engine::AudioSource* source) { _duckBgmSource = source; }
    void SetDuckAllSource(engine::AudioSource* source) { _duckAllSource = source; }
    float LowpassTime() const { return _lowpassTime; }
    void SetLowpassTime(float seconds) { _lowpassTime = seconds; }
    PlayingOrder PlaylistPlayingOrder() const { return _playlistPlayingOrder; }
    void SetPlaylistPlayingOrder(PlayingOrder order) { _playlistPlayingOrder = order; }
    // Clip names exempt from the same-sound limit.
    void SetLimitedSfxs(std::vector<std::string> names) { _limitedSfxs = std::move(names); }
    int MaxSameSoundsCount() const { return _maxSameSoundsCount; }
    void SetMaxSameSoundsCount(int count) { _maxSameSoundsCount = count; }
    float DelayBetweenSameSounds() const { return _delayBetweenSameSounds; }
    void SetDelayBetweenSameSounds(float seconds) { _delayBetweenSameSounds = seconds; }

    // Mutes and volumes: levels 0 .. 1 mapped onto the mixer's dB parameters.
    bool MuteMusic() const { return _muteMusic; }
    void SetMuteMusic(bool mute);
    bool MuteSfx() const { return _muteSfx; }
    void SetMuteSfx(bool mute);
    float MasterVolume() const;
    void SetMasterVolume(float level);
    // Read back from the mixer, so 0 while muted.
    float BgmVolume() const;
    // Remembered for unmuting; written to the mixer only while music is not muted.
    void SetBgmVolume(float level);
    float SfxVolume() const;
    void SetSfxVolume(float level);
    float TransitionTime() const { return _transitionTime; }
    void SetTransitionTime(float seconds) { _transitionTime = seconds; }

    // Music
    // Cross-fades to the clip on the other source over `transition` (default TransitionTime);
    // nothing when the audible source already plays that clip.
    void PlayMusic(engine::AudioClip* clip, std::optional<float> transition = std::nullopt);
    // Resource paths: one is a single looping track, more start a playlist.
    void PlayMusic(const std::vector<std::string>& playlist);
    // `first` followed by the others as one playlist; `first` alone loops.
    void PlayMusic(const std::string& first, const std::vector<std::string>& playlist);
    bool IsMusicPlaying() const;
    // Muffles the music of the audible source over LowpassTime; the flag stays for new tracks.
    void Lowpass(bool enable);
    bool IsLowpassOn() const { return _lowpass; }
    // Ends the playlist and stops both music sources; the music-on bit stays.
    void StopMusic();
    PlayMode Mode() const { return _mode; }

    // Effects
    // One-shot over whatever plays, unless the clip is missing or repeated too fast.
    void PlaySfx(engine::AudioClip* clip, DuckType duck = DuckType::None);
    void PlaySfx(const std::string& path, DuckType duck = DuckType::None);
    void StopSfx();
    // Replaces the voice on the music-ducking source; after `delay` real seconds when positive.
    void PlayVoice(engine::AudioClip* clip, float delay = 0.0f);
    void PlayVoice(const std::string& path);
    void StopVoice();

    // Raised when the current playlist track has ended; the playlist's own advance step is one
    // of the subscribers while a playlist runs.
    engine::Event<> OnPlaylistTrackChange;

    // Editor reset: the mixer and its snapshots are filled as on waking.
    void Reset();

    void Awake() override;
    void Update() override;

private:
    // Volumes
    void SetVolume(std::string_view key, float level);
    float GetVolume(std::string_view key) const;

    // Music
    void FindMixer();
    engine::AudioMixerSnapshot* FindSnapshot(std::string_view name);
    // The snapshot that makes that source audible, muffled while the low-pass flag is on.
    engine::AudioMixerSnapshot* SnapshotFor(bool firstSource) const;
    void PlayTrack(engine::AudioClip* clip);
    void StartPlaylist(std::vector<std::string> list);
    void SubscribeAdvance();
    void UnsubscribeAdvance();
    void OnTrackChange();
    bool HasMode(PlayMode bit) const;
    void SetModeBit(PlayMode bit, bool on);

    // Effects
    bool IsSoundPlayingAvailable(const engine::AudioClip& clip);
    engine::AudioSource* EffectSource(DuckType duck) const;
    // False, and nothing will play, when the mixer could not be found.
    bool CanPlay() const { return _mixer.get() != nullptr; }

    // Authored
    engine::Ref<engine::AudioMixer> _mixer;
    engine::Ref<engine::AudioSource> _musicSource1;
    engine::Ref<engine::AudioSource> _musicSource2;
    engine::Ref<engine::AudioSource> _sfxSource;
    engine::Ref<engine::AudioSource> _duckBgmSource;
    engine::Ref<engine::AudioSource> _duckAllSource;
    float _transitionTime = 1.5f;
    float _lowpassTime = 0.4f;
    PlayingOrder _playlistPlayingOrder = PlayingOrder::Default;
    std::vector<std::string> _limitedSfxs;
    int _maxSameSoundsCount = 3;
    float _delayBetweenSameSounds = 0.3f;

    // Run-time state
    engine::Ref<engine::AudioMixerSnapshot> _music1Snapshot;
    engine::Ref<engine::AudioMixerSnapshot> _music1LowSnapshot;
    engine::Ref<engine::AudioMixerSnapshot> _music2Snapshot;
    engine::Ref<engine::AudioMixerSnapshot> _music2LowSnapshot;
    bool _activeFirstMusicSource = false;
    bool _lowpass = false;
    bool _muteMusic = false;
    bool _muteSfx = false;
    float _cachedBgmVolume = 0.8f;
    float _cachedSfxVolume = 0.8f;
    PlayMode _mode = PlayMode::Silence;
    std::vector<std::string> _playlist;
    int _playlistPointer = -1;
    // Only the latest accepted plays that the limit reads are kept per clip name.
    std::map<std::string, std::deque<float>, std::less<>> _limitedSfxTimings;
    engine::SubscriptionId advanceSubscription_;
    bool mixerWarned_ = false;
};

}  // namespace Tovik::SoundTovikger
