// Rendering a small scene offscreen and reading known pixels: world sprites under the camera in
// sorting order, canvases above them, canvas-group alpha, material effects, text, flips.
#include <gtest/gtest.h>

#include "engine/assets/FontLibrary.h"
#include "engine/assets/RecipePage.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/platform/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

std::shared_ptr<Sprite> SolidSprite(Pixel colour, int w, int h) {
    auto bitmap = std::make_shared<Bitmap>(w, h, colour);
    return std::make_shared<Sprite>(bitmap, Rect{0, 0, static_cast<float>(w), static_cast<float>(h)});
}

// 200 x 100 screen; the camera shows 4 x 2 world units (size 1), so 50 pixels per unit.
class SceneRendererTest : public ::testing::Test {
protected:
    SceneRendererTest() {
        Screen::SetSize(200, 100);
        GameObject* eye = GameObject::Create("Main Camera");
        eye->set_tag("MainCamera");
        eye->transform()->set_position({0, 0, -10});
        auto* camera = eye->AddComponent<Camera>();
        camera->set_orthographicSize(1);
        camera->set_backgroundColor({0, 0, 1, 1});
        world.Step();
    }
    Pixel At(int x, int yFromBottom) {
        renderer.Render(target);
        Bitmap frame;
        target.ReadPixels(&frame);
        return frame.Get(x, frame.height() - 1 - yFromBottom);
    }
    SpriteRenderer* WorldSprite(const std::string& name, Vec3 position, Pixel colour, int order) {
        GameObject* o = GameObject::Create(name);
        o->transform()->set_position(position);
        auto* sprite = o->AddComponent<SpriteRenderer>();
        sprite->set_sprite(SolidSprite(colour, 100, 100));  // one world unit at 100 pixels per unit
        sprite->set_sortingOrder(order);
        return sprite;
    }
    World world;
    SceneRenderer renderer;
    SoftwareRenderer target;
};

TEST_F(SceneRendererTest, WorldSpritesSortByOrderThenDepthOverTheBackground) {
    EXPECT_EQ(At(5, 5), (Pixel{0, 0, 255, 255}));  // background
    WorldSprite("Red", {0, 0, 0}, {255, 0, 0, 255}, 1);
    WorldSprite("Green", {0.25f, 0, 0}, {0, 255, 0, 255}, 0);  // lower order: under red
    EXPECT_EQ(At(100, 50), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(135, 50), (Pixel{0, 255, 0, 255}));           // only green reaches x = 0.7 units
    WorldSprite("Near", {0, 0, -1}, {255, 255, 255, 255}, 1);  // same order, nearer: on top
    EXPECT_EQ(At(100, 50), (Pixel{255, 255, 255, 255}));
}

TEST_F(SceneRendererTest, FlipMirrorsTheSpriteAboutItsPivot) {
    auto bitmap = std::make_shared<Bitmap>(50, 50, Pixel{255, 0, 0, 255});
    for (int y = 0; y < 50; ++y) {
        for (int x = 25; x < 50; ++x) bitmap->Set(x, y, {0, 255, 0, 255});  // right half green
    }
    SpriteRenderer* sprite = WorldSprite("Half", {0, 0, 0}, {0, 0, 0, 0}, 0);
    sprite->set_sprite(std::make_shared<Sprite>(bitmap, Rect{0, 0, 50, 50}));
    EXPECT_EQ(At(90, 50), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(110, 50), (Pixel{0, 255, 0, 255}));
    sprite->set_flipX(true);
    EXPECT_EQ(At(90, 50), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(At(110, 50), (Pixel{255, 0, 0, 255}));
}

TEST_F(SceneRendererTest, CanvasDrawsOverTheWorldWithGroupAlphaAndGreyMaterial) {
    WorldSprite("Red", {0, 0, 0}, {255, 0, 0, 255}, 0);
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = GameObject::CreateWith<RectTransform>("Panel", canvas->transform());
    static_cast<RectTransform*>(panel->transform())->set_sizeDelta({40, 40});
    auto* image = panel->AddComponent<Image>();
    image->color = {0, 1, 0, 1};
    EXPECT_EQ(At(100, 50), (Pixel{0, 255, 0, 255}));

    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Pixel half = At(100, 50);
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_NEAR(half.g, 128, 2);

    // The grey effect comes from the shader description of the test shader.
    panel->GetComponent<CanvasGroup>()->alpha = 1;
    image->material = std::make_shared<Material>("Test/Sprite");
    image->material->EnableKeyword("TEST_GREY_ON");
    Pixel grey = At(100, 50);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
    EXPECT_NEAR(grey.g, 150, 2);  // 0.587 of full green
}

TEST_F(SceneRendererTest, TextDrawsInkInsideItsRectangle) {
    if (!FontLibrary::Default()) GTEST_SKIP() << "the game's font is not installed";
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* label = GameObject::CreateWith<RectTransform>("Label", canvas->transform());
    static_cast<RectTransform*>(label->transform())->set_sizeDelta({200, 100});
    auto* text = label->AddComponent<Text>();
    text->text = "天 W";
    text->fontSize = 60;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = {1, 1, 1, 1};
    renderer.Render(target);
    Bitmap frame;
    target.ReadPixels(&frame);
    int ink = 0, minX = 1000, maxX = -1, minY = 1000, maxY = -1;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            Pixel p = frame.Get(x, y);
            if (p.r < 200 || p.g < 200) continue;
            ++ink;
            minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y),
            maxY = std::max(maxY, y);
        }
    }
    EXPECT_GT(ink, 200);
    EXPECT_NEAR((minX + maxX) / 2.0, 100, 4);  // centred in the rectangle
    EXPECT_NEAR((minY + maxY) / 2.0, 50, 8);
}

