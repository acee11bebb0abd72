// engine::SoftwareRenderer: draws frames into a Bitmap on the CPU: textured, coloured triangles
// with bilinear sampling and straight-alpha blending, a top-left fill rule so the two triangles of
// a quad never blend their shared edge twice. The same pixels come out on every machine, with or
// without a display: screenshots, tests and the window (which shows this framebuffer) all agree.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class SoftwareRenderer final : public Renderer {
public:
    void BeginFrame(int width, int height, Color clear) override;
    void Draw(const DrawBatch& batch) override;
    void EndFrame() override {}
    bool ReadPixels(Bitmap* out) override;

    const Bitmap& framebuffer() const { return frame_; }

private:
    // A texture with its colours multiplied by alpha, so bilinear filtering needs no weighting.
    struct Premultiplied {
        std::weak_ptr<const Bitmap> source;
        std::vector<Pixel> pixels;
    };
    const Premultiplied* PremultipliedOf(const std::shared_ptr<const Bitmap>& texture);
    void DrawTriangle(const Premultiplied* texture, int tw, int th, bool grey, const RenderVertex& a,
                      const RenderVertex& b, const RenderVertex& c);
    // Most sprites, images and texts are unrotated rectangles: drawn without edge tests.
    bool DrawAxisAlignedQuad(const Premultiplied* texture, int tw, int th, bool grey, const DrawBatch& batch);

    Bitmap frame_;
    std::unordered_map<const Bitmap*, Premultiplied> premultiplied_;
    // Bilinear taps of each column of the quad being drawn, kept to spare an allocation a quad.
    struct Column {
        int x0, x1, fx;
    };
    std::vector<Column> columns_;
};

}  // namespace engine
