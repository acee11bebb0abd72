// The card table and the album pages built from it: the page scan over ordered, out-of-order and
// empty tables, and unlocking a card (once, saved every time, announced on the result screen).
#include <gtest/gtest.h>

#include "engine/assets/Sprite.h"
#include "tests/game/achievements/AlbumWorld.h"

namespace {

using album_test::AlbumWorld;
using album_test::CardJson;

// Card ids are positions counted from 1 and the numbers passed in are the days, so {1, 3, 2} puts
// card 2 on day 3 and card 3 on day 2. An empty list gives "[]".
std::string Table(const std::vector<int>& days) {
    std::string json = "[";
    for (size_t i = 0; i < days.size(); ++i)
        json += (i ? "," : "") + CardJson(static_cast<int>(i) + 1, days[i]);
    return json + "]";
}

// The length of filledPerPage is also the expected number of pages, and its sum must equal the
// number of placedIds, since each filled slot holds one card.
struct ScanCase {
    const char* name;
    std::string table;               // "" writes no table at all
    std::vector<int> filledPerPage;  // one entry per page built
    std::vector<int> placedIds;      // the slots' cards, in CardEvents order
};

class PageScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(PageScan, BuildsOnePagePerDayUpToTheLastCardsDay) {
    const ScanCase& c = GetParam();
    AlbumWorld a;
    a.Start(c.table);

