// The window renderer: software frames uploaded to a streaming texture and presented letterboxed.
#include <SDL.h>

#include "engine/core/Debug.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {

struct SdlRenderer::Impl {
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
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
        impl_->texture = SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STREAMING, pixels.width(), pixels.height());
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
        SDL_UpdateTexture(impl_->texture, nullptr, pixels.data(), pixels.width() * 4);
    } else {
        // Only the rows and columns that were drawn again; the framebuffer's rows run top-down.
        int top = pixels.height() - damage.y1;
        SDL_Rect rect{damage.x0, top, damage.x1 - damage.x0, damage.y1 - damage.y0};
        const Pixel* first = pixels.data() + static_cast<ptrdiff_t>(top) * pixels.width() + damage.x0;
        SDL_UpdateTexture(impl_->texture, &rect, first, pixels.width() * 4);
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
