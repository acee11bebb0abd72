// The scene-object commands in a running flowchart: SetActives, Change2DSprite, ChangeSprite,
// SetColliderArea, SetPolygonColliderArea, HideOrShowParticleSystem and ControlPlayAnim; what each
// changes, which missing settings hold the block (logged, never a crash), their summaries, button
// colours and editor texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Core.h"
#include "engine/flow/Block.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTypes.h"
#include "tests/engine/flow/FlowWorld.h"
#include "tests/support/Expect.h"

namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::testing::FlowWorld;
using engine::testing::Mark;
using Marks = std::vector<std::string>;

// Lamp: a sprite renderer turned 30 degrees at (1, 2, 0) scaled 2; Pic: an image; Box/Area: box
// colliders; Poly/Shape/Flat: polygon colliders (Flat has no path); Group: a canvas group; Bare: no
// components; Props: three active objects tagged "Prop" and an inactive one; Anim: an animator with
// a sprite renderer, AnimBare one without.
constexpr const char* kObjects = R"(
    {"name": "Lamp", "transform": {"position": [1, 2, 0], "rotation": [0, 0, 30], "scale": [2, 2, 1]},
     "components": [{"type": "SpriteRenderer", "sprite": "sprite:Atlas/Items#coin"}]},
    {"name": "Pic", "rect": {"sizeDelta": [10, 10]}, "components": [{"type": "Image"}]},
    {"name": "Box", "components": [{"type": "BoxCollider2D", "size": [1, 1]}]},
    {"name": "Area", "components": [{"type": "BoxCollider2D", "size": [3, 4], "offset": [0.5, -1]}]},
    {"name": "Poly", "components": [{"type": "PolygonCollider2D", "paths": [[[0, 0], [1, 0], [0, 1]]]}]},
    {"name": "Shape", "components": [{"type": "PolygonCollider2D", "paths": [[[0, 0], [4, 0], [4, 4], [0, 4]]]}]},
    {"name": "Flat", "components": [{"type": "PolygonCollider2D", "paths": []}]},
    {"name": "Group", "rect": {}, "components": [{"type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false}]},
    {"name": "Bare"},
    {"name": "A", "active": false}, {"name": "B", "active": false},
    {"name": "P1", "tag": "Prop"}, {"name": "P2", "tag": "Prop"}, {"name": "P3", "tag": "Prop"},
    {"name": "P4", "tag": "Prop", "active": false},
    {"name": "Anim", "components": [{"type": "SpriteRenderer"}, {"type": "Animator"}]},
    {"name": "AnimBare", "components": [{"type": "Animator"}]})";

class SceneObjectCommands : public ::testing::Test {
protected:
    // gtest builds the fixture anew for each test, so the types are registered before any world
    // loads JSON that names them.
    SceneObjectCommands() {
        engine::RegisterEngineTypes();
        game::RegisterGameTypes();
    }
    // A flowchart whose block "Main" runs `command` and then the mark "after"; the block is run.
    std::unique_ptr<FlowWorld> Run(const std::string& command, const std::string& blocks = "") {
        // command may be several commands joined by commas; they take indexes 0, 1 and so on, with
        // the mark behind them. blocks is pasted right after Main's closing brace, so it has to
        // begin with a comma.
        auto world =
            std::make_unique<FlowWorld>(R"("blocks": [{"name": "Main", "commands": [)" + command +
                                            R"(, {"type": "Mark", "mark": "after"}]})" + blocks + "]",
                                        kObjects);
        // A frame passes between loading and running, so the block does not start in the same
        // moment the scene is built.
        world->Step();
        world->flowchart->ExecuteBlock("Main");
        // The caller owns the world, and pointers got through GameObject::Find are valid only
        // until it is reset.
        return world;
    }
    // Reads the first command of Main without running it, so a world that was just loaded is
    // enough.
    static std::string Summary(FlowWorld& world) {
        return world.flowchart->FindBlock("Main")->CommandAt(0)->GetSummary();
    }
    // Goes through the scene's roots instead of GameObject::Find, so it can answer for inactive
    // objects such as A, B and P4. A name that is not a root also gives false, so a misspelt name
    // would pass an EXPECT_FALSE.
    static bool Active(const char* name) {
        for (const auto& root : engine::Engine::Current().scene().roots())
            if (root->name() == name) return root->activeSelf();
        return false;
    }
};

TEST_F(SceneObjectCommands, SetActivesSwitchesTheListThenTheActiveTaggedObjects) {
    // A and B begin inactive and are named directly, while P1 to P4 can be reached just through
    // their tag.
    auto world = Run(R"({"type": "SetActives", "targetObjects": ["@A", "@B"], "targetTag": "Prop",
                         "activeState": true})");
    EXPECT_EQ(Mark::Seen(), Marks{"after"});
    EXPECT_TRUE(Active("A") && Active("B"));
    EXPECT_FALSE(Active("P4")) << "an inactive object is not found by its tag";

    // Run builds its new world before an assignment could destroy the old one, so without a reset
    // first two engines would exist side by side.
    world.reset();  // one engine at a time

    world.reset();  // one engine at a time

    // The new world starts from kObjects again, with A already inactive, so the change to look for
    // is in the tagged objects P1 to P3.
    world =
        Run(R"({"type": "SetActives", "targetObjects": ["@A"], "targetTag": "Prop", "activeState": false})");
    EXPECT_EQ(Mark::Seen(), Marks{"after"});
    EXPECT_FALSE(Active("P1") || Active("P2") || Active("P3"));

    // A tag nobody carries, or none at all, finds nothing and the block goes on.
    for (const char* tag : {"", "Nobody"}) {
        // The world of the previous pass is dropped as well, since the variable lives outside the
        // loop.
        world.reset();  // one engine at a time
        world = Run(std::string(R"({"type": "SetActives", "targetTag": ")") + tag +
                    R"(", "activeState": false})");
        EXPECT_EQ(Mark::Seen(), Marks{"after"}) << tag;
        // P1 starts active and the command would switch off what it finds, so a P1 that is still
        // active shows that neither tag matched it.
        EXPECT_TRUE(Active("P1")) << tag;
    }
}

