// The recycling list: how many rows a view needs, the content's height, rows reused in both
// directions as the list scrolls (by drag and by jumps of several rows), ids past either end left
// alone, and rows beyond a short list shown empty. Rows are the fixture template "LoopListItem"
// (100 high); the entries are the twelve sprites of the fixture atlas "Icon".
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/levels/LoopList.h"
#include "game/levels/LoopListItem.h"
#include "tests/support/World.h"

namespace {

using engine::Vec2;

// Builds a small scene around one scrolling list and checks which entry each of its few rows
// shows, and where, as the content moves. Tests load a list through the fixture, move its content
// by a real drag or by setting the position directly, then compare the sorted row ids with the
// expected range and each row with the entry its id points to. These names are the expected
// descriptions, in the order the list takes the sprites, so an entry's id is also its index here.
const std::vector<std::string> kIcons = {"anchor", "bell", "candle", "dice", "egg",  "feather",
                                         "globe",  "harp", "ink",    "jar",  "kite", "lamp"};

// The viewport stretches over the list, so viewHeight is also the visible height. The content
// hangs from the viewport's top edge with its pivot there, so an anchored y of 250 means it has
// moved up by 250. Inertia is off to keep it from gliding on after a drag.
std::string ListScene(float viewHeight, float offsetY) {
    return engine::Str(R"([
  { "name": "Canvas", "rect": {}, "components": [ { "type": "Canvas" } ], "children": [
    { "name": "List", "rect": { "sizeDelta": [400, )",
                       viewHeight, R"(] },
      "components": [ { "type": "Image" },
        { "type": "ScrollRect", "content": "@Canvas/List/Viewport/Content", "horizontal": false,
          "inertia": false },
        { "type": "LoopList", "OffsetY": )",
                       offsetY, R"( } ],
      "children": [ { "name": "Viewport", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
        "children": [ { "name": "Content",
          "rect": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0] } } ] } ] } ] } ])");
}

struct LoopLists : ::testing::Test {
    LoopLists() { game::RegisterGameTypes(); }

