// Scene and prefab files: every field kind, references, assets, bindings; errors with pointers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/reflect/Messages.h"
#include "engine/reflect/TypeBuilder.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

// The numbers must agree with those registered by name in the fixture, since files give the names.
enum class Mode { Idle = 0, Spinning = 1 };

// A plain record without a base type, used as the element of a list field.
struct KeyRecord {
    int id = 0;
    std::string name;
    static void Reflect(TypeBuilder<KeyRecord>& t) {
        t.Field("id", &KeyRecord::id).Field("name", &KeyRecord::name);
    }
};

// Unlock stores its argument so that a test can tell which lock a binding reached and with what
// value. That member is not reflected, so a file cannot set it.
struct Lock : Behaviour {
    int code = 0;
    std::string unlockedWith;
    void Unlock(const std::string& how) { unlockedWith = how; }
    static void Reflect(TypeBuilder<Lock>& t) {
        t.Base<Behaviour>().Field("code", &Lock::code).Method("Unlock", &Lock::Unlock);
    }
};

// Has a field for each kind a file can hold: plain values, vectors, a colour, an enum, references,
// assets, lists and bindings. The tests compare these with the values in the content files.
struct Gadget : Behaviour {
    int count = 0;
    float speed = 0;
    bool locked = false;
    std::string label;
    Vec2 offset;
    Vec3 target;
    Color tint;
    Mode mode = Mode::Idle;
    Ref<GameObject> door;
    // Both references must end at the same Lock component in the test prefab, although they are
    // separate fields with their own entries.
    Ref<Lock> lock;
    Ref<Lock> lockByObject;
    std::shared_ptr<TextAsset> notes;
    std::shared_ptr<Prefab> spawn;
    std::vector<int> steps;
    std::vector<Vec3> waypoints;
    std::vector<KeyRecord> keys;
    std::vector<EventBinding> onOpen;
    // Counts the calls that arrive through bindings and is left out of Reflect, so loading cannot
    // change it.
    int bumps = 0;
    void Bump() { ++bumps; }

    // The strings are the keys used in the files. A key that is not listed here is reported as a
    // field Gadget does not have, so renaming one means changing the content too.
    static void Reflect(TypeBuilder<Gadget>& t) {
        t.Base<Behaviour>()
            .Field("count", &Gadget::count)
            .Field("speed", &Gadget::speed)
            .Field("locked", &Gadget::locked)
            .Field("label", &Gadget::label)
            .Field("offset", &Gadget::offset)
            .Field("target", &Gadget::target)
            .Field("tint", &Gadget::tint)
            .Field("mode", &Gadget::mode)
            .Field("door", &Gadget::door)
            .Field("lock", &Gadget::lock)
            .Field("lockByObject", &Gadget::lockByObject)
            .Field("notes", &Gadget::notes)
            .Field("spawn", &Gadget::spawn)
            .Field("steps", &Gadget::steps)
            .Field("waypoints", &Gadget::waypoints)
            .Field("keys", &Gadget::keys)
            .Field("onOpen", &Gadget::onOpen)
            .Method("Bump", &Gadget::Bump);
    }
};

class PrefabTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so these registrations are repeated, and
    // registering a type again must be harmless. The world member is built before this body runs.
    PrefabTest() {
        TypeRegistry::RegisterEnum<Mode>("Mode", {{"Idle", 0}, {"Spinning", 1}});
        TypeRegistry::Register<KeyRecord>("KeyRecord");
        TypeRegistry::Register<Lock>("Lock");
        TypeRegistry::Register<Gadget>("Gadget");
    }
    World world;
};

