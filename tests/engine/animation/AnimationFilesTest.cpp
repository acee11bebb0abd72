// Controller and clip files: transition conditions on each parameter type, and broken files that
// log every mistake with its JSON pointer and still load the rest.
#include <functional>

#include "tests/engine/animation/AnimationWorld.h"

namespace engine::testing {
namespace {

using AnimationFilesTest = AnimationWorld;

// A controller whose only transition, A → B, tests `condition`.
std::string OneTransition(const std::string& condition) {
    // The condition is pasted between JSON quotes unescaped, so it may not hold a double quote or
    // a backslash. Neither state names a clip, so only the parameters can decide whether the
    // animator ends in A or B.
    return R"({ "parameters": [ { "name": "b", "type": "bool" }, { "name": "i", "type": "int", "default": 1 },
                                { "name": "f", "type": "float" }, { "name": "t", "type": "trigger" } ],
                "layers": [ { "states": [ { "name": "A" }, { "name": "B" } ],
                              "transitions": [ { "from": "A", "to": "B", "conditions": [ ")" +
           condition + R"(" ] } ] } ] })";
}

// Every row gets its own controller and animator in one shared world, and a single step then
// evaluates them all at once.
TEST_F(AnimationFilesTest, ConditionsCompareEachKindOfParameter) {
    struct Case {
        const char* condition;
        // Runs after the controller is assigned, because the parameter names it sets are declared
        // there.
        std::function<void(Animator&)> set;
        bool switches;
    };
    // Leaves the parameters as the controller declares them: "i" is 1, "b" reads false and the
    // trigger is unset.
    auto none = [](Animator&) {};
    // The rows' order matters: the check after the loops picks the fired trigger row by its index,
    // 14, so a row added above it shifts that number.
    const Case cases[] = {
        {"b", [](Animator& a) { a.SetBool("b", true); }, true},
        {"b", none, false},
        {"!b", none, true},
        {"b == false", [](Animator& a) { a.SetBool("b", true); }, false},
        {"b != false", [](Animator& a) { a.SetBool("b", true); }, true},
        {"i > 2", [](Animator& a) { a.SetInteger("i", 3); }, true},
        {"i > 2", [](Animator& a) { a.SetInteger("i", 2); }, false},
        {"i >= 2", [](Animator& a) { a.SetInteger("i", 2); }, true},
        {"i == 1", none, true},  // the default
        {"i != 1", none, false},
        {"i <= -1", [](Animator& a) { a.SetInteger("i", -1); }, true},
        {"f < 0.5", [](Animator& a) { a.SetFloat("f", 0.25f); }, true},
        {"f < 0.5", [](Animator& a) { a.SetFloat("f", 0.5f); }, false},
        {"f==0.5", [](Animator& a) { a.SetFloat("f", 0.5f); }, true},
        {"t", [](Animator& a) { a.SetTrigger("t"); }, true},
        {"t", none, false},
    };
    std::vector<Animator*> animators;
    for (const Case& c : cases) {
        auto controller =
            AnimatorController::FromText(OneTransition(c.condition), "conditions.controller.json");
        ASSERT_TRUE(controller);
        // A condition that failed to parse would lose its transition and stay in A, so rows
        // expecting no switch would pass for the wrong reason. Zero errors rules that out.
        EXPECT_EQ(controller->errorCount(), 0) << c.condition;
        auto* animator = GameObject::Create(c.condition)->AddComponent<Animator>();
        animator->set_runtimeAnimatorController(controller);
        c.set(*animator);
        animators.push_back(animator);
    }
    // One frame is enough, since a transition whose condition holds is taken on the first one.
    world.Step();
    // Each row pushed exactly one animator, or the assertion ended the test, so the same index
    // fits both lists.
    for (size_t i = 0; i < animators.size(); ++i) {
        EXPECT_EQ(animators[i]->GetCurrentAnimatorStateInfo(0).IsName("B"), cases[i].switches)
            << cases[i].condition;
    }
    EXPECT_FALSE(animators[14]->GetBool("t"));  // the trigger was used up by its transition
}

TEST_F(AnimationFilesTest, ABrokenConditionIsLoggedAndDropsItsTransition) {
    // Each pair is a condition and the text expected after its JSON pointer. For "i => 2" the
    // operator is read as "=" alone, which is what the message quotes.
    const std::pair<const char*, const char*> cases[] = {
        {"i > two", "\"i > two\": \"two\" is not a whole number (i is int)"},
        {"f < 0,5", "\"f < 0,5\": \"0,5\" is not a number (f is float)"},
        {"b > 1", "\"b > 1\": a bool compares with == or != to true or false"},
        {"t == true", "\"t == true\": a trigger is tested alone, without a comparison"},
        {"i", "\"i\": an int or float parameter needs a comparison such as \"> 2\""},
        {"i => 2", "\"i => 2\": unknown operator \"=\" (== != > < >= <=)"},
        {"x > 1", "no parameter named \"x\" (in \"x > 1\")"},
    };
    for (const auto& [condition, message] : cases) {
        // The log is shared by the whole test, so without clearing it the count of one error below
        // would fail from the second case on.
        world.log().Clear();
        auto controller =
            AnimatorController::FromText(OneTransition(condition), "conditions.controller.json");
        ASSERT_TRUE(controller);
        // The whole transition goes, not just its condition, as it would otherwise remain with an
        // empty condition list.
        EXPECT_TRUE(controller->layers()[0].transitions.empty()) << condition;
        EXPECT_TRUE(world.log().Contains(
            std::string("conditions.controller.json: /layers/0/transitions/0/conditions/0: ") + message,
            LogLevel::Error))
            << condition;
        // Exactly one entry means the mistake causes no follow-on errors.
        EXPECT_EQ(world.log().Count(LogLevel::Error), 1u) << condition;
    }
}

