// The easing curves against the textbook formulas, and their names in the registry.
#include <gtest/gtest.h>

#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

// Expected values worked out apart from the engine (the usual closed forms: back overshoot
// 1.70158, elastic period 0.3 (0.45 in-out), bounce 7.5625 / 2.75, spring and a 0.3-period punch).
struct Case {
    // Also fixes the row's place in the table: the enum's numeric value must equal the row's
    // index.
    EaseType type;
    // The exact spelling expected from the registry; also printed when a check on this row fails.
    const char* name;
    // Curve values at times 0, 0.25, 0.5 and 1. The outer two are compared exactly, the inner two
    // within 2e-6.
    float at0, at025, at05, at1;
};
// Rows follow the enum's order, one for each value, so a new curve needs its row at the matching
// index. Values may leave the range 0 to 1, as the back and elastic curves do, and punch ends at 0
// where the others end at 1.
const Case kCases[] = {
    {EaseType::easeInQuad, "easeInQuad", 0, 0.0625f, 0.25f, 1},
    {EaseType::easeOutQuad, "easeOutQuad", 0, 0.4375f, 0.75f, 1},
    {EaseType::easeInOutQuad, "easeInOutQuad", 0, 0.125f, 0.5f, 1},
    {EaseType::easeInCubic, "easeInCubic", 0, 0.015625f, 0.125f, 1},
    {EaseType::easeOutCubic, "easeOutCubic", 0, 0.578125f, 0.875f, 1},
    {EaseType::easeInOutCubic, "easeInOutCubic", 0, 0.0625f, 0.5f, 1},
    {EaseType::easeInQuart, "easeInQuart", 0, 0.00390625f, 0.0625f, 1},
    {EaseType::easeOutQuart, "easeOutQuart", 0, 0.6835938f, 0.9375f, 1},
    {EaseType::easeInOutQuart, "easeInOutQuart", 0, 0.03125f, 0.5f, 1},
    {EaseType::easeInQuint, "easeInQuint", 0, 0.0009765625f, 0.03125f, 1},
    {EaseType::easeOutQuint, "easeOutQuint", 0, 0.7626953f, 0.96875f, 1},
    {EaseType::easeInOutQuint, "easeInOutQuint", 0, 0.015625f, 0.5f, 1},
    {EaseType::easeInSine, "easeInSine", 0, 0.07612047f, 0.2928932f, 1},
    {EaseType::easeOutSine, "easeOutSine", 0, 0.3826834f, 0.7071068f, 1},
    {EaseType::easeInOutSine, "easeInOutSine", 0, 0.1464466f, 0.5f, 1},
    {EaseType::easeInExpo, "easeInExpo", 0, 0.005524272f, 0.03125f, 1},
    {EaseType::easeOutExpo, "easeOutExpo", 0, 0.8232233f, 0.96875f, 1},
    {EaseType::easeInOutExpo, "easeInOutExpo", 0, 0.015625f, 0.5f, 1},
    {EaseType::easeInCirc, "easeInCirc", 0, 0.03175416f, 0.1339746f, 1},
    {EaseType::easeOutCirc, "easeOutCirc", 0, 0.6614378f, 0.8660254f, 1},
    {EaseType::easeInOutCirc, "easeInOutCirc", 0, 0.0669873f, 0.5f, 1},
    {EaseType::linear, "linear", 0, 0.25f, 0.5f, 1},
    {EaseType::spring, "spring", 0, 0.6633367f, 1.051016f, 1},
    {EaseType::easeInBounce, "easeInBounce", 0, 0.02734375f, 0.234375f, 1},
    {EaseType::easeOutBounce, "easeOutBounce", 0, 0.4726562f, 0.765625f, 1},
    {EaseType::easeInOutBounce, "easeInOutBounce", 0, 0.1171875f, 0.5f, 1},
    {EaseType::easeInBack, "easeInBack", 0, -0.06413656f, -0.0876975f, 1},
    {EaseType::easeOutBack, "easeOutBack", 0, 0.8174097f, 1.087697f, 1},
    {EaseType::easeInOutBack, "easeInOutBack", 0, -0.09968184f, 0.5f, 1},
    {EaseType::easeInElastic, "easeInElastic", 0, -0.005524272f, -0.015625f, 1},
    {EaseType::easeOutElastic, "easeOutElastic", 0, 0.9116117f, 1.015625f, 1},
    {EaseType::easeInOutElastic, "easeInOutElastic", 0, 0.01196944f, 0.5f, 1},
    {EaseType::punch, "punch", 0, -0.1530931f, -0.02706329f, 0},
};

// Walks the table once, checking for each curve its number, its registered name, its four sample
// values and a tween scaled by it. That tween runs downwards from 2 to -2, so easeInQuad at half
// time gives 2 - 4 * 0.25 = 1; its looser tolerance allows for the curve's error growing fourfold.
TEST(EaseTest, EveryCurveMatchesItsFormulaAndIsRegisteredByNameInOrder) {
    World world;  // registers the engine's enums
    const EnumInfo* names = TypeRegistry::FindEnumByName("EaseType");
    ASSERT_NE(names, nullptr);
    // Equal counts make a registered curve without a row fail, which the loop alone would miss
    // because it visits only the table.
    ASSERT_EQ(names->values.size(), std::size(kCases));
    for (size_t i = 0; i < std::size(kCases); ++i) {
        const Case& c = kCases[i];
        EXPECT_EQ(static_cast<size_t>(c.type), i) << c.name;
        // The result is a pointer that may be null for an unregistered value, so the next line
        // tests it before comparing the text.
        const std::string* registered = names->NameOf(static_cast<int64_t>(c.type));
        EXPECT_TRUE(registered && *registered == c.name) << c.name;
        // Exact on purpose: a tween must start right on its first value. The bare formula for
        // easeInExpo, 2^(10(t - 1)), gives about 0.001 at time 0, so the end points need exact
        // results of their own.
        EXPECT_EQ(EaseCurve(c.type, 0), c.at0) << c.name;
        EXPECT_NEAR(EaseCurve(c.type, 0.25f), c.at025, 2e-6) << c.name;
        EXPECT_NEAR(EaseCurve(c.type, 0.5f), c.at05, 2e-6) << c.name;
        EXPECT_EQ(EaseCurve(c.type, 1), c.at1) << c.name;
        // A from → to tween scales the same curve.
        EXPECT_NEAR(EaseBetween(c.type, 2, -2, 0.5f), 2 - 4 * c.at05, 1e-5) << c.name;
    }
    // Pins the number itself. The loop only proves that enum and table agree, so moving linear in
    // both together would pass there but fail here.
    EXPECT_EQ(static_cast<int>(EaseType::linear), 21);
    const EnumInfo* loops = TypeRegistry::FindEnumByName("LoopType");
    ASSERT_NE(loops, nullptr);
    // Starts at -1 so that a lookup which leaves it unwritten also fails the comparison below.
    int64_t pingPong = -1;
    EXPECT_TRUE(loops->ValueOf("pingPong", &pingPong));
    EXPECT_EQ(pingPong, static_cast<int64_t>(LoopType::pingPong));
}

}  // namespace
}  // namespace engine::testing
