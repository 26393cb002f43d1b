/*
 * LevelFixture starts the engine, registers settings and an item library in Resources, and offers
 * builders for what a level needs. Template and BoxOf make the prototypes, Spawn turns an item
 * template into a live copy, and OrderOf wraps items into an order. TestTable stands in for a real
 * table by passing calls on to its generators and joining their items. Nothing moves until Steps
 * advances the engine, so a test builds and configures first and steps afterwards.
 */
#pragma once

// Shared by the level, tables manager, target boxes manager and till tests: a headless engine
// with fresh game settings and catalogue, item templates with fixed ids and a body, order box
// templates with a lid, a table made in code over its own generators, and counting haptics.

#include "game/customers/CustomersOrder.h"
#include "game/flow/GameSettings.h"
#include "game/flow/VendelAudioLibrary.h"
#include "game/items/FlyFromToAction.h"
#include "game/items/Item.h"
#include "game/items/ItemsGenerator.h"
#include "game/items/ItemsLibrary.h"
#include "game/items/Table.h"
#include "game/items/TargetBox.h"
#include "game/shared/InputModuleType.h"

#include "framework/app/PlexaTaptic.h"
#include "libs/sound/SoundTovikger.h"

#include "tests/framework/app/RecordingTaptic.h"

#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace level_test {

// The number fills the last group of the id, padded to 12 digits: 7 ends in "000000000007". Any
// int fits that width, so the text is 36 characters long and the buffer has room for the
// terminator.
inline std::string IdText(int number) {
    char text[40];
    std::snprintf(text, sizeof(text), "00000000-0000-0000-0000-%012d", number);
    return text;
}

using CountingTaptic = PlexaTools::test::RecordingTaptic;

/// What a test table was asked to do; shared by a template and its copies.
struct TableCalls {
    // Counts calls to DestroyAllItems over all tables that point at this object, not items or
    // generators.
    int destroyAllItems = 0;
};

/// A table over an authored list of generators, forwarding to each.
class TestTable : public Table {
public:
    // An entry may outlive its generator; GetItemsGenerators leaves out those whose reference
    // reads as null.
    std::vector<engine::Ref<ItemsGenerator>> generators;
    TableCalls* calls = nullptr;  // owned by the fixture

    // Joins the items in the order of the generators. A generator whose list is null adds nothing.
    ItemList Items() const override {
        ItemList items;
        for (ItemsGenerator* generator : GetItemsGenerators()) {
            if (generator->GeneratedItems()) {
                items.insert(items.end(), generator->GeneratedItems()->begin(),
                             generator->GeneratedItems()->end());
            }
        }
        return items;
    }
    int GenerationLayer() const override { return 0; }
    void SetGenerationLayer(int /*layer*/) override {}
    // The generators don't share the work: each gets the full target list and the full trash
    // count. With two generators and a trashCount of 3, both are told 3.
    void InitWith(std::span<const engine::Ref<Item>> targetItems, int trashCount) override {
        for (ItemsGenerator* generator : GetItemsGenerators()) {
            generator->InitWith(targetItems, trashCount);
        }
    }
    // Each live generator receives its own copy of the callback, so two generators hold it twice.
    // With no live generator nobody receives it and it is not called.
    void GenerateItems(std::function<void()> callback) override {
        for (ItemsGenerator* generator : GetItemsGenerators()) {
            generator->GenerateItems(callback);
        }
    }
    // The list is built anew at each call and holds plain pointers, so use it at once and don't
    // keep it past the life of a generator.
    std::vector<ItemsGenerator*> GetItemsGenerators() const override {
        std::vector<ItemsGenerator*> live;
        for (const engine::Ref<ItemsGenerator>& generator : generators) {
            if (ItemsGenerator* g = generator.get()) {
                live.push_back(g);
            }
        }
        return live;
    }
    // Adds one per call, however many generators the table has. A null calls pointer turns the
    // counting off.
    void DestroyAllItems() override {
        if (calls != nullptr) {
            ++calls->destroyAllItems;
        }
        for (ItemsGenerator* generator : GetItemsGenerators()) {
            generator->DestroyAllItems();
        }
    }
    void DestroyCollectedItems() override {}
    void UnlinkItems(std::span<const engine::Ref<Item>> /*items*/) override {}
};

class LevelFixture : public ::testing::Test {
protected:
    // Fifty steps make 1.0 of engine time.
    static constexpr double Dt = 0.02;
    // The default place for spawned items. A BoxOf trigger at the origin reaches only 1 unit from
    // its centre, so an item at z = 50 doesn't touch it before the test moves it.
    static constexpr engine::Vector3 Away{0.0f, 0.0f, 50.0f};

    void SetUp() override {
        // The fixed seed makes each run draw the same random numbers. The engine is started before
        // anything is registered with Resources.
        engine::Engine::Init(20261227);
        settings_ = &engine::Resources::Register<GameSettings>("GameSettings",
                                                               std::make_unique<GameSettings>());
        library_ = &engine::Resources::Register<ItemsLibrary>("ItemsLibrary",
                                                              std::make_unique<ItemsLibrary>());
    }

