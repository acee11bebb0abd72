// The window renderer: software frames uploaded to a streaming texture and presented letterboxed.
#include <SDL.h>

#include "engine/core/Debug.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {

namespace {

// The frame texture's format: the window's own when it is one of 32-bit pixels without alpha (as on
// X11), so SDL stretches the frame straight into the window; from the frame's RGBA it first
// converted the whole frame to a stretching format and blended it in, a third of the frame's
// presenting. The window shows the same pixels either way (there is no alpha to blend).
Uint32 PresentFormat(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    const Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    if (SDL_BITSPERPIXEL(format) == 24 && SDL_BYTESPERPIXEL(format) == 4 && !SDL_ISPIXELFORMAT_ALPHA(format))
        return format;
    return SDL_PIXELFORMAT_RGBA32;
}

}  // namespace

struct SdlRenderer::Impl {
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    Uint32 format = SDL_PIXELFORMAT_RGBA32;
    int width = 0, height = 0;
    bool presented = false;
    bool stale = false;  // the window lost what it showed (uncovered, resized): present again
    SoftwareRenderer frame;
    ~Impl() {
        if (texture) SDL_DestroyTexture(texture);
    }
    // Copies frame pixels (`pitch` bytes a row) into the texture's `rect` (null: all of it).
    void Upload(const SDL_Rect* rect, const Pixel* first, int pitch);
};

void SdlRenderer::Impl::Upload(const SDL_Rect* rect, const Pixel* first, int pitch) {
    if (format == SDL_PIXELFORMAT_RGBA32) {
        SDL_UpdateTexture(texture, rect, first, pitch);
        return;
    }
    void* to = nullptr;
    int toPitch = 0;
    if (SDL_LockTexture(texture, rect, &to, &toPitch) != 0) return;
    const int w = rect ? rect->w : width, h = rect ? rect->h : height;
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, first, pitch, format, to, toPitch);
    SDL_UnlockTexture(texture);
}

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
        impl_->format = PresentFormat(impl_->renderer);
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
    if (fresh) {
        impl_->Upload(nullptr, pixels.data(), pixels.width() * 4);
    } else {
        // Only the rows and columns that were drawn again; the framebuffer's rows run top-down.
        int top = pixels.height() - damage.y1;
        SDL_Rect rect{damage.x0, top, damage.x1 - damage.x0, damage.y1 - damage.y0};
        const Pixel* first = pixels.data() + static_cast<ptrdiff_t>(top) * pixels.width() + damage.x0;
        impl_->Upload(&rect, first, pixels.width() * 4);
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
