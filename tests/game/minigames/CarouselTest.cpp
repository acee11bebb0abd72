// The picture carousel built from four sprites and turned by real drags: the ring's offsets,
// scales and drawing orders; a drag right moves every picture one place on (the last wrapping to
// the front) and a drag left back, with the drawing order changing half-way through the move; the
// front picture reported to the flowchart; a drag during a move ignored; one picture, no pictures
// and a fraction outside 0 … 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/flow/Flowchart.h"
#include "engine/platform/PlatformServices.h"
#include "game/minigames/carousel/ZZV_RotationDiagram2D.h"
#include "game/minigames/carousel/ZZV_RotationDiagramItem.h"
#include "tests/game/minigames/MiniGameWorld.h"
#include "tests/support/World.h"

namespace {

using engine::Vec2;
using engine::testing::World;
using minigame_test::MiniGameWorld;

// Builds a canvas holding one 600 × 200 ring, turns it by real screen drags and compares places,
// scales and drawing order with values worked out by hand. Ring writes the scene with the given
// sprite list spliced in, and Carousel runs it and keeps a pointer to the component. An item keeps
// its index for good while its PosId says which place it now holds, so the checks read PosIds for
// places and Siblings for drawing order. A move has to finish before the next drag counts, so the
// tests step the clock between turns.
std::string Ring(const std::string& sprites) {
    return R"({"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
                {"name": "Ring", "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [600, 200]},
                 "components": [{"type": "ZZV_RotationDiagram2D", "ItemSize": [100, 100], "Offset": 20,
                                 "ScaleTimesMin": 0.5, "ScaleTimesMax": 1, "ItemSprites": [)" +
           sprites + R"(], "Flowchart": "@Logic:Flowchart", "FrontVariable": "Front",
                                 "TurnSound": "audio:Audios/chime"}]}]})";
}

const char* kFour =
    R"("sprite:Atlas/Items#key", "sprite:Atlas/Items#coin", "sprite:Atlas/Items#note", "sprite:Atlas/Items#plank")";
const char* kNames[] = {"key", "coin", "note", "plank"};

// Front starts at -5, which is no item index, so a test can tell a reported front from one never
// written.
struct Carousel {
    explicit Carousel(const std::string& sprites = kFour)
        : world(R"("variables": [{"key": "Front", "type": "integer", "value": -5}])", Ring(sprites)) {
        // Set before the first frames, so the canvas is laid out at this size by the time a drag
        // asks for screen points.
        world.engine().platform().SetScreenSize(750, 1334);
        world.Step(2);
        ring = engine::GameObject::Find("Canvas/Ring")->GetComponent<ZZV_RotationDiagram2D>();
    }
    ZZV_RotationDiagramItem* Item(int i) const { return ring->_items[static_cast<size_t>(i)].get(); }
    std::vector<int> PosIds() const {
        std::vector<int> ids;
        for (const auto& item : ring->_items) ids.push_back(item->PosId);
        return ids;
    }
    // Entry i is the sibling index of item i, not the item drawn i-th; the highest index is drawn
    // on top.
    std::vector<int> Siblings() const {
        std::vector<int> order;
        for (const auto& item : ring->_items) order.push_back(item->gameObject()->siblingIndex());
        return order;
    }
    int Front() const { return world.flowchart->GetIntegerVariable("Front"); }
    // Starts on the picture now in front, so the ring must hold at least one: with none,
    // FrontIndex gives -1, which is no valid index for Item.
    void DragFront(float dx) {
        Vec2 from = World::ScreenPointOf(Item(ring->FrontIndex())->gameObject());
        world.Drag(from, from + Vec2{dx, 0});
    }

    MiniGameWorld world;
    ZZV_RotationDiagram2D* ring = nullptr;
};

TEST(Carousel, FourPicturesSitFrontRightBackLeftWithTheFrontOnTop) {
    Carousel c;
    ASSERT_EQ(c.ring->_items.size(), 4u);
    // 480 in all, so a quarter of the ring is 120: the places lie at 0, 120, 0 and -120.
    const float length = (100 + 20) * 4;
    const float xs[] = {0, 0.25f * length, 0, -0.25f * length};
    const float scales[] = {1, 0.75f, 0.5f, 0.75f};
    const int orders[] = {3, 1, 0, 2};  // by scale, equal scales in position order
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c.Item(i)->gameObject()->name(), kNames[i]);
        EXPECT_EQ(c.Item(i)->PosId, i);
        EXPECT_FLOAT_EQ(c.ring->_posData[static_cast<size_t>(i)].X, xs[i]);
        EXPECT_FLOAT_EQ(c.ring->_posData[static_cast<size_t>(i)].ScaleTimes, scales[i]);
        EXPECT_EQ(c.ring->_posData[static_cast<size_t>(i)].Order, orders[i]);
        EXPECT_FLOAT_EQ(c.Item(i)->transform()->localPosition().x, xs[i]);
        EXPECT_FLOAT_EQ(c.Item(i)->transform()->localScale().x, scales[i]);
    }
    EXPECT_EQ(engine::GameObject::Find("Canvas/Ring/Template"), nullptr);
    EXPECT_EQ(c.Front(), 0);
    // The sibling order is applied later than positions and scales, which are already right above.
    c.world.StepSeconds(0.6);
    EXPECT_EQ(c.Siblings(), (std::vector<int>{3, 1, 0, 2}));
}