    // Clips are cleared apart from the engine shutdown, so that those registered by one test don't
    // show up in the next.
    void TearDown() override {
        engine::Engine::Shutdown();
        engine::AudioClipRegistry::Clear();
    }

    // A sound manager with its effect source, and the game's clips: "sfx/<key>" for each key
    // of the audio library given ("_targetCompleted", "_wrongItem"...).
    void MakeSound(const std::vector<std::string>& clipKeys) {
        // Builds the JSON by hand: the key "_wrongItem" gives {"_wrongItem": "sfx/wrongItem"}.
        // Keys go in unescaped, so they must hold no quotes or backslashes.
        std::string json = "{";
        for (const std::string& key : clipKeys) {
            // Drops the leading underscore. An empty key would make substr throw
            // std::out_of_range.
            const std::string path = "sfx/" + key.substr(1);
            engine::AudioClipRegistry::Register(path, 0.1f);
            // The text starts as "{", so a size above 1 means an entry is already there and a
            // comma is due.
            json += (json.size() > 1 ? ", \"" : "\"") + key + "\": \"" + path + "\"";
        }
        json += "}";
        VendelAudioLibrary& audio = engine::Resources::Register<VendelAudioLibrary>(
            "VendelAudioLibrary", std::make_unique<VendelAudioLibrary>());
        // A failure here returns from MakeSound before the sound object exists, while the calling
        // test carries on.
        ASSERT_TRUE(engine::Json::Populate(audio, json, engine::Json::Mode::Remote).ok());
        using Tovik::SoundTovikger::SoundTovikger;
        const engine::Ref<engine::GameObject> go = engine::GameObject::Create("Sound");
        // Kept inactive while the mixer and sources are handed over, so the manager is fully wired
        // when it is activated at the end.
        go->SetActive(false);
        std::vector<engine::AudioSource*> sources;
        // The five sources are told apart only by index: 0 and 1 for music, 2 for effects, 3 and 4
        // for the two ducking roles.
        for (int i = 0; i < 5; ++i) {
            sources.push_back(&go->AddComponent<engine::AudioSource>());
            sources.back()->SetPlayOnAwake(false);
        }
        SoundTovikger& sound = go->AddComponent<SoundTovikger>();
        engine::AudioMixer& mixer = engine::Assets::Create<engine::AudioMixer>("Main");
        mixer.ExposeParameter("MasterVolume")
            .ExposeParameter("BgmVolume")
            .ExposeParameter("SfxVolume");
        for (const char* snapshot : {"Music1", "Music1Lowpass", "Music2", "Music2Lowpass"}) {
            mixer.AddSnapshot(snapshot);
        }
        sound.SetMixer(&mixer);
        sound.SetMusicSources(sources[0], sources[1]);
        sound.SetSfxSource(sources[2]);
        sound.SetDuckBgmSource(sources[3]);
        sound.SetDuckAllSource(sources[4]);
        // A limit far above what a test plays, so repeats of one sound are not held back and
        // PlaysOf can count them.
        sound.SetMaxSameSoundsCount(1000);
        go->SetActive(true);
    }

    // One-shots of the clip made for that library key (a clip is named after its file).
    static std::size_t PlaysOf(const std::string& key) {
        // Looks at one-shot entries only, and compares names without the underscore: "_wrongItem"
        // counts entries of the clip "wrongItem".
        std::size_t count = 0;
        for (const engine::AudioRecorder::Entry& entry :
             engine::AudioRecorder::EntriesOf(engine::AudioRecorder::Kind::OneShot)) {
            count += entry.clipName == key.substr(1) ? 1 : 0;
        }
        return count;
    }

    // The component belongs to the new "Haptics" object, so the reference is good only as long as
    // that object lives.
    static CountingTaptic& MakeTaptic() {
        return engine::GameObject::Create("Haptics")->AddComponent<CountingTaptic>();
    }

    // ASSERT_TRUE leaves only this helper on bad JSON. The test records the failure and goes on,
    // unless it checks HasFatalFailure itself.
    void Configure(const std::string& settingsJson) {
        ASSERT_TRUE(
            engine::Json::Populate(*settings_, settingsJson, engine::Json::Mode::Remote).ok());
    }

    // The fields the remote configuration never touches.
    void ConfigureAuthored(const std::string& fieldsJson) {
        // The cast to the base class makes Populate work on the authored fields, yet the values
        // land in the same settings object that Configure fills.
        ASSERT_TRUE(engine::Json::Populate(static_cast<GameSettingsAuthoredFields&>(*settings_),
                                           fieldsJson, engine::Json::Mode::Remote)
                        .ok());
    }

