/*
 * Checks how Resources::Load finds, caches and frees assets, using two kinds: Note objects made by
 * a test loader, and GameObject templates made by builders in TemplateRegistry. The loader and the
 * crate builder count their calls in globals, so a test can tell a cached answer from a fresh one.
 * SetUp resets those globals before each test, because they outlive the fixture.
 */
#include "engine/scene/Resources.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/TemplateRegistry.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <set>
#include <string>

namespace engine {
namespace {

/// A loadable asset kind of the tests' own.
class Note : public Object {
public:
    explicit Note(std::string text) : Object("note"), text(std::move(text)) {}
    std::string text;
};

// What the note loader can find, and how often it was asked.
std::set<std::string> g_notes;
// Counts misses as well as hits, which is how the tests see whether a failed lookup is repeated.
int g_noteLoads = 0;

// Points at the running fixture's trace, because BuildCrate is a plain function and has no access
// to the fixture. SetUp must set it before a crate is built.
test::HookTrace* g_trace = nullptr;
int g_crateBuilds = 0;

// Fills a root supplied by the caller. The lid is made with the ordinary Create and is never
// marked as a template here, yet the template test expects it to be one and to stay asleep.
void BuildCrate(GameObject& root) {
    ++g_crateBuilds;
    root.AddComponent<test::HookRecorder>(*g_trace, "crate");
    const Ref<GameObject> lid = GameObject::Create("Lid");
    lid->transform().SetParent(&root.transform());
    lid->AddComponent<test::HookRecorder>(*g_trace, "lid");
}

}  // namespace

// Stands outside the unnamed namespaces because a specialization must be declared in a namespace
// that encloses the primary template. It also has to come before the first Load of a Note, or the
// primary template would be used.
template <>
struct ResourceLoader<Note> {
    static std::unique_ptr<Note> Load(const std::string& path) {
        // Counted before the lookup, so a path that isn't in g_notes still adds one.
        ++g_noteLoads;
        return g_notes.count(path) > 0 ? std::make_unique<Note>(path) : nullptr;
    }
};

namespace {

class ResourcesTest : public test::EngineFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, so the registration below happens on an engine it has
        // already prepared.
        EngineFixture::SetUp();
        g_notes = {"notes/a"};
        g_noteLoads = 0;
        g_trace = &trace;
        g_crateBuilds = 0;
        TemplateRegistry::Register("ResourcesTest/Crate", &BuildCrate);
    }
};

TEST_F(ResourcesTest, FoundResourceIsCachedAndReturnedAgain) {
    Note* first = Resources::Load<Note>("notes/a");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, "notes/a");
    EXPECT_EQ(Resources::Load<Note>("notes/a"), first);
    EXPECT_EQ(g_noteLoads, 1);
}

TEST_F(ResourcesTest, MissReturnsNullLogsNothingAndIsLookedUpAgain) {
    const LogCapture log;
    EXPECT_EQ(Resources::Load<Note>("notes/b"), nullptr);
    EXPECT_EQ(Resources::Load<Note>("notes/b"), nullptr);
    // Two misses give two loader calls: a null result isn't cached. That is what lets the note be
    // found once it is added below.
    EXPECT_EQ(g_noteLoads, 2);
    EXPECT_TRUE(log.lines().empty());
    g_notes.insert("notes/b");
    Note* found = Resources::Load<Note>("notes/b");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(g_noteLoads, 3);
    EXPECT_EQ(Resources::Load<Note>("notes/b"), found);
}

TEST_F(ResourcesTest, PathsThatLeaveTheContentFolderAreRefused) {
    // Covers ".." at the start, in the middle, alone and at the end, as well as a rooted path, a
    // drive letter and a backslash.
    const std::string refused[] = {"../secret", "a/../b", "..", "/etc/passwd",
                                   "C:/x",      "a\\b",   "",   "notes/.."};
    g_notes.insert(std::begin(refused), std::end(refused));  // the loader would find them
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        const LogCapture log;
        EXPECT_EQ(Resources::Load<Note>(path), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_EQ(log.lines().size(), 1u);
    }
    // The loader was never asked, although it would have found these paths, so the path check
    // comes before the lookup.
    EXPECT_EQ(g_noteLoads, 0);
}

TEST_F(ResourcesTest, DotsInsideNamesAreFine) {
    // Two dots are refused only as a whole path segment. "a..b" and "..." merely contain them, and
    // a leading single dot is fine too.
    for (const std::string path : {"a..b/c", "notes/...", "x/.hidden", "deep/er/note.json"}) {
        SCOPED_TRACE(path);
        const LogCapture log;
        EXPECT_TRUE(Resources::IsValidPath(path));
        EXPECT_TRUE(log.lines().empty());
    }
    EXPECT_EQ(Resources::ContentFile("notes/a"), Application::contentPath() + "/notes/a");
}

