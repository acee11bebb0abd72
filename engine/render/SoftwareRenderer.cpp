// Triangle rasterisation.
//
// Pixel centres are sampled at (x + 0.5, y + 0.5) in screen pixels with y up; the framebuffer's
// rows run top-down, so row = height - 1 - y. Edge functions and every interpolated value (texel
// position, colour) are linear across a triangle, so each row starts from exact values and steps
// by constant increments. A pixel on an edge belongs to the triangle only if the edge is a top or
// left edge, which makes adjacent triangles partition the pixels exactly. Textures are sampled
// bilinearly from premultiplied texels (atlas pages are stored so; other textures get a copy kept
// while they live), so transparent texels never bleed their colour into edges.
//
// A band or a damaged rectangle only narrows which pixels are written: every value is still
// stepped from the start of the triangle's or the quad's own row and column, so a pixel comes out
// the same whichever band draws it.
#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/core/WorkerPool.h"
#include "engine/render/RasterRows.h"

namespace engine {
namespace {

bool IsTopLeft(Vec2 a, Vec2 b, bool counterClockwise) {
    // With y up and counter-clockwise winding, a top edge runs right-to-left horizontally and a
    // left edge runs downwards.
    Vec2 d = b - a;
    if (!counterClockwise) d = -d;
    return (d.y == 0 && d.x < 0) || d.y < 0;
}

struct Linear {
    // value(x, y) = at + dx * (x - x0) + dy * (y - y0), from the three vertex values.
    float at, dx, dy;
};

Linear Plane(Vec2 p0, Vec2 p1, Vec2 p2, float v0, float v1, float v2, float invArea2) {
    float dx = ((v1 - v0) * (p2.y - p0.y) - (v2 - v0) * (p1.y - p0.y)) * invArea2;
    float dy = ((v2 - v0) * (p1.x - p0.x) - (v1 - v0) * (p2.x - p0.x)) * invArea2;
    return {v0, dx, dy};
}

inline std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(v <= 0 ? 0 : v >= 255 ? 255 : v + 0.5f);
}

PixelBox Intersect(const PixelBox& a, const PixelBox& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

PixelBox Union(const PixelBox& a, const PixelBox& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Every pixel the vertices can reach, a pixel wider all round than their bounds.
PixelBox BoundsOf(const std::vector<RenderVertex>& vertices, int width, int height) {
    PixelBox whole{0, 0, width, height};
    if (vertices.empty()) return {};
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (const RenderVertex& v : vertices) {
        if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y)) return whole;
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    auto clampTo = [](float v, int hi) {
        return static_cast<int>(std::clamp(v, -1.0f, static_cast<float>(hi) + 1));
    };
    return Intersect(whole, {clampTo(std::floor(x0), width) - 1, clampTo(std::floor(y0), height) - 1,
                             clampTo(std::ceil(x1), width) + 2, clampTo(std::ceil(y1), height) + 2});
}

}  // namespace

SoftwareRenderer::SoftwareRenderer() {
    // Measured on a day frame: two threads draw it about as fast as four or eight, and every
    // thread more spends CPU handing bands out and waking up.
    SetThreads(WorkerPool::DefaultThreads(2));
}

SoftwareRenderer::~SoftwareRenderer() = default;

void SoftwareRenderer::SetPlain(bool plain) {
    plain_ = plain;
    rows_ = plain ? &RasterRows::Plain() : &RasterRows::Best();
}

void SoftwareRenderer::SetThreads(int threads) {
    threads = std::max(1, threads);
    if (pool_ && pool_->threads() == threads) return;
    pool_ = std::make_unique<WorkerPool>(threads);
}

void SoftwareRenderer::BeginFrame(int width, int height, Color clear) {
    ResetCounts();
    Frame& frame = frames_[current_];
    frame.width = width;
    frame.height = height;
    frame.clear = clear;
    frame.count = 0;
    // A texture's copy goes with the texture: atlases are unloaded with the day that used them and
    // loaded anew with the next, and copies of freed pages (megabytes each) would otherwise pile up
    // day after day. The frames still recorded hold their textures, so nothing they draw expires.
    std::erase_if(premultiplied_, [](const auto& entry) { return entry.second.source.expired(); });
    std::erase_if(opaqueWindows_, [](const auto& entry) { return entry.second.source.expired(); });
}

bool SoftwareRenderer::ReadPixels(Bitmap* out) {
    *out = frame_;
    return true;
}

const Pixel* SoftwareRenderer::PremultipliedOf(const std::shared_ptr<const Bitmap>& texture) {
    // Atlas pages are stored premultiplied already; only other bitmaps (text) need a copy.
    if (texture->premultiplied()) return texture->data();
    auto it = premultiplied_.find(texture.get());
    if (it != premultiplied_.end() && !it->second.source.expired()) return it->second.pixels.data();
    Premultiplied& entry = premultiplied_[texture.get()];  // also replaces one of a freed bitmap
    entry.source = texture;
    size_t count = static_cast<size_t>(texture->width()) * static_cast<size_t>(texture->height());
    entry.pixels.resize(count);
    std::transform(texture->data(), texture->data() + count, entry.pixels.begin(), &Bitmap::Premultiplied);
    return entry.pixels.data();
}

void SoftwareRenderer::Draw(const DrawBatch& batch) {
    if (batch.texture && (batch.texture->width() == 0 || batch.texture->height() == 0)) return;
    CountBatch(batch);
    Frame& frame = frames_[current_];
    if (frame.count == frame.batches.size()) frame.batches.emplace_back();
    Recorded& r = frame.batches[frame.count++];
    r.texture = batch.texture;
    r.texels = batch.texture ? PremultipliedOf(batch.texture) : nullptr;
    r.tw = batch.texture ? batch.texture->textureWidth() : 0;
    r.th = batch.texture ? batch.texture->textureHeight() : 0;
    r.ox = batch.texture ? batch.texture->left() : 0;
    r.oy = batch.texture ? batch.texture->top() : 0;
    r.sw = batch.texture ? batch.texture->width() : 0;
    r.sh = batch.texture ? batch.texture->height() : 0;
    r.effect = batch.effect;
    r.vertices.assign(batch.vertices.begin(), batch.vertices.end());
    r.indices.assign(batch.indices.begin(), batch.indices.end());
    r.box = BoundsOf(r.vertices, frame.width, frame.height);
    PrepareQuad(r, frame.width, frame.height);
}

void SoftwareRenderer::Damage(std::vector<PixelBox>* out) const {
    out->clear();
    const Frame& now = frames_[current_];
    const Frame& last = frames_[1 - current_];
    PixelBox whole{0, 0, now.width, now.height};
    if (redrawEveryFrame_ || !drawn_ || now.width != last.width || now.height != last.height ||
        !(now.clear == last.clear)) {
        out->push_back(whole);
        return;
    }
    auto same = [](const Recorded& a, const Recorded& b) {
        return a.texture == b.texture && a.effect == b.effect && a.indices == b.indices &&
               a.vertices.size() == b.vertices.size() &&
               std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(RenderVertex)) ==
                   0;
    };
    auto damage = [out](const Recorded& batch) {
        if (!batch.box.empty()) out->push_back(batch.box);
    };
    if (now.count == last.count) {
        for (size_t i = 0; i < now.count; ++i) {
            if (same(now.batches[i], last.batches[i])) continue;
            damage(now.batches[i]);
            damage(last.batches[i]);
        }
    } else {
        // Something appeared or went (shown, hidden, moved off the screen and left out), and the
        // batches after it shifted: those alike from the start and from the end still match, and
        // everything between is drawn again where it is now and where it was.
        const size_t shorter = std::min(now.count, last.count);
        size_t head = 0;
        while (head < shorter && same(now.batches[head], last.batches[head])) ++head;
        size_t tail = 0;
        while (tail < shorter - head &&
               same(now.batches[now.count - 1 - tail], last.batches[last.count - 1 - tail]))
            ++tail;
        for (size_t i = head; i < now.count - tail; ++i) damage(now.batches[i]);
        for (size_t i = head; i < last.count - tail; ++i) damage(last.batches[i]);
    }
    // A few separate rectangles (things moving apart) are cheaper to redraw than the one box
    // around them all; overlapping ones are joined so no pixel is drawn twice.
    auto area = [](const PixelBox& r) { return static_cast<long long>(r.x1 - r.x0) * (r.y1 - r.y0); };
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < out->size() && !joined; ++i) {
            for (size_t j = i + 1; j < out->size(); ++j) {
                PixelBox& a = (*out)[i];
                const PixelBox& b = (*out)[j];
                PixelBox both = Union(a, b);
                if (Intersect(a, b).empty() && area(both) > area(a) + area(b)) continue;
                a = both;
                out->erase(out->begin() + static_cast<ptrdiff_t>(j));
                joined = true;
                break;
            }
        }
    }
    constexpr size_t kMostRects = 32;
    if (out->size() > kMostRects) {
        PixelBox all;
        for (const PixelBox& r : *out) all = Union(all, r);
        out->assign(1, all);
    }
}