    // The mode travels as its number through the JSON and is read back, so a value the settings
    // don't take over shows up here and not later in the test.
    void SetInputMode(InputModuleType mode) {
        Configure("{\"_inputModuleType\": " + std::to_string(static_cast<int>(mode)) + "}");
        ASSERT_EQ(settings_->InputModuleType(), mode);
    }

    // A catalogue-like template with a sphere body, a renderer and that id.
    static Item& Template(const std::string& name, int idNumber) {
        engine::Ref<engine::GameObject> object = engine::GameObject::CreateTemplate(name);
        object->AddComponent<engine::SphereCollider>(engine::Vector3::zero(), 0.25f);
        engine::Rigidbody& body = object->AddComponent<engine::Rigidbody>();
        // Without gravity an item stays where a test puts it, however many steps go by.
        body.SetUseGravity(false);
        object->AddComponent<engine::MeshRenderer>();
        Item& item = object->AddComponent<Item>();
        item.SetIdText(IdText(idNumber));
        item.SetRigidbody(&body);
        item.SetRenderer(object->GetComponent<engine::MeshRenderer>());
        return item;
    }

    static Item& Spawn(const Item& itemTemplate, engine::Vector3 position = Away) {
        engine::Ref<engine::GameObject> copy = engine::Instantiate(itemTemplate.gameObject());
        copy->transform().SetPosition(position);
        return *copy->GetComponent<Item>();
    }

    // A box of type T with a kinematic body, a 2 x 2 x 2 trigger and a lid child; a template
    // unless live.
    template <class T>
    static T& BoxOf(const std::string& name, bool live, int idNumber = 900) {
        engine::Ref<engine::GameObject> object =
            live ? engine::GameObject::Create(name) : engine::GameObject::CreateTemplate(name);
        engine::Rigidbody& body = object->AddComponent<engine::Rigidbody>();
        // A kinematic body isn't pushed about by forces or contacts, so the box keeps its place
        // while items meet its trigger.
        body.SetIsKinematic(true);
        body.SetUseGravity(false);
        engine::BoxCollider& trigger = object->AddComponent<engine::BoxCollider>(
            engine::Vector3::zero(), engine::Vector3{2.0f, 2.0f, 2.0f});
        trigger.SetIsTrigger(true);
        Item& own = object->AddComponent<Item>();
        own.SetIdText(IdText(idNumber));
        own.SetRigidbody(&body);
        T& box = object->AddComponent<T>();
        // Decided at compile time, so a T that isn't a TargetBox needs no SetLid and gets no lid.
        if constexpr (std::is_base_of_v<TargetBox, T>) {
            // The lid is made the same way as its box, live with live and template with template,
            // before it is attached.
            engine::Ref<engine::GameObject> lid = live ? engine::GameObject::Create("Lid")
                                                       : engine::GameObject::CreateTemplate("Lid");
            lid->transform().SetParent(&object->transform(), false);
            FlyFromToAction& action = lid->AddComponent<FlyFromToAction>();
            // The flight ends 1 unit up and 1 unit towards -z in the lid's local space, turned 90
            // degrees about x.
            action.SetEndLocalPose({0.0f, 1.0f, -1.0f}, {90.0f, 0.0f, 0.0f});
            box.SetLid(engine::Ref<FlyFromToAction>(&action));
        }
        return box;
    }

    // The catalogue's order box for every setting.
    TargetBox& RegisterOrderBox() {
        TargetBox& box = BoxOf<TargetBox>("OrderBox", false);
        library_->SetTargetBoxes({TemplateLink<TargetBox>(box)});
        return box;
    }

    // A live generator child of parent that spawns at once, one item per frame boundary.
    static ItemsGenerator& MakeGenerator(engine::Transform& parent, const std::string& name) {
        engine::Ref<engine::GameObject> object = engine::GameObject::Create(name);
        object->transform().SetParent(&parent, false);
        ItemsGenerator& generator = object->AddComponent<ItemsGenerator>();
        generator.SetInitialDelay(0.0f);
        generator.SetGenerationDelay(0.0f);
        // Shuffling is off so that a test can rely on the order of the items.
        generator.SetIsShuffleEnabled(false);
        return generator;
    }

    // Entries keep the order of the vector, and an item listed twice gives two entries.
    static CustomersOrder OrderOf(const std::vector<Item*>& items,
                                  SortMode sorting = SortMode::OneItemOneBox,
                                  TargetSetting setting = TargetSetting::Sorting) {
        CustomersOrder::ItemList list;
        for (Item* item : items) {
            list.emplace_back(item);
        }
        return CustomersOrder(setting, OrdersCategory{}, std::move(list), sorting, std::nullopt);
    }

    static void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Engine::Step(Dt);
        }
    }

    // Both point to objects handed over to Resources, so the fixture doesn't delete them. SetUp
    // assigns them afresh for each test.
    GameSettings* settings_ = nullptr;
    ItemsLibrary* library_ = nullptr;
};

}  // namespace level_test
