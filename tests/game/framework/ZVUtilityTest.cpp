// The framework's small routines where they can go wrong: clock texts, colour texts both ways,
// rotations and projections, the renderer order, the scene and input helpers, local time stamps,
// JPEG files, random picks that use each element once, and lookups of missing keys.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>

#include "engine/assets/Bitmap.h"
#include "engine/core/Core.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/DictionaryExtension.h"
#include "game/framework/ZVUtility.h"
#include "tests/support/Expect.h"
#include "tests/support/TempFolder.h"
#include "tests/support/World.h"

namespace Zelvo {
namespace {

using engine::Vec2;
using engine::Vec3;

// Fixes a tolerance for the rotation results: the cosine of a float quarter turn is tiny but not
// exactly zero.
void ExpectNear(Vec2 actual, Vec2 expected) {
    engine::testing::ExpectNear(actual, expected, 1e-5f);
}

TEST(ZVUtility, TimeTexts) {
    struct Case {
        int time;
        bool isHour;
        const char* text;
    };
    // 3725 is 1 hour, 2 minutes and 5 seconds. Without the hour field the minutes simply run past
    // 59, giving 62:05. With it, whole days are dropped: 86400 + 3661 leaves 3661, shown as
    // 01:01:01.
    const Case cases[] = {
        {3725, true, "01:02:05"},  {65, false, "01:05"},   {0, false, "00:00"},
        {0, true, "00:00:00"},     {3725, false, "62:05"}, {86400 + 3661, true, "01:01:01"},
        {86399, true, "23:59:59"}, {59, false, "00:59"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZVUtility::TimeToString(c.time, c.isHour), c.text) << c.time << " " << c.isHour;
    }
}

TEST(ZVUtility, ColourTextsBothWays) {
    EXPECT_EQ(ZVUtility::ColorToHex({1, 0, 0, 1}), "FF0000FF");
    // The second component, 0.1, gives 25.5 and rounds to 26, written 1A. Values above 1 and below
    // 0 end at FF and 00.
    EXPECT_EQ(ZVUtility::ColorToHex({0.5f, 0.1f, 1.5f, -1}), "801AFF00");  // 127.5 rounds to even; clamped
    EXPECT_EQ(ZVUtility::HexToColor("FF000080"), (engine::Color{1, 0, 0, 128 / 255.0f}));
    // Both letter cases are accepted and only the first eight characters count: 0a, 0B, 0c and FF
    // are 10, 11, 12 and 255.
    EXPECT_EQ(ZVUtility::HexToColor("0a0B0cFFtrailing"), engine::Color::FromBytes(10, 11, 12, 255));

    engine::Debug::Capture log;
    // The last four texts have eight characters, so a length check alone would let them through.
    // The sign and the space each start a pair of digits, where a parser like strtol would accept
    // them.
    for (const char* bad : {"", "FF0000", "GG0000FF", "FF00-0FF", "#FF0000F", "FF 000FF"}) {
        // Empties the capture so that the count below covers this text only.
        log.Clear();
        // A text that cannot be read gives a default colour and an error in the log, not an
        // exception.
        EXPECT_EQ(ZVUtility::HexToColor(bad), engine::Color{}) << bad;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << bad;
    }
}

TEST(ZVUtility, RotationsProjectionsAndAngles) {
    const float quarter = engine::kPi / 2;
    Vec2 v{2, 0};
    // Changes the vector in place. Angles are in radians, and a positive one turns
    // counter-clockwise.
    ZVUtility::RotateSelf(quarter, v);
    ExpectNear(v, {0, 2});
    // Turns the second argument around the third: the offset (1, 0) becomes (0, 1), and adding the
    // pivot (1, 1) back gives (1, 2).
    ExpectNear(ZVUtility::RotatePos(quarter, {2, 1}, {1, 1}), {1, 2});
    ExpectNear(ZVUtility::RotatePos(-quarter, {1, 2}, {1, 1}), {2, 1});

    // The arguments are a point on the line, its slope, and the point to project. The foot of (2,
    // 0) on y = x is (1, 1).
    ExpectNear(ZVUtility::GetProjectivePoint({0, 0}, 1, {2, 0}), {1, 1});
    // A slope of 0 is the special case, because the perpendicular then has no finite slope. The
    // line is y = 3, so only the x of the point is kept.
    ExpectNear(ZVUtility::GetProjectivePoint({0, 3}, 0, {5, -2}), {5, 3});

    // The first argument is the corner, and the result is in degrees, unlike the radians of the
    // rotations above.
    EXPECT_NEAR(ZVUtility::Angle({1, 1}, {2, 1}, {1, 5}), 90, 1e-4);
    EXPECT_NEAR(ZVUtility::Angle({0, 0}, {1, 0}, {-1, 0}), 180, 1e-4);
    // One side has no length here, so the angle is undefined; the result is 0 and not a NaN.
    EXPECT_EQ(ZVUtility::Angle({1, 1}, {1, 1}, {3, 3}), 0);

    // The turn points the up vector at the target, on either side.
    for (Vec3 target : {Vec3{3, 4}, Vec3{-3, 4}, Vec3{-1, -1}, Vec3{1, -5}, Vec3{0, -2}}) {
        // Not the origin, so a turn computed from the target's position instead of the offset
        // would fail. The loop's values are offsets added to this point.
        const Vec3 from{1, 1};
        // Turning the up vector shows the direction the rotation really gives. Straight down is
        // the hard value, being exactly opposite to up.
        const Vec3 pointing = ZVUtility::GetTargetAngle(from, from + target) * Vec3{0, 1, 0};
        const float length = target.Length();
        EXPECT_TRUE(engine::NearlyEqual(pointing, target / length, 1e-4f))
            << target.x << "," << target.y << " -> " << pointing.x << "," << pointing.y;
    }
}

TEST(ZVUtility, RenderersSortByLayerThenOrderThenDepth) {
    engine::testing::World world;
    auto make = [](int layer, int order, float z) {
        auto* renderer = engine::GameObject::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
        renderer->set_sortingLayer(layer);
        renderer->set_sortingOrder(order);
        renderer->transform()->set_position({0, 0, z});
        return renderer;
    };
    // Every row is compared with this renderer: layer 1, order 5, depth 0.
    const auto* base = make(1, 5, 0);
    struct Case {
        const engine::SpriteRenderer* other;
        int sign;  // of RenederSorting(base, other)
    };
    // The lower-ranked keys pull the other way where they can. In the first row order and depth
    // would put the base last, yet the larger layer of the other decides. With layer and order
    // equal, the smaller z comes first.
    const Case cases[] = {
        {make(2, 0, -9), -1}, {make(0, 9, 9), 1},  {make(1, 6, -9), -1}, {make(1, 4, 9), 1},
        {make(1, 5, 1), -1},  {make(1, 5, -1), 1}, {make(1, 5, 0), 0},
    };
    for (const Case& c : cases) {
        const int result = ZVUtility::RenederSorting(*base, *c.other);
        // Reduces the result to its sign, since the table fixes only the direction and not the
        // size.
        EXPECT_EQ((result > 0) - (result < 0), c.sign);
        // Swapping the arguments must negate the result, and equal renderers give 0; a sort relies
        // on this symmetry.
        EXPECT_EQ(ZVUtility::RenederSorting(*c.other, *base), -result);
    }
}

TEST(ZVUtility, SceneHelpers) {
    engine::testing::World world;
    // Notes names as objects are destroyed, which makes the order of destruction visible.
    struct Recorder : engine::Behaviour {
        std::vector<std::string>* order = nullptr;
        void OnDestroy() override { order->push_back(gameObject()->name()); }
    };
    std::vector<std::string> destroyed;
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    for (const char* name : {"A", "B", "C"}) {
        engine::GameObject::Create(name, parent->transform())->AddComponent<Recorder>()->order = &destroyed;
    }
    // The inactive object is made before the active one of the same name, so returning it proves
    // that inactive roots are not passed over.
    engine::GameObject* hidden = engine::GameObject::Create("Top");
    hidden->SetActive(false);
    engine::GameObject::Create("Top");
    engine::GameObject::Create("Child", hidden->transform());

    EXPECT_EQ(ZVUtility::GetTopObject("Top"), hidden);  // roots, active or not, in order
    EXPECT_EQ(ZVUtility::GetTopObject("Child"), nullptr);
    EXPECT_EQ(ZVUtility::GetTopObject("A"), nullptr);

    ZVUtility::DestroyChildren(parent->transform());
    // The children go from last to first, the reverse of their creation.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"C", "B", "A"}));
    // The children are gone as soon as the call returns; no frame is stepped in between.
    EXPECT_EQ(parent->transform()->childCount(), 0);

    engine::Transform* t = parent->transform();
    // Position, rotation and scale are all moved off their defaults first, otherwise a reset that
    // did nothing would pass.
    t->set_localPosition({1, 2, 3});
    t->set_localEulerAngles({0, 0, 30});
    t->set_localScale({2, 2, 2});
    ZVUtility::ResetLocalTransform(t);
    EXPECT_EQ(t->localPosition(), (Vec3{0, 0, 0}));
    // For a unit quaternion, w = 1 means no rotation at all.
    EXPECT_EQ(t->localRotation().w, 1);
    EXPECT_EQ(t->localScale(), Vec3::One());
}

TEST(ZVUtility, InputDownGivesTheFingerOnlyInTheFrameTheTouchBegan) {
    engine::testing::World world;
    struct Watcher : engine::Behaviour {
        std::vector<int> seen;
        void Update() override { seen.push_back(ZVUtility::InputDown()); }
    };
    auto* watcher = engine::GameObject::Create("Watcher")->AddComponent<Watcher>();
    world.Step();
    world.Press({10, 10});
    world.Step();
    world.Release({10, 10});
    // Four values from two steps, a press and a release, so each of those calls runs one frame.
    // Finger 0 appears in the press frame alone; holding and lifting both give -1.
    EXPECT_EQ(watcher->seen, (std::vector<int>{-1, 0, -1, -1}));
}

TEST(ZVUtility, TimeStampIsTheLocalWallClockReadAsUtc) {
    const char* saved = std::getenv("TZ");
    // Copied at once, because the setenv calls below may invalidate the pointer from getenv.
    const std::string previous = saved ? saved : "";
    // POSIX zone texts count hours west of UTC, so JST-9 lies nine hours ahead and EST5 five hours
    // behind. None of the three has daylight saving, which keeps the offsets fixed all year.
    for (const auto& [zone, offset] : {std::pair{"UTC0", 0}, {"JST-9", 9 * 3600}, {"EST5", -5 * 3600}}) {
        setenv("TZ", zone, 1);
        tzset();
        const long long expected = static_cast<long long>(std::time(nullptr)) + offset;
        // The two clock reads can fall on either side of a second, so a difference of one is
        // allowed.
        EXPECT_NEAR(static_cast<double>(ZVUtility::GetTimeStamp()), static_cast<double>(expected), 1.5)
            << zone;
    }
    // An unset variable and an empty one are different states, so the original one is restored
    // exactly.
    if (saved) {
        setenv("TZ", previous.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    // The C library has to read the restored variable again, or later tests in this process would
    // keep the last zone of the loop.
    tzset();
}

TEST(ZVUtility, SaveJpgWritesAJpegOverAnyOldFile) {
    engine::testing::TempFolder folder;
    const std::string path = folder.File("shot.jpg");
    engine::testing::TempFolder::Write(path, "old contents that are much longer than nothing at all");
    engine::Bitmap picture(16, 8, {200, 30, 30, 255});
    ASSERT_TRUE(ZVUtility::SaveJPG(path, picture));
    EXPECT_TRUE(ZVUtility::isFileExists(path));
    const std::string bytes = engine::testing::TempFolder::Read(path);
    ASSERT_GE(bytes.size(), 4u);
    // A JPEG starts with the marker FF D8, and the next marker begins with another FF.
    EXPECT_EQ(bytes.substr(0, 3), "\xFF\xD8\xFF");
    // The end marker has to be the very last thing in the file, so nothing of the old contents may
    // follow it.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\xFF\xD9");

    engine::Debug::Capture log;
    // The parent folder does not exist: the failure is reported by the return value and one
    // warning.
    EXPECT_FALSE(ZVUtility::SaveJPG(folder.File("missing/shot.jpg"), picture));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    // A path that exists but is a folder does not count as a file.
    EXPECT_FALSE(ZVUtility::isFileExists(folder.path().string()));
}

TEST(ZVUtility, RandomPicksThatDeleteUseEachElementOnce) {
    engine::testing::World world;
    std::vector<std::string> bag = {"a", "b", "c", "d"};
    // This pick must leave the bag alone: all four letters are still drawn below.
    EXPECT_TRUE(ZVUtility::GetRandomItemFromList(bag).has_value());
    std::vector<std::string> drawn;
    // An empty bag gives no value, which ends the loop.
    while (std::optional<std::string> item = ZVUtility::GetRandomItemFromListDelete(bag))
        drawn.push_back(*item);
    // The draws come in random order; sorting leaves only the question whether each letter came
    // exactly once.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(ZVUtility::GetRandomItemFromList(bag), std::nullopt);
}

TEST(ZVUtility, SmallChecks) {
    // In C++ the remainder of -3 by 2 is -1, so a test for a remainder of 1 would call it even.
    EXPECT_TRUE(ZVUtility::IsOdd(-3));
    EXPECT_FALSE(ZVUtility::IsOdd(-4));
    EXPECT_EQ(ZVUtility::Abs(-7), 7);
    EXPECT_FALSE(ZVUtility::Contains({0, 0, 10, 10}, {1, 1, 2, 2}));
    EXPECT_TRUE(ZVUtility::EqualColor32({1, 2, 3, 4}, {1, 2, 3, 4}));
    // Only the last component differs, so alpha takes part in the comparison.
    EXPECT_FALSE(ZVUtility::EqualColor32({1, 2, 3, 4}, {1, 2, 3, 5}));
}

TEST(ZVUtility, ChineseMeansChineseOrSimplifiedChinese) {
    using engine::SystemLanguage;
    engine::testing::World world;
    for (const auto& [language, chinese] : {std::pair{SystemLanguage::Chinese, true},
                                            {SystemLanguage::ChineseSimplified, true},
                                            {SystemLanguage::ChineseTraditional, false},
                                            {SystemLanguage::Japanese, false}}) {
        // The language changes between rounds, so an answer remembered from the first call would
        // fail at the third row.
        world.engine().platform().SetLanguage(language);
        EXPECT_EQ(ZVUtility::IsChinese(), chinese) << engine::LanguageName(language);
    }
}

TEST(DictionaryExtension, AMissingKeyGivesTheDefaultValue) {
    int panel = 5;
    // The map is const, so the lookup cannot insert the missing key as operator[] would.
    const std::map<int, int*> panels = {{1, &panel}};
    EXPECT_EQ(DictionaryExtension::TryGet(panels, 1), &panel);
    // For a pointer the default is null, so callers can test the result directly; the shared
    // pointer and the string below come back empty in the same way.
    EXPECT_EQ(DictionaryExtension::TryGet(panels, 2), nullptr);
    const std::map<std::string, std::shared_ptr<int>> shared = {{"a", std::make_shared<int>(1)}};
    EXPECT_EQ(DictionaryExtension::TryGet(shared, "b"), nullptr);
    const std::map<int, std::string> paths = {{0, "UIPanel/Home"}};
    EXPECT_EQ(DictionaryExtension::TryGet(paths, 3), "");
}

}  // namespace
}  // namespace Zelvo