TEST_F(AnimationFilesTest, ABrokenControllerLogsPointersAndLoadsTheRest) {
    auto controller =
        std::dynamic_pointer_cast<AnimatorController>(Resources::Load("controller", "Anims/Broken"));
    ASSERT_TRUE(controller);
    // Ten messages belong to the controller and five to the clip. Pointers count entries as they
    // stand in the file, while loaded lists close the gaps: the nameless /states/2 is dropped, so
    // later states sit one index lower in memory.
    const char* const messages[] = {
        "Anims/Broken.controller.json: /parameters/1/type: unknown parameter type \"integer\" (bool, int, "
        "float or "
        "trigger)",
        "Anims/Broken.controller.json: /parameters/2: a second parameter named \"isOpen\"",
        "Anims/Broken.controller.json: /layers/0/wobble: unknown key \"wobble\"",
        "Anims/Broken.controller.json: /layers/0/states/1/clip: asset \"clip:Anims/Missing\" not found",
        "Anims/Broken.controller.json: /layers/0/states/2: a state needs \"name\"",
        "Anims/Broken.controller.json: /layers/0/states/3/speed: expected a number, got string",
        "Anims/Broken.controller.json: /layers/0/defaultState: no state named \"Nowhere\" in this layer",
        "Anims/Broken.controller.json: /layers/0/transitions/1/to: no state named \"Attic\" in this layer",
        "Anims/Broken.controller.json: /layers/0/transitions/2/conditions/0: \"isOpen = false\": a bool "
        "compares",
        "Anims/Broken.controller.json: /layers/0/transitions/3/conditions/0: no parameter named \"level\"",
        // The clip the state "Shaky" plays is broken too.
        "Anims/Broken.anim.json: /sprite/1: a key needs \"value\"",
        "Anims/Broken.anim.json: /position/0/value/1: expected a number, got string",
        "Anims/Broken.anim.json: /events/0: the event \"Late\" at 2 s lies beyond the clip's length of 1 s",
        "Anims/Broken.anim.json: /events/2: give either \"time\" or \"frame\", not both",
        "Anims/Broken.anim.json: /bounce: unknown key \"bounce\"",
    };
    for (const char* message : messages)
        EXPECT_TRUE(world.log().Contains(message, LogLevel::Error)) << message;
    // Together with the loop above, this shows that nothing unlisted was logged, so a new mistake
    // in either fixture needs its message here.
    EXPECT_EQ(world.log().Count(LogLevel::Error), std::size(messages));
    // Covers the controller's own mistakes only; the clip keeps its own count, checked below as 5,
    // and 10 + 5 gives the 15 messages listed.
    EXPECT_EQ(controller->errorCount(), 10);

    // What was right is there: one parameter, four states (Ghost without its clip), the first as
    // the default, one transition.
    ASSERT_EQ(controller->parameters().size(), 1u);
    const AnimatorLayer& layer = controller->layers().at(0);
    std::vector<std::string> states;
    for (const auto& state : layer.states) states.push_back(state.name);
    // The order is compared too, because the checks below reach Ghost as index 1 and Shaky as
    // index 3.
    EXPECT_EQ(states, (std::vector<std::string>{"Closed", "Ghost", "Open", "Shaky"}));
    EXPECT_FALSE(layer.states[1].clip);
    // An index into the loaded states; the unknown name "Nowhere" falls back to 0, which is
    // Closed.
    EXPECT_EQ(layer.defaultState, 0);
    ASSERT_EQ(layer.transitions.size(), 1u);

    const AnimationClip& shaky = *layer.states[3].clip;
    EXPECT_EQ(shaky.errorCount(), 5);
    // The sprite key without a value was dropped and the other one kept.
    EXPECT_EQ(shaky.tracks().at(0).sprite.size(), 1u);
    // Events 0 and 2 were rejected, which leaves the one between them.
    ASSERT_EQ(shaky.events().size(), 1u);
    EXPECT_EQ(shaky.events()[0].functionName, "Fine");

    // And it runs.
    auto* animator = GameObject::Create("Door")->AddComponent<Animator>();
    // Transitions 1 to 3 were dropped, so the one left must be the first, and it has to lead to
    // Open once isOpen is true. The duplicate isOpen did not displace the usable bool.
    animator->set_runtimeAnimatorController(controller);
    animator->SetBool("isOpen", true);
    world.Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
}

}  // namespace
}  // namespace engine::testing