// Pictures wholly beyond the screen's edges (a room's other screens, a panel slid away) cover no
// pixel: their sprites are not asked for, so they are neither drawn nor kept.
TEST_F(SceneRendererTest, PicturesBeyondTheScreenAreNotDrawnOrKept) {
    auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(Resources::Load("atlas", "Atlas/Items"));
    ASSERT_NE(atlas, nullptr);
    Bitmap empty;
    renderer.Render(target);
    target.ReadPixels(&empty);
    SpriteRenderer* beside = WorldSprite("NextScreen", {4, 0, 0}, {}, 0);  // the screen spans x -2..2
    beside->set_sprite(atlas->GetSprite("key"));
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* slid = GameObject::CreateWith<RectTransform>("Slid", canvas->transform());
    static_cast<RectTransform*>(slid->transform())->set_sizeDelta({40, 40});
    static_cast<RectTransform*>(slid->transform())->set_anchoredPosition({0, -130});  // below the screen
    slid->AddComponent<Image>()->sprite = atlas->GetSprite("coin");
    renderer.Render(target);
    Bitmap frame;
    target.ReadPixels(&frame);
    EXPECT_TRUE(frame == empty);
    EXPECT_EQ(RecipePage::AllResidentBytes(), 0u);

    beside->transform()->set_position({1.9f, 0, 0});  // its left edge comes onto the screen
    renderer.Render(target);
    EXPECT_GT(RecipePage::AllResidentBytes(), 0u);
}

// Rendered strings live while frames draw them; past the budget, those two frames have not drawn
// go, and a string shown again is rendered again to the same pixels.
TEST_F(SceneRendererTest, TextsNoLongerDrawnGoPastTheBudgetAndComeBackTheSame) {
    if (!FontLibrary::Default()) GTEST_SKIP() << "the game's font is not installed";
    renderer.SetTextBudget(0);
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    auto label = [&](const char* name, const char* words, float y) {
        GameObject* o = GameObject::CreateWith<RectTransform>(name, canvas->transform());
        static_cast<RectTransform*>(o->transform())->set_sizeDelta({200, 40});
        static_cast<RectTransform*>(o->transform())->set_anchoredPosition({0, y});
        auto* text = o->AddComponent<Text>();
        text->text = words;
        text->fontSize = 24;
        text->color = {1, 1, 1, 1};
        return o;
    };
    GameObject* stays = label("Stays", "钥匙 key", 25);
    GameObject* goes = label("Goes", "门 door", -25);
    renderer.Render(target);
    Bitmap before;
    target.ReadPixels(&before);
    const size_t both = renderer.textBytes();
    ASSERT_GT(both, 0u);

    goes->SetActive(false);
    renderer.Render(target);
    EXPECT_EQ(renderer.textBytes(), both) << "drawn in the frame before";
    renderer.Render(target);
    EXPECT_LT(renderer.textBytes(), both);
    EXPECT_GT(renderer.textBytes(), 0u) << "the other string is still drawn";

    goes->SetActive(true);
    renderer.Render(target);
    Bitmap after;
    target.ReadPixels(&after);
    EXPECT_TRUE(after == before);
    EXPECT_EQ(target.cachedTextures(), 0u) << "texts are kept premultiplied: the renderer copies none";

    stays->SetActive(false);
    goes->SetActive(false);
    renderer.SetTextBudget(both);
    for (int frame = 0; frame < 3; ++frame) renderer.Render(target);
    EXPECT_EQ(renderer.textBytes(), both) << "within the budget, strings off the screen stay";
}

