// The hint tables and what the hint manager shows: first-run seeding and saved unlocks, each table
// on its own, the answer pages, the text hint's key, the check-answer walk and the paging reset.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/reflect/JsonValue.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/presentation/LTLocalization.h"
#include "tests/game/hints/HintsWorld.h"

namespace {

using hints_test::HintsWorld;

// The three bytes of the UTF-8 byte order mark. The tests compare saved files byte for byte, so
// every expected text of a written file has to begin with it. On reading it is optional: the tests
// below load saved tables both with it and without it.
constexpr const char* kBom = "\xEF\xBB\xBF";

// How many records a shipped hint table holds: the tables grow with every new day.
size_t ShippedRecords(const char* table) {
    auto text = engine::Resources::LoadText(std::string("Jsons/") + table);
    engine::JsonValue records;
    // A missing table, text that does not parse and JSON that is not an array all count as 0 here,
    // with no failure of their own.
    if (!text || !engine::JsonValue::Parse(text->text(), &records, nullptr) || !records.isArray()) return 0;
    return records.asArray().size();
}

TEST(TipMgr, FirstRunSeedsBothFilesAndAnUnlockRewritesTheWholeTable) {
    HintsWorld w;
    ASSERT_NE(w.tips, nullptr);
    // Seeding copies the shipped text unchanged behind the mark, so even a difference in
    // whitespace fails here.
    for (const char* name : {"TextTip", "AnswerTip"}) {
        auto shipped = engine::Resources::LoadText(std::string("Jsons/") + name);
        EXPECT_EQ(w.Saved((std::string(name) + ".json").c_str()), kBom + shipped->text()) << name;
    }
    w.tips->UpdateTextTipInfo(3);
    // One text hint a day, the third one unlocked now, the whole table written back.
    std::string texts = kBom;
    // The expected file is put together by hand, which pins the key order, the lack of spaces and
    // the record order. It relies on the shipped text table numbering its records 1, 2, 3 and so
    // on with Id equal to Level; a day with two text hints would need another way to build this.
    // The closing bracket is added in the comparison.
    for (size_t id = 1; id <= ShippedRecords("TextTip"); ++id)
        texts += std::string(id == 1 ? "[" : ",") + R"({"Id":)" + std::to_string(id) + R"(,"Level":)" +
                 std::to_string(id) + R"(,"UnLock":)" + (id == 3 ? "true" : "false") + "}";
    EXPECT_EQ(w.Saved("TextTip.json"), texts + "]");
    // The argument is a day, not a record Id: 1 unlocks the record with Id 2 because its Level is
    // 1, while Id 3 of day 2 stays locked.
    w.tips->UpdateAnwserTipInfo(1);
    const std::string answers = w.Saved("AnswerTip.json");
    EXPECT_NE(
        answers.find(R"({"Id":2,"Level":1,"TipImg":"d1_answer_2","AtlasPath":"HintAtlas","UnLock":true})"),
        std::string::npos)
        << answers;
    EXPECT_NE(
        answers.find(R"({"Id":3,"Level":2,"TipImg":"d2_answer_1","AtlasPath":"HintAtlas","UnLock":false})"),
        std::string::npos);
    // The pages were built at the start, before this unlock, so a page holding a copy of its
    // record would still read locked.
    EXPECT_TRUE(w.Page(2)->GetComponent<AnswerTipEvent>()->AnswerTip->UnLock) << "the page shares the record";
}

TEST(TipMgr, ASecondStartReadsTheSavedUnlocks) {
    // The files must be in the data folder before the scene starts, because the tables are read
    // during the start.
    HintsWorld w([](HintsWorld& h) {
        h.Save("TextTip.json", std::string(kBom) + R"([{"Id":1,"Level":1,"UnLock":true}])");
        h.Save("AnswerTip.json",
               R"([{"Id":9,"Level":1,"TipImg":"d1_answer_1","AtlasPath":"HintAtlas","UnLock":true}])");
    });
    // The saved records win over the shipped ones; the shipped hints a save lacks are added, locked.
    ASSERT_EQ(w.tips->TextTips().size(), ShippedRecords("TextTip"));
    EXPECT_TRUE(w.tips->TextTips()[0]->UnLock);
    EXPECT_FALSE(w.tips->TextTips()[1]->UnLock);
    // Records are matched by Id. One saved record plus the shipped ones with other Ids gives the
    // shipped count again; appending the whole shipped table would give one more.
    ASSERT_EQ(w.tips->AnwserTips().size(),
              ShippedRecords("AnswerTip"));  // the saved Id 9 in place of the shipped one
    ASSERT_NE(w.tips->FindTipById(9), nullptr);
    EXPECT_TRUE(w.tips->FindTipById(9)->UnLock);
    ASSERT_NE(w.tips->FindTipById(1), nullptr);
    EXPECT_FALSE(w.tips->FindTipById(1)->UnLock);
}

TEST(TipMgr, ABrokenAnswerFileLeavesTheTextHintsAndIsKeptAside) {
    HintsWorld w([](HintsWorld& h) {
        h.Save("TextTip.json", R"([{"Id":1,"Level":1,"UnLock":true},{"Id":2,"Level":2,"UnLock":false}])");
        // An array cut off in its second record, as an interrupted write could leave it. The text
        // table beside it is valid, so the test can tell whether one bad file affects the other.
        h.Save("AnswerTip.json", "[{\"Id\":1,");
    });
    ASSERT_EQ(w.tips->TextTips().size(), ShippedRecords("TextTip"));
    EXPECT_TRUE(w.tips->TextTips()[0]->UnLock);
    EXPECT_EQ(w.tips->AnwserTips().size(), ShippedRecords("AnswerTip"))
        << "the answers start again from the shipped table";
    EXPECT_TRUE(std::filesystem::exists(w.world.dataDir() / "AnswerTip.json.corrupt"));
    // The unreadable text is kept byte for byte under the added suffix, so the player's old
    // unlocks are not lost when the table starts again.
    EXPECT_EQ(w.Saved("AnswerTip.json.corrupt"), "[{\"Id\":1,");
}

TEST(TipMgr, PagesCarryTheirPictureAndCaption) {
    HintsWorld w;
    ASSERT_EQ(w.tips->AnwserTipEventList().size(), ShippedRecords("AnswerTip"));
    // Id 5 is the first picture of day 3, and Id 6, used below, is the second.
    engine::GameObject* page = w.Page(5);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetComponent<engine::Image>()->sprite->name(), "d3_answer_1");
    // The caption is found as the page's first child, so the order of children in the page prefab
    // matters.
    auto* caption = page->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(caption->text, "Hold the crate; drag the screwdriver onto the vent.");
    // Day 3's second page sits one page further along the strip than its first.
    auto x = [&](int id) {
        return static_cast<engine::RectTransform*>(w.Page(id)->transform())->anchoredPosition().x;
    };
    EXPECT_FLOAT_EQ(x(6) - x(5), w.mall->JianGe + w.mall->PageWidth);
    // Each day's pages are laid out from the same starting x, so first pages of different days lie
    // on top of each other. That is why the pages of other days have to be hidden before a strip
    // is shown.
    EXPECT_FLOAT_EQ(x(1), x(5));
}

