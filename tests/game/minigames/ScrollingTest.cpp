// The endless backgrounds: two scene copies scrolling left or down re-enter with their overshoot
// so they stay one width apart at every physics step; a stopped background stands still; the
// interface version wraps only straight right or straight left.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/scrolling/BGMove.h"
#include "game/minigames/scrolling/UiBGMove.h"
#include "tests/game/minigames/MiniGameWorld.h"

namespace {

using engine::Vec3;
using minigame_test::MiniGameWorld;

// The distance between the copies along the axis, modulo the loop of two widths.
float Apart(float a, float b) {
    // The sign is dropped because the copies take turns in leading: A at 0 with B at 10, and A at
    // 9.98 with B at -0.02, both give 10.
    return std::fmod(std::fabs(a - b), 20.0f);
}

TEST(Scrolling, SceneCopiesWrapWithTheirOvershootAndNeverOpenAGap) {
    struct Case {
        const char* name;
        const char* fields;
        bool horizontal;
    };
    const Case cases[] = {
        {"left", R"("Direction": [-1, 0], "StartPos": [10, 0, 0], "EndPos": [-10, 0, 0])", true},
        {"down",
         R"("Direction": [0, -1], "StartPos": [0, 10, 0], "EndPos": [0, -10, 0], "isHorizontal": false)",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MiniGameWorld world(
            R"("blocks": [])",
            std::string(R"({"name": "View", "components": [{"type": "BGMove", "BG1": "@View/A:Transform",
                              "BG2": "@View/B:Transform", )") +
                c.fields + R"(}], "children": [{"name": "A"}, {"name": "B", "transform": {"position": [)" +
                (c.horizontal ? "10, 0" : "0, 10") + R"(, 0]}}]})");
        auto* a = engine::GameObject::Find("View/A")->transform();
        auto* b = engine::GameObject::Find("View/B")->transform();
        // Copy A's position only falls along the axis, so a rise can only be a wrap. At speed 3,
        // starting from 0, it reaches -10 after about 3.3 s, so the run holds at least one.
        int wraps = 0;
        float last = 0;
        for (int step = 0; step < 500; ++step) {  // 10 s of physics steps at 3 units a second
            world.Step();
            float pa = c.horizontal ? a->localPosition().x : a->localPosition().y;
            float pb = c.horizontal ? b->localPosition().x : b->localPosition().y;
            if (pa > last) ++wraps;
            last = pa;
            // A step that would end at -10.02 puts the copy at 10 - 0.02 = 9.98. Placed at exactly
            // 10 it would be 10.02 from the other, well over the tolerance. The range checked next
            // leaves out the end position but allows the start.
            ASSERT_NEAR(Apart(pa, pb), 10, 1e-3f) << "step " << step;
            ASSERT_GT(pa, -10.0f);
            ASSERT_LE(pa, 10.0f);
        }
        EXPECT_GE(wraps, 1);
    }
}

TEST(Scrolling, AStoppedBackgroundStandsStillUntilPlayedAgain) {
    MiniGameWorld world(R"("blocks": [])",
                        R"({"name": "View", "components": [{"type": "BGMove", "BG1": "@View/A:Transform",
                           "Direction": [-1, 0], "StartPos": [10, 0, 0], "EndPos": [-10, 0, 0]}], "children": [{"name": "A"}]})");
    auto* move = engine::GameObject::Find("View")->GetComponent<BGMove>();
    auto* a = engine::GameObject::Find("View/A")->transform();
    // Stopped before the first frame, so the position must stay at exactly 0 and start-up must not
    // set the background moving again.
    move->StopMove();
    world.StepSeconds(1);
    EXPECT_EQ(a->localPosition().x, 0);
    move->PlayMove();
    world.StepSeconds(1);
    EXPECT_NEAR(a->localPosition().x, -3, 0.1f);
}

TEST(Scrolling, InterfaceCopiesWrapOnlyStraightRightOrStraightLeft) {
    struct Case {
        float dx, dy;
        bool horizontal;
        float startX, endX;
        bool wraps;
    };
    const Case cases[] = {
        {1, 0, true, -600, 600, true},
        {-1, 0, true, 600, -600, true},
        {0.5f, 0, true, -600, 600, false},
        {1, 0, false, -600, 600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + (c.horizontal ? " horizontal" : " vertical"));
        MiniGameWorld world(
            R"("blocks": [])",
            R"({"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
            {"name": "A", "rect": {"sizeDelta": [600, 100]}}, {"name": "B", "rect": {"sizeDelta": [600, 100]}},
            {"name": "Strip", "rect": {}, "components": [{"type": "UiBGMove", "speed": 300,
              "BG1": "@Canvas/A:RectTransform", "BG2": "@Canvas/B:RectTransform"}]}]})");
        auto* move = engine::GameObject::Find("Canvas/Strip")->GetComponent<UiBGMove>();
        move->Direction = {c.dx, c.dy};
        move->isHorizontal = c.horizontal;
        move->StartPos = {c.startX, 0, 0};
        move->EndPos = {c.endX, 0, 0};
        // BG2 starts one width behind BG1 as seen in the direction of travel: at -600 when moving
        // right, at 600 when moving left.
        move->BG2->set_localPosition({c.dx < 0 ? 600.0f : -600.0f, 0, 0});
        // Step() is called directly with one large time step, so the travel is exact and no frame
        // adds to it.
        move->Step(2.5f);  // 750 units (375 at half speed): past the end
        const float x = move->BG1->localPosition().x;
        const float travel = 300 * 2.5f * c.dx;
        if (c.wraps) {
            // Moving right, 750 is 150 past the end at 600, so BG1 re-enters at -600 + 150 = -450
            // while BG2 goes from -600 to 150, again 600 apart. Moving left mirrors this with 450
            // and -150.
            EXPECT_FLOAT_EQ(x, c.startX - (c.endX - travel));  // re-entered with its overshoot
            EXPECT_NEAR(std::fabs(x - move->BG2->localPosition().x), 600, 1e-3f);
        } else {
            EXPECT_FLOAT_EQ(x, travel);
        }
    }
}

}  // namespace
