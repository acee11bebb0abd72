// engine::SoftwareRenderer: draws frames into a Bitmap on the CPU: textured, coloured triangles
// with bilinear sampling and straight-alpha blending, a top-left fill rule so the two triangles of
// a quad never blend their shared edge twice. The same pixels come out on every machine, with or
// without a display: screenshots, tests and the window (which shows this framebuffer) all agree.
//
// Draw() only records; EndFrame() rasterises the frame in bands of rows spread over a few
// threads. Every pixel is worked out from its own row and column alone, so the picture does not
// depend on the band it fell in: one thread or eight draw the same bytes. A frame is compared with
// the one before: where nothing differs nothing is drawn, and where the batches differ in place
// only the rectangles they cover are drawn again (cleared and redrawn from every batch over them).
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/RasterRows.h"
#include "engine/render/Renderer.h"

namespace engine {

class WorkerPool;

// Pixels [x0, x1) x [y0, y1), in screen pixels with y up.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

class SoftwareRenderer final : public Renderer {
public:
    SoftwareRenderer();
    ~SoftwareRenderer() override;

    void BeginFrame(int width, int height, Color clear) override;
    void Draw(const DrawBatch& batch) override;
    void EndFrame() override;
    bool ReadPixels(Bitmap* out) override;

    const Bitmap& framebuffer() const { return frame_; }
    // What the last EndFrame redrew: the rectangles, and the box around them all (empty when
    // the frame equalled the one before).
    const std::vector<PixelBox>& damageRects() const { return damageRects_; }
    const PixelBox& damage() const { return damage_; }

    // Threads that share a frame (1: the calling thread alone). Default: two, or one on a
    // single-core machine.
    void SetThreads(int threads);
    // Redraws every frame whole, even when nothing changed (the reference the damage tracking is
    // compared against).
    void SetRedrawEveryFrame(bool always) { redrawEveryFrame_ = always; }
    // The reference the fast paths are held to: plain C++ row loops, one-pass filtering, every
    // pixel cleared and every batch drawn however much of it is hidden. Same bytes, more time.
    void SetPlain(bool plain);
    // Textures whose premultiplied copy the renderer keeps (those drawn that are still alive).
    size_t cachedTextures() const { return premultiplied_.size(); }

private:
    // A copy of a straight-alpha texture with its colours multiplied by alpha, so bilinear
    // filtering needs no weighting.
    struct Premultiplied {
        std::weak_ptr<const Bitmap> source;
        std::vector<Pixel> pixels;
    };
    // Which windows of a texture (texel columns and rows, packed) are opaque all through: a
    // sprite's is read once, not once a frame.
    struct OpaqueWindows {
        std::weak_ptr<const Bitmap> source;
        std::unordered_map<std::uint64_t, bool> windows;
    };
    // An unrotated rectangle with one colour (most sprites, images and texts), worked out once
    // when it is recorded: the pixels it covers, its texel position as a function of the pixel's,
    // and whether it hides what is under it.
    struct Quad {
        bool valid = false;  // false: drawn as triangles
        bool empty = false;  // covers no pixel centre
        int px0 = 0, px1 = 0, py0 = 0, py1 = 0;
        float u0 = 0, du = 0, v0 = 0, dv = 0;
        PixelBox opaque;  // the pixels that come out the same whatever was below (often all)
    };
    // What a band reuses from batch to batch and frame to frame.
    struct BandScratch {
        std::vector<std::int16_t> mixed;
        std::vector<std::pair<int, int>> covered;  // columns opaque batches cover across the band
    };
    // One recorded batch, with what rasterising it needs worked out once.
    struct Recorded {
        std::shared_ptr<const Bitmap> texture;  // kept alive until the frame after next
        const Pixel* texels = nullptr;          // premultiplied
        int tw = 0, th = 0;                     // the texture its coordinates run over
        // The part of that texture the texels hold (a drawn sprite's, on its page): its top-left
        // texel and its width (the texels' row length) and height.
        int ox = 0, oy = 0, sw = 0, sh = 0;
        DrawEffect effect = DrawEffect::None;
        std::vector<RenderVertex> vertices;
        std::vector<int> indices;
        PixelBox box;  // every pixel it may touch
        Quad quad;
        // A stretched or tinted quad's column taps from quad.px0 on, and the untinted one's
        // columns for the two-pass mix.
        std::vector<RasterTap> taps;
        std::vector<RasterMixTap> mixTaps;
    };
    struct Frame {
        int width = 0, height = 0;
        Color clear;
        std::vector<Recorded> batches;
        size_t count = 0;
    };

    const Pixel* PremultipliedOf(const std::shared_ptr<const Bitmap>& texture);
    // Where this frame differs from the last one drawn; the whole frame when they are not alike.
    void Damage(std::vector<PixelBox>* out) const;
    void Rasterise(const PixelBox& area);
    void DrawBatchIn(const Recorded& batch, const PixelBox& clip, BandScratch& scratch);
    void DrawTriangle(const Recorded& batch, const PixelBox& clip, const RenderVertex& a,
                      const RenderVertex& b, const RenderVertex& c);
    void PrepareQuad(Recorded& batch, int width, int height);
    // Whether every texel of the batch's texture in columns c0..c1 and rows r0..r1 is opaque.
    bool OpaqueWindow(const Recorded& batch, int c0, int c1, int r0, int r1);
    // Most sprites, images and texts are unrotated rectangles: drawn without edge tests.
    bool DrawAxisAlignedQuad(const Recorded& batch, const PixelBox& clip, BandScratch& scratch);

    Bitmap frame_;
    Frame frames_[2];
    int current_ = 0;     // frames_[current_] is being recorded; the other was drawn last
    bool drawn_ = false;  // frame_ holds the other frame's picture
    bool redrawEveryFrame_ = false;
    bool plain_ = false;
    const RasterRows* rows_ = &RasterRows::Best();
    PixelBox damage_;
    std::vector<PixelBox> damageRects_;
    std::unordered_map<const Bitmap*, Premultiplied> premultiplied_;
    std::unordered_map<const Bitmap*, OpaqueWindows> opaqueWindows_;
    std::unique_ptr<WorkerPool> pool_;
    std::vector<BandScratch> scratch_;  // one per band
};

}  // namespace engine