TEST_F(ResourcesTest, TemplateIsBuiltOnceAndNeverWakes) {
    GameObject* crate = Resources::Load<GameObject>("ResourcesTest/Crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(Resources::Load<GameObject>("ResourcesTest/Crate"), crate);
    EXPECT_EQ(g_crateBuilds, 1);
    EXPECT_EQ(crate->name(), "Crate");
    EXPECT_TRUE(crate->IsTemplate());
    EXPECT_EQ(crate->scene(), nullptr);
    ASSERT_EQ(crate->transform().childCount(), 1);
    EXPECT_TRUE(crate->transform().GetChild(0)->gameObject().IsTemplate());

    // Gives the template two frames in which a stray hook could run and show up in the trace.
    Engine::RunFrames(2, 0.02);
    EXPECT_TRUE(trace.empty());
    const Ref<GameObject> copy = Instantiate(*crate);
    // The copy wakes parent before child, and each object gets its OnEnable before the next one's
    // Awake.
    EXPECT_EQ(TakeTrace(),
              (test::HookTrace{"crate.Awake", "crate.OnEnable", "lid.Awake", "lid.OnEnable"}));
    // Waking the copy must not touch the recorder on the template it was made from.
    EXPECT_FALSE(crate->GetComponent<test::HookRecorder>()->hasAwoken());
    Engine::Step(0.01);
    EXPECT_FALSE(crate->GetComponent<test::HookRecorder>()->hasStarted());
}

TEST_F(ResourcesTest, TemplatesOfOneBuilderWithTheirOwnDataStayApart) {
    for (const std::string name : {"Red", "Blue"}) {
        // Captures the name by value, because the builder runs during the Load further down, after
        // this loop variable is gone. Both builders share one closure type and differ only in the
        // captured name, so the registry has to keep them apart by path.
        TemplateRegistry::Register("ResourcesTest/" + name, [name](GameObject& root) {
            GameObject::Create(name + "Paint")->transform().SetParent(&root.transform());
        });
    }
    for (const std::string name : {"Red", "Blue"}) {
        SCOPED_TRACE(name);
        const GameObject* built = Resources::Load<GameObject>("ResourcesTest/" + name);
        ASSERT_NE(built, nullptr);
        ASSERT_EQ(built->transform().childCount(), 1);
        EXPECT_EQ(built->transform().GetChild(0)->gameObject().name(), name + "Paint");
    }
}

TEST_F(ResourcesTest, UnknownTemplateIsNullWithoutALogLine) {
    const LogCapture log;
    EXPECT_EQ(Resources::Load<GameObject>("ResourcesTest/Nothing"), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ResourcesTest, RegisteredAssetIsLoadableByPath) {
    // The returned reference is the registered object itself, so the address comparison below
    // proves that Load hands out that object and no copy.
    Note& made = Resources::Register("built/in", std::make_unique<Note>("made in code"));
    EXPECT_EQ(Resources::Load<Note>("built/in"), &made);
    EXPECT_EQ(g_noteLoads, 0);
}

TEST_F(ResourcesTest, UnloadedOrDestroyedAssetIsLoadedAfresh) {
    struct Case {
        const char* name;
        void (*free)(Note*);
    };
    // The lambdas capture nothing, so they convert to the plain function pointer in Case.
    const Case cases[] = {
        {"Unload", [](Note* note) { Resources::Unload(note); }},
        {"DestroyImmediate", [](Note* note) { DestroyImmediate(note); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, so each case has to reset the counter itself.
        g_noteLoads = 0;
        const Ref<Note> first(Resources::Load<Note>("notes/a"));
        ASSERT_TRUE(first);
        c.free(first.get());
        EXPECT_FALSE(first);
        Note* again = Resources::Load<Note>("notes/a");
        ASSERT_NE(again, nullptr);
        // Compares ids and not addresses, because the new note may be allocated where the freed
        // one was. The Ref still reports its id after its object has gone.
        EXPECT_NE(again->instanceId(), first.instanceId());
        EXPECT_EQ(g_noteLoads, 2);
        // Empties the cache for the next case. Otherwise its first Load would return this note and
        // the loader would be called once, not twice.
        Resources::Unload(again);
    }
}

TEST_F(ResourcesTest, UnloadUnusedCompletesOnTheNextFrame) {
    int done = 0;
    Resources::UnloadUnused([&done] { ++done; });
    EXPECT_EQ(done, 0);
    Engine::Step(0.01);
    EXPECT_EQ(done, 1);
    Engine::Step(0.01);
    // A further frame must not run the callback again.
    EXPECT_EQ(done, 1);
}

TEST_F(ResourcesTest, ShutdownForgetsEverything) {
    const Ref<Note> note(Resources::Load<Note>("notes/a"));
    const Ref<GameObject> crate(Resources::Load<GameObject>("ResourcesTest/Crate"));
    Engine::Shutdown();
    EXPECT_FALSE(note);
    EXPECT_FALSE(crate);
    Engine::Init(Seed);
    EXPECT_NE(Resources::Load<Note>("notes/a"), nullptr);
    // The builder registered in SetUp is still known after the restart; only the template built
    // from it was lost, so it is built a second time.
    EXPECT_NE(Resources::Load<GameObject>("ResourcesTest/Crate"), nullptr);
    EXPECT_EQ(g_noteLoads, 2);
    EXPECT_EQ(g_crateBuilds, 2);
}

}  // namespace
}  // namespace engine
