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

#include <memory>
#include <unordered_map>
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

    // Threads that share a frame (1: the calling thread alone). Default: the machine's cores, up
    // to eight.
    void SetThreads(int threads);
    // Redraws every frame whole, even when nothing changed (the reference the damage tracking is
    // compared against).
    void SetRedrawEveryFrame(bool always) { redrawEveryFrame_ = always; }
    // Textures whose premultiplied copy the renderer keeps (those drawn that are still alive).
    size_t cachedTextures() const { return premultiplied_.size(); }

private:
    // A copy of a straight-alpha texture with its colours multiplied by alpha, so bilinear
    // filtering needs no weighting.
    struct Premultiplied {
        std::weak_ptr<const Bitmap> source;
        std::vector<Pixel> pixels;
    };
    // One recorded batch, with what rasterising it needs worked out once.
    struct Recorded {
        std::shared_ptr<const Bitmap> texture;  // kept alive until the frame after next
        const Pixel* texels = nullptr;          // premultiplied
        int tw = 0, th = 0;
        DrawEffect effect = DrawEffect::None;
        std::vector<RenderVertex> vertices;
        std::vector<int> indices;
        PixelBox box;  // every pixel it may touch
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
    void DrawBatchIn(const Recorded& batch, const PixelBox& clip, std::vector<RasterTap>& scratch);
    void DrawTriangle(const Recorded& batch, const PixelBox& clip, const RenderVertex& a,
                      const RenderVertex& b, const RenderVertex& c);
    // Most sprites, images and texts are unrotated rectangles: drawn without edge tests.
    bool DrawAxisAlignedQuad(const Recorded& batch, const PixelBox& clip, std::vector<RasterTap>& scratch);

    Bitmap frame_;
    Frame frames_[2];
    int current_ = 0;     // frames_[current_] is being recorded; the other was drawn last
    bool drawn_ = false;  // frame_ holds the other frame's picture
    bool redrawEveryFrame_ = false;
    PixelBox damage_;
    std::vector<PixelBox> damageRects_;
    std::unordered_map<const Bitmap*, Premultiplied> premultiplied_;
    std::unique_ptr<WorkerPool> pool_;
    std::vector<std::vector<RasterTap>> scratch_;  // one per band
};

}  // namespace engine