    // Entries passed in are set before the first step, so the list starts with them; with a null
    // pointer it fills itself from the icon atlas. Each call clears the scene, so a list returned
    // by an earlier call must no longer be used.
    LoopList* Load(float viewHeight = 420, float offsetY = 0,
                   const std::vector<LoopListItemModel>* models = nullptr) {
        world.scene().Clear();
        engine::LoadSceneText(ListScene(viewHeight, offsetY), "List.prefab.json");
        auto* list = engine::GameObject::Find("Canvas/List")->GetComponent<LoopList>();
        if (models) list->SetModels(*models);
        world.Step();
        return list;
    }
    static engine::RectTransform* Content(LoopList* list) {
        return static_cast<engine::RectTransform*>(list->transform()->Find("Viewport/Content"));
    }
    // The ids the rows show, sorted.
    static std::vector<int> Ids(const LoopList* list) {
        // Reused rows keep their place in items() while their ids change, so the ids are sorted
        // before they are compared with a range.
        std::vector<int> ids;
        for (const auto& item : list->items()) ids.push_back(item->id());
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Both ends are included: Range(2, 7) gives six ids, one for each row of the default view.
    static std::vector<int> Range(int from, int to) {
        std::vector<int> ids;
        for (int i = from; i <= to; ++i) ids.push_back(i);
        return ids;
    }
    // Every row shows its own entry at its own place.
    static void ExpectRowsMatchTheirIds(LoopList* list) {
        for (const auto& item : list->items()) {
            SCOPED_TRACE(item->id());
            // These two checks leave the helper before an id outside the entries is used as an
            // index below.
            ASSERT_GE(item->id(), 0);
            ASSERT_LT(item->id(), static_cast<int>(list->models().size()));
            EXPECT_EQ(item->Des()->text, list->models()[static_cast<size_t>(item->id())].Describe);
            EXPECT_EQ(item->Icon()->sprite, list->models()[static_cast<size_t>(item->id())].Icon);
            // Rows lie below the content's top edge, one row height plus the gap apart: with rows
            // 100 high and no gap, id 3 sits at -300.
            EXPECT_FLOAT_EQ(item->Rect()->anchoredPosition().y,
                            -static_cast<float>(item->id()) * (list->itemHeight() + list->OffsetY));
        }
    }
    // Calls the scroll handler directly, so the whole distance arrives as one change instead of
    // the small moves of a drag. The handler's argument stays empty; the ids expected afterwards
    // follow from the content's position.
    void ScrollTo(LoopList* list, float y) {
        Content(list)->set_anchoredPosition({0, y});
        list->ValueChange({});
    }

    engine::testing::World world;
};

TEST_F(LoopLists, SizesItsRowsAndContentFromTheViewAndTheEntries) {
    struct Case {
        float viewHeight, offsetY;
        int entries;
        int rows;
        float contentHeight;
    };
    // The gap counts towards the spacing of rows but not after the last one: 420 / 110 rounds up
    // to 4, plus 1 is 5 rows, and ten entries take 10 * 100 + 9 * 10 = 1090. No entries give 0,
    // not minus one gap.
    const Case cases[] = {
        {420, 0, 12, 6, 1200},  // 4.2 rows in view: ceiling 5, plus 1
        {400, 0, 12, 5, 1200},  // exactly 4
        {420, 10, 10, 5, 1090}, {420, 10, 1, 5, 100}, {420, 10, 0, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Str(c.viewHeight, " high, gap ", c.offsetY, ", ", c.entries, " entries"));
        std::vector<LoopListItemModel> models = LoopList::GetModel();
        models.resize(static_cast<size_t>(c.entries));
        LoopList* list = Load(c.viewHeight, c.offsetY, &models);
        EXPECT_EQ(list->items().size(), static_cast<size_t>(c.rows));
        EXPECT_FLOAT_EQ(Content(list)->rect().height, c.contentHeight);
    }
}

TEST_F(LoopLists, TakesTheIconSpritesAndShowsTheFirstEntryFirst) {
    LoopList* list = Load();
    // Must hold before the loop, which indexes the models by the expected names.
    ASSERT_EQ(list->models().size(), kIcons.size());
    for (size_t i = 0; i < kIcons.size(); ++i) EXPECT_EQ(list->models()[i].Describe, kIcons[i]);
    EXPECT_EQ(list->items().front()->id(), 0);
    EXPECT_EQ(list->items().front()->Des()->text, "anchor");
    EXPECT_EQ(Ids(list), Range(0, 5));
    ExpectRowsMatchTheirIds(list);
}

TEST_F(LoopLists, ReusesRowsInBothDirectionsAsItIsDragged) {
    LoopList* list = Load();
    const Vec2 centre{375, 667};
    // At 250 the first row in view is 250 / 100 = 2, rounded down, and six rows from there end at
    // id 7. Only the rows of entries 0 and 1 have to move, to 6 and 7.
    world.Drag(centre, centre + Vec2{0, 250}, 10);  // content up 2.5 rows: ids 2 … 7 in range
    EXPECT_NEAR(Content(list)->anchoredPosition().y, 250, 1);
    EXPECT_EQ(Ids(list), Range(2, 7));
    ExpectRowsMatchTheirIds(list);
    // The row that showed entry 0 went to the far end.
    EXPECT_EQ(list->items().front()->id(), 6);
    EXPECT_EQ(list->items().front()->Des()->text, "globe");

    world.Drag(centre, centre + Vec2{0, -230}, 10);  // back to 20: ids 0 … 5
    EXPECT_EQ(Ids(list), Range(0, 5));
    ExpectRowsMatchTheirIds(list);
    EXPECT_EQ(list->items().front()->Des()->text, "anchor");
}

TEST_F(LoopLists, AJumpOfManyRowsStillGivesEveryRowItsOwnEntry) {
    LoopList* list = Load();
    // None of the ids 0 to 5 is still wanted at 650, so all six rows must change at once. Going
    // back to 120 wants 1 to 6, where only id 6 is already shown.
    ScrollTo(list, 650);  // six rows down in one step
    EXPECT_EQ(Ids(list), Range(6, 11));
    ExpectRowsMatchTheirIds(list);
    ScrollTo(list, 120);
    EXPECT_EQ(Ids(list), Range(1, 6));
    ExpectRowsMatchTheirIds(list);
}

TEST_F(LoopLists, PastEitherEndRowsKeepTheirEntries) {
    LoopList* list = Load();
    // Positions above the top would ask for negative ids; no row may take one, so the first six
    // entries stay.
    for (float y : {-80.0f, -250.0f}) {  // pulled down past the top
        ScrollTo(list, y);
        EXPECT_EQ(Ids(list), Range(0, 5));
        ExpectRowsMatchTheirIds(list);
    }
    // With 1200 of content in a view of 420 the furthest regular position is 780. At 860 the first
    // row in view is 8, and six rows from there would reach id 13, past the last entry 11.
    for (float y : {860.0f, 1100.0f}) {  // pushed up past the bottom
        ScrollTo(list, y);
        std::vector<int> ids = Ids(list);
        EXPECT_EQ(ids.back(), 11);
        // The exact ids are left open here; what must hold is that no two rows show the same
        // entry.
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
        ExpectRowsMatchTheirIds(list);
    }
}

TEST_F(LoopLists, RowsBeyondAShortListShowNothingUntilEntriesArrive) {
    std::vector<LoopListItemModel> models = LoopList::GetModel();
    models.resize(3);
    LoopList* list = Load(420, 0, &models);
    for (const auto& item : list->items()) {
        SCOPED_TRACE(item->id());
        // The view still gets six rows for three entries, so ids 3 to 5 have no entry and must
        // show an empty text and a disabled icon.
        const bool shown = item->id() < 3;
        EXPECT_EQ(item->Des()->text, shown ? kIcons[static_cast<size_t>(item->id())] : "");
        EXPECT_EQ(item->Icon()->enabled(), shown);
    }
    // No step or scroll follows, so setting the entries must by itself resize the content and fill
    // the rows that were empty.
    list->SetModels(LoopList::GetModel());
    EXPECT_FLOAT_EQ(Content(list)->rect().height, 1200);
    ExpectRowsMatchTheirIds(list);
}

}  // namespace