TEST(Carousel, DragsTurnTheRingBothWaysAndTheDrawingOrderFollowsHalfWayThroughTheMove) {
    Carousel c;
    // Lets the opening order {3, 1, 0, 2} settle, so that the check at 0.4 s can see that the turn
    // has not changed it yet.
    c.world.StepSeconds(0.6);
    c.DragFront(200);  // right: every picture one place on, the last one to the front
    // Places and the reported front change as soon as the drag ends; only the pictures and their
    // drawing order take time.
    EXPECT_EQ(c.PosIds(), (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(c.Front(), 3);
    c.world.StepSeconds(0.4);
    EXPECT_EQ(c.Siblings(), (std::vector<int>{3, 1, 0, 2}));  // not yet
    c.world.StepSeconds(0.2);
    // Each item takes the order of its new place: places 1, 2, 3, 0 have orders 1, 0, 2, 3.
    EXPECT_EQ(c.Siblings(), (std::vector<int>{1, 0, 2, 3}));  // plank in front, on top
    c.world.StepSeconds(0.5);
    EXPECT_NEAR(c.Item(3)->transform()->localPosition().x, 0, 0.01f);
    EXPECT_NEAR(c.Item(3)->transform()->localScale().x, 1, 0.01f);
    EXPECT_NEAR(c.Item(0)->transform()->localPosition().x, 120, 0.01f);

    for (int i = 0; i < 2; ++i) {  // left twice: back past the start
        c.DragFront(-200);
        // Longer than a whole move; a shorter wait would leave the second drag ignored. The places
        // go {1, 2, 3, 0}, {0, 1, 2, 3}, {3, 0, 1, 2}.
        c.world.StepSeconds(1.1);
    }
    EXPECT_EQ(c.PosIds(), (std::vector<int>{3, 0, 1, 2}));
    EXPECT_EQ(c.Front(), 1);
    EXPECT_EQ(c.Siblings(), (std::vector<int>{2, 3, 1, 0}));
}

TEST(Carousel, ADragWhileTheRingMovesIsIgnored) {
    Carousel c;
    c.DragFront(200);
    EXPECT_TRUE(c.ring->isMoving());
    c.DragFront(200);
    // Had the second drag counted, this would be {2, 3, 0, 1}.
    EXPECT_EQ(c.PosIds(), (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(c.world.audio().PlayCount("chime"), 1);  // one turn, one sound
    c.world.StepSeconds(1.1);
    EXPECT_FALSE(c.ring->isMoving());
    c.ring->Change(0.0f);  // no net movement turns left
    EXPECT_EQ(c.PosIds(), (std::vector<int>{0, 1, 2, 3}));
}

TEST(Carousel, OnePictureOrNoneNeverBreaksTheRing) {
    Carousel one(R"("sprite:Atlas/Items#key")");
    EXPECT_EQ(one.ring->_posData.size(), 1u);
    EXPECT_FLOAT_EQ(one.ring->_posData[0].ScaleTimes, 1);
    one.DragFront(200);
    // With one place, one step on wraps straight back to place 0.
    EXPECT_EQ(one.PosIds(), (std::vector<int>{0}));
    EXPECT_EQ(one.Front(), 0);

    Carousel none("");
    EXPECT_TRUE(none.ring->_items.empty());
    EXPECT_TRUE(none.world.log().Contains("Canvas/Ring: the carousel has no sprites"));
    // Called directly because DragFront needs a picture to start from.
    none.ring->Change(1);
    EXPECT_EQ(none.ring->FrontIndex(), -1);
    EXPECT_EQ(none.Front(), -5);  // nothing to report
}

TEST(Carousel, AFractionOutsideTheRingIsLoggedAndGivesZero) {
    engine::Debug::Capture log;
    EXPECT_EQ(ZZV_RotationDiagram2D::GetX(1.5f, 480), 0);
    EXPECT_EQ(ZZV_RotationDiagram2D::GetScaleTimes(-0.1f, 1, 0.5f), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("当前比例必须是0-1的值"));
    EXPECT_FLOAT_EQ(ZZV_RotationDiagram2D::GetX(0.75f, 480), -120);
    // The fraction 1 is still accepted and closes the ring: full scale again, as at 0.
    EXPECT_FLOAT_EQ(ZZV_RotationDiagram2D::GetScaleTimes(1, 1, 0.5f), 1);
}

}  // namespace
