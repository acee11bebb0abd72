// The software renderer's rectangle shortcuts must draw what its general triangle path draws: a
// quad given in the usual corner order takes the shortcut, the same quad split along the other
// diagonal takes the triangles, and the two frames agree to within rounding.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/render/SoftwareRenderer.h"

namespace engine {
namespace {

// A quad from (x0, y0) to (x1, y1) in screen pixels over the whole texture, tinted.
DrawBatch Quad(std::shared_ptr<const Bitmap> texture, Vec2 from, Vec2 to, Color tint, bool asTriangles) {
    DrawBatch batch;
    batch.texture = std::move(texture);
    batch.vertices = {{{from.x, from.y}, tint, {0, 0}},
                      {{to.x, from.y}, tint, {1, 0}},
                      {{to.x, to.y}, tint, {1, 1}},
                      {{from.x, to.y}, tint, {0, 1}}};
    // The shortcut only takes the usual order; the other diagonal goes through the triangles.
    batch.indices = asTriangles ? std::vector<int>{0, 1, 3, 1, 2, 3} : std::vector<int>{0, 1, 2, 2, 3, 0};
    return batch;
}

Bitmap Drawn(const DrawBatch& batch, int size) {
    SoftwareRenderer renderer;
    renderer.BeginFrame(size, size, Color{0.2f, 0.4f, 0.6f, 1});
    renderer.Draw(batch);
    renderer.EndFrame();
    Bitmap frame(0, 0);
    EXPECT_TRUE(renderer.ReadPixels(&frame));
    return frame;
}

TEST(SoftwareRenderer, RectangleShortcutsMatchTheTrianglePath) {
    // A 4 x 4 checker of opaque and half-clear texels, so filtering, blending and edges all show.
    auto texture = std::make_shared<Bitmap>(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            texture->Set(x, y, (x + y) % 2 ? Pixel{250, 40, 10, 255} : Pixel{10, 200, 90, 128});
        }
    }
    struct Case {
        const char* name;
        Vec2 from, to;
        Color tint;
    };
    const Case cases[] = {
        {"native size", {4, 4}, {8, 8}, {1, 1, 1, 1}},
        {"stretched four times", {3, 5}, {19, 21}, {1, 1, 1, 1}},
        {"stretched unevenly, off the pixel grid", {2.3f, 1.7f}, {27.6f, 12.2f}, {1, 1, 1, 1}},
        {"shrunk", {6, 6}, {8, 8}, {1, 1, 1, 1}},
        {"stretched and tinted", {3, 5}, {19, 21}, {1, 0.5f, 0.25f, 0.75f}},
        {"partly off screen", {-10, -6}, {14, 18}, {1, 1, 1, 1}},
    };
    constexpr int kSize = 32;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap shortcut = Drawn(Quad(texture, c.from, c.to, c.tint, false), kSize);
        Bitmap triangles = Drawn(Quad(texture, c.from, c.to, c.tint, true), kSize);
        ASSERT_EQ(shortcut.width(), kSize);
        ASSERT_EQ(triangles.width(), kSize);
        int worst = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                Pixel a = shortcut.Get(x, y), b = triangles.Get(x, y);
                worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
        }
        EXPECT_LE(worst, 2);
    }
}

}  // namespace
}  // namespace engine
