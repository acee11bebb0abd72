// Texts filled in at run time shrink until they fit their box, and no further than needed.
#include <gtest/gtest.h>

#include "engine/assets/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/TextFit.h"
#include "tests/support/World.h"

namespace {

TEST(FitTextToRect, ShrinksALongTextToItsBoxAndLeavesAShortOneAtItsSize) {
    engine::testing::World world;
    engine::FontLibrary* fonts = engine::FontLibrary::Default();
    ASSERT_NE(fonts, nullptr) << "the game's font is not installed";
    auto* object = engine::GameObject::CreateWith<engine::RectTransform>("Field");
    static_cast<engine::RectTransform*>(object->transform())->set_sizeDelta({480, 120});
    auto* text = object->AddComponent<engine::Text>();

    FitTextToRect(*text, "Short", 34);
    EXPECT_EQ(text->fontSize, 34);
    EXPECT_EQ(text->text, "Short");

    // Two lines of unequal length, so the fit depends on the widest line as well as on the height
    // of both.
    const std::string longer =
        "왼쪽 선반의 열쇠로 무언가를 열 수 있어요.\n문 옆 동전함에는 동전 두 개가 필요해요.";
    FitTextToRect(*text, longer, 34);
    EXPECT_LT(text->fontSize, 34);
    const engine::TextSize size = fonts->MeasureText(longer, text->fontSize);
    EXPECT_LE(size.width, 480);
    EXPECT_LE(size.height, 120);
    // One size larger must already be too wide, which shows that the shrinking stopped at the
    // first size that fits.
    EXPECT_GT(fonts->MeasureText(longer, text->fontSize + 1).width, 480) << "the largest size that fits";

    // The last argument is the smallest size allowed. 200 letters in 480 units leave 2.4 units
    // each, too little for a W at 20, so the text stays too wide and the size stops at 20.
    FitTextToRect(*text, std::string(200, 'W'), 34, 20);
    EXPECT_EQ(text->fontSize, 20) << "never below the smallest size";
}

}  // namespace