TEST_F(SceneObjectCommands, Summaries) {
    struct Case {
        const char* command;
        // Compared character by character: the three leading spaces and the double space before
        // "objects." belong to the text.
        const char* summary;
    };
    // The rows go from missing settings to complete ones, so both the error text and the normal
    // text are covered. The SetActives number is the length of the list, 2 for A and B; with a tag
    // and no list, the tag takes its place. The two HideOrShowParticleSystem texts differ in their
    // colon: a plain one with spaces for shown, a full-width one for hidden.
    const Case cases[] = {
        {R"({"type": "SetActives", "targetObjects": ["@A", "@B"], "activeState": true})",
         "   Enable 2  objects."},
        {R"({"type": "SetActives", "targetObjects": ["@A"], "activeState": false})",
         "   Disable 1  objects."},
        {R"({"type": "SetActives", "activeState": true})", "   No targetObjects"},
        {R"({"type": "SetActives", "targetTag": "Prop", "activeState": false})",
         "   Disable Tag:Prop  objects."},
        {R"({"type": "SetActives", "targetTag": "Prop", "activeState": true})",
         "   Enable Tag:Prop  objects."},
        {R"({"type": "Change2DSprite"})", "Error: No target Img specified"},
        {R"({"type": "Change2DSprite", "SpriteRenderer": "@Lamp:SpriteRenderer"})", "Lamp"},
        {R"({"type": "Change2DSprite", "SpriteRenderer": "@Lamp:SpriteRenderer", "Sprite": "sprite:Atlas/Items#key"})",
         "Lamp更换图片为： key"},
        {R"({"type": "ChangeSprite"})", "Error: No target Img specified"},
        {R"({"type": "ChangeSprite", "Img": "@Pic:Image"})", "Error: No sprite or SpritePath specified"},
        {R"({"type": "ChangeSprite", "Img": "@Pic:Image", "SpritePath": "Atlas/Items#key"})", ""},
        {R"({"type": "SetColliderArea", "boxArea": "@Area:BoxCollider2D"})",
         "Error: No BoxCollider2D target "},
        {R"({"type": "SetColliderArea", "Target": "@Box:BoxCollider2D"})", "Error: No BoxArea "},
        {R"({"type": "SetColliderArea", "Target": "@Box:BoxCollider2D", "boxArea": "@Area:BoxCollider2D"})",
         "target: Box  Area: Area"},
        {R"({"type": "SetPolygonColliderArea", "polygonArea": "@Shape:PolygonCollider2D"})",
         "Error: No BoxCollider2D target "},
        {R"({"type": "SetPolygonColliderArea", "Target": "@Poly:PolygonCollider2D"})",
         "Error: No polygonArea "},
        {R"({"type": "HideOrShowParticleSystem"})", "Error: No target UI specified"},
        {R"({"type": "HideOrShowParticleSystem", "UI": "@Group:RectTransform", "IsShow": true})",
         "Group : 显示"},
        {R"({"type": "HideOrShowParticleSystem", "UI": "@Group:RectTransform"})", "Group：隐藏"},
        {R"({"type": "ControlPlayAnim"})", "Error: No animator selected"},
        {R"({"type": "ControlPlayAnim", "animator": "@Anim:Animator", "IsPlay": true})", "Anim IsPlay: True"},
    };
    for (const Case& c : cases) {
        // The world is local to the loop body and goes away before the next one is made. The
        // command is not executed, so settings that would hold the block can be used here too.
        FlowWorld world(std::string(R"("blocks": [{"name": "Main", "commands": [)") + c.command + "]}]",
                        kObjects);
        EXPECT_EQ(Summary(world), c.summary) << c.command;
    }
}

TEST_F(SceneObjectCommands, Change2DSpriteWithOnlyASpriteAlsoResetsTheAngles) {
    // NewPos, EulerAngles and LocalScale are left out on purpose, to see what the command does
    // with values nobody set.
    auto world = Run(R"({"type": "Change2DSprite", "SpriteRenderer": "@Lamp:SpriteRenderer",
                         "Sprite": "sprite:Atlas/Items#key"})");
    EXPECT_EQ(Mark::Seen(), Marks{"after"});
    engine::Transform* lamp = GameObject::Find("Lamp")->transform();
    EXPECT_EQ(lamp->GetComponent<engine::SpriteRenderer>()->sprite()->name(), "key");
    // The lamp was turned 30 degrees and is now at 0: angles that are not set are still written,
    // as zero. Position and scale, below, keep their scene values when not set.
    engine::testing::ExpectNear(lamp->localEulerAngles(), {0, 0, 0});
    engine::testing::ExpectNear(lamp->localPosition(), {1, 2, 0});
    engine::testing::ExpectNear(lamp->localScale(), {2, 2, 1});

    world.reset();  // one engine at a time

    world.reset();  // one engine at a time

    // Now the other way round, with a transform and no sprite. The fresh world matters, since the
    // lamp must show "coin" again for the last check.
    world = Run(R"({"type": "Change2DSprite", "SpriteRenderer": "@Lamp:SpriteRenderer", "NewPos": [4, 5, 0],
                    "EulerAngles": [0, 0, 90], "LocalScale": [3, 3, 1]})");
    // Looked up anew, because the earlier pointer belonged to the world that was reset.
    lamp = GameObject::Find("Lamp")->transform();
    engine::testing::ExpectNear(lamp->localPosition(), {4, 5, 0});
    engine::testing::ExpectNear(lamp->localEulerAngles(), {0, 0, 90});
    engine::testing::ExpectNear(lamp->localScale(), {3, 3, 1});
    EXPECT_EQ(lamp->GetComponent<engine::SpriteRenderer>()->sprite()->name(), "coin") << "no sprite keeps it";
}

