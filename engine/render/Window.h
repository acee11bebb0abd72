// engine::Window: the desktop window the game runs in (an SDL2 window). It turns platform events
// into engine input and presents frames; SDL stays inside the source file. The renderer that draws
// scenes into it builds on this.
#pragma once

#include <memory>
#include <string>

namespace engine {

struct WindowEvents {
    bool quit = false;  // the window was closed
    bool back = false;  // Escape: the device back key
};

class Window {
public:
    // Opens a resizable window; returns null (with the reason in `error`) when no display is usable.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height, std::string* error);
    ~Window();

    WindowEvents PollEvents();
    void Present();
    // Seconds since the window opened, from the platform's monotonic clock.
    double Now() const;

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