TEST_F(PrefabTest, EveryFieldKindLoads) {
    auto prefab = Resources::LoadPrefab("Prefabs/Everything");
    ASSERT_TRUE(prefab);
    EXPECT_EQ(prefab->errorCount(), 0);
    // Loading only gives templates, so objects appear in the scene with this call. The copy's root
    // gets "(Clone)" after its name.
    GameObject* room = prefab->Instantiate();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->name(), "Room(Clone)");
    EXPECT_EQ(room->tag(), "Level");
    EXPECT_TRUE(NearlyEqual(room->transform()->localPosition(), {1, 2, 0}));
    EXPECT_TRUE(NearlyEqual(room->transform()->localEulerAngles(), {0, 0, 90}));
    EXPECT_TRUE(NearlyEqual(room->transform()->localScale(), {2, 2, 1}));

    auto* g = room->GetComponent<Gadget>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->count, 3);
    EXPECT_FLOAT_EQ(g->speed, 1.5f);
    EXPECT_TRUE(g->locked);
    EXPECT_EQ(g->label, "保险箱 safe");
    EXPECT_EQ(g->offset, (Vec2{4, 5}));
    EXPECT_EQ(g->target, (Vec3{1, 2, 3}));
    // Colours are written as bytes in the file, so 128 becomes 128 / 255, about 0.502.
    EXPECT_NEAR(g->tint.g, 128 / 255.0f, 1e-6);
    EXPECT_NEAR(g->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(g->mode, Mode::Spinning);
    EXPECT_EQ(g->steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(g->waypoints, (std::vector<Vec3>{{0, 0, 0}, {1, 1, 1}}));
    // ASSERT guards the indexing on the next line.
    ASSERT_EQ(g->keys.size(), 2u);
    EXPECT_EQ(g->keys[1].name, "iron");
    ASSERT_TRUE(g->notes);
    // A text asset keeps the file's characters as they are, even when they are JSON.
    EXPECT_EQ(g->notes->text(), R"({"text":"a note"})");
    ASSERT_TRUE(g->spawn);
    // A prefab named by a field is loaded but not instantiated, so its template still has its
    // plain name.
    EXPECT_EQ(g->spawn->templates().front()->name(), "Coin");

    GameObject* door = room->transform()->Find("Door")->gameObject();
    GameObject* lockObject = room->transform()->Find("Door/Lock")->gameObject();
    // References are compared by address with objects found under this instance, so one that still
    // pointed at the template would fail.
    EXPECT_EQ(g->door.get(), door);
    EXPECT_EQ(g->lock.get(), lockObject->GetComponent<Lock>());
    EXPECT_EQ(g->lockByObject.get(), lockObject->GetComponent<Lock>());
    EXPECT_EQ(lockObject->GetComponent<Lock>()->code, 1234);
    // Find also reaches objects that are switched off.
    EXPECT_FALSE(room->transform()->Find("Shelf")->gameObject()->activeSelf());
}

TEST_F(PrefabTest, TwoInstancesAreIndependentAndTheirBindingsCallTheirOwnObjects) {
    auto prefab = Resources::LoadPrefab("Prefabs/Everything");
    ASSERT_TRUE(prefab);
    GameObject* first = prefab->Instantiate();
    GameObject* second = prefab->Instantiate();
    auto* a = first->GetComponent<Gadget>();
    auto* b = second->GetComponent<Gadget>();
    ASSERT_TRUE(a && b);
    // A change to one instance must not show in the other, which would happen if both shared their
    // component.
    a->count = 99;
    EXPECT_EQ(b->count, 3);
    EXPECT_NE(a->lock.get(), b->lock.get());
    // Checks the owner as well: two different locks could still be assigned to the wrong
    // instances.
    EXPECT_TRUE(a->lock->transform()->IsChildOf(first->transform()));
    EXPECT_TRUE(b->lock->transform()->IsChildOf(second->transform()));

    // Only the second instance's bindings run. They unlock its lock with "by-key", switch its door
    // off and bump its gadget, while the first instance must stay as it was loaded.
    InvokeBindings(b->onOpen, "onOpen");
    EXPECT_EQ(b->lock->unlockedWith, "by-key");
    EXPECT_EQ(a->lock->unlockedWith, "");
    EXPECT_FALSE(second->transform()->Find("Door")->gameObject()->activeSelf());
    EXPECT_TRUE(first->transform()->Find("Door")->gameObject()->activeSelf());
    EXPECT_EQ(b->bumps, 1);
    EXPECT_EQ(a->bumps, 0);
}

TEST_F(PrefabTest, MistakesAreLoggedWithPointersAndTheRestLoads) {
    auto prefab = Resources::LoadPrefab("Prefabs/Mistakes");
    ASSERT_TRUE(prefab);
    // The prefab's own count has to match the number of errors logged, and loading still returns a
    // prefab.
    EXPECT_EQ(prefab->errorCount(), 5);
    // Only the first text includes the file name. The others start at the JSON pointer, and each
    // is looked for as part of a message.
    const char* expected[] = {
        "Mistakes.prefab.json: /components/0/type: unknown component type \"NoSuchComponent\"",
        "/components/1/count: expected an integer, got string",
        "/components/1/colour: Gadget has no field \"colour\"",
        "/components/2/mode: 'Sideways' is not a value of Mode",
        "/components/2/door: dangling reference \"@Broken/Nowhere\"",
    };
    for (const char* text : expected) EXPECT_TRUE(world.log().Contains(text, LogLevel::Error)) << text;
    EXPECT_EQ(world.log().Count(LogLevel::Error), 5u);

    GameObject* broken = prefab->Instantiate();
    // The unknown component at index 0 is left out, so the gadgets from indices 1 and 2 of the
    // file are now 0 and 1.
    auto gadgets = broken->GetComponents<Gadget>();
    ASSERT_EQ(gadgets.size(), 2u);
    // Fields next to a wrong one in the same component are still read, and so are the children.
    EXPECT_FLOAT_EQ(gadgets[0]->speed, 2.5f);
    EXPECT_EQ(gadgets[1]->label, "still read");
    EXPECT_EQ(broken->transform()->Find("Fine")->GetComponent<Lock>()->code, 42);
}

// Children nested far beyond any real tree are refused, as prefab and as scene, with the file
// and the depth limit; building them used to recurse once per level until the stack ran out. A
// tree well inside the limit (two JSON levels per child) still loads whole.
TEST_F(PrefabTest, ChildrenNestedBeyondTheDepthLimitAreRefusedNamingTheFile) {
    // Each level opens an object and an array and the leaf opens one more object, so depth n nests
    // 2n + 1 levels.
    auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += R"({"name": "n", "children": [)";
        text += R"({"name": "leaf"})";
        for (int i = 0; i < depth; ++i) text += "]}";
        return text;
    };
    struct Case {
        int depth;
        bool loads;
    };
    // Depth 127 makes 255 levels and loads. Depth 128 makes 257, just over the limit of 256. The
    // last case is deep enough to show that the refusal itself does not depend on the stack.
    for (const Case& c : {Case{100, true}, Case{127, true}, Case{128, false}, Case{30000, false}}) {
        SCOPED_TRACE(c.depth);
        // Messages from an earlier case would otherwise satisfy the checks for this one.
        world.log().Clear();
        auto prefab = Prefab::FromText(nested(c.depth), "Deep.prefab.json");
        EXPECT_EQ(prefab != nullptr, c.loads);
        // The text is a single object and not an array, which a scene accepts as its one root.
        EXPECT_EQ(LoadSceneText(nested(c.depth), "DeepScene.prefab.json").empty(), !c.loads);
        if (c.loads) {
            Transform* at = prefab->templates().front()->transform();
            // Walks down one child per level, so reaching the leaf proves that no level was lost.
            for (int i = 0; i < c.depth; ++i) at = at->GetChild(0);
            EXPECT_EQ(at->gameObject()->name(), "leaf");
        } else {
            for (const char* file : {"Deep.prefab.json", "DeepScene.prefab.json"}) {
                EXPECT_TRUE(world.log().Contains(
                    Str(file,
                        ": invalid JSON: arrays and objects nested more than 256 levels deep (the limit)"),
                    LogLevel::Error))
                    << file;
            }
        }
    }
}

