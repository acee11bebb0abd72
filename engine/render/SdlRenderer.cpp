// The window renderer: software frames uploaded to a streaming texture and presented letterboxed.
//
// With SDL's software renderer the texture is kept in the window's own pixel format: stretching it
// into the window is then one pass, where a texture in any other format is converted into two
// frame-sized scratch images first, on every present (megabytes allocated and freed each frame).
#include <SDL.h>

#include "engine/core/Debug.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {
namespace {

// The format the frame texture takes: the window's, where SDL's software renderer stretches the
// texture straight into the window (32-bit colours it can convert ours to); otherwise ours.
Uint32 TextureFormatFor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    if (!window || SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE))
        return SDL_PIXELFORMAT_RGBA32;
    const Uint32 format = SDL_GetWindowPixelFormat(window);
    const bool direct = format != SDL_PIXELFORMAT_UNKNOWN && SDL_BITSPERPIXEL(format) >= 24 &&
                        SDL_BYTESPERPIXEL(format) == 4 && !SDL_ISPIXELFORMAT_INDEXED(format) &&
                        !SDL_ISPIXELFORMAT_FOURCC(format);
    return direct ? format : static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32);
}

}  // namespace

struct SdlRenderer::Impl {
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    Uint32 format = SDL_PIXELFORMAT_RGBA32;  // the texture's
    int width = 0, height = 0;
    bool presented = false;
    bool stale = false;  // the window lost what it showed (uncovered, resized): present again
    SoftwareRenderer frame;
    ~Impl() {
        if (texture) SDL_DestroyTexture(texture);
    }
};

SdlRenderer::SdlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlRenderer::~SdlRenderer() = default;

std::unique_ptr<SdlRenderer> SdlRenderer::ForNative(void* native) {
    auto impl = std::make_unique<Impl>();
    impl->renderer = static_cast<SDL_Renderer*>(native);
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

void SdlRenderer::BeginFrame(int width, int height, Color clear) {
    ResetCounts();
    impl_->frame.BeginFrame(width, height, clear);
}

void SdlRenderer::Draw(const DrawBatch& batch) {
    impl_->frame.Draw(batch);
    CountBatch(batch);
}

void SdlRenderer::EndFrame() {
    impl_->frame.EndFrame();
    const Bitmap& pixels = impl_->frame.framebuffer();
    bool fresh = false;
    if (!impl_->texture || impl_->width != pixels.width() || impl_->height != pixels.height()) {
        if (impl_->texture) SDL_DestroyTexture(impl_->texture);
        impl_->format = TextureFormatFor(impl_->renderer);
        impl_->texture = SDL_CreateTexture(impl_->renderer, impl_->format, SDL_TEXTUREACCESS_STREAMING,
                                           pixels.width(), pixels.height());
        impl_->width = pixels.width();
        impl_->height = pixels.height();
        SDL_RenderSetLogicalSize(impl_->renderer, pixels.width(), pixels.height());
        if (!impl_->texture) {
            Debug::LogError(Str("window: cannot make the frame texture: ", SDL_GetError()));
            return;
        }
        fresh = true;
    }
    // A frame that changed nothing is not uploaded or presented: the window keeps showing it.
    const PixelBox& damage = impl_->frame.damage();
    impl_->presented = fresh || impl_->stale || !damage.empty();
    impl_->stale = false;
    if (!impl_->presented) return;
    // Only the rows and columns that were drawn again; the framebuffer's rows run top-down.
    SDL_Rect rect{0, 0, pixels.width(), pixels.height()};
    if (!fresh) rect = {damage.x0, pixels.height() - damage.y1, damage.x1 - damage.x0, damage.y1 - damage.y0};
    const Pixel* first = pixels.data() + static_cast<ptrdiff_t>(rect.y) * pixels.width() + rect.x;
    void* texels = nullptr;
    int pitch = 0;
    if (impl_->format == SDL_PIXELFORMAT_RGBA32) {
        SDL_UpdateTexture(impl_->texture, &rect, first, pixels.width() * 4);
    } else if (SDL_LockTexture(impl_->texture, &rect, &texels, &pitch) == 0) {
        SDL_ConvertPixels(rect.w, rect.h, SDL_PIXELFORMAT_RGBA32, first, pixels.width() * 4, impl_->format,
                          texels, pitch);
        SDL_UnlockTexture(impl_->texture);
    }
    SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
    SDL_RenderClear(impl_->renderer);
    SDL_RenderCopy(impl_->renderer, impl_->texture, nullptr, nullptr);
    SDL_RenderPresent(impl_->renderer);
}

void SdlRenderer::Invalidate() {
    impl_->stale = true;
}

bool SdlRenderer::presentedLastFrame() const {
    return impl_->presented;
}

bool SdlRenderer::ReadPixels(Bitmap* out) {
    return impl_->frame.ReadPixels(out);
}

bool SdlRenderer::ReadWindowPixels(Bitmap* out) {
    if (!impl_->texture) return false;
    // Draw the frame again without presenting, and read the window's pixels back.
    SDL_RenderSetLogicalSize(impl_->renderer, 0, 0);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &width, &height);
    SDL_RenderSetLogicalSize(impl_->renderer, impl_->width, impl_->height);
    SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
    SDL_RenderClear(impl_->renderer);
    SDL_RenderCopy(impl_->renderer, impl_->texture, nullptr, nullptr);
    *out = Bitmap(width, height);
    SDL_RenderSetLogicalSize(impl_->renderer, 0, 0);
    bool ok =
        SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out->data(), width * 4) == 0;
    SDL_RenderSetLogicalSize(impl_->renderer, impl_->width, impl_->height);
    if (!ok) Debug::LogError(Str("window: cannot read its pixels: ", SDL_GetError()));
    for (int i = 0; ok && i < width * height; ++i) out->data()[i].a = 255;
    return ok;
}

}  // namespace engine