TEST(TipMgr, TheTipButtonOffersALockedHintAndShowsAnUnlockedOne) {
    HintsWorld w;
    w.Play(1);
    w.tips->OnClickTipBtn(false);
    EXPECT_TRUE(w.Shown(w.mall->Mall_Panel));
    EXPECT_FALSE(w.Shown(w.mall->TextTip_Panel));

    // The unlock is followed by a second click because the view is chosen at the click, from the
    // record's state at that moment.
    w.tips->UpdateTextTipInfo(1);
    w.tips->OnClickTipBtn(false);
    EXPECT_FALSE(w.Shown(w.mall->Mall_Panel));
    EXPECT_TRUE(w.Shown(w.mall->TextTip_Panel));
    EXPECT_EQ(w.mall->TextTip_Text->text, engine::Str(LTLocalization::GetText("t1")));
    // Checks the start of the real sentence as well: if the key had no text, both sides of the
    // comparison above could hold the same fallback and still agree.
    EXPECT_EQ(w.mall->TextTip_Text->text.rfind("It is too dark", 0), 0u) << w.mall->TextTip_Text->text;
    EXPECT_TRUE(w.mall->GetAnswerTip_Bt->gameObject()->activeSelf());
    EXPECT_FALSE(w.mall->CheckAnswerTipBt->gameObject()->activeSelf());

    // With the day's pictures unlocked, the button that offers them gives way to the one that
    // opens them; the two are not shown together.
    w.tips->UpdateAnwserTipInfo(1);
    w.tips->OnClickTipBtn(false);
    EXPECT_FALSE(w.mall->GetAnswerTip_Bt->gameObject()->activeSelf());
    EXPECT_TRUE(w.mall->CheckAnswerTipBt->gameObject()->activeSelf());
}

