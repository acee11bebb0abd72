// What tweens reach besides transforms: colours found through the type registry or a C++
// accessor, and callbacks by method name on registered components.
#include <gtest/gtest.h>

#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/ColorChannel.h"
#include "engine/tween/Tween.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

// A colour as a plain registered field.
struct Tint : Component {
    Color color{1, 0, 0, 1};
    static void Reflect(TypeBuilder<Tint>& t) { t.Base<Component>().Field("color", &Tint::color); }
};

// A colour behind a setter that must run (a graphic marks itself for redrawing, say).
struct Swatch : Component {
    Color shade{0, 1, 0, 1};
    int writes = 0;
    Color color() const { return shade; }
    void set_color(Color c) {
        shade = c;
        ++writes;
    }
    static void Reflect(TypeBuilder<Swatch>& t) {
        t.Base<Component>().Property("color", &Swatch::color, &Swatch::set_color);
    }
};

// Registered, but its colour field has another name: not tintable.
struct Label : Component {
    Color textColor{0, 0, 0, 1};
    static void Reflect(TypeBuilder<Label>& t) { t.Base<Component>().Field("textColor", &Label::textColor); }
};

// Not registered at all; reached through a C++ accessor.
struct MaterialHolder : Component {
    Color materialColor{0, 0, 1, 1};
    Color main() const { return materialColor; }
    void set_main(Color c) { materialColor = c; }
};

struct Receiver : Behaviour {
    std::vector<std::string> heard;
    void OnTweenStart(const std::string& text) { heard.push_back("start:" + text); }
    void OnTweenDone(Object* param) {
        heard.push_back("done:" + (param ? param->name() : std::string("null")));
    }
    void Progress(float value) { heard.push_back("progress:" + Str(value)); }
    void Broken() { throw std::runtime_error("receiver broke"); }
    static void Reflect(TypeBuilder<Receiver>& t) {
        t.Base<Behaviour>()
            .Method("OnTweenStart", &Receiver::OnTweenStart)
            .Method("OnTweenDone", &Receiver::OnTweenDone)
            .Method("Progress", &Receiver::Progress)
            .Method("Broken", &Receiver::Broken);
    }
};

class TweenTargetsTest : public ::testing::Test {
protected:
    TweenTargetsTest() {
        TypeRegistry::Register<Tint>("TweenTestTint");
        TypeRegistry::Register<Swatch>("TweenTestSwatch");
        TypeRegistry::Register<Label>("TweenTestLabel");
        TypeRegistry::Register<Receiver>("TweenTestReceiver");
        ColorChannel::AddAccessor(&MaterialHolder::main, &MaterialHolder::set_main);
    }
    World world;
};

TEST_F(TweenTargetsTest, ColourTweensReachRegisteredColourFieldsAndAccessorsOfChildrenWhenAsked) {
    struct Case {
        bool includeChildren;
        bool childTinted;
    };
    for (Case c : {Case{false, false}, Case{true, true}}) {
        GameObject* root = GameObject::Create("Root");
        auto* tint = root->AddComponent<Tint>();
        auto* label = root->AddComponent<Label>();
        GameObject* child = GameObject::Create("Child", root->transform());
        auto* swatch = child->AddComponent<Swatch>();
        GameObject* hidden = GameObject::Create("Hidden", child->transform());
        hidden->SetActive(false);  // tinted too, so it matches when it shows
        auto* material = hidden->AddComponent<MaterialHolder>();

        Tween::FadeTo(root, 0.5f,
                      TweenOptions().Time(0.5f).Ease(EaseType::linear).IncludeChildren(c.includeChildren));
        world.Step(15);
        EXPECT_NEAR(tint->color.a, 0.75f, 1e-4);
        world.Step(15);
        // Alpha only: every component keeps its own colour.
        EXPECT_EQ(tint->color, (Color{1, 0, 0, 0.5f}));
        EXPECT_EQ(swatch->shade, (Color{0, 1, 0, c.childTinted ? 0.5f : 1}));
        EXPECT_EQ(swatch->writes > 0, c.childTinted);
        EXPECT_EQ(material->materialColor, (Color{0, 0, 1, c.childTinted ? 0.5f : 1}));
        EXPECT_EQ(label->textColor, (Color{0, 0, 0, 1}));

        Tween::ColorTo(root, {1, 1, 1, 1}, TweenOptions().Time(0.5f).IncludeChildren(c.includeChildren));
        world.Step(30);
        EXPECT_EQ(tint->color, (Color{1, 1, 1, 1}));
        EXPECT_EQ(swatch->shade, (c.childTinted ? Color{1, 1, 1, 1} : Color{0, 1, 0, 1}));
        Object::Destroy(root);
        world.Step();
    }
}

TEST_F(TweenTargetsTest, CallbacksByNameReachRegisteredMethodsWithTheirParameter) {
    GameObject* flowchart = GameObject::Create("Flowchart");
    auto* receiver = flowchart->AddComponent<Receiver>();
    GameObject* command = GameObject::Create("MoveCommand");
    GameObject* target = GameObject::Create("Target");
    auto* own = target->AddComponent<Receiver>();

    // A game object target hears a message; a component target a direct call; no target means
    // the tweened object itself.
    Tween::MoveTo(target, {1, 0, 0},
                  TweenOptions()
                      .Time(0.1f)
                      .OnStart("OnTweenStart", receiver, std::string("go"))
                      .OnComplete("OnTweenDone", flowchart, Arg(Ref<Object>(command))));
    Tween::ValueTo(target, 0, 2, TweenOptions().Time(2.0f / 60).Ease(EaseType::linear).OnUpdate("Progress"));
    world.Step(6);
    EXPECT_EQ(receiver->heard, (std::vector<std::string>{"start:go", "done:MoveCommand"}));
    EXPECT_EQ(own->heard, (std::vector<std::string>{"progress:1", "progress:2"}));

    // A target that is gone by then hears nothing, and a throwing method is logged, not thrown.
    receiver->heard.clear();
    GameObject* doomed = GameObject::Create("Doomed");
    auto* gone = doomed->AddComponent<Receiver>();
    Tween::ScaleTo(target, {2, 2, 2}, TweenOptions().Time(0.1f).OnComplete("OnTweenDone", gone));
    Tween::RotateTo(target, {0, 0, 10}, TweenOptions().Time(0.1f).OnComplete("Broken", receiver));
    Tween::MoveAdd(target, {0, 1, 0}, TweenOptions().Time(0.1f).OnComplete("NoSuchMethod", flowchart));
    Tween::MoveAdd(target, {0, 1, 0},
                   TweenOptions().Time(0.1f).OnComplete([] { throw std::runtime_error("lambda broke"); }));
    Object::Destroy(doomed);
    world.Step(6);
    EXPECT_TRUE(receiver->heard.empty());
    EXPECT_TRUE(world.log().Contains("receiver broke", LogLevel::Error));
    EXPECT_TRUE(world.log().Contains("lambda broke", LogLevel::Error));
    EXPECT_TRUE(world.log().Contains("NoSuchMethod", LogLevel::Warning));
    EXPECT_EQ(Tween::Count(target), 0);
}

}  // namespace
}  // namespace engine::testing