void SoftwareRenderer::EndFrame() {
    Frame& now = frames_[current_];
    if (frame_.width() != now.width || frame_.height() != now.height) {
        frame_ = Bitmap(now.width, now.height);
        drawn_ = false;
    }
    Damage(&damageRects_);
    damage_ = {};
    for (const PixelBox& r : damageRects_) {
        damage_ = Union(damage_, r);
        Rasterise(r);
    }
    drawn_ = true;
    current_ = 1 - current_;
    // What the frame before last drew is no longer compared against: let its textures go.
    for (Recorded& r : frames_[current_].batches) r.texture.reset();
}

void SoftwareRenderer::Rasterise(const PixelBox& area) {
    const Frame& frame = frames_[current_];
    const int rows = area.y1 - area.y0;
    // A few bands per thread, so one busy band does not hold the others up; never very thin ones,
    // since every band walks every batch. One thread still draws in bands: the narrower a band,
    // the more often a background covers it whole and what is under it is skipped.
    constexpr int kMinRows = 24;
    const int bands = std::clamp(rows / kMinRows, 1, std::max(pool_->threads() * 3, 12));
    if (scratch_.size() < static_cast<size_t>(bands)) scratch_.resize(static_cast<size_t>(bands));
    Pixel fill = Pixel::FromColor({frame.clear.r, frame.clear.g, frame.clear.b, 1});
    pool_->Run(bands, [&](int band) {
        PixelBox clip = area;
        clip.y0 = area.y0 + rows * band / bands;
        clip.y1 = area.y0 + rows * (band + 1) / bands;
        // The topmost opaque rectangle that covers the whole band hides the clear colour and
        // every batch under it: drawing starts there. Otherwise the clear colour goes only where
        // no opaque rectangle across the band's rows will cover it anyway.
        size_t first = 0;
        bool hidden = false;  // the clear colour and the batches before `first`
        auto& scratch = scratch_[static_cast<size_t>(band)];
        auto& covered = scratch.covered;
        covered.clear();
        for (size_t i = frame.count; i > 0 && !plain_; --i) {
            const PixelBox& opaque = frame.batches[i - 1].quad.opaque;
            if (opaque.y0 > clip.y0 || opaque.y1 < clip.y1 || opaque.x0 >= clip.x1 || opaque.x1 <= clip.x0)
                continue;
            if (opaque.x0 <= clip.x0 && opaque.x1 >= clip.x1) {
                first = i - 1;
                hidden = true;
                break;
            }
            covered.push_back({std::max(opaque.x0, clip.x0), std::min(opaque.x1, clip.x1)});
        }
        if (!hidden) {
            std::sort(covered.begin(), covered.end());
            const int width = frame_.width(), height = frame_.height();
            Pixel* pixels = frame_.data();
            int from = clip.x0;
            auto clear = [&](int x0, int x1) {
                if (x0 >= x1) return;
                for (int y = clip.y0; y < clip.y1; ++y) {
                    Pixel* row = pixels + static_cast<ptrdiff_t>(height - 1 - y) * width;
                    std::fill(row + x0, row + x1, fill);
                }
            };
            for (const auto& [x0, x1] : covered) {
                clear(from, x0);
                from = std::max(from, x1);
            }
            clear(from, clip.x1);
        }
        for (size_t i = first; i < frame.count; ++i) {
            const Recorded& batch = frame.batches[i];
            PixelBox within = Intersect(clip, batch.box);
            if (!within.empty()) DrawBatchIn(batch, within, scratch);
        }
    });
}

