// The software renderer's rectangle shortcuts must draw what its general triangle path draws: a
// quad given in the usual corner order takes the shortcut, the same quad split along the other
// diagonal takes the triangles, and the two frames agree to within rounding. Its fast paths (vector
// loops, two-pass filtering, skipping what opaque pictures hide) must give the plain path's bytes,
// and so must any number of threads and a redraw of only what changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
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

// A frame of every kind of batch the renderer has a path for (native-size, stretched, tinted,
// grey, plain colour, rotated, off the edges), tall enough to be cut into many bands.
std::vector<DrawBatch> Mixed(const std::shared_ptr<const Bitmap>& texture, float shift) {
    std::vector<DrawBatch> batches;
    for (int i = 0; i < 40; ++i) {
        float x = static_cast<float>((i * 37) % 90) - 12 + shift, y = static_cast<float>((i * 53) % 300) - 20;
        float size = i % 3 == 0 ? 4 : 9.5f + static_cast<float>(i % 7) * 3.3f;
        Color tint = i % 4 == 1 ? Color{0.9f, 0.6f, 0.3f, 0.7f} : Color{1, 1, 1, 1};
        DrawBatch batch =
            Quad(i % 5 == 4 ? nullptr : texture, {x, y}, {x + size, y + size * 1.5f}, tint, i % 6 == 5);
        if (i % 9 == 2) batch.effect = DrawEffect::Grey;
        if (i % 8 == 3) {  // turned a little: only the triangles can draw it
            for (auto& v : batch.vertices)
                v.position = {v.position.x + (v.position.y - y) * 0.3f, v.position.y};
        }
        batches.push_back(std::move(batch));
    }
    return batches;
}

Bitmap DrawnBy(SoftwareRenderer& renderer, const std::vector<DrawBatch>& batches) {
    renderer.BeginFrame(96, 280, Color{0.1f, 0.1f, 0.12f, 1});
    for (const auto& batch : batches) renderer.Draw(batch);
    renderer.EndFrame();
    Bitmap frame;
    renderer.ReadPixels(&frame);
    return frame;
}

bool SameBytes(const Bitmap& a, const Bitmap& b) {
    return a.width() == b.width() && a.height() == b.height() &&
           std::memcmp(a.data(), b.data(),
                       static_cast<size_t>(a.width()) * static_cast<size_t>(a.height()) * 4) == 0;
}

std::shared_ptr<const Bitmap> Checker() {
    auto texture = std::make_shared<Bitmap>(5, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            texture->Set(x, y,
                         (x + y) % 3 ? Pixel{250, 40, 10, 255}
                                     : Pixel{10, 200, 90, static_cast<std::uint8_t>(60 * x)});
        }
    }
    return texture;
}

TEST(SoftwareRenderer, AFrameComesOutTheSameWhateverTheThreadCount) {
    const auto texture = Checker();
    SoftwareRenderer alone;
    alone.SetThreads(1);
    const Bitmap reference = DrawnBy(alone, Mixed(texture, 0));
    for (int threads : {2, 3, 8}) {
        SCOPED_TRACE(threads);
        SoftwareRenderer shared;
        shared.SetThreads(threads);
        EXPECT_TRUE(SameBytes(DrawnBy(shared, Mixed(texture, 0)), reference));
    }
}

// A page like an atlas's: an opaque picture (a gradient) in the middle of clear padding, and a
// half see-through one beside it.
std::shared_ptr<const Bitmap> Page() {
    auto page = std::make_shared<Bitmap>(40, 24);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 40; ++x) {
            Pixel p{0, 0, 0, 0};
            if (x >= 2 && x < 22 && y >= 2 && y < 18)
                p = {static_cast<std::uint8_t>(x * 11), static_cast<std::uint8_t>(y * 13), 200, 255};
            else if (x >= 25 && x < 37 && y >= 4 && y < 14)
                p = {200, 90, static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(40 + x * 5)};
            page->Set(x, y, p);
        }
    }
    return page;
}