// Atlas sprites are drawn into their page the first time a frame shows them. One shown for the
// first time in the middle of a frame, beside a sprite of the same page drawn frames ago, must
// come out as it does from an atlas drawn whole before the first frame.
TEST_F(SceneRendererTest, ASpriteFirstShownMidFrameDrawsLikeOneDrawnAtLoad) {
    auto lazy = std::dynamic_pointer_cast<SpriteAtlas>(Resources::Load("atlas", "Atlas/Items"));
    ASSERT_NE(lazy, nullptr);
    SpriteRenderer* key = WorldSprite("Key", {-1, 0, 0}, {}, 0);
    SpriteRenderer* coin = WorldSprite("Coin", {1, 0, 0}, {}, 1);
    key->set_sprite(lazy->GetSprite("key"));
    coin->set_sprite(lazy->GetSprite("coin"));
    coin->gameObject()->SetActive(false);
    renderer.Render(target);  // the key alone
    coin->gameObject()->SetActive(true);
    renderer.Render(target);  // the key, then the coin drawn for the first time
    Bitmap shown;
    target.ReadPixels(&shown);

    Resources::UnloadAll();
    auto whole = std::dynamic_pointer_cast<SpriteAtlas>(Resources::Load("atlas", "Atlas/Items"));
    ASSERT_NE(whole, lazy);
    whole->DrawAll();
    key->set_sprite(whole->GetSprite("key"));
    coin->set_sprite(whole->GetSprite("coin"));
    SoftwareRenderer fresh;
    renderer.Render(fresh);
    Bitmap expected;
    fresh.ReadPixels(&expected);
    EXPECT_TRUE(shown == expected);
    EXPECT_NE(shown.Get(150, 50), shown.Get(5, 5)) << "the coin is on screen";
}

// A sprite off the screen for two frames gives its pixels up (beyond the allowance kept for a
// quick return); shown again, it is drawn again into the same place and the frame is as before.
TEST_F(SceneRendererTest, ASpriteShownAgainAfterGivingUpItsPixelsDrawsAsBefore) {
    const std::size_t allowance = RecipePage::keptBytes();
    RecipePage::SetKeptBytes(0);
    auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(Resources::Load("atlas", "Atlas/Items"));
    ASSERT_NE(atlas, nullptr);
    SpriteRenderer* key = WorldSprite("Key", {-1, 0, 0}, {}, 0);
    SpriteRenderer* coin = WorldSprite("Coin", {1, 0, 0}, {}, 1);
    key->set_sprite(atlas->GetSprite("key"));
    coin->set_sprite(atlas->GetSprite("coin"));
    renderer.Render(target);
    Bitmap before;
    target.ReadPixels(&before);
    const std::size_t both = RecipePage::AllResidentBytes();

    coin->gameObject()->SetActive(false);
    renderer.Render(target);
    EXPECT_EQ(RecipePage::AllResidentBytes(), both) << "shown in the frame before: kept";
    renderer.Render(target);
    EXPECT_LT(RecipePage::AllResidentBytes(), both) << "two frames off the screen: given up";
    EXPECT_GT(RecipePage::AllResidentBytes(), 0u) << "the key is still on the screen";

    coin->gameObject()->SetActive(true);
    renderer.Render(target);
    Bitmap after;
    target.ReadPixels(&after);
    EXPECT_TRUE(after == before);
    EXPECT_EQ(RecipePage::AllResidentBytes(), both);

    key->gameObject()->SetActive(false);
    coin->gameObject()->SetActive(false);
    for (int frame = 0; frame < 3; ++frame) renderer.Render(target);
    EXPECT_EQ(RecipePage::AllResidentBytes(), 0u) << "nothing of the atlas on the screen, nothing held";
    RecipePage::SetKeptBytes(allowance);
}

}  // namespace
}  // namespace engine::testing