void SoftwareRenderer::DrawBatchIn(const Recorded& batch, const PixelBox& clip, BandScratch& scratch) {
    if (DrawAxisAlignedQuad(batch, clip, scratch)) return;
    const auto& v = batch.vertices;
    int n = static_cast<int>(v.size());
    for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
        int a = batch.indices[i], b = batch.indices[i + 1], c = batch.indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        DrawTriangle(batch, clip, v[static_cast<size_t>(a)], v[static_cast<size_t>(b)],
                     v[static_cast<size_t>(c)]);
    }
}

namespace {

// The source pixel, premultiplied, 0..255 per channel, with the tint applied; false when clear.
struct Source {
    float r, g, b, a;
};

// (u, v) counts in the whole texture; the texels hold the sw x sh part of it at (ox, oy).
inline bool SampleTinted(const Pixel* texels, int ox, int oy, int sw, int sh, float u, float v,
                         const Color& tint, Source* out) {
    const int tw = sw, th = sh;
    float fu = std::floor(u), fv = std::floor(v);
    int x0 = static_cast<int>(fu) - ox, y0 = static_cast<int>(fv) - oy;
    int fx = static_cast<int>((u - fu) * 256), fy = static_cast<int>((v - fv) * 256);
    int x1 = x0 + 1, y1 = y0 + 1;
    x0 = x0 < 0 ? 0 : x0 >= tw ? tw - 1 : x0;
    x1 = x1 < 0 ? 0 : x1 >= tw ? tw - 1 : x1;
    y0 = y0 < 0 ? 0 : y0 >= th ? th - 1 : y0;
    y1 = y1 < 0 ? 0 : y1 >= th ? th - 1 : y1;
    const Pixel& q00 = texels[y0 * tw + x0];
    const Pixel& q10 = texels[y0 * tw + x1];
    const Pixel& q01 = texels[y1 * tw + x0];
    const Pixel& q11 = texels[y1 * tw + x1];
    int w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy), w01 = (256 - fx) * fy, w11 = fx * fy;
    int qa = (q00.a * w00 + q10.a * w10 + q01.a * w01 + q11.a * w11) >> 16;
    if (qa == 0) return false;
    int qr = (q00.r * w00 + q10.r * w10 + q01.r * w01 + q11.r * w11) >> 16;
    int qg = (q00.g * w00 + q10.g * w10 + q01.g * w01 + q11.g * w11) >> 16;
    int qb = (q00.b * w00 + q10.b * w10 + q01.b * w01 + q11.b * w11) >> 16;
    out->a = static_cast<float>(qa) * tint.a;
    out->r = static_cast<float>(qr) * tint.r * tint.a;
    out->g = static_cast<float>(qg) * tint.g * tint.a;
    out->b = static_cast<float>(qb) * tint.b * tint.a;
    return out->a >= 0.5f;
}

inline float GreyOf(const Source& s) {
    return s.r * 0.299f + s.g * 0.587f + s.b * 0.114f;
}

inline void BlendOver(Pixel& dst, Source s, bool grey) {
    if (grey) s.r = s.g = s.b = GreyOf(s);
    float keep = 1.0f - std::min(s.a, 255.0f) * (1.0f / 255.0f);
    dst.r = ToByte(s.r + dst.r * keep);
    dst.g = ToByte(s.g + dst.g * keep);
    dst.b = ToByte(s.b + dst.b * keep);
    dst.a = 255;
}

// A tint's effect on every texel value, worked out once a quad: the products SampleTinted and
// BlendOver would form for each 0..255 input, to the same bits.
struct TintTables {
    std::array<float, 256> r, g, b, a, keep;
    std::array<bool, 256> shows;
    explicit TintTables(const Color& tint) {
        for (int q = 0; q < 256; ++q) {
            float f = static_cast<float>(q);
            a[q] = f * tint.a;
            r[q] = f * tint.r * tint.a;
            g[q] = f * tint.g * tint.a;
            b[q] = f * tint.b * tint.a;
            keep[q] = 1.0f - std::min(a[q], 255.0f) * (1.0f / 255.0f);
            shows[q] = q != 0 && a[q] >= 0.5f;
        }
    }
};

using Tap = RasterTap;

inline Tap TapAt(float u, int size) {
    float fu = std::floor(u);
    int c0 = static_cast<int>(fu);
    return {std::clamp(c0, 0, size - 1), std::clamp(c0 + 1, 0, size - 1), static_cast<int>((u - fu) * 256)};
}

