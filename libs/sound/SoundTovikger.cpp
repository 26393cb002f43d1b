/*
 * Starts music on whichever of two sources is not the audible one and lets a mixer snapshot fade
 * between them, while effects and voice go to three further sources. Music requests end in the
 * PlayMusic that takes a clip; PlayTrack and StartPlaylist set the playlist bit before it because
 * that call reads the bit to choose looping. Update raises OnPlaylistTrackChange once both music
 * sources are quiet, and the subscribed OnTrackChange picks the next track. Volumes live in the
 * mixer as decibels, with music and effect levels cached for unmuting. Playing needs a mixer,
 * which FindMixer looks up on waking.
 */
#include "libs/sound/SoundTovikger.h"

#include "libs/extensions/ArrayExtensions.h"

#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <utility>

namespace Tovik::SoundTovikger {
namespace {

constexpr const char* MixerResource = "AudioMixer";
constexpr const char* Music1 = "Music1";
constexpr const char* Music1Lowpass = "Music1Lowpass";
constexpr const char* Music2 = "Music2";
constexpr const char* Music2Lowpass = "Music2Lowpass";
constexpr const char* MasterVolumeKey = "MasterVolume";
constexpr const char* BgmVolumeKey = "BgmVolume";
constexpr const char* SfxVolumeKey = "SfxVolume";

// Level 0 is silence; 0.8 is the mixer's unity gain and 1 the most it boosts.
constexpr float SilentDb = -80.0f;
// A level of 0.5 becomes 0.5 * 100 - 80 = -30 dB, and reading -30 dB back gives 0.5.
constexpr float DbPerLevel = 100.0f;

bool facilityHooked = false;  // the reset is due at this engine run's shutdown
engine::Ref<SoundTovikger> instance_;

// The cached manager belongs to one engine run.
void EnsureFacility() {
    if (!facilityHooked) {
        facilityHooked = true;
        // The callback clears the flag as well as the reference, so the first use in a later
        // engine run registers again.
        engine::Engine::OnShutdown([] {
            instance_.Reset();
            facilityHooked = false;
        });
    }
}

}  // namespace

SoundTovikger* SoundTovikger::Instance() {
    EnsureFacility();
    if (SoundTovikger* cached = instance_.get()) {
        return cached;
    }
    // A search that finds nothing leaves the reference empty, so the next call searches again and
    // callers must handle nullptr.
    instance_ = engine::FindFirst<SoundTovikger>();
    return instance_.get();
}

engine::AudioClip* SoundTovikger::GetClip(const std::string& path) {
    return engine::Resources::Load<engine::AudioClip>(path);
}

// Set-up

void SoundTovikger::SetMixer(engine::AudioMixer* mixer) {
    _mixer = mixer;
    // Before waking the mixer is only stored, and Awake does the lookup. Afterwards the cached
    // snapshots still belong to the previous mixer, so they are fetched at once; passing nullptr
    // then makes FindMixer fall back to the resource.
    if (hasAwoken()) {
        FindMixer();
    }
}

void SoundTovikger::SetMusicSources(engine::AudioSource* first, engine::AudioSource* second) {
    _musicSource1 = first;
    _musicSource2 = second;
}

void SoundTovikger::Reset() {
    FindMixer();
}

void SoundTovikger::Awake() {
    EnsureFacility();
    FindMixer();
    // Only a root object is registered to survive scene loads; a manager under a parent is left to
    // its hierarchy.
    if (transform().parent() == nullptr) {
        engine::SurviveSceneLoads(gameObject());
    }
}

void SoundTovikger::FindMixer() {
    // An assigned mixer takes precedence; the resource is loaded only when none is set.
    if (!_mixer) {
        _mixer = engine::Resources::Load<engine::AudioMixer>(MixerResource);
    }
    if (!_mixer) {
        _music1Snapshot = _music1LowSnapshot = _music2Snapshot = _music2LowSnapshot = nullptr;
        // Without a mixer nothing plays; later calls stay harmless, so one line is enough.
        if (!mixerWarned_) {
            mixerWarned_ = true;
            engine::Log::Warning("Can't find AudioMixer in the project!");
        }
        return;
    }
    _music1Snapshot = FindSnapshot(Music1);
    _music1LowSnapshot = FindSnapshot(Music1Lowpass);
    _music2Snapshot = FindSnapshot(Music2);
    _music2LowSnapshot = FindSnapshot(Music2Lowpass);
}

// Requires _mixer to be set, which FindMixer checks first. A missing snapshot is only logged:
// PlayMusic still starts its source and skips the transition.
engine::AudioMixerSnapshot* SoundTovikger::FindSnapshot(std::string_view name) {
    engine::AudioMixerSnapshot* snapshot = _mixer->FindSnapshot(name);
    if (snapshot == nullptr) {
        engine::Log::Warning(engine::Format("SoundTovikger: mixer '{0}' has no snapshot '{1}'",
                                            _mixer->name(), name));
    }
    return snapshot;
}

// Volumes

void SoundTovikger::SetVolume(std::string_view key, float level) {
    engine::AudioMixer* mixer = _mixer.get();
    if (mixer == nullptr) {
        return;
    }
    // Levels are held to the range at both ends: 1.7 counts as 1 and gives 20 dB, while -0.2 gives
    // -80 dB.
    const float dB = level < 0.0f ? SilentDb : std::min(level, 1.0f) * DbPerLevel + SilentDb;
    mixer->SetFloat(key, dB);
}

float SoundTovikger::GetVolume(std::string_view key) const {
    float dB = 0.0f;
    const engine::AudioMixer* mixer = _mixer.get();
    // A parameter that cannot be read counts as silent rather than as the 0 dB default.
    if (mixer == nullptr || !mixer->GetFloat(key, dB)) {
        return 0.0f;
    }
    return (dB - SilentDb) / DbPerLevel;
}

void SoundTovikger::SetMuteMusic(bool mute) {
    _muteMusic = mute;
    // Clearing this bit also holds a running playlist, because Update advances only while both
    // mode bits are set.
    SetModeBit(PlayMode::PlayingMusic, !mute);
    // Unmuting restores the cached level, since the mixer itself reads back as silent during the
    // mute.
    SetVolume(BgmVolumeKey, mute ? 0.0f : _cachedBgmVolume);
}

void SoundTovikger::SetMuteSfx(bool mute) {
    _muteSfx = mute;
    SetVolume(SfxVolumeKey, mute ? 0.0f : _cachedSfxVolume);
}

float SoundTovikger::MasterVolume() const {
    return GetVolume(MasterVolumeKey);
}

void SoundTovikger::SetMasterVolume(float level) {
    SetVolume(MasterVolumeKey, level);
}

float SoundTovikger::BgmVolume() const {
    return GetVolume(BgmVolumeKey);
}

void SoundTovikger::SetBgmVolume(float level) {
    // Stored even while muted, so unmuting brings back the latest request: 0.3 set during a mute
    // becomes -50 dB afterwards.
    _cachedBgmVolume = level;
    if (!_muteMusic) {
        SetVolume(BgmVolumeKey, level);
    }
}

float SoundTovikger::SfxVolume() const {
    return GetVolume(SfxVolumeKey);
}

void SoundTovikger::SetSfxVolume(float level) {
    _cachedSfxVolume = level;
    if (!_muteSfx) {
        SetVolume(SfxVolumeKey, level);
    }
}

// Music

bool SoundTovikger::HasMode(PlayMode bit) const {
    return (static_cast<std::uint8_t>(_mode) & static_cast<std::uint8_t>(bit)) != 0;
}

void SoundTovikger::SetModeBit(PlayMode bit, bool on) {
    const auto bits = static_cast<std::uint8_t>(_mode);
    const auto mask = static_cast<std::uint8_t>(bit);
    // Touches one bit and keeps the other: clearing PlaylistActive (2) from NeedMusicSwitch (3)
    // leaves PlayingMusic (1).
    _mode = static_cast<PlayMode>(on ? (bits | mask) : (bits & ~mask));
}

engine::AudioMixerSnapshot* SoundTovikger::SnapshotFor(bool firstSource) const {
    if (firstSource) {
        return _lowpass ? _music1LowSnapshot.get() : _music1Snapshot.get();
    }
    return _lowpass ? _music2LowSnapshot.get() : _music2Snapshot.get();
}

void SoundTovikger::PlayMusic(engine::AudioClip* clip, std::optional<float> transition) {
    if (!CanPlay()) {
        return;
    }
    engine::AudioSource* audible =
        _activeFirstMusicSource ? _musicSource1.get() : _musicSource2.get();
    // Asking again for the running clip must neither restart it nor flip the sources. A clip that
    // has ended does not count as running, so it can be started anew.
    if (audible != nullptr && clip != nullptr && audible->clip() == clip && audible->isPlaying()) {
        return;
    }
    // An explicit 0 is kept as 0; only an omitted value takes the default.
    const float seconds = transition.value_or(_transitionTime);
    const bool toFirst = !_activeFirstMusicSource;
    // The flag starts out false, so the first track goes to source 1, the second to source 2, and
    // so on in turn.
    _activeFirstMusicSource = toFirst;
    // The source that was audible goes on silently under the snapshot's fade.
    if (engine::AudioSource* next = toFirst ? _musicSource1.get() : _musicSource2.get()) {
        next->SetClip(clip);
        // Inside a playlist each track plays once so that the next one can follow.
        next->SetLoop(!HasMode(PlayMode::PlaylistActive));
        next->Play();
    }
    // The muffle stays on across tracks while the low-pass flag is set.
    if (engine::AudioMixerSnapshot* snapshot = SnapshotFor(toFirst)) {
        snapshot->TransitionTo(seconds);
    }
}

void SoundTovikger::PlayMusic(const std::vector<std::string>& playlist) {
    if (playlist.empty()) {
        return;
    }
    if (playlist.size() == 1) {
        PlayTrack(GetClip(playlist.front()));
        return;
    }
    StartPlaylist(playlist);
}

void SoundTovikger::PlayMusic(const std::string& first, const std::vector<std::string>& playlist) {
    if (first.empty()) {
        return;
    }
    if (playlist.empty()) {
        PlayTrack(GetClip(first));
        return;
    }
    std::vector<std::string> list;
    list.reserve(playlist.size() + 1);
    list.push_back(first);
    list.insert(list.end(), playlist.begin(), playlist.end());
    // Holds at least two entries here, as an empty playlist was handled above.
    StartPlaylist(std::move(list));
}

bool SoundTovikger::IsMusicPlaying() const {
    const engine::AudioSource* first = _musicSource1.get();
    const engine::AudioSource* second = _musicSource2.get();
    return (first != nullptr && first->isPlaying()) || (second != nullptr && second->isPlaying());
}

void SoundTovikger::Lowpass(bool enable) {
    if (enable == _lowpass) {
        return;
    }
    // Changed before SnapshotFor is called, because that method reads the flag to choose between
    // the plain and the muffled snapshot.
    _lowpass = enable;
    if (engine::AudioMixerSnapshot* snapshot = SnapshotFor(_activeFirstMusicSource)) {
        snapshot->TransitionTo(_lowpassTime);
    }
}

void SoundTovikger::StopMusic() {
    SetModeBit(PlayMode::PlaylistActive, false);
    UnsubscribeAdvance();
    for (engine::AudioSource* source : {_musicSource1.get(), _musicSource2.get()}) {
        if (source != nullptr) {
            source->Stop();
        }
    }
}

void SoundTovikger::PlayTrack(engine::AudioClip* clip) {
    // Both sources are set to loop here because PlayMusic returns early when the clip is already
    // audible, and a track left over from a playlist would then end instead of repeating.
    for (engine::AudioSource* source : {_musicSource1.get(), _musicSource2.get()}) {
        if (source != nullptr) {
            source->SetLoop(true);
        }
    }
    SetModeBit(PlayMode::PlaylistActive, false);
    UnsubscribeAdvance();
    PlayMusic(clip);
}

void SoundTovikger::StartPlaylist(std::vector<std::string> list) {
    _playlist = std::move(list);
    // Both sources stop looping, the outgoing one included: IsMusicPlaying looks at both, so a
    // faded-out source that kept looping would stop Update from ever advancing the playlist.
    for (engine::AudioSource* source : {_musicSource1.get(), _musicSource2.get()}) {
        if (source != nullptr) {
            source->SetLoop(false);
        }
    }
    SetModeBit(PlayMode::PlaylistActive, true);
    SubscribeAdvance();
    // Starting at -1 makes the first step land on index 0 in list order, and rules out no track in
    // random order.
    _playlistPointer = -1;
    if (_playlistPlayingOrder == PlayingOrder::Shuffle) {
        Extensions::ArrayExtensions::Shuffle(_playlist);
    }
    // The first track is started directly, without raising the event, so outside subscribers hear
    // only of tracks that have ended.
    OnTrackChange();
}

// A second playlist started over a running one must not advance twice per track.
void SoundTovikger::SubscribeAdvance() {
    if (advanceSubscription_ && OnPlaylistTrackChange.Unsubscribe(advanceSubscription_)) {
        advanceSubscription_ = {};
    }
    advanceSubscription_ = OnPlaylistTrackChange.Subscribe([this] { OnTrackChange(); });
}

void SoundTovikger::UnsubscribeAdvance() {
    if (advanceSubscription_) {
        OnPlaylistTrackChange.Unsubscribe(advanceSubscription_);
        advanceSubscription_ = {};
    }
}

void SoundTovikger::OnTrackChange() {
    const int count = static_cast<int>(_playlist.size());
    if (count == 0) {
        return;
    }
    if (_playlistPlayingOrder == PlayingOrder::Random) {
        // With a single track the redraw loop below could never find a different index.
        if (count == 1) {
            _playlistPointer = 0;
        } else {
            const int previous = _playlistPointer;
            int next = previous;
            // Redraws until the index changes, so no track follows itself: with two tracks and
            // previous 0, only 1 ends the loop.
            while (next == previous) {
                next = engine::Random::Range(0, count);
            }
            _playlistPointer = next;
        }
    } else {
        // A shuffled list keeps its order when it wraps.
        _playlistPointer = _playlistPointer + 1 >= count ? 0 : _playlistPointer + 1;
    }
    // For three tracks in list order the pointer runs -1, 0, 1, 2 and then 0 again.
    PlayMusic(GetClip(_playlist[static_cast<std::size_t>(_playlistPointer)]));
}

void SoundTovikger::Update() {
    // An exact comparison, so both the music-on and the playlist bit are required. The next track
    // waits until the outgoing source has fallen quiet too.
    if (_mode != PlayMode::NeedMusicSwitch || IsMusicPlaying()) {
        return;
    }
    if (OnPlaylistTrackChange.count() > 0) {
        OnPlaylistTrackChange.Raise();
    }
}

// Effects

bool SoundTovikger::IsSoundPlayingAvailable(const engine::AudioClip& clip) {
    const std::string& name = clip.name();
    if (std::find(_limitedSfxs.begin(), _limitedSfxs.end(), name) != _limitedSfxs.end()) {
        return true;
    }
    const float now = engine::Time::time();
    // A limit below one would read past the history; one play per window is the least.
    const auto limit = static_cast<std::size_t>(std::max(_maxSameSoundsCount, 1));
    auto it = _limitedSfxTimings.find(name);
    if (it == _limitedSfxTimings.end()) {
        _limitedSfxTimings.emplace(name, std::deque<float>{now});
        return true;
    }
    std::deque<float>& history = it->second;
    // Looks at the play `limit` places from the end. With limit 3, a 0.3 s window and plays at
    // 1.0, 1.1 and 1.2, a request at 1.25 is refused (0.25 since the first) and one at 1.35 is
    // accepted. Refused requests are not recorded, so they do not extend the wait.
    if (history.size() >= limit &&
        now - history[history.size() - limit] < _delayBetweenSameSounds) {
        return false;
    }
    history.push_back(now);
    // More than one entry may go when the limit has been lowered since the last play.
    while (history.size() > limit) {
        history.pop_front();
    }
    return true;
}

engine::AudioSource* SoundTovikger::EffectSource(DuckType duck) const {
    switch (duck) {
        case DuckType::AllSources:
            return _duckAllSource.get();
        case DuckType::MusicOnly:
            return _duckBgmSource.get();
        case DuckType::None:
            break;
    }
    return _sfxSource.get();
}

void SoundTovikger::PlaySfx(engine::AudioClip* clip, DuckType duck) {
    // The order matters: the null test guards the dereference, and the rate check comes last
    // because it records a play.
    if (clip == nullptr || !CanPlay() || !IsSoundPlayingAvailable(*clip)) {
        return;
    }
    if (engine::AudioSource* source = EffectSource(duck)) {
        source->PlayOneShot(clip);
    }
}

void SoundTovikger::PlaySfx(const std::string& path, DuckType duck) {
    PlaySfx(GetClip(path), duck);
}

void SoundTovikger::StopSfx() {
    // The music-ducking source also carries the voice, so this ends a running voice line as well.
    for (engine::AudioSource* source :
         {_sfxSource.get(), _duckBgmSource.get(), _duckAllSource.get()}) {
        if (source != nullptr) {
            source->Stop();
        }
    }
}

void SoundTovikger::PlayVoice(engine::AudioClip* clip, float delay) {
    // Shares its source with MusicOnly effects and bypasses the same-sound limit.
    engine::AudioSource* source = _duckBgmSource.get();
    if (source == nullptr || !CanPlay()) {
        return;
    }
    source->SetClip(clip);
    if (delay > 0.0f) {
        source->PlayDelayed(delay);
    } else {
        source->Play();
    }
}

void SoundTovikger::PlayVoice(const std::string& path) {
    PlayVoice(GetClip(path));
}

void SoundTovikger::StopVoice() {
    // Stops the whole source, including effects played on it with DuckType::MusicOnly.
    if (engine::AudioSource* source = _duckBgmSource.get()) {
        source->Stop();
    }
}

}  // namespace Tovik::SoundTovikger
