// engine::SoftwareRenderer: draws frames into a Bitmap on the CPU: textured, coloured triangles
// with bilinear sampling and straight-alpha blending, a top-left fill rule so the two triangles of
// a quad never blend their shared edge twice. The same pixels come out on every machine, with or
// without a display: screenshots, tests and the window (which shows this framebuffer) all agree.
#pragma once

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
    void DrawTriangle(const DrawBatch& batch, const RenderVertex& a, const RenderVertex& b, const RenderVertex& c);
    Bitmap frame_;
};

}  // namespace engine