// The same tap into the texels a batch holds: the `size` columns (or rows) of its texture from
// `first` on, counted from there. Positions are worked out in the whole texture, so its weights
// are the same whichever part holds the texels.
inline Tap TapIn(float u, int first, int size) {
    float fu = std::floor(u);
    int c0 = static_cast<int>(fu) - first;
    return {std::clamp(c0, 0, size - 1), std::clamp(c0 + 1, 0, size - 1), static_cast<int>((u - fu) * 256)};
}

}  // namespace

void SoftwareRenderer::PrepareQuad(Recorded& batch, int width, int height) {
    Quad& quad = batch.quad;
    quad = {};
    const auto& v = batch.vertices;
    static const int kQuad[6] = {0, 1, 2, 2, 3, 0};
    if (v.size() != 4 || batch.indices.size() != 6 ||
        !std::equal(batch.indices.begin(), batch.indices.end(), kQuad))
        return;
    if (!(v[0].color == v[1].color && v[1].color == v[2].color && v[2].color == v[3].color)) return;
    // Corners in order around the rectangle, each edge along an axis, uv following x and y alone.
    auto axisAligned = [&](int i, int j) {
        const RenderVertex& p = v[static_cast<size_t>(i)];
        const RenderVertex& q = v[static_cast<size_t>(j)];
        bool horizontal = p.position.y == q.position.y && p.uv.y == q.uv.y;
        bool vertical = p.position.x == q.position.x && p.uv.x == q.uv.x;
        return std::pair{horizontal, vertical};
    };
    auto [h01, v01] = axisAligned(0, 1);
    auto [h12, v12] = axisAligned(1, 2);
    auto [h23, v23] = axisAligned(2, 3);
    auto [h30, v30] = axisAligned(3, 0);
    bool aroundA = h01 && v12 && h23 && v30;  // starts with a horizontal edge
    bool aroundB = v01 && h12 && v23 && h30;  // starts with a vertical edge
    if (!aroundA && !aroundB) return;
    quad.valid = true;
    quad.empty = true;

    float x0 = std::min({v[0].position.x, v[1].position.x, v[2].position.x}),
          x1 = std::max({v[0].position.x, v[1].position.x, v[2].position.x});
    float y0 = std::min({v[0].position.y, v[1].position.y, v[2].position.y}),
          y1 = std::max({v[0].position.y, v[1].position.y, v[2].position.y});
    if (!(x1 > x0) || !(y1 > y0)) return;  // nothing to cover
    // uv at the low and high x and y edges.
    auto uvAtX = [&](float x) {
        for (const auto& p : v) {
            if (p.position.x == x) return p.uv.x;
        }
        return 0.0f;
    };
    auto uvAtY = [&](float y) {
        for (const auto& p : v) {
            if (p.position.y == y) return p.uv.y;
        }
        return 0.0f;
    };
    float uLow = uvAtX(x0), uHigh = uvAtX(x1), vLow = uvAtY(y0), vHigh = uvAtY(y1);

    // Pixel centres inside [x0, x1) x [y0, y1): the same pixels the two triangles would cover.
    int px0 = std::max(0, static_cast<int>(std::ceil(x0 - 0.5f))),
        px1 = std::min(width, static_cast<int>(std::ceil(x1 - 0.5f)));
    int py0 = std::max(0, static_cast<int>(std::ceil(y0 - 0.5f))),
        py1 = std::min(height, static_cast<int>(std::ceil(y1 - 0.5f)));
    if (px0 >= px1 || py0 >= py1) return;
    quad.empty = false;
    quad.px0 = px0;
    quad.px1 = px1;
    quad.py0 = py0;
    quad.py1 = py1;

    const bool textured = batch.texels != nullptr;
    const Color tint = v[0].color;
    const float w = static_cast<float>(batch.tw), h = static_cast<float>(batch.th);
    // Texel x as a function of pixel x (centres), texel y of pixel y.
    quad.du = textured ? (uHigh - uLow) * w / (x1 - x0) : 0;
    quad.u0 = textured ? uLow * w - 0.5f + quad.du * (static_cast<float>(px0) + 0.5f - x0) : 0;
    quad.dv = textured ? -(vHigh - vLow) * h / (y1 - y0) : 0;
    quad.v0 = textured ? (1 - vLow) * h - 0.5f + quad.dv * (static_cast<float>(py0) + 0.5f - y0) : 0;
    // Column taps, worked out once for the whole quad (every band reads them) instead of once a
    // pixel. The tinted and grey paths have always stepped their texel x by adding du pixel
    // after pixel, so they keep that (to the same bits); the untinted one works each column out
    // on its own.
    const bool untinted = batch.effect != DrawEffect::Grey && tint == Color{1, 1, 1, 1};
    const bool oneToOne = std::fabs(quad.du - 1) < 1e-4f && std::fabs(quad.dv + 1) < 1e-4f;
    batch.taps.clear();
    batch.mixTaps.clear();
    if (textured && !(untinted && oneToOne)) {
        float tu = quad.u0;
        for (int x = px0; x < px1; ++x, tu += quad.du) {
            const float u = untinted ? quad.u0 + quad.du * static_cast<float>(x - px0) : tu;
            batch.taps.push_back(TapIn(u, batch.ox, batch.sw));
            if (untinted) batch.mixTaps.push_back(RasterRows::MixTap(batch.taps.back()));
        }
    }
    // Opaque pixels: where the alpha a path blends with is 255, the kept share of the pixel below
    // (1 - a / 255) is exactly 0, so what was drawn under them need not be drawn. A plain colour
    // is opaque all over; a picture where every texel its pixels read is (the tinted and grey
    // paths are left out). A stretched picture's edge pixels also read the texels just outside
    // its own rectangle of the page, so the opaque part may be a little smaller than the quad.
    const float keep = 1.0f - std::min(255.0f * tint.a, 255.0f) * (1.0f / 255.0f);
    if (keep != 0.0f) return;
    if (!textured) {
        quad.opaque = {px0, py0, px1, py1};
        return;
    }
    const bool plain = batch.effect != DrawEffect::Grey && tint == Color{1, 1, 1, 1};
    if (!plain || !std::isfinite(quad.u0) || !std::isfinite(quad.du) || !std::isfinite(quad.v0) ||
        !std::isfinite(quad.dv))
        return;
    const int tw = batch.tw, th = batch.th;
    // The picture's own texels (its uv edges come from divisions, so they may fall a hair off
    // the texel edges; a window a hair too small only finds fewer opaque pixels).
    auto own = [](float a, float b, int size) {
        const float lo = std::min(a, b) * static_cast<float>(size),
                    hi = std::max(a, b) * static_cast<float>(size);
        return std::pair{std::clamp(static_cast<int>(std::floor(lo + 0.01f)), 0, size - 1),
                         std::clamp(static_cast<int>(std::ceil(hi - 0.01f)) - 1, 0, size - 1)};
    };
    const auto [wc0, wc1] = own(uLow, uHigh, tw);
    const auto [wr0, wr1] = own(1 - vLow, 1 - vHigh, th);
    // Whether pixel column (or row) i reads only texels within [w0, w1], as the drawing paths
    // work its taps out.
    const bool native = std::fabs(quad.du - 1) < 1e-4f && std::fabs(quad.dv + 1) < 1e-4f;
    auto inside = [](const Tap& t, int w0, int w1) {
        return t.c0 >= w0 && t.c0 <= w1 && (t.f == 0 || (t.c1 >= w0 && t.c1 <= w1));
    };
    auto column = [&](int x) {
        if (native) {
            const int tx = std::clamp(static_cast<int>(std::floor(quad.u0 + 0.5f)) + (x - px0), 0, tw - 1);
            return tx >= wc0 && tx <= wc1;
        }
        return inside(TapAt(quad.u0 + quad.du * static_cast<float>(x - px0), tw), wc0, wc1);
    };
    auto row = [&](int y) {
        if (native) {
            const int ty = std::clamp(static_cast<int>(std::floor(quad.v0 + 0.5f)) - (y - py0), 0, th - 1);
            return ty >= wr0 && ty <= wr1;
        }
        return inside(TapAt(quad.v0 + quad.dv * static_cast<float>(y - py0), th), wr0, wr1);
    };
    // Taps move steadily across the quad, so the pixels that qualify are one run: trimmed from
    // both ends.
    PixelBox opaque{px0, py0, px1, py1};
    while (opaque.x0 < opaque.x1 && !column(opaque.x0)) ++opaque.x0;
    while (opaque.x1 > opaque.x0 && !column(opaque.x1 - 1)) --opaque.x1;
    while (opaque.y0 < opaque.y1 && !row(opaque.y0)) ++opaque.y0;
    while (opaque.y1 > opaque.y0 && !row(opaque.y1 - 1)) --opaque.y1;
    if (!opaque.empty() && OpaqueWindow(batch, wc0, wc1, wr0, wr1)) quad.opaque = opaque;
}

