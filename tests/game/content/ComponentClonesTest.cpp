// Every component type the game attaches carries its authored fields into a clone, and none
// with a copy constructor of its own goes without a table of them: the types come from the
// engine's list of attached types after the whole content is built, not from a list kept here.

#include "tests/game/content/play/PlayContentKit.h"

#include "engine/core/Application.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TemplateRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

class ComponentClonesTest : public play_test::PlayContentFixture {
protected:
    // Every template and every scene of the content, so that every component type the game
    // uses is attached at least once.
    static void BuildAllContent() {
        for (const std::string& name : engine::TemplateRegistry::Names()) {
            engine::Resources::Load<engine::GameObject>(name);
        }
        for (const std::string& name : engine::SceneRegistry::Names()) {
            engine::Scenes::LoadAdditive(name);
        }
        engine::Engine::Step(play_test::Frame);
    }

    // The sources of every layer that defines components, read once.
    static const std::vector<std::string>& Sources() {
        static const std::vector<std::string> texts = [] {
            std::vector<std::string> read;
            const std::filesystem::path root =
                std::filesystem::path(engine::Application::contentPath()).parent_path();
            for (const char* layer : {"engine", "libs", "framework", "game"}) {
                for (const auto& file :
                     std::filesystem::recursive_directory_iterator(root / layer)) {
                    const std::string extension = file.path().extension().string();
                    if (extension == ".h" || extension == ".cpp") {
                        std::ifstream in(file.path());
                        read.emplace_back(std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>());
                    }
                }
            }
            return read;
        }();
        return texts;
    }

    // "engine::Rigidbody" and "MultyFactory<A, B>" as their classes are named in the sources.
    static std::string ClassName(const std::string& typeName) {
        std::string name = typeName.substr(0, typeName.find('<'));
        const std::size_t scope = name.rfind("::");
        return scope == std::string::npos ? name : name.substr(scope + 2);
    }

    // A copy constructor written out (declared or defined), not defaulted or deleted.
    static bool HasHandWrittenCopy(const std::string& name) {
        const std::regex copy("\\b" + name + "\\(const " + name + "& ?\\w*\\)\\s*(;|:|\\{)");
        return std::ranges::any_of(
            Sources(), [&copy](const std::string& text) { return std::regex_search(text, copy); });
    }

    static std::size_t IndexIn(const engine::GameObject& object, const engine::Component& wanted) {
        const std::vector<engine::Component*> components = object.components();
        return static_cast<std::size_t>(std::find(components.begin(), components.end(), &wanted) -
                                        components.begin());
    }
};

TEST_F(ComponentClonesTest, EveryAttachedTypeCarriesEveryAuthoredFieldIntoAClone) {
    {
        const engine::LogCapture
            quiet;  // scenes built side by side may complain; only the types count
        BuildAllContent();
    }
    // The scan reads the sources: a written-out copy constructor and a defaulted one.
    ASSERT_TRUE(HasHandWrittenCopy("Rigidbody"));
    ASSERT_FALSE(HasHandWrittenCopy("BoxCollider"));
    // Clones made under a template stay asleep, whatever the varied fields say.
    const engine::Ref<engine::GameObject> shelf = engine::GameObject::CreateTemplate("Shelf");
    int checked = 0;
    for (const engine::ComponentTypes::Entry& type : engine::ComponentTypes::All()) {
        SCOPED_TRACE(type.name);
        if (type.cloneable && !type.ownTable) {
            EXPECT_FALSE(HasHandWrittenCopy(ClassName(type.name)))
                << "a copy constructor of its own and no table of authored fields";
        }
        if (!type.cloneable || !type.describeAuthored || !type.make) {
            continue;
        }
        const engine::Ref<engine::GameObject> probe = engine::GameObject::CreateTemplate("Probe");
        engine::Component* original = type.make(*probe.get());
        ASSERT_NE(original, nullptr);
        const std::vector<std::string> defaults = type.describeAuthored(*original);
        type.varyAuthored(*original);
        const std::vector<std::string> configured = type.describeAuthored(*original);

        const engine::Ref<engine::GameObject> copy =
            engine::Instantiate(*probe.get(), &shelf->transform());
        ASSERT_TRUE(copy);
        const engine::Component* clone = copy->components().at(IndexIn(*probe.get(), *original));
        const std::vector<std::string> carried = type.describeAuthored(*clone);
        ASSERT_EQ(carried.size(), configured.size());
        for (std::size_t field = 0; field < configured.size(); ++field) {
            SCOPED_TRACE("authored field " + std::to_string(field) + " of the table");
            EXPECT_EQ(carried[field], configured[field]);
            // A field the variation could move must have moved, or the check proves nothing.
            const bool movable =
                configured[field].front() != '#' && configured[field] != "(opaque)";
            if (movable) {
                EXPECT_NE(configured[field], defaults[field]);
            }
        }
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
