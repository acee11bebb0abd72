// Page counts that a scene file gives the paged panels: each page costs a position (and, on the
// level select, a dot), so a count far beyond any real one is logged and brought into range
// instead of taking the memory of a few billion pages at the panel's start.
#include <gtest/gtest.h>

#include <climits>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTypes.h"
#include "game/achievements/Achievement_Panel.h"
#include "game/levels/Level_Panel.h"
#include "tests/support/World.h"

namespace {

template <typename Panel>
void ExpectPageCountKeptInRange(const char* name) {
    struct Case {
        int given;
        int used;
        bool logged;
    };
    for (const Case& c :
         {Case{INT_MAX, 1000, true}, Case{-5, 0, true}, Case{1000, 1000, false}, Case{3, 3, false}}) {
        SCOPED_TRACE(testing::Message() << name << " MaxPageNum " << c.given);
        engine::testing::World world;
        game::RegisterGameTypes();
        engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>(name);
        object->AddComponent<engine::CanvasGroup>();
        Panel* panel = object->AddComponent<Panel>();
        panel->MaxPageNum = c.given;
        world.Step();
        EXPECT_EQ(panel->MaxPageNum, c.used);
        EXPECT_EQ(panel->Scroll_ContentTranPosX.size(), static_cast<size_t>(c.used));
        EXPECT_EQ(world.log().Contains("MaxPageNum " + std::to_string(c.given) + " is outside 0 to 1000",
                                       engine::LogLevel::Error),
                  c.logged);
    }
}

TEST(PageCount, AScenesPageCountIsKeptWithinRange) {
    ExpectPageCountKeptInRange<Level_Panel>("Level_Panel");
    ExpectPageCountKeptInRange<Achievement_Panel>("Achievement_Panel");
}

}  // namespace
