#pragma once

// Shared by the tests of the framework's buttons and toggles: a sound manager that records
// what it plays, a haptics service that counts its taps, and the default click sounds.

#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/app/RecordingTaptic.h"

#include "framework/app/PlexaTaptic.h"
#include "framework/ui/AudioLibrary.h"
#include "libs/sound/SoundTovikger.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Resources.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace PlexaTools::test {

class PlexaControlsFixture : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        engine::AudioClipRegistry::Register("sfx/button", 0.1f);
        engine::AudioClipRegistry::Register("sfx/toggle", 0.1f);
        engine::AudioClipRegistry::Register("sfx/custom", 0.1f);
        RegisterLibrary();
    }

    void TearDown() override {
        FrameworkFixture::TearDown();
        engine::AudioClipRegistry::Clear();
    }

    // The loaded resources go with the engine, so a relaunch registers the library again.
    void Relaunch() {
        FrameworkFixture::Relaunch();
        RegisterLibrary();
    }

    static void RegisterLibrary() {
        auto library = std::make_unique<AudioLibrary>();
        library->SetDefaultButtonClick("sfx/button");
        library->SetDefaultToggleClick("sfx/toggle");
        engine::Resources::Register<AudioLibrary>("AudioLibrary", std::move(library));
    }

    // A sound manager with its sources, woken once everything is set.
    void AddSoundManager() {
        auto& mixer = engine::Assets::Create<engine::AudioMixer>("Main");
        mixer.ExposeParameter("MasterVolume")
            .ExposeParameter("BgmVolume")
            .ExposeParameter("SfxVolume");
        for (const char* name : {"Music1", "Music1Lowpass", "Music2", "Music2Lowpass"}) {
            mixer.AddSnapshot(name);
        }
        const engine::Ref<engine::GameObject> go = engine::GameObject::Create("Sound");
        go->SetActive(false);
        std::vector<engine::AudioSource*> sources;
        for (int i = 0; i < 5; ++i) {
            sources.push_back(&go->AddComponent<engine::AudioSource>());
            sources.back()->SetPlayOnAwake(false);
        }
        auto& manager = go->AddComponent<Tovik::SoundTovikger::SoundTovikger>();
        manager.SetMixer(&mixer);
        manager.SetMusicSources(sources[0], sources[1]);
        manager.SetSfxSource(sources[2]);
        manager.SetDuckBgmSource(sources[3]);
        manager.SetDuckAllSource(sources[4]);
        go->SetActive(true);
    }

    RecordingTaptic& AddTaptic() {
        return engine::GameObject::Create("Taptic")->AddComponent<RecordingTaptic>();
    }

    // The clip names (the last part of the path) of the effects played so far, in order.
    static std::vector<std::string> EffectsPlayed() {
        std::vector<std::string> names;
        for (const auto& entry :
             engine::AudioRecorder::EntriesOf(engine::AudioRecorder::Kind::OneShot)) {
            names.push_back(entry.clipName);
        }
        return names;
    }

    template <class Handler>
    static void Send(engine::GameObject& go) {
        engine::PointerEventData data;
        engine::ExecuteEvents::Execute<Handler>(engine::Ref<engine::GameObject>(&go), data);
    }
    static void Press(engine::GameObject& go) { Send<engine::IPointerDownHandler>(go); }
    static void Release(engine::GameObject& go) { Send<engine::IPointerUpHandler>(go); }
    static void Click(engine::GameObject& go) { Send<engine::IPointerClickHandler>(go); }
};

}  // namespace PlexaTools::test