TEST(TipMgr, TheCheckAnswerWalkStopsAtTheFirstLockedPicture) {
    HintsWorld w;
    w.Play(1);
    // Sets the flag on the shared record directly, since UpdateAnwserTipInfo(1) would unlock the
    // second picture too.
    w.Page(1)->GetComponent<AnswerTipEvent>()->AnswerTip->UnLock = true;  // the second stays locked
    w.Page(5)->SetActive(true);                                           // another day's page
    w.tips->OnClickCheckAnwserTipBtn();
    EXPECT_TRUE(w.Page(1)->activeSelf());
    EXPECT_FALSE(w.Page(2)->activeSelf());
    // Pages are shown or hidden one at a time in list order. Page 1 is shown, page 2 is locked and
    // ends the walk, so page 5 keeps the state it was given above.
    EXPECT_TRUE(w.Page(5)->activeSelf()) << "the walk stopped before it reached day 3's pages";
    EXPECT_TRUE(w.Shown(w.mall->TextTip_Panel)) << "the locked picture sends the player to the text";
    EXPECT_TRUE(w.Shown(w.mall->AnwserTip_Panel)) << "the text view leaves the answer view as it was";

    w.tips->UpdateAnwserTipInfo(1);
    w.mall->ShowMallPanel();
    w.tips->OnClickCheckAnwserTipBtn();
    EXPECT_TRUE(w.Page(1)->activeSelf());
    EXPECT_TRUE(w.Page(2)->activeSelf());
    EXPECT_FALSE(w.Page(5)->activeSelf()) << "a whole walk hides the other days' pages";
    EXPECT_TRUE(w.Shown(w.mall->AnwserTip_Panel));
    EXPECT_FALSE(w.Shown(w.mall->TextTip_Panel));
    EXPECT_FALSE(w.mall->Xts_yw_Img->gameObject()->activeSelf());
    EXPECT_FALSE(w.mall->MoreGame_Img->gameObject()->activeSelf());
}

TEST(TipMgr, ADayWithoutHintsChangesNothing) {
    // Saved tables that give day 1's hints to another day (the saved values win), so day 1 has none.
    HintsWorld w([](HintsWorld& h) {
        h.Save("TextTip.json", R"([{"Id":1,"Level":9,"UnLock":false}])");
        // Both of day 1's Ids have to be saved: one left out would be added again from the shipped
        // table with Level 1. The records carry no picture, atlas or unlock field and are still
        // accepted; a rejected file would bring the shipped table back and day 1 would have two
        // pages.
        h.Save("AnswerTip.json", R"([{"Id":1,"Level":9},{"Id":2,"Level":9}])");
    });
    w.Play(1);
    w.tips->OnClickTipBtn(false);
    w.tips->OnClickCheckAnwserTipBtn();
    EXPECT_FALSE(w.Shown(w.mall->Mall_Panel));
    EXPECT_FALSE(w.Shown(w.mall->TextTip_Panel));
    EXPECT_FALSE(w.Shown(w.mall->AnwserTip_Panel));
    // No pages also means no arrows, so the paging code has to cope with a maximum of 0 as well as
    // with 1 and above.
    EXPECT_EQ(w.mall->MaxPageNum, 0);
    EXPECT_FALSE(w.mall->TiShi_Right_Bt->activeSelf());
    EXPECT_FALSE(w.mall->TiShi_Left_Bt->activeSelf());
}

}  // namespace