TEST_F(PrefabTest, SceneFileBuildsRootsUnderTheirOwnNames) {
    auto roots =
        LoadSceneText(R"([{"name": "Camera"}, {"name": "UICanvas", "children": [{"name": "Home"}]}])",
                      "inline.prefab.json");
    ASSERT_EQ(roots.size(), 2u);
    // Scene roots have no "(Clone)" after their names, so a path can start with the name in the
    // file.
    EXPECT_EQ(GameObject::Find("UICanvas/Home")->parent(), roots[1]);
    // Broken JSON gives an empty list of roots, and the error names the file passed in.
    EXPECT_TRUE(LoadSceneText("{ not json", "bad.prefab.json").empty());
    EXPECT_TRUE(world.log().Contains("bad.prefab.json: invalid JSON", LogLevel::Error));
}

TEST_F(PrefabTest, AwakeRunsAfterFieldsAndReferencesAreSet) {
    struct Checker : Behaviour {
        Ref<GameObject> other;
        bool sawOther = false;
        // Awake notes whether the reference was already set, since looking at it after the load
        // would not show the order.
        void Awake() override { sawOther = static_cast<bool>(other); }
        static void Reflect(TypeBuilder<Checker>& t) { t.Base<Behaviour>().Field("other", &Checker::other); }
    };
    // The type is local to this test, so the fixture does not register it.
    TypeRegistry::Register<Checker>("Checker");
    // A refers to B, its own child, which comes later in the text. The reference can only be set
    // once the whole tree exists, so Awake has to wait for that.
    auto roots = LoadSceneText(R"({"name": "A", "components": [{"type": "Checker", "other": "@A/B"}],
                                   "children": [{"name": "B"}]})",
                               "inline.prefab.json");
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_TRUE(roots[0]->GetComponent<Checker>()->sawOther);
}

