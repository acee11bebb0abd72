// Level select paging by the arrows and by drags, the page dots, and taps on locked and unlocked days.
#include <gtest/gtest.h>

#include "tests/game/core/panels/ScreensWorld.h"

namespace {

using screens_test::ScreensWorld;

struct LevelSelect : ::testing::Test {
    ScreensWorld w;
    void SetUp() override {
        w.home->Start_Bt->Press();
        w.world.Step();
    }
    // What a drag on the scroll view does: begin, the content follows the finger, end.
    void DragGrid(float dx) {
        auto* handler = w.scroll->GetComponent<LevelScrollRectEvent>();
        engine::PointerEventData data;
        handler->OnBeginDrag(data);
        engine::Vec3 p = w.grid->transform()->localPosition();
        w.grid->transform()->set_localPosition({p.x + dx, p.y, p.z});
        handler->OnEndDrag(data);
        w.world.Step(3);
    }
    void ExpectPage(int page) {
        EXPECT_EQ(w.levels->currPageNum(), page);
        EXPECT_FLOAT_EQ(w.GridX(), -(page - 1) * ScreensWorld::kPageStep) << "page " << page;
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(w.dots[i]->transform()->localScale().x, i + 1 == page ? 1.5f : 1.0f)
                << "dot " << i;
        }
    }
};

TEST_F(LevelSelect, ArrowsStepPagesAndHideAtTheEnds) {
    w.levels->RightPage_Bt->Press();
    w.world.Step();
    ExpectPage(2);
    w.levels->RightPage_Bt->Press();
    w.world.Step();
    ExpectPage(3);
    EXPECT_FALSE(w.levels->RightPage_Bt->gameObject()->activeSelf());
    EXPECT_TRUE(w.levels->LeftPage_Bt->gameObject()->activeSelf());
    EXPECT_TRUE(w.levels->RightPage_Bt->GetComponent<engine::Image>()->raycastTarget) << "hit tests back on";
    w.levels->OnClickRightPageBtn();
    w.world.Step();
    ExpectPage(3);
    w.levels->LeftPage_Bt->Press();
    w.levels->LeftPage_Bt->Press();
    w.world.Step();
    ExpectPage(1);
    EXPECT_FALSE(w.levels->LeftPage_Bt->gameObject()->activeSelf());
}

TEST_F(LevelSelect, DragsTurnOnePageAndLandOnIt) {
    DragGrid(-240);  // a short drag to the left: the next page, exactly
    ExpectPage(2);
    DragGrid(-90);
    ExpectPage(3);
    DragGrid(-300);  // past the last page: stays, snapped back
    ExpectPage(3);
    DragGrid(150);
    ExpectPage(2);
    w.levels->LeftPage_Bt->Press();  // arrows after drags land on pages too
    w.world.Step();
    ExpectPage(1);
    DragGrid(200);  // before the first page
    ExpectPage(1);
}

TEST_F(LevelSelect, OnlyUnlockedDaysLoad) {
    engine::Prefs::SetInt("_FirstEnterLevel", 1);
    w.facade->levelSystem()->LevelGOList()[1]->OnClickLevelBt();
    EXPECT_FALSE(w.facade->levelSystem()->CurrLevel_Go);
    EXPECT_EQ(w.Stack().back(), UIPanelType::Level_Panel);
    w.facade->levelSystem()->LevelGOList()[0]->OnClickLevelBt();
    ASSERT_TRUE(w.facade->levelSystem()->CurrLevel_Go);
    EXPECT_EQ(w.facade->levelSystem()->CurrLevel_Go->name(), "Day1");
    EXPECT_EQ(w.Stack().back(), UIPanelType::Top_Panel);
}

}  // namespace