    const int pages = static_cast<int>(c.filledPerPage.size());
    // Must stop the test on a mismatch: Page(g) returns null beyond the last child and the loop
    // below dereferences it.
    ASSERT_EQ(a.grid->transform()->childCount(), pages);
    EXPECT_EQ(a.album->MaxPageNum, pages);
    for (int g = 1; g <= pages; ++g) {
        engine::Transform* page = a.Page(g);
        EXPECT_EQ(page->gameObject()->name(), "Page (" + std::to_string(g) + ")");
        EXPECT_TRUE(page->gameObject()->activeSelf());
        EXPECT_EQ(page->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text, std::to_string(g));
        // Pages stand 700 apart starting at 0, so page 3 lies at 1400.
        EXPECT_FLOAT_EQ(page->localPosition().x, (g - 1) * AlbumWorld::kPageStep) << "page " << g;
        int filled = 0;
        for (int k = 0; k < 3; ++k) filled += a.SlotEvent(g, k) ? 1 : 0;
        EXPECT_EQ(filled, c.filledPerPage[static_cast<size_t>(g - 1)]) << "page " << g;
        // Together with the count this rules out gaps: with two cards in slots 0 and 2 the count
        // would be right, but slot 1 would fail here.
        for (int k = 0; k < filled; ++k) EXPECT_NE(a.SlotEvent(g, k), nullptr) << "slots fill from the first";
    }
    std::vector<int> placed;
    for (const auto& slot : a.system().CardEvents()) placed.push_back(slot->card->ID);
    EXPECT_EQ(placed, c.placedIds);
    EXPECT_EQ(a.empty->activeSelf(), pages == 0) << "the empty note shows only without pages";
    // The album opens on page 1, so the right arrow needs a second page and the left arrow is
    // hidden in every case.
    EXPECT_EQ(a.album->RightPage_Bt->gameObject()->activeSelf(), pages > 1);
    EXPECT_FALSE(a.album->LeftPage_Bt->gameObject()->activeSelf());
}

// The number of pages follows the last card in the table, not the highest day: {1, 3, 2} ends on
// day 2 and gives two pages. The names become part of the test names, so they must be unique and
// hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Tables, PageScan,
    ::testing::Values(ScanCase{"InOrder", Table({1, 1, 2, 3, 3, 3}), {2, 1, 3}, {1, 2, 3, 4, 5, 6}},
                      // Each scan stops at the day-3 card, so neither it nor the day-2 card after it
                      // is placed, and page 2 stays empty.
                      ScanCase{"OutOfOrder", Table({1, 3, 2}), {1, 0}, {1}},
                      // A day without cards still gets its page.
                      ScanCase{"DayWithoutCards", Table({1, 3}), {1, 0, 1}, {1, 2}},
                      ScanCase{"EmptyTable", "[]", {}, {}}, ScanCase{"NoTable", "", {}, {}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(CardSlot, ShowsItsPictureStarsBackgroundAndCoverOrPicture) {
    AlbumWorld a;
    // Both cards belong to day 1 and so share page 1. The first is locked with two stars and
    // background 3, the second is unlocked with one star and background 2.
    a.Start("[" + CardJson(1, 1, false, 2, 3) + "," + CardJson(2, 1, true, 1, 2) + "]");
    CardEvent* locked = a.SlotEvent(1, 0);
    CardEvent* open = a.SlotEvent(1, 1);
    ASSERT_TRUE(locked && open);
    EXPECT_TRUE(locked->Lock_Img()->gameObject()->activeSelf());
    EXPECT_FALSE(locked->UnLock_Img()->gameObject()->activeSelf());
    ASSERT_TRUE(locked->UnLock_Img()->sprite);
    EXPECT_EQ(locked->UnLock_Img()->sprite->name(), "pic1") << "the picture waits under the cover";
    ASSERT_TRUE(locked->Bg->sprite);
    // The card's background number, as text, is the name of the sprite.
    EXPECT_EQ(locked->Bg->sprite->name(), "3");
    std::vector<bool> stars;
    for (int s = 0; s < 3; ++s)
        stars.push_back(locked->StartArrys_Go()->GetChild(s)->gameObject()->activeSelf());
    // The template starts with all stars off, so a value of 2 must switch on the first two and
    // leave the third.
    EXPECT_EQ(stars, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(open->Lock_Img()->gameObject()->activeSelf());
    EXPECT_TRUE(open->UnLock_Img()->gameObject()->activeSelf());
}

TEST(UpdateCardInfo, UnlocksOnceAnnouncesTheCardAndSavesEveryTime) {
    AlbumWorld a;
    // Id 7 is the second row of the table, so a lookup by position instead of by id would miss it.
    // Its day puts it in the first slot of page 2.
    a.Start("[" + CardJson(1, 1) + "," + CardJson(7, 2, false, 1, 2) + "]");
    const std::string file = a.system().card_FilePath();
    // Establishes that no card is announced yet, so that the flag checked later is owed to the
    // unlock.
    ASSERT_FALSE(a.w.result->hasNewCard());

    a.w.facade->UpdateCardInfo("7");
    CardEvent* slot = a.SlotEvent(2, 0);
    EXPECT_FALSE(slot->Lock_Img()->gameObject()->activeSelf());
    EXPECT_TRUE(slot->UnLock_Img()->gameObject()->activeSelf());
    const std::string saved = engine::testing::TempFolder::Read(file);
    // Matches the saved text exactly, including field order and the lack of spaces, so a change in
    // how the table is written shows up here. The next check makes sure card 1 stayed locked.
    EXPECT_NE(
        saved.find(
            R"("ID":7,"Level":2,"Path":"pic7","Start":1,"BG_Color":2,"AtlasPath":"Cards","UnLock":true)"),
        std::string::npos)
        << saved;
    EXPECT_NE(
        saved.find(
            R"("ID":1,"Level":1,"Path":"pic1","Start":1,"BG_Color":1,"AtlasPath":"Cards","UnLock":false)"),
        std::string::npos);
    EXPECT_TRUE(a.w.result->hasNewCard());
    engine::Transform* popUp = a.w.result->New_Card1.get();
    EXPECT_EQ(popUp->GetChild(0)->gameObject()->GetComponent<engine::Image>()->sprite->name(), "pic7");
    EXPECT_EQ(popUp->GetChild(1)->gameObject()->GetComponent<engine::Image>()->sprite->name(), "2");

    // Asked again, nothing changes but the file is written anew (an unknown id alike).
    for (const char* id : {"7", "99"}) {
        // With the file deleted first, finding the same text afterwards proves that the call wrote
        // it again; otherwise the earlier save would satisfy the check.
        std::filesystem::remove(file);
        a.w.facade->UpdateCardInfo(id);
        EXPECT_EQ(engine::testing::TempFolder::Read(file), saved) << id;
    }
    EXPECT_TRUE(slot->UnLock_Img()->gameObject()->activeSelf());
}

TEST(UpdateCardInfo, TheLastUnlockOfALevelIsTheOneThePopUpShows) {
    AlbumWorld a;
    // The two cards differ in picture and in background, so the pop-up must replace both images
    // and not just one.
    a.Start("[" + CardJson(1, 1, false, 1, 1) + "," + CardJson(2, 1, false, 1, 3) + "]");
    a.w.facade->UpdateCardInfo("1");
    a.w.facade->UpdateCardInfo("2");
    engine::Transform* popUp = a.w.result->New_Card1.get();
    EXPECT_EQ(popUp->GetChild(0)->gameObject()->GetComponent<engine::Image>()->sprite->name(), "pic2");
    EXPECT_EQ(popUp->GetChild(1)->gameObject()->GetComponent<engine::Image>()->sprite->name(), "3");
}

}  // namespace