bool SoftwareRenderer::OpaqueWindow(const Recorded& batch, int c0, int c1, int r0, int r1) {
    OpaqueWindows& known = opaqueWindows_[batch.texture.get()];
    if (known.source.expired()) {  // first asked, or a freed bitmap's address come round again
        known.source = batch.texture;
        known.windows.clear();
    }
    const std::uint64_t key = static_cast<std::uint64_t>(c0) | static_cast<std::uint64_t>(c1) << 16 |
                              static_cast<std::uint64_t>(r0) << 32 | static_cast<std::uint64_t>(r1) << 48;
    if (auto found = known.windows.find(key); found != known.windows.end()) return found->second;
    // Texels outside the part the batch holds are never opaque.
    bool opaque = c0 >= batch.ox && c1 < batch.ox + batch.sw && r0 >= batch.oy && r1 < batch.oy + batch.sh;
    for (int r = r0; r <= r1 && opaque; ++r) {
        const Pixel* row = batch.texels + static_cast<ptrdiff_t>(r - batch.oy) * batch.sw;
        for (int c = c0; c <= c1; ++c) {
            if (row[c - batch.ox].a != 255) {
                opaque = false;
                break;
            }
        }
    }
    // A handful of windows a picture (the sprites cut from it); bounded all the same.
    if (known.windows.size() > 256) known.windows.clear();
    known.windows.emplace(key, opaque);
    return opaque;
}

