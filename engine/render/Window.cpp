// SDL2 window, its renderer and its event pump.
#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/WindowEnvironment.h"

namespace engine {
namespace {

// A GPU shows up as a render node of the kernel's display driver.
bool HasGpu() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().starts_with("renderD")) return true;
    }
    return false;
}

// Room the window manager's title bar and frame take beyond the window's own height.
constexpr int kFrameAllowance = 48;

// Shrinks a size larger than the first display's usable area to fit it, keeping the aspect (a phone
// screen is taller than most monitors).
void FitToDisplay(int* width, int* height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    const int roomW = usable.w;
    const int roomH = usable.h - kFrameAllowance;
    if (roomW <= 0 || roomH <= 0 || (*width <= roomW && *height <= roomH)) return;
    const double scale = std::min(static_cast<double>(roomW) / *width, static_cast<double>(roomH) / *height);
    const int fittedW = std::max(1, static_cast<int>(*width * scale));
    const int fittedH = std::max(1, static_cast<int>(*height * scale));
    Debug::Log(Str("window: ", *width, "x", *height, " does not fit the display (", usable.w, "x", usable.h,
                   " usable); it opens at ", fittedW, "x", fittedH));
    *width = fittedW;
    *height = fittedH;
}

}  // namespace

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* native = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    Uint64 start = 0;
    Uint32 wakeEvent = SDL_USEREVENT;
    ~Impl() {
        renderer.reset();
        if (native) SDL_DestroyRenderer(native);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height, std::string* error) {
    const int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    // The input method and the bus were looked for (or not) during the start; they are not again.
    WindowEnvironment::Restore();
    if (started != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    FitToDisplay(&width, &height);
    // Frames are drawn on the CPU either way; without a GPU an accelerated renderer (or SDL's
    // window surface shown through one) would only be emulated in software, at several times the
    // cost of SDL's own software presenting.
    const bool gpu = HasGpu();
    if (!gpu) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    auto impl = std::make_unique<Impl>();
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                    height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    if (gpu)
        impl->native =
            SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!impl->native) impl->native = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->native) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    // Letterbox the game's screen into the window; mouse positions come back in screen pixels.
    SDL_RenderSetLogicalSize(impl->native, Screen::width(), Screen::height());
    impl->renderer = SdlRenderer::ForNative(impl->native);
    impl->start = SDL_GetPerformanceCounter();
    if (Uint32 wake = SDL_RegisterEvents(1); wake != static_cast<Uint32>(-1)) impl->wakeEvent = wake;
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

Renderer& Window::renderer() {
    return *impl_->renderer;
}

bool Window::Capture(Bitmap* out) {
    return impl_->renderer->ReadWindowPixels(out);
}

WindowEvents Window::PollEvents() {
    WindowEvents events;
    SDL_Event event;
    auto toScreen = [](int x, int y) {
        return Vec2{static_cast<float>(x), static_cast<float>(Screen::height() - y)};
    };
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                events.quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    impl_->renderer->Invalidate();
                break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) Input::QueueBack();
                break;
            case SDL_MOUSEMOTION:
                Input::QueuePointer({PointerEvent::Kind::Move, toScreen(event.motion.x, event.motion.y), 0});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                int button = event.button.button == SDL_BUTTON_LEFT    ? 0
                             : event.button.button == SDL_BUTTON_RIGHT ? 1
                                                                       : 2;
                auto kind =
                    event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up;
                Vec2 at = toScreen(event.button.x, event.button.y);
                Input::QueuePointer({PointerEvent::Kind::Move, at, 0});
                Input::QueuePointer({kind, at, button});
                break;
            }
            default:
                break;
        }
    }
    return events;
}

void Window::WaitForEvents(double seconds) {
    if (!(seconds > 0)) return;
    // Rounded up: waking a little early would only find nothing due yet and sleep again.
    const double ms = std::ceil(seconds * 1000);
    // Leaves the event queued for PollEvents; -1 waits for as long as it takes.
    SDL_WaitEventTimeout(nullptr, ms >= std::numeric_limits<int>::max() ? -1 : static_cast<int>(ms));
}

void Window::Wake() {
    SDL_Event event{};
    event.type = impl_->wakeEvent;
    SDL_PushEvent(&event);
}

bool Window::presentedLastFrame() const {
    return impl_->renderer->presentedLastFrame();
}

double Window::Now() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - impl_->start) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace engine