// A picture cut from the page (texel rectangle x, y, w, h; v counted from the bottom) drawn over
// a screen rectangle; `mirrored` swaps its u.
DrawBatch Cut(const std::shared_ptr<const Bitmap>& page, int x, int y, int w, int h, Vec2 from, Vec2 to,
              Color tint = {1, 1, 1, 1}, bool mirrored = false) {
    DrawBatch batch = Quad(page, from, to, tint, false);
    float u0 = static_cast<float>(x) / 40, u1 = static_cast<float>(x + w) / 40;
    if (mirrored) std::swap(u0, u1);
    const float v0 = 1 - static_cast<float>(y + h) / 24, v1 = 1 - static_cast<float>(y) / 24;
    batch.vertices[0].uv = {u0, v0};
    batch.vertices[1].uv = {u1, v0};
    batch.vertices[2].uv = {u1, v1};
    batch.vertices[3].uv = {u0, v1};
    return batch;
}

// Layers as a day's screens have them: things under opaque backgrounds (stretched, some past the
// screen's edges, their edge pixels mixing the page's padding in), backgrounds overlapping each
// other, and pictures on top stretched wider, shrunk, mirrored, tinted, at their own size.
std::vector<DrawBatch> Layered(const std::shared_ptr<const Bitmap>& page,
                               const std::shared_ptr<const Bitmap>& checker) {
    std::vector<DrawBatch> batches;
    batches.push_back(Quad(checker, {10, 10}, {60, 90}, {1, 1, 1, 1}, false));  // hidden below
    batches.push_back(Cut(page, 2, 2, 20, 16, {6.3f, 120}, {130, 300}));        // top background
    batches.push_back(Cut(page, 2, 2, 20, 16, {-7.5f, -4}, {80.2f, 150.6f}));   // lower one, over it
    batches.push_back(Quad(nullptr, {70, 20}, {96, 60}, {0.3f, 0.8f, 0.2f, 1}, false));
    batches.push_back(Cut(page, 25, 4, 12, 10, {5, 160}, {77, 230}));     // see-through, wider
    batches.push_back(Cut(page, 2, 2, 20, 16, {40, 100}, {52.5f, 108}));  // shrunk
    batches.push_back(Cut(page, 2, 2, 20, 16, {20, 240}, {84, 276}, {1, 1, 1, 1}, true));
    batches.push_back(Cut(page, 2, 2, 20, 16, {3, 60}, {43, 92}, {0.9f, 0.7f, 1, 1}));  // tinted
    batches.push_back(Cut(page, 2, 2, 20, 16, {60, 200}, {80, 216}));                   // its own size
    batches.push_back(Cut(page, 25, 4, 12, 10, {50, 130}, {62, 140}));
    return batches;
}

TEST(SoftwareRenderer, TheFastPathsDrawWhatThePlainOneDraws) {
    const auto page = Page(), checker = Checker();
    SoftwareRenderer plain;
    plain.SetPlain(true);
    plain.SetThreads(1);
    const Bitmap expected = DrawnBy(plain, Layered(page, checker));
    for (int threads : {1, 2, 8}) {
        SCOPED_TRACE(threads);
        SoftwareRenderer fast;
        fast.SetThreads(threads);
        EXPECT_TRUE(SameBytes(DrawnBy(fast, Layered(page, checker)), expected));
        EXPECT_TRUE(SameBytes(DrawnBy(fast, Mixed(checker, 0)), DrawnBy(plain, Mixed(checker, 0))));
    }
}

// What a drawn sprite holds of its page: its rectangle and a clear texel round it, placed on the
// page (the rest of the page is not there to read).
std::shared_ptr<const Bitmap> PlacedPart(const Bitmap& page, int x, int y, int w, int h) {
    const int x0 = std::max(0, x - 1), y0 = std::max(0, y - 1);
    const int x1 = std::min(page.width(), x + w + 1), y1 = std::min(page.height(), y + h + 1);
    auto part = std::make_shared<Bitmap>(page.SubImage(x0, y0, x1 - x0, y1 - y0));
    part->PlaceIn(page.width(), page.height(), x0, y0);
    return part;
}

