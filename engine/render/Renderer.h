// engine::Renderer: the drawing backend interface. A frame is a clear followed by batches of
// textured, coloured triangles in screen pixels (origin bottom-left, like pointer positions),
// then a present. Backends: the software renderer (offscreen frames saved as PNG, no display
// needed), the window renderer that shows those frames in an SDL window, and a null renderer that
// only counts, for fast tests. SceneRenderer turns the scene into these calls.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Bitmap.h"
#include "engine/core/Math.h"

namespace engine {

struct RenderVertex {
    Vec2 position;  // screen pixels, origin bottom-left
    Color color;    // multiplies the texture (straight alpha)
    Vec2 uv;        // texture coordinates, v from the texture's bottom
};

// A drawing effect selected by material keywords through shader descriptions ("grey").
enum class DrawEffect { None, Grey };

struct DrawBatch {
    std::shared_ptr<const Bitmap> texture;  // null: plain colour
    DrawEffect effect = DrawEffect::None;
    std::vector<RenderVertex> vertices;
    std::vector<int> indices;  // triangles
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // Size of the frame in pixels (the game's screen; a window letterboxes it).
    virtual void BeginFrame(int width, int height, Color clear) = 0;
    virtual void Draw(const DrawBatch& batch) = 0;
    virtual void EndFrame() = 0;
    // The last finished frame, where the backend keeps one (offscreen); false otherwise.
    virtual bool ReadPixels(Bitmap* out) {
        (void)out;
        return false;
    }

    int batchesDrawn() const { return batches_; }
    int trianglesDrawn() const { return triangles_; }

protected:
    void CountBatch(const DrawBatch& batch) {
        ++batches_;
        triangles_ += static_cast<int>(batch.indices.size() / 3);
    }
    void ResetCounts() { batches_ = triangles_ = 0; }

private:
    int batches_ = 0;
    int triangles_ = 0;
};

// Counts what would be drawn; nothing else.
class NullRenderer final : public Renderer {
public:
    void BeginFrame(int, int, Color) override { ResetCounts(); }
    void Draw(const DrawBatch& batch) override { CountBatch(batch); }
    void EndFrame() override {}
};

// A window's renderer: frames are drawn by a SoftwareRenderer (so the window shows exactly what
// screenshots show) and presented through the window's SDL renderer, letterboxed.
class SoftwareRenderer;
class SdlRenderer final : public Renderer {
public:
    // Wraps an SDL_Renderer* owned by the caller (a window). `native` is an SDL_Renderer*.
    static std::unique_ptr<SdlRenderer> ForNative(void* native);
    ~SdlRenderer() override;

    void BeginFrame(int width, int height, Color clear) override;
    void Draw(const DrawBatch& batch) override;
    void EndFrame() override;
    bool ReadPixels(Bitmap* out) override;
    // False when the last frame equalled the one before, so nothing was drawn or presented.
    bool presentedLastFrame() const;
    // The window must show the next frame even if it changes nothing (it was uncovered or resized).
    void Invalidate();
    // What the window itself shows of the last frame (letterboxed, at the window's pixel size).
    bool ReadWindowPixels(Bitmap* out);

private:
    struct Impl;
    explicit SdlRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
