// Triangle rasterisation.
//
// Pixel centres are sampled at (x + 0.5, y + 0.5) in screen pixels with y up; the framebuffer's
// rows run top-down, so row = height - 1 - y. Edge functions are evaluated per pixel from row
// starts (incrementally along the row). A pixel on an edge belongs to the triangle only if the
// edge is a top or left edge, which makes adjacent triangles partition the pixels exactly.
#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct Sampled {
    float r, g, b, a;
};

Sampled Sample(const Bitmap& texture, float u, float v) {
    // Bilinear, clamped to the edge; v from the texture's bottom.
    int w = texture.width(), h = texture.height();
    float x = u * static_cast<float>(w) - 0.5f;
    float y = (1.0f - v) * static_cast<float>(h) - 0.5f;
    float fx = std::floor(x), fy = std::floor(y);
    float tx = x - fx, ty = y - fy;
    int x0 = std::clamp(static_cast<int>(fx), 0, w - 1), x1 = std::clamp(static_cast<int>(fx) + 1, 0, w - 1);
    int y0 = std::clamp(static_cast<int>(fy), 0, h - 1), y1 = std::clamp(static_cast<int>(fy) + 1, 0, h - 1);
    const Pixel* data = texture.data();
    const Pixel& p00 = data[y0 * w + x0];
    const Pixel& p10 = data[y0 * w + x1];
    const Pixel& p01 = data[y1 * w + x0];
    const Pixel& p11 = data[y1 * w + x1];
    // Weight colour by alpha so transparent texels do not bleed their colour into edges.
    float w00 = (1 - tx) * (1 - ty) * p00.a, w10 = tx * (1 - ty) * p10.a;
    float w01 = (1 - tx) * ty * p01.a, w11 = tx * ty * p11.a;
    float alpha = w00 + w10 + w01 + w11;
    if (alpha <= 0) return {0, 0, 0, 0};
    float inv = 1.0f / alpha;
    return {(p00.r * w00 + p10.r * w10 + p01.r * w01 + p11.r * w11) * inv / 255.0f,
            (p00.g * w00 + p10.g * w10 + p01.g * w01 + p11.g * w11) * inv / 255.0f,
            (p00.b * w00 + p10.b * w10 + p01.b * w01 + p11.b * w11) * inv / 255.0f, alpha / 255.0f};
}

bool IsTopLeft(Vec2 a, Vec2 b, bool counterClockwise) {
    // With y up and counter-clockwise winding, a top edge runs right-to-left horizontally and a
    // left edge runs downwards.
    Vec2 d = b - a;
    if (!counterClockwise) d = -d;
    return (d.y == 0 && d.x < 0) || d.y < 0;
}

}  // namespace

void SoftwareRenderer::BeginFrame(int width, int height, Color clear) {
    ResetCounts();
    Pixel fill = Pixel::FromColor({clear.r, clear.g, clear.b, 1});
    if (frame_.width() != width || frame_.height() != height) {
        frame_ = Bitmap(width, height, fill);
    } else {
        frame_.Fill(fill);
    }
}

bool SoftwareRenderer::ReadPixels(Bitmap* out) {
    *out = frame_;
    return true;
}

void SoftwareRenderer::Draw(const DrawBatch& batch) {
    if (batch.texture && (batch.texture->width() == 0 || batch.texture->height() == 0)) return;
    const auto& v = batch.vertices;
    for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
        int a = batch.indices[i], b = batch.indices[i + 1], c = batch.indices[i + 2];
        int n = static_cast<int>(v.size());
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        DrawTriangle(batch, v[static_cast<size_t>(a)], v[static_cast<size_t>(b)], v[static_cast<size_t>(c)]);
    }
    CountBatch(batch);
}