// A file of more objects than any scene could use is refused before the first one is made, the
// objects listed as roots or as one object's children alike.
TEST(SceneFile, AFileOfMoreThanAHundredThousandObjectsIsRefusedWhole) {
    World world;
    std::string many;
    // The loop includes 100000 and so makes 100001 empty objects, one more than the limit.
    for (int i = 0; i <= 100000; ++i) many += i ? ",{}" : "{}";
    struct Case {
        const char* what;
        std::string text;
    };
    // The same list is placed at three depths, so a count of the roots alone, or of the first
    // root's children alone, would miss one of them.
    const Case cases[] = {
        {"roots", "[" + many + "]"},
        {"children", R"({"name": "Grid", "children": [)" + many + "]}"},
        {"children of roots", R"([{"name": "A"}, {"name": "Grid", "children": [)" + many + "]}]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.log().Clear();
        EXPECT_TRUE(LoadSceneText(c.text, "huge.prefab.json").empty());
        EXPECT_TRUE(world.log().Contains("huge.prefab.json: /: the file holds more than 100000 objects",
                                         LogLevel::Error));
        // Grid and A come before the excess in the text, so finding either would mean that objects
        // were made before the count was complete.
        EXPECT_EQ(GameObject::Find("Grid"), nullptr);
        EXPECT_EQ(GameObject::Find("A"), nullptr);
    }
}

// The counter is shared by all instances and outlives the scenes, so it tells how many objects
// woke up across a load. Tests set it back to 0 before counting again.
struct Counted : Behaviour {
    static inline int awakes = 0;
    void Awake() override { ++awakes; }
    static void Reflect(TypeBuilder<Counted>& t) { t.Base<Behaviour>(); }
};

// Scene loads asked for in one frame replace the scene once, with the last one asked for; a load
// that leaves nothing in the scene's place ends the run with exit code 1 (an empty screen with
// nothing to tap is no game).
TEST(SceneLoad, OneFrameOfAsksLoadsTheLastSceneOnceAndAFailedLoadStopsTheRun) {
    namespace fs = std::filesystem;
    World world;
    TypeRegistry::Register<Counted>("Counted");
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("latchkey-scenes-" + std::to_string(::getpid()));
    fs::create_directories(root / "Scenes");
    std::ofstream(root / "Scenes/A.prefab.json") << R"([{"name": "A", "components": [{"type": "Counted"}]}])";
    std::ofstream(root / "Scenes/B.prefab.json") << R"([{"name": "B", "components": [{"type": "Counted"}]}])";
    std::ofstream(root / "Scenes/Broken.prefab.json") << "[ {";
    Resources::SetContentRoot(root);

    // The asks are only queued here, and the scene changes in the next Step.
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(LoadSceneAsync("Scenes/A"));
    world.Step();
    EXPECT_EQ(Counted::awakes, 1);
    EXPECT_NE(GameObject::Find("A"), nullptr);
    // Asking again for the same scene loses nothing, so it is no reason for a warning.
    EXPECT_EQ(world.log().Count(LogLevel::Warning), 0u);

    Counted::awakes = 0;
    ASSERT_TRUE(LoadSceneAsync("Scenes/A"));
    ASSERT_TRUE(LoadSceneAsync("Scenes/B"));
    world.Step();
    // One awake means that A was not built and then thrown away on the way to B.
    EXPECT_EQ(Counted::awakes, 1);
    // This covers both the A that was showing before and the one just asked for.
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    EXPECT_NE(GameObject::Find("B"), nullptr);
    EXPECT_TRUE(world.log().Contains("only \"Scenes/B\" loads", LogLevel::Warning));
    EXPECT_FALSE(Engine::Current().quitRequested());

    // The ask itself succeeds even though the file is broken, and the failure shows when Step
    // performs the load.
    ASSERT_TRUE(LoadSceneAsync("Scenes/Broken"));
    world.Step();
    EXPECT_TRUE(
        world.log().Contains("nothing to show: the scene \"Scenes/Broken\" did not load", LogLevel::Error));
    EXPECT_TRUE(Engine::Current().quitRequested());
    EXPECT_EQ(Engine::Current().exitCode(), 1);
    fs::remove_all(root);
}

TEST(ResourcePaths, TraversalAndOddPathsAreRefused) {
    World world;
    // Covers a leading parent step, an absolute path, a backslash, parent steps in the middle and
    // at the end, and an empty name.
    for (const char* path : {"../x", "/etc/passwd", "a\\b", "Jsons/../../secret", "Jsons/..", ""}) {
        world.log().Clear();
        EXPECT_FALSE(Resources::LoadText(path)) << path;
        EXPECT_TRUE(world.log().Contains("refused", LogLevel::Error)) << path;
    }
    // The length 16 keeps the zero byte inside the string: 10 characters, the zero, then 5 more.
    // Passed on as a C string it would end at "Jsons/Note", which does exist, as the last check
    // shows.
    std::string withNul("Jsons/Note\0.json", 16);
    EXPECT_FALSE(Resources::LoadText(withNul));
    EXPECT_TRUE(world.log().Contains("NUL", LogLevel::Error));
    EXPECT_TRUE(Resources::LoadText("Jsons/Note"));
}

TEST(ResourcePaths, SymbolicLinkOutOfTheContentRootIsRefused) {
    World world;
    namespace fs = std::filesystem;
    // Root and target are separate entries in the temporary folder, so the target is not below the
    // root.
    fs::path root = fs::temp_directory_path() / ("latchkey-root-" + std::to_string(::getpid()));
    fs::path outside =
        fs::temp_directory_path() / ("latchkey-outside-" + std::to_string(::getpid()) + ".json");
    fs::create_directories(root);
    { std::ofstream(outside) << "{}"; }
    // The name "escape" has nothing odd in it, so only following the link shows that the file lies
    // elsewhere.
    fs::create_symlink(outside, root / "escape.json");
    Resources::SetContentRoot(root);
    EXPECT_FALSE(Resources::LoadText("escape"));
    EXPECT_TRUE(world.log().Contains("outside the content folder", LogLevel::Error));
    // Removing the folder deletes the link but not its target, which is why the outside file is
    // removed separately.
    fs::remove_all(root);
    fs::remove(outside);
}

TEST(ResourceCache, CachesUntilUnloaded) {
    World world;
    // The pointer is held to the end, so the object loaded after Unload cannot get the same
    // address and the comparison of pointers is reliable.
    auto first = Resources::LoadText("Jsons/Note");
    EXPECT_EQ(first, Resources::LoadText("Jsons/Note"));
    // Unload drops the cache's entry, while the text held by first remains valid.
    Resources::Unload("Jsons/Note");
    auto again = Resources::LoadText("Jsons/Note");
    ASSERT_TRUE(again);
    EXPECT_NE(first, again);
    EXPECT_FALSE(Resources::LoadText("Jsons/Missing"));
}

}  // namespace
}  // namespace engine::testing