TEST_F(SceneObjectCommands, ChangeSpriteShowsTheSceneSpriteOrThePathsAtNativeSize) {
    // With the sprite field left out, the command has to load the picture from SpritePath.
    auto world = Run(R"({"type": "ChangeSprite", "Img": "@Pic:Image", "SpritePath": "Atlas/Items#note"})");
    EXPECT_EQ(Mark::Seen(), Marks{"after"});
    auto* image = GameObject::Find("Pic")->GetComponent<engine::Image>();
    ASSERT_TRUE(image->sprite);
    EXPECT_EQ(image->sprite->name(), "note");
    // Pic was laid out at 10 by 10; the rect now has the note sprite's own size, so the command
    // resizes as well as swaps.
    engine::testing::ExpectNear(image->rectTransform()->sizeDelta(), {80, 120});

    world.reset();  // one engine at a time

    world.reset();  // one engine at a time

    // Both sources are set and name different sprites, so the name of the result tells which one
    // was used.
    world = Run(R"({"type": "ChangeSprite", "Img": "@Pic:Image", "SpritePath": "Atlas/Items#note",
                    "sprite": "sprite:Atlas/Items#coin"})");
    EXPECT_EQ(GameObject::Find("Pic")->GetComponent<engine::Image>()->sprite->name(), "coin")
        << "the scene's sprite wins over the path";
}