bool SoftwareRenderer::DrawAxisAlignedQuad(const Recorded& batch, const PixelBox& clip,
                                           BandScratch& scratch) {
    const Quad& quad = batch.quad;
    if (!quad.valid) return false;
    if (quad.empty) return true;
    const auto& v = batch.vertices;
    const int px0 = quad.px0, px1 = quad.px1, py0 = quad.py0;
    // Of its pixels, the ones this call writes; values still count from px0 and py0.
    const int cx0 = std::max(px0, clip.x0), cx1 = std::min(px1, clip.x1);
    const int cy0 = std::max(py0, clip.y0), cy1 = std::min(quad.py1, clip.y1);
    if (cx0 >= cx1 || cy0 >= cy1) return true;
    const int width = frame_.width(), height = frame_.height();
    const Pixel* texels = batch.texels;
    // Texel positions count in the whole texture; the texels held are the tw x th of it from
    // (ox, oy) on.
    const int tw = batch.sw, th = batch.sh, ox = batch.ox, oy = batch.oy;
    const bool grey = batch.effect == DrawEffect::Grey;
    Color tint = v[0].color;
    const float du = quad.du, u0 = quad.u0, dv = quad.dv, v0 = quad.v0;
    Pixel* pixels = frame_.data();
    Source flat{255.0f * tint.r * tint.a, 255.0f * tint.g * tint.a, 255.0f * tint.b * tint.a,
                255.0f * tint.a};
    if (!texels && flat.a < 0.5f) return true;
    if (texels && !grey && tint == Color{1, 1, 1, 1} && std::fabs(du - 1) < 1e-4f &&
        std::fabs(dv + 1) < 1e-4f) {
        // One texel per pixel, untinted (sprites at their native size, text): the nearest texel is
        // the one under the pixel centre, blended in integers.
        int tx0 = static_cast<int>(std::floor(u0 + 0.5f)) - ox,
            ty0 = static_cast<int>(std::floor(v0 + 0.5f)) - oy;
        // Columns whose texel lies inside the texture go to the row loop as one run; the few
        // past its edges repeat the edge texel.
        const int inner0 = std::clamp(px0 - tx0, cx0, cx1), inner1 = std::clamp(px0 - tx0 + tw, inner0, cx1);
        const RasterRows& rowLoops = *rows_;
        for (int y = cy0; y < cy1; ++y) {
            int ty = std::clamp(ty0 - (y - py0), 0, th - 1);
            Pixel* row = pixels + static_cast<ptrdiff_t>(height - 1 - y) * width;
            const Pixel* texRow = texels + static_cast<ptrdiff_t>(ty) * tw;
            auto one = [&](int x) {
                rowLoops.native(row + x, texRow + std::clamp(tx0 + (x - px0), 0, tw - 1), 1);
            };
            for (int x = cx0; x < inner0; ++x) one(x);
            rowLoops.native(row + inner0, texRow + tx0 + (inner0 - px0), inner1 - inner0);
            for (int x = inner1; x < cx1; ++x) one(x);
        }
        return true;
    }
    if (texels) {
        // Column taps, worked out once for the whole quad instead of once per pixel. The general
        // path has always stepped its texel x by adding du pixel after pixel, so it keeps that
        // (to the same bits); the untinted one has worked each column out on its own.
        const bool plain = !grey && tint == Color{1, 1, 1, 1};
        const Tap* taps = batch.taps.data();  // from px0 on
        if (plain) {
            // Scaled but untinted (stretched backgrounds, scaled sprites): bilinear in integers.
            const RasterRows& rowLoops = *rows_;
            const Tap* used = taps + (cx0 - px0);
            const int count = cx1 - cx0;
            // Taps move steadily along the row: the texels read lie between the two ends'.
            const int lo = std::min(used[0].c0, used[count - 1].c0),
                      hi = std::max(used[0].c1, used[count - 1].c1);
            if (!plain_ && hi - lo + 1 <= count + count / 2) {
                // Stretched wider (or hardly narrower): the two texel rows are mixed once a texel,
                // then each pixel takes two mixed texels, rather than four texels a pixel. The
                // mixed row is indexed like the texture's (with one texel more, which a tap clamped
                // at the last one reads with weight 0).
                if (scratch.mixed.size() < static_cast<size_t>(tw + 1) * 4)
                    scratch.mixed.resize(static_cast<size_t>(tw + 1) * 4);
                std::int16_t* mixed = scratch.mixed.data();
                const RasterMixTap* columns = batch.mixTaps.data() + (cx0 - px0);
                Tap mixedFor{-1, -1, -1};
                for (int y = cy0; y < cy1; ++y) {
                    Pixel* row = pixels + static_cast<ptrdiff_t>(height - 1 - y) * width;
                    const Tap rows = TapIn(v0 + dv * static_cast<float>(y - py0), oy, th);
                    if (rows.c0 != mixedFor.c0 || rows.c1 != mixedFor.c1 || rows.f != mixedFor.f) {
                        rowLoops.mixRows(mixed + 4 * lo, texels + static_cast<ptrdiff_t>(rows.c0) * tw + lo,
                                         texels + static_cast<ptrdiff_t>(rows.c1) * tw + lo, rows.f,
                                         hi - lo + 1);
                        mixedFor = rows;
                    }
                    rowLoops.mixColumns(row + cx0, columns, mixed, count);
                }
                return true;
            }
            for (int y = cy0; y < cy1; ++y) {
                Pixel* row = pixels + static_cast<ptrdiff_t>(height - 1 - y) * width;
                Tap rows = TapIn(v0 + dv * static_cast<float>(y - py0), oy, th);
                rowLoops.bilinear(row + cx0, taps + (cx0 - px0),
                                  texels + static_cast<ptrdiff_t>(rows.c0) * tw,
                                  texels + static_cast<ptrdiff_t>(rows.c1) * tw, rows.f, cx1 - cx0);
            }
            return true;
        }
        if (!grey) {
            const RasterRows& rowLoops = *rows_;
            const RasterTint by{tint.r, tint.g, tint.b, tint.a};
            for (int y = cy0; y < cy1; ++y) {
                Pixel* row = pixels + static_cast<ptrdiff_t>(height - 1 - y) * width;
                Tap rows = TapIn(v0 + dv * static_cast<float>(y - py0), oy, th);
                rowLoops.tinted(row + cx0, taps + (cx0 - px0), texels + static_cast<ptrdiff_t>(rows.c0) * tw,
                                texels + static_cast<ptrdiff_t>(rows.c1) * tw, rows.f, cx1 - cx0, by);
            }
            return true;
        }
        // Grey: the filtering stays in integers and the tint comes from tables, so what is left a
        // pixel is the grey mix, one multiply-add and a rounding per channel.
        const TintTables tables(tint);
        for (int y = cy0; y < cy1; ++y) {
            Pixel* row = pixels + static_cast<ptrdiff_t>(height - 1 - y) * width;
            Tap rows = TapIn(v0 + dv * static_cast<float>(y - py0), oy, th);
            const int fy = rows.f;
            const Pixel* top = texels + static_cast<ptrdiff_t>(rows.c0) * tw;
            const Pixel* bottom = texels + static_cast<ptrdiff_t>(rows.c1) * tw;
            for (int x = cx0; x < cx1; ++x) {
                const auto& [c0, c1, fx] = taps[x - px0];
                const Pixel &q00 = top[c0], &q10 = top[c1], &q01 = bottom[c0], &q11 = bottom[c1];
                int w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy), w01 = (256 - fx) * fy,
                    w11 = fx * fy;
                int qa = (q00.a * w00 + q10.a * w10 + q01.a * w01 + q11.a * w11) >> 16;
                if (!tables.shows[static_cast<size_t>(qa)]) continue;
                int qr = (q00.r * w00 + q10.r * w10 + q01.r * w01 + q11.r * w11) >> 16;
                int qg = (q00.g * w00 + q10.g * w10 + q01.g * w01 + q11.g * w11) >> 16;
                int qb = (q00.b * w00 + q10.b * w10 + q01.b * w01 + q11.b * w11) >> 16;
                Source s{tables.r[static_cast<size_t>(qr)], tables.g[static_cast<size_t>(qg)],
                         tables.b[static_cast<size_t>(qb)], 0};
                if (grey) s.r = s.g = s.b = GreyOf(s);
                const float keep = tables.keep[static_cast<size_t>(qa)];
                Pixel& d = row[x];
                d.r = ToByte(s.r + d.r * keep);
                d.g = ToByte(s.g + d.g * keep);
                d.b = ToByte(s.b + d.b * keep);
                d.a = 255;
            }
        }
        return true;
    }
    // A plain colour: what it makes of each of the 256 values below, looked up.
    if (grey) flat.r = flat.g = flat.b = GreyOf(flat);
    const float keep = 1.0f - std::min(flat.a, 255.0f) * (1.0f / 255.0f);
    std::array<std::uint8_t, 256> outR, outG, outB;
    for (int d = 0; d < 256; ++d) {
        outR[static_cast<size_t>(d)] = ToByte(flat.r + static_cast<float>(d) * keep);
        outG[static_cast<size_t>(d)] = ToByte(flat.g + static_cast<float>(d) * keep);
        outB[static_cast<size_t>(d)] = ToByte(flat.b + static_cast<float>(d) * keep);
    }
    for (int y = cy0; y < cy1; ++y) {
        Pixel* row = pixels + static_cast<ptrdiff_t>(height - 1 - y) * width;
        for (int x = cx0; x < cx1; ++x) {
            Pixel& d = row[x];
            d = {outR[d.r], outG[d.g], outB[d.b], 255};
        }
    }
    return true;
}