TEST(SoftwareRenderer, APictureHoldingOnlyItsPartOfThePageDrawsAsThePageDoes) {
    const auto page = Page();
    struct Case {
        const char* name;
        int x, y, w, h;  // its rectangle of the page
        Vec2 from, to;
        Color tint = {1, 1, 1, 1};
        bool mirrored = false;
        bool triangles = false;
        DrawEffect effect = DrawEffect::None;
    };
    const Case cases[] = {
        {"its own size", 2, 2, 20, 16, {30, 40}, {50, 56}},
        {"stretched, off the pixel grid", 2, 2, 20, 16, {6.3f, 120}, {130, 300}},
        {"partly off the screen", 2, 2, 20, 16, {-7.5f, -4}, {80.2f, 150.6f}},
        {"shrunk", 2, 2, 20, 16, {40, 100}, {52.5f, 108}},
        {"mirrored", 2, 2, 20, 16, {20, 240}, {84, 276}, {1, 1, 1, 1}, true},
        {"tinted", 2, 2, 20, 16, {3, 60}, {43, 92}, {0.9f, 0.7f, 1, 0.8f}},
        {"grey", 2, 2, 20, 16, {3, 60}, {43, 92}, {1, 1, 1, 1}, false, false, DrawEffect::Grey},
        {"as triangles", 2, 2, 20, 16, {6.3f, 120}, {90, 200}, {1, 1, 1, 1}, false, true},
        {"as tinted triangles", 25, 4, 12, 10, {5, 160}, {77, 230}, {1, 0.5f, 0.5f, 0.7f}, false, true},
        {"see-through, stretched wider", 25, 4, 12, 10, {5, 160}, {77, 230}},
        {"see-through, its own size", 25, 4, 12, 10, {50, 130}, {62, 140}},
    };
    for (bool plain : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(Str(c.name, plain ? ", plain" : ", fast"));
            DrawBatch whole = Cut(page, c.x, c.y, c.w, c.h, c.from, c.to, c.tint, c.mirrored);
            if (c.triangles) whole.indices = {0, 1, 3, 1, 2, 3};
            whole.effect = c.effect;
            DrawBatch part = whole;
            part.texture = PlacedPart(*page, c.x, c.y, c.w, c.h);
            SoftwareRenderer a, b;
            a.SetPlain(plain);
            b.SetPlain(plain);
            const Bitmap fromPage = DrawnBy(a, {whole}), fromPart = DrawnBy(b, {part});
            EXPECT_TRUE(SameBytes(fromPart, fromPage));
            EXPECT_FALSE(SameBytes(fromPage, DrawnBy(a, {})));  // it drew something
        }
    }
}