TEST_F(SceneObjectCommands, ColliderAreasTakeTheOtherCollidersShape) {
    // Both commands go into the one block, as indexes 0 and 1, and the mark is reached only if
    // neither of them holds.
    auto world =
        Run(R"({"type": "SetColliderArea", "Target": "@Box:BoxCollider2D", "boxArea": "@Area:BoxCollider2D"},
                        {"type": "SetPolygonColliderArea", "Target": "@Poly:PolygonCollider2D",
                         "polygonArea": "@Shape:PolygonCollider2D"})");
    EXPECT_EQ(Mark::Seen(), Marks{"after"});
    auto* box = GameObject::Find("Box")->GetComponent<engine::BoxCollider2D>();
    // Box was 1 by 1 and takes over Area's size. The offset has to come along too, or the area
    // would have the right size in the wrong place.
    engine::testing::ExpectNear(box->size(), {3, 4});
    engine::testing::ExpectNear(box->offset(), {0.5f, -1});
    auto* poly = GameObject::Find("Poly")->GetComponent<engine::PolygonCollider2D>();
    EXPECT_EQ(poly->pathCount(), 1);
    // Poly was a triangle; four points in a single path mean the square replaced it and was not
    // added as a second path.
    EXPECT_EQ(poly->points().size(), 4u);

    // A source without a path has no shape to give: the target keeps its own, the block goes on.
    world.reset();  // one engine at a time
    // Flat has an empty path list. Three points afterwards show that the triangle was neither
    // cleared nor left over from the square, since this is a new world.
    world = Run(R"({"type": "SetPolygonColliderArea", "Target": "@Poly:PolygonCollider2D",
                    "polygonArea": "@Flat:PolygonCollider2D"})");
    EXPECT_EQ(Mark::Seen(), Marks{"after"});
    // Fetched again, as the old pointer ended with the world that was reset.
    poly = GameObject::Find("Poly")->GetComponent<engine::PolygonCollider2D>();
    EXPECT_EQ(poly->pathCount(), 1);
    EXPECT_EQ(poly->points().size(), 3u);
}