void SoftwareRenderer::DrawTriangle(const Recorded& batch, const PixelBox& clip, const RenderVertex& a,
                                    const RenderVertex& b, const RenderVertex& c) {
    Vec2 p0 = a.position, p1 = b.position, p2 = c.position;
    float area2 = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x);
    if (!std::isfinite(area2) || std::fabs(area2) < 1e-8f) return;
    bool ccw = area2 > 0;
    int width = frame_.width(), height = frame_.height();
    int minX = std::max(0, static_cast<int>(std::floor(std::min({p0.x, p1.x, p2.x}))));
    int maxX = std::min(width - 1, static_cast<int>(std::ceil(std::max({p0.x, p1.x, p2.x}))));
    int minY = std::max(0, static_cast<int>(std::floor(std::min({p0.y, p1.y, p2.y}))));
    int maxY = std::min(height - 1, static_cast<int>(std::ceil(std::max({p0.y, p1.y, p2.y}))));
    minY = std::max(minY, clip.y0);
    maxY = std::min(maxY, clip.y1 - 1);
    if (minX > maxX || minY > maxY || clip.x0 > maxX || clip.x1 <= minX) return;

    const Pixel* texels = batch.texels;
    const int tw = batch.tw, th = batch.th;
    const int left = batch.ox, top = batch.oy, sw = batch.sw, sh = batch.sh;  // the texels held
    const bool grey = batch.effect == DrawEffect::Grey;
    float invArea2 = 1.0f / area2;
    // Texel coordinates (pixel centres at +0.5) and colour (0..255) as planes over the screen.
    Linear tx{}, ty{};
    if (texels) {
        float w = static_cast<float>(tw), h = static_cast<float>(th);
        tx = Plane(p0, p1, p2, a.uv.x * w - 0.5f, b.uv.x * w - 0.5f, c.uv.x * w - 0.5f, invArea2);
        ty = Plane(p0, p1, p2, (1 - a.uv.y) * h - 0.5f, (1 - b.uv.y) * h - 0.5f, (1 - c.uv.y) * h - 0.5f,
                   invArea2);
    }
    bool flat = a.color == b.color && b.color == c.color;
    Linear cr = Plane(p0, p1, p2, a.color.r, b.color.r, c.color.r, invArea2);
    Linear cg = Plane(p0, p1, p2, a.color.g, b.color.g, c.color.g, invArea2);
    Linear cb = Plane(p0, p1, p2, a.color.b, b.color.b, c.color.b, invArea2);
    Linear ca = Plane(p0, p1, p2, a.color.a, b.color.a, c.color.a, invArea2);

    auto edge = [](Vec2 from, Vec2 to, Vec2 p) {
        return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
    };
    bool top0 = IsTopLeft(p1, p2, ccw), top1 = IsTopLeft(p2, p0, ccw), top2 = IsTopLeft(p0, p1, ccw);
    float sign = ccw ? 1.0f : -1.0f;
    float d0 = -(p2.y - p1.y) * sign, d1 = -(p0.y - p2.y) * sign, d2 = -(p1.y - p0.y) * sign;
    Pixel* pixels = frame_.data();

    // One colour over the whole triangle (every sprite): the tint's tables replace the float
    // products, and the colour planes need not be stepped. The walk itself (edges, texel
    // position) is the same either way, so both give the same bits.
    std::optional<TintTables> tables;
    std::array<std::uint8_t, 256> outR{}, outG{}, outB{};
    if (flat && texels) tables.emplace(a.color);
    if (flat && !texels) {
        Source s{255.0f * a.color.r * a.color.a, 255.0f * a.color.g * a.color.a,
                 255.0f * a.color.b * a.color.a, 255.0f * a.color.a};
        if (s.a < 0.5f) return;
        if (grey) s.r = s.g = s.b = GreyOf(s);
        const float keep = 1.0f - std::min(s.a, 255.0f) * (1.0f / 255.0f);
        for (int d = 0; d < 256; ++d) {
            outR[static_cast<size_t>(d)] = ToByte(s.r + static_cast<float>(d) * keep);
            outG[static_cast<size_t>(d)] = ToByte(s.g + static_cast<float>(d) * keep);
            outB[static_cast<size_t>(d)] = ToByte(s.b + static_cast<float>(d) * keep);
        }
    }

    for (int y = minY; y <= maxY; ++y) {
        Vec2 start{static_cast<float>(minX) + 0.5f, static_cast<float>(y) + 0.5f};
        float w0 = edge(p1, p2, start) * sign, w1 = edge(p2, p0, start) * sign,
              w2 = edge(p0, p1, start) * sign;
        // Skip ahead to the first pixel inside, from the edges that bound the row's left side.
        int x = minX;
        float ox = start.x - p0.x, oy = start.y - p0.y;
        float u = tx.at + tx.dx * ox + tx.dy * oy, v = ty.at + ty.dx * ox + ty.dy * oy;
        Pixel* row = pixels + static_cast<ptrdiff_t>(height - 1 - y) * width;
        bool entered = false;
        auto inside = [&] {
            return (w0 > 0 || (w0 == 0 && top0)) && (w1 > 0 || (w1 == 0 && top1)) &&
                   (w2 > 0 || (w2 == 0 && top2));
        };
        if (flat) {
            for (; x <= maxX; ++x, w0 += d0, w1 += d1, w2 += d2, u += tx.dx, v += ty.dx) {
                if (!inside()) {
                    if (entered) break;  // a triangle's row is one run of pixels
                    continue;
                }
                entered = true;
                if (x < clip.x0) continue;
                if (x >= clip.x1) break;
                Pixel& d = row[x];
                if (!texels) {
                    d = {outR[d.r], outG[d.g], outB[d.b], 255};
                    continue;
                }
                const Tap cols = TapIn(u, left, sw), rows = TapIn(v, top, sh);
                const int fx = cols.f, fy = rows.f;
                const Pixel &q00 = texels[rows.c0 * sw + cols.c0], &q10 = texels[rows.c0 * sw + cols.c1],
                            &q01 = texels[rows.c1 * sw + cols.c0], &q11 = texels[rows.c1 * sw + cols.c1];
                int w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy), w01 = (256 - fx) * fy,
                    w11 = fx * fy;
                int qa = (q00.a * w00 + q10.a * w10 + q01.a * w01 + q11.a * w11) >> 16;
                if (!tables->shows[static_cast<size_t>(qa)]) continue;
                int qr = (q00.r * w00 + q10.r * w10 + q01.r * w01 + q11.r * w11) >> 16;
                int qg = (q00.g * w00 + q10.g * w10 + q01.g * w01 + q11.g * w11) >> 16;
                int qb = (q00.b * w00 + q10.b * w10 + q01.b * w01 + q11.b * w11) >> 16;
                Source src{tables->r[static_cast<size_t>(qr)], tables->g[static_cast<size_t>(qg)],
                           tables->b[static_cast<size_t>(qb)], 0};
                if (grey) src.r = src.g = src.b = GreyOf(src);
                const float keep = tables->keep[static_cast<size_t>(qa)];
                d.r = ToByte(src.r + d.r * keep);
                d.g = ToByte(src.g + d.g * keep);
                d.b = ToByte(src.b + d.b * keep);
                d.a = 255;
            }
            continue;
        }
        float r = cr.at + cr.dx * ox + cr.dy * oy, g = cg.at + cg.dx * ox + cg.dy * oy;
        float bl = cb.at + cb.dx * ox + cb.dy * oy, al = ca.at + ca.dx * ox + ca.dy * oy;
        for (; x <= maxX; ++x, w0 += d0, w1 += d1, w2 += d2, u += tx.dx, v += ty.dx, r += cr.dx, g += cg.dx,
                          bl += cb.dx, al += ca.dx) {
            if (!inside()) {
                if (entered) break;
                continue;
            }
            entered = true;
            if (x < clip.x0) continue;
            if (x >= clip.x1) break;
            Color tint{r, g, bl, al};
            Source src{255.0f * tint.r * tint.a, 255.0f * tint.g * tint.a, 255.0f * tint.b * tint.a,
                       255.0f * tint.a};
            if (texels ? !SampleTinted(texels, left, top, sw, sh, u, v, tint, &src) : src.a < 0.5f) continue;
            BlendOver(row[x], src, grey);
        }
    }
}

}  // namespace engine