// A page of one colour may hold a single texel of it: every tap clamps onto that texel, as every
// tap of the whole page reads the same colour.
TEST(SoftwareRenderer, AOneColourPageHeldAsOneTexelDrawsAsTheWholePage) {
    const Pixel colour = Bitmap::Premultiplied({7, 10, 20, 217});
    auto whole = std::make_shared<Bitmap>(40, 24, colour);
    whole->MarkPremultiplied();
    auto texel = std::make_shared<Bitmap>(1, 1, colour);
    texel->MarkPremultiplied();
    texel->PlaceIn(40, 24, 0, 0);
    struct Case {
        const char* name;
        Vec2 from, to;
        Color tint = {1, 1, 1, 1};
        bool triangles = false;
        DrawEffect effect = DrawEffect::None;
    };
    const Case cases[] = {
        {"its own size", {10, 20}, {50, 44}},
        {"stretched past the screen", {-7.5f, -4}, {120.2f, 300.6f}},
        {"shrunk", {40, 100}, {52.5f, 108}},
        {"tinted", {3, 60}, {43, 92}, {0.9f, 0.7f, 1, 0.8f}},
        {"grey", {3, 60}, {43, 92}, {1, 1, 1, 1}, false, DrawEffect::Grey},
        {"as triangles", {6.3f, 120}, {90, 200}, {1, 0.5f, 0.5f, 0.7f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawBatch a = Quad(whole, c.from, c.to, c.tint, c.triangles);
        a.effect = c.effect;
        DrawBatch b = a;
        b.texture = texel;
        SoftwareRenderer ra, rb;
        EXPECT_TRUE(SameBytes(DrawnBy(ra, {a}), DrawnBy(rb, {b})));
    }
}

// Frames drawn from the last one (nothing, or only the damaged rectangle) must equal whole redraws.
TEST(SoftwareRenderer, RedrawingOnlyWhatChangedMatchesAWholeRedraw) {
    const auto texture = Checker();
    SoftwareRenderer tracking, whole;
    whole.SetRedrawEveryFrame(true);
    struct Step {
        const char* name;
        float shift;
        bool changed;
    };
    const Step steps[] = {{"first frame", 0, true},
                          {"nothing moved", 0, false},
                          {"moved right", 2.5f, true},
                          {"moved back", 0, true},
                          {"still again", 0, false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        auto batches = Mixed(texture, 0);
        for (size_t i = 0; i < batches.size(); i += 7) {  // a few move, the rest stay
            for (auto& v : batches[i].vertices) v.position.x += step.shift;
        }
        Bitmap expected = DrawnBy(whole, batches);
        EXPECT_TRUE(SameBytes(DrawnBy(tracking, batches), expected));
        EXPECT_EQ(!tracking.damage().empty(), step.changed);
    }
    // A batch more or fewer than last time (shown, hidden, left out beyond the screen): what is
    // alike from the start and from the end still matches, so only the small pictures between are
    // drawn again, never the whole frame, and the frame still equals a whole redraw.
    struct Change {
        const char* name;
        void (*apply)(std::vector<DrawBatch>&);
    };
    const Change changes[] = {
        {"the last one gone", [](std::vector<DrawBatch>& b) { b.pop_back(); }},
        {"the first one gone", [](std::vector<DrawBatch>& b) { b.erase(b.begin()); }},
        {"one in the middle gone", [](std::vector<DrawBatch>& b) { b.erase(b.begin() + 20); }},
        {"one more in the middle", [](std::vector<DrawBatch>& b) { b.insert(b.begin() + 20, b[3]); }},
        {"one more on top", [](std::vector<DrawBatch>& b) { b.push_back(b[7]); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        DrawnBy(tracking, Mixed(texture, 0));
        auto changed = Mixed(texture, 0);
        c.apply(changed);
        EXPECT_TRUE(SameBytes(DrawnBy(tracking, changed), DrawnBy(whole, changed)));
        const PixelBox& damage = tracking.damage();
        EXPECT_FALSE(damage.empty());
        EXPECT_LT((damage.x1 - damage.x0) * (damage.y1 - damage.y0), 96 * 280 / 4);
        // And back again, from the changed frame.
        EXPECT_TRUE(SameBytes(DrawnBy(tracking, Mixed(texture, 0)), DrawnBy(whole, Mixed(texture, 0))));
    }
}

// Days unload their atlases and the next day loads new ones: the copy the renderer made of each
// page must go with the page, or a long session keeps every page it ever drew.
TEST(SoftwareRenderer, KeepsNoCopyOfATextureThatIsGone) {
    SoftwareRenderer renderer;
    auto kept = std::make_shared<Bitmap>(8, 8);
    for (int day = 0; day < 40; ++day) {
        auto page = std::make_shared<Bitmap>(64, 64);
        DrawnBy(renderer, {Quad(kept, {0, 0}, {8, 8}, Color{1, 1, 1, 1}, false),
                           Quad(page, {10, 10}, {74, 74}, Color{1, 1, 1, 1}, false)});
        page.reset();
        // The next frames no longer draw it; the frame recorded before them lets it go.
        DrawnBy(renderer, {Quad(kept, {0, 0}, {8, 8}, Color{1, 1, 1, 1}, false)});
        DrawnBy(renderer, {Quad(kept, {0, 0}, {8, 8}, Color{1, 1, 1, 1}, false)});
        DrawnBy(renderer, {Quad(kept, {0, 0}, {8, 8}, Color{1, 1, 1, 1}, false)});
        EXPECT_EQ(renderer.cachedTextures(), 1u) << "day " << day;
    }
}

}  // namespace
}  // namespace engine