TEST_F(SceneObjectCommands, MissingSettingsHoldTheBlockAndSayWhere) {
    // Each entry leaves out something its command cannot work without: the target or, where the
    // target is given, the source to copy from or show.
    const char* holds[] = {
        R"({"type": "Change2DSprite"})",
        R"({"type": "ChangeSprite", "Img": "@Pic:Image"})",
        R"({"type": "ChangeSprite", "SpritePath": "Atlas/Items#note"})",
        R"({"type": "SetColliderArea", "Target": "@Box:BoxCollider2D"})",
        R"({"type": "SetPolygonColliderArea", "polygonArea": "@Shape:PolygonCollider2D"})",
        R"({"type": "HideOrShowParticleSystem", "IsShow": true})",
    };
    for (const char* command : holds) {
        // The world is local to the pass, so it is destroyed before the next command builds its
        // own.
        auto world = Run(command);
        EXPECT_EQ(Mark::Seen(), Marks{}) << command;
        // The error names the block and the command's index. The command under test is the first
        // in Main, hence 0.
        EXPECT_TRUE(world->log().Contains("block 'Main' command 0", LogLevel::Error)) << command;
    }
    // Here the UI setting is filled in, but the object has no CanvasGroup. That is found when the
    // command runs, and the error carries the object's name, "Bare".
    auto world = Run(R"({"type": "HideOrShowParticleSystem", "UI": "@Bare", "IsShow": true})");
    EXPECT_EQ(Mark::Seen(), Marks{});
    EXPECT_TRUE(world->log().Contains("Bare物体CanvasGroup组件为空", LogLevel::Error));
}

TEST_F(SceneObjectCommands, HideOrShowParticleSystemSetsTheCanvasGroup) {
    struct Case {
        // JSON fields that are pasted behind the UI setting, so they come without a leading comma.
        const char* fields;
        float alpha;
        bool blocks;
    };
    // Alpha and raycast blocking both follow IsShow unless a Need flag is set. With IsShow false,
    // NeedAlpha makes the alpha 1 while blocking stays false, and NeedRaycasts turns blocking on
    // while the alpha is 0.
    const Case cases[] = {{R"("IsShow": true)", 1, true},
                          {R"("IsShow": false)", 0, false},
                          {R"("IsShow": false, "NeedAlpha": true)", 1, false},
                          {R"("IsShow": false, "NeedRaycasts": true)", 0, true}};
    for (const Case& c : cases) {
        // A new world puts Group back to alpha 0.5 and no blocking. No row expects 0.5, so every
        // alpha seen below was written by the command; a value of 1 for NeedAlpha is set, not
        // kept.
        auto world =
            Run(std::string(R"({"type": "HideOrShowParticleSystem", "UI": "@Group:RectTransform", )") +
                c.fields + "}");
        EXPECT_EQ(Mark::Seen(), Marks{"after"}) << c.fields;
        auto* group = GameObject::Find("Group")->GetComponent<engine::CanvasGroup>();
        // An exact comparison is fine, since 0 and 1 have exact float values.
        EXPECT_EQ(group->alpha, c.alpha) << c.fields;
        EXPECT_EQ(group->blocksRaycasts, c.blocks) << c.fields;
    }
}

TEST_F(SceneObjectCommands, ControlPlayAnimStopsAndRestsOnTheFixedSprite) {
    // Both commands ask for the same sprite afterwards, but AnimBare has no renderer to show it
    // on. The second one must cope with that and let the block go on.
    auto world = Run(R"({"type": "ControlPlayAnim", "animator": "@Anim:Animator", "IsPlay": false,
                         "needRevert": true, "oriSprite": "sprite:Atlas/Items#key"},
                        {"type": "ControlPlayAnim", "animator": "@AnimBare:Animator", "IsPlay": false,
                         "needRevert": true, "oriSprite": "sprite:Atlas/Items#key"})");
    EXPECT_EQ(Mark::Seen(), Marks{"after"}) << "an animator without a renderer just stops";
    GameObject* anim = GameObject::Find("Anim");
    // Stopping means that the Animator component is disabled; its object stays in the scene.
    EXPECT_FALSE(anim->GetComponent<engine::Animator>()->enabled());
    // Anim's renderer had no sprite in the scene, so "key" can only come from oriSprite.
    EXPECT_EQ(anim->GetComponent<engine::SpriteRenderer>()->sprite()->name(), "key");
    EXPECT_FALSE(GameObject::Find("AnimBare")->GetComponent<engine::Animator>()->enabled());

    world.reset();  // one engine at a time

    world.reset();  // one engine at a time

    // The second command has no animator at all. In contrast to the commands in the holding test,
    // this one does not stop the block.
    world = Run(
        R"({"type": "ControlPlayAnim", "animator": "@Anim:Animator", "IsPlay": true}, {"type": "ControlPlayAnim"})");
    EXPECT_EQ(Mark::Seen(), Marks{"after"}) << "no animator: nothing to do, the block goes on";
    EXPECT_TRUE(GameObject::Find("Anim")->GetComponent<engine::Animator>()->enabled());
}

