// The album's paging (arrows and drags, bounded at both ends, each move landing on the page's own
// place after 0.3 s), where it is drawn, the ad it swaps over the result screen, and its way back.
#include <gtest/gtest.h>

#include "game/sdk/ZvSdk.h"
#include "tests/game/achievements/AlbumWorld.h"

namespace {

using album_test::AlbumWorld;
using album_test::CardJson;

// One card per day makes three pages, whose resting positions for the grid are 0, -700 and -1400.
std::string ThreeDays() {
    return "[" + CardJson(1, 1) + "," + CardJson(2, 2) + "," + CardJson(3, 3) + "]";
}

enum class Turn { Right, Left, DragLeft, DragRight };

// The page is counted from 1 and is where the album must stand after all turns have been played;
// the two flags are the arrows' visibility there.
struct PagingCase {
    const char* name;
    std::vector<Turn> turns;
    int page;
    bool leftShown, rightShown;
};

class AlbumPaging : public ::testing::TestWithParam<PagingCase> {};

TEST_P(AlbumPaging, TurnsWithinThePagesAndLandsOnThePage) {
    const PagingCase& c = GetParam();
    AlbumWorld a;
    a.Start(ThreeDays());
    for (Turn turn : c.turns) {
        switch (turn) {
            case Turn::Right:
                // The handler is called directly, which works even while the arrow is hidden. The
                // cases that go past an end therefore test the limit inside the handler, not the
                // hiding of the button.
                a.album->OnClickRightPageBtn();
                break;
            case Turn::Left:
                a.album->OnClickLeftPageBtn();
                break;
            case Turn::DragLeft:
            case Turn::DragRight: {
                // The finger moved the grid a little before letting go.
                const float begin = a.GridX();
                engine::Vec3 at = a.grid->transform()->localPosition();
                at.x += turn == Turn::DragLeft ? -90.0f : 90.0f;
                a.grid->transform()->set_localPosition(at);
                // Receives the x from before the finger moved, so it must be read ahead of
                // set_localPosition; the difference from the current x tells the direction of the
                // drag.
                a.album->UpdateChangCard_Grid(begin);
                break;
            }
        }
        // Longer than the 0.3 s move, so each turn starts from rest. With a shorter wait the next
        // drag would take its starting x from a grid still in motion.
        a.w.world.StepSeconds(0.35);
    }
    EXPECT_EQ(a.album->CurrPageNum, c.page);
    EXPECT_EQ(a.album->PageNum->text, std::to_string(c.page));
    // The 90 units the finger added must not remain: page 3 is at -2 * 700 = -1400 whether an
    // arrow or a drag led there.
    EXPECT_FLOAT_EQ(a.GridX(), -(c.page - 1) * AlbumWorld::kPageStep);
    EXPECT_EQ(a.album->LeftPage_Bt->gameObject()->activeSelf(), c.leftShown);
    EXPECT_EQ(a.album->RightPage_Bt->gameObject()->activeSelf(), c.rightShown);
}

// The cases past an end repeat a turn that has no page left and expect the state to stay as it
// was. DragOnAndBack goes 1, 2, 3, 2 and ends in the middle, where both arrows show.
INSTANTIATE_TEST_SUITE_P(
    Turns, AlbumPaging,
    ::testing::Values(
        PagingCase{"ArrowToTheLastPage", {Turn::Right, Turn::Right}, 3, true, false},
        PagingCase{"ArrowPastTheLastPage", {Turn::Right, Turn::Right, Turn::Right}, 3, true, false},
        PagingCase{"DragPastTheLastPage", {Turn::Right, Turn::Right, Turn::DragLeft}, 3, true, false},
        PagingCase{"ArrowBeforeTheFirstPage", {Turn::Left}, 1, false, true},
        PagingCase{"DragBeforeTheFirstPage", {Turn::DragRight}, 1, false, true},
        PagingCase{"DragOnAndBack", {Turn::DragLeft, Turn::DragLeft, Turn::DragRight}, 2, true, true}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Page 2 rests at -700 and the finger pulls the grid to -910. The move must cover the remaining
// 490 to reach -1400; a full page step from the release point would end at -1610.
TEST(AlbumPaging, APartDragFromPageTwoEndsOnPageThreeAfterThePageMove) {
    AlbumWorld a;
    a.Start(ThreeDays());
    a.album->OnClickRightPageBtn();
    a.w.world.StepSeconds(0.35);
    const float begin = a.GridX();
    a.grid->transform()->set_localPosition({begin - 0.3f * AlbumWorld::kPageStep, 0, 0});
    a.album->UpdateChangCard_Grid(begin);
    // One frame lets the move get under way before the arrows are checked.
    a.w.world.Step();
    EXPECT_FALSE(a.album->RightPage_Bt->GetComponent<engine::Image>()->raycastTarget)
        << "the arrows take no hits while the page moves";
    a.w.world.StepSeconds(0.15);
    EXPECT_GT(a.GridX(), -2 * AlbumWorld::kPageStep) << "still on its way at half time";
    a.w.world.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(a.GridX(), -2 * AlbumWorld::kPageStep);
    EXPECT_TRUE(a.album->LeftPage_Bt->GetComponent<engine::Image>()->raycastTarget);
}

// Counts exact matches in a log that keeps growing, so callers compare against a count taken
// earlier and not against fixed totals.
int Requests(const std::string& what) {
    int n = 0;
    for (const auto& request : ZvSdk::Instance()->adRequests()) n += request == what ? 1 : 0;
    return n;
}

TEST(AlbumScreens, OverTheResultItSitsAboveItSwapsTheRectAdAndReturnsToIt) {
    AlbumWorld a;
    a.Start(ThreeDays());
    engine::Prefs::SetInt("_FirstEnterLevel", 1);  // the tutorial was seen on an earlier run
    a.w.facade->LoadLevel(a.w.Day(1));
    a.w.facade->UpdateCardInfo("1");
    a.w.facade->ShowJieSuan_PanelInfo("win-door-null");
    a.w.world.StepSeconds(0.6);  // the pop-up's card takes taps from half a second on
    // Taken once the result screen is up, so that requests made on the way there do not count
    // towards the album's.
    const int hides = Requests("HideCubeAd"), loads = Requests("LoadCubeAd"), shows = Requests("ShowCubeAd");

    a.w.world.TapObject("UICanvas/JieSuan_Panel/New_Card/New_Card1");
    ASSERT_EQ(a.w.Stack().back(), UIPanelType::Achievement_Panel);
    EXPECT_EQ(a.album->transform()->GetSiblingIndex(), a.w.result->transform()->GetSiblingIndex() + 1);
    EXPECT_EQ(Requests("HideCubeAd"), hides + 1);
    EXPECT_EQ(Requests("LoadCubeAd"), loads + 1);
    // Opening the album hides the ad and loads one but must not show it yet; the show request
    // comes with the return to the result screen.
    EXPECT_EQ(Requests("ShowCubeAd"), shows);

    // Read while the album is open. An entrance played again on return would change the scale, so
    // the comparison after the return is exact.
    const float scale = a.w.result->New_Card->localScale().x;
    a.album->OnClickReturnBt();
    // The stack is listed bottom first, so the result screen is on top again and the album has
    // left no entry behind.
    EXPECT_EQ(a.w.Stack(), (std::vector<UIPanelType>{UIPanelType::ItemInventoryTab_Panel,
                                                     UIPanelType::AD_Panel, UIPanelType::JieSuan_Panel}));
    EXPECT_EQ(Requests("ShowCubeAd"), shows + 1);
    EXPECT_EQ(a.w.result->New_Card->localScale().x, scale) << "the result screen is not entered again";
}

TEST(AlbumScreens, FromTheLevelSelectItSitsAboveItCallsNoAdAndReturnsToIt) {
    AlbumWorld a;
    a.Start(ThreeDays());
    // Clears the panels opened at start-up, so that the final check can expect the level select as
    // the sole entry.
    UIManager::Instance().PopAllPanel();
    UIManager::Instance().PushPanel(UIPanelType::Level_Panel);
    // Counted after the level select has opened, so the comparison at the end covers just the
    // album's visit.
    const size_t requests = ZvSdk::Instance()->adRequests().size();
    UIManager::Instance().PopPanel();  // the level select gives its place to the album
    UIManager::Instance().PushPanel(UIPanelType::Achievement_Panel);
    EXPECT_EQ(a.album->transform()->GetSiblingIndex(), a.w.levels->transform()->GetSiblingIndex() + 1);
    a.album->OnClickReturnBt();
    // The level select was popped before the album opened, so the return has to push it again;
    // merely removing the album would leave the stack empty.
    EXPECT_EQ(a.w.Stack(), std::vector<UIPanelType>{UIPanelType::Level_Panel});
    EXPECT_EQ(ZvSdk::Instance()->adRequests().size(), requests);
}

TEST(AlbumScreens, ThePageStaysBetweenVisits) {
    AlbumWorld a;
    a.Start(ThreeDays());
    UIManager::Instance().PushPanel(UIPanelType::Achievement_Panel);
    a.album->OnClickRightPageBtn();
    a.album->OnClickReturnBt();
    UIManager::Instance().PopPanel();
    UIManager::Instance().PushPanel(UIPanelType::Achievement_Panel);
    // Both the page number and its text must survive leaving and entering again; a reset on entry
    // would bring back page 1.
    EXPECT_EQ(a.album->CurrPageNum, 2);
    EXPECT_EQ(a.album->PageNum->text, "2");
}

}  // namespace