void SoftwareRenderer::DrawTriangle(const DrawBatch& batch, const RenderVertex& a, const RenderVertex& b,
                                    const RenderVertex& c) {
    Vec2 p0 = a.position, p1 = b.position, p2 = c.position;
    float area = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x);
    if (!std::isfinite(area) || std::fabs(area) < 1e-8f) return;
    bool ccw = area > 0;
    int width = frame_.width(), height = frame_.height();
    int minX = std::max(0, static_cast<int>(std::floor(std::min({p0.x, p1.x, p2.x}))));
    int maxX = std::min(width - 1, static_cast<int>(std::ceil(std::max({p0.x, p1.x, p2.x}))));
    int minY = std::max(0, static_cast<int>(std::floor(std::min({p0.y, p1.y, p2.y}))));
    int maxY = std::min(height - 1, static_cast<int>(std::ceil(std::max({p0.y, p1.y, p2.y}))));
    if (minX > maxX || minY > maxY) return;

    // Edge function of edge (from, to) at p: positive inside for counter-clockwise triangles.
    auto edge = [](Vec2 from, Vec2 to, Vec2 p) { return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x); };
    bool top0 = IsTopLeft(p1, p2, ccw), top1 = IsTopLeft(p2, p0, ccw), top2 = IsTopLeft(p0, p1, ccw);
    float sign = ccw ? 1.0f : -1.0f;
    float invArea = 1.0f / std::fabs(area);
    const Bitmap* texture = batch.texture.get();
    bool grey = batch.effect == DrawEffect::Grey;
    Pixel* pixels = frame_.data();

    for (int y = minY; y <= maxY; ++y) {
        Vec2 start{static_cast<float>(minX) + 0.5f, static_cast<float>(y) + 0.5f};
        float w0 = edge(p1, p2, start) * sign, w1 = edge(p2, p0, start) * sign, w2 = edge(p0, p1, start) * sign;
        float d0 = -(p2.y - p1.y) * sign, d1 = -(p0.y - p2.y) * sign, d2 = -(p1.y - p0.y) * sign;
        Pixel* row = pixels + static_cast<ptrdiff_t>(height - 1 - y) * width;
        for (int x = minX; x <= maxX; ++x, w0 += d0, w1 += d1, w2 += d2) {
            bool inside = (w0 > 0 || (w0 == 0 && top0)) && (w1 > 0 || (w1 == 0 && top1)) && (w2 > 0 || (w2 == 0 && top2));
            if (!inside) continue;
            float l0 = w0 * invArea, l1 = w1 * invArea, l2 = 1.0f - l0 - l1;
            Color col{a.color.r * l0 + b.color.r * l1 + c.color.r * l2, a.color.g * l0 + b.color.g * l1 + c.color.g * l2,
                      a.color.b * l0 + b.color.b * l1 + c.color.b * l2, a.color.a * l0 + b.color.a * l1 + c.color.a * l2};
            float r = col.r, g = col.g, bl = col.b, alpha = col.a;
            if (texture) {
                float u = a.uv.x * l0 + b.uv.x * l1 + c.uv.x * l2;
                float v = a.uv.y * l0 + b.uv.y * l1 + c.uv.y * l2;
                Sampled s = Sample(*texture, u, v);
                r *= s.r;
                g *= s.g;
                bl *= s.b;
                alpha *= s.a;
            }
            if (alpha <= 0.002f) continue;
            if (grey) r = g = bl = r * 0.299f + g * 0.587f + bl * 0.114f;
            alpha = std::min(alpha, 1.0f);
            Pixel& dst = row[x];
            auto blend = [alpha](float src, std::uint8_t d) {
                float out = std::clamp(src, 0.0f, 1.0f) * 255.0f * alpha + static_cast<float>(d) * (1 - alpha);
                return static_cast<std::uint8_t>(out + 0.5f);
            };
            dst.r = blend(r, dst.r);
            dst.g = blend(g, dst.g);
            dst.b = blend(bl, dst.b);
            dst.a = 255;
        }
    }
}

}  // namespace engine