TEST_F(SceneObjectCommands, EditorTextsAndColours) {
    struct Case {
        const char* type;
        const char* category;
        const char* name;
        const char* help;
        engine::Color colour;
    };
    // The colour the sprite, UI and scripting rows share; ControlPlayAnim has one of its own.
    const engine::Color pink = engine::Rgba8(235, 191, 217, 255);
    const Case cases[] = {
        {"SetActives", "Scripting", "Set Actives All",
         "Sets A list of sceneobjects in the scene to be active / inactive.", pink},
        {"Change2DSprite", "Sprite", "Change2DSprite", "改变目标2D图片的精灵渲染和坐标,角度,大小", pink},
        {"ChangeSprite", "UI", "ChangeSprite", "改变目标图片的精灵渲染", pink},
        {"SetColliderArea", "Sprite", "SetColliderArea", "改变目标BoxCollider2D组件响应区域", pink},
        {"SetPolygonColliderArea", "Sprite", "SetPolygonColliderArea",
         "改变目标PolygonCollider2D组件响应区域", pink},
        {"HideOrShowParticleSystem", "UI", "HideOrShowParticleSystem",
         "显示或隐藏UI界面,必须有CanvasGroup组件", pink},
        {"ControlPlayAnim", "Animation", "ControlPlayAnim", "是否激活该物体下的Anim",
         engine::Rgba8(170, 204, 169, 255)},
    };
    for (const Case& c : cases) {
        // kObjects is not passed: no setting refers to a scene object and nothing is run, so the
        // flowchart alone is enough.
        FlowWorld world(std::string(R"("blocks": [{"name": "Main", "commands": [{"type": ")") + c.type +
                        "\"}]}]");
        engine::Command* command = world.flowchart->FindBlock("Main")->CommandAt(0);
        // Stops the test here if the type name gave no command, before the pointer is used.
        ASSERT_NE(command, nullptr) << c.type;
        EXPECT_EQ(engine::EditorText(*command, "category"), c.category) << c.type;
        EXPECT_EQ(engine::EditorText(*command, "displayName"), c.name) << c.type;
        EXPECT_EQ(engine::EditorText(*command, "help"), c.help) << c.type;
        EXPECT_EQ(command->GetButtonColor(), c.colour) << c.type;
    }
    // One more world for the tips, with both commands in one block: SetActives at index 0 and
    // ControlPlayAnim at 1.
    FlowWorld world(
        R"("blocks": [{"name": "Main", "commands": [{"type": "SetActives"}, {"type": "ControlPlayAnim"}]}])");
    engine::Command* setActives = world.flowchart->FindBlock("Main")->CommandAt(0);
    // The tips are looked up by "tip:" and the field's name and compared exactly, down to the
    // double space in this one.
    EXPECT_EQ(engine::EditorText(*setActives, "tip:targetObjects"),
              "A list of sceneobjects  to be set active / inactive");
    EXPECT_EQ(engine::EditorText(*setActives, "tip:targetTag"),
              "All objects with this tag will have their collider set active / inactive");
    EXPECT_EQ(engine::EditorText(*setActives, "tip:activeState"), "Set to true to enable the game object");
    // Index 1 is the ControlPlayAnim command; asking index 0 would look for the animator tip on
    // SetActives.
    EXPECT_EQ(engine::EditorText(*world.flowchart->FindBlock("Main")->CommandAt(1), "tip:animator"),
              "Reference to an Animator component in a game object");
}

}  // namespace
