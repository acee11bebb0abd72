// The shipped level select, laid out from the level table: one button per day, page by page, and
// on every page nothing a player taps or reads covers anything else, and all of it is on screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/core/GameFacade.h"
#include "game/levels/LevelEvent.h"
#include "game/levels/LevelSystem.h"
#include "game/levels/Level_Panel.h"
#include "tests/support/World.h"

namespace {

using engine::GameObject;
using engine::testing::World;

// Loads the main scene with the shipped content, opens the level select by tapping the start
// button, and then judges the result as plain world-space rectangles. Both tests begin on the
// first page, where the fixture leaves the panel. One compares the day buttons and paging controls
// with the loaded level table; the other walks through the pages with the right arrow and checks
// the rectangles against the canvas and against each other.
constexpr const char* kPanel = "UICanvas/Level_Panel";

struct Box {
    std::string name;
    float left, bottom, right, top;
    // The comparisons are strict, so boxes that only share an edge do not overlap: one ending at x
    // = 100 and one starting at x = 100 may sit side by side.
    bool Overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
    bool Inside(const Box& o) const {
        return left >= o.left && right <= o.right && bottom >= o.bottom && top <= o.top;
    }
};

// Corner 0 is taken as the lower left and corner 2 as the upper right, which describes the whole
// shape only while it is not rotated. The object must have a RectTransform.
Box BoxOf(const GameObject& object) {
    auto* rect = dynamic_cast<engine::RectTransform*>(object.transform());
    engine::Vec3 c[4];
    rect->GetWorldCorners(c);
    return {object.name(), c[0].x, c[0].y, c[2].x, c[2].y};
}

class LevelSelectLayout : public ::testing::Test {
protected:
    LevelSelectLayout() {
        // Registration and the content root come before loading, since the scene names its
        // component types and is read from that root.
        game::RegisterGameTypes();
        engine::Resources::SetContentRoot(World::ShippedContent());
        engine::LoadScene("Scenes/Main");
        world.Step();
        facade = GameFacade::Instance();
        panel = GameObject::Find(kPanel)->GetComponent<Level_Panel>();
        world.TapObject("UICanvas/Home_Panel/Start_Bt");
        world.Step();
    }

    // Everything of the level select that is shown now and takes a tap or carries a meaning.
    std::vector<Box> ShownControls() const {
        std::vector<Box> boxes;
        for (const char* name : {"Title", "LeftPage_Bt", "RightPage_Bt", "Archieve_Btn", "Back_Bt"}) {
            GameObject* o = GameObject::Find(std::string(kPanel) + "/" + name);
            if (o) boxes.push_back(BoxOf(*o));
        }
        for (int i = 0; i < panel->PagePointNode->childCount(); ++i)
            boxes.push_back(BoxOf(*panel->PagePointNode->GetChild(i)->gameObject()));
        // The list holds the days of every page, so those outside the canvas are dropped here. A
        // day lying partly on screen stays in, which lets the later Inside check report it as cut
        // off.
        for (const engine::Ref<LevelEvent>& day : facade->levelSystem()->LevelGOList()) {
            if (day && OnScreen(*day->gameObject())) boxes.push_back(BoxOf(*day->gameObject()));
        }
        return boxes;
    }
    bool OnScreen(const GameObject& o) const { return BoxOf(o).Overlaps(Screen()); }
    Box Screen() const { return BoxOf(*GameObject::Find("UICanvas")); }

    World world;
    GameFacade* facade = nullptr;
    Level_Panel* panel = nullptr;
};

TEST_F(LevelSelectLayout, OneButtonPerDayNamedAndNumberedForIt) {
    ASSERT_NE(facade, nullptr);
    const auto& levels = facade->levelSystem()->Levels();
    const auto& buttons = facade->levelSystem()->LevelGOList();
    // Stops the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(buttons.size(), levels.size()) << "the table decides the buttons";
    for (size_t i = 0; i < buttons.size(); ++i) {
        const std::string day = std::to_string(i + 1);
        GameObject* button = buttons[i]->gameObject();
        EXPECT_EQ(button->name(), "Day" + day);
        EXPECT_EQ(buttons[i]->level, levels[i]);
        EXPECT_EQ(button->transform()->Find("Num")->gameObject()->GetComponent<engine::Text>()->text, day);
    }
    const int perPage = panel->DaysPerRow * panel->RowsPerPage;
    // Rounds up, so a last page that is only partly filled still counts: with 15 days per page, 16
    // levels give (16 + 14) / 15 = 2 pages.
    EXPECT_EQ(panel->MaxPageNum, (static_cast<int>(levels.size()) + perPage - 1) / perPage);
    EXPECT_EQ(panel->PagePointNode->childCount(), panel->MaxPageNum) << "one dot per page";
    EXPECT_EQ(panel->RightPage_Bt->gameObject()->activeSelf(), panel->MaxPageNum > 1);
    EXPECT_FALSE(panel->LeftPage_Bt->gameObject()->activeSelf());
}

TEST_F(LevelSelectLayout, EveryPageShowsItsDaysWithNothingCoveringAnything) {
    ASSERT_NE(facade, nullptr);
    const auto& buttons = facade->levelSystem()->LevelGOList();
    const int perPage = panel->DaysPerRow * panel->RowsPerPage;
    for (int page = 1; page <= panel->MaxPageNum; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        ASSERT_EQ(panel->currPageNum(), page);
        for (size_t i = 0; i < buttons.size(); ++i) {
            // Integer division turns the index into a page counted from 1: with 15 days per page,
            // index 14 is on page 1 and index 15 on page 2.
            const bool onThisPage = static_cast<int>(i) / perPage + 1 == page;
            EXPECT_EQ(OnScreen(*buttons[i]->gameObject()), onThisPage) << "day " << i + 1;
        }
        const std::vector<Box> shown = ShownControls();
        for (size_t a = 0; a < shown.size(); ++a) {
            EXPECT_TRUE(shown[a].Inside(Screen())) << shown[a].name << " is cut off";
            for (size_t b = a + 1; b < shown.size(); ++b)
                EXPECT_FALSE(shown[a].Overlaps(shown[b])) << shown[a].name << " covers " << shown[b].name;
        }
        // The last page has no next one, so the arrow is tapped only before it.
        if (page < panel->MaxPageNum) {
            world.TapObject(std::string(kPanel) + "/RightPage_Bt");
            world.Step();
        }
    }
}

}  // namespace
