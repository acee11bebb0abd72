// engine::Window: the desktop window the game runs in (an SDL2 window, resizable). The game's
// screen (engine::Screen, e.g. 750 x 1334) is letterboxed into it whatever its size; the mouse is
// the one pointer (positions mapped back to screen pixels) and Escape is the device back key.
// SDL stays inside the source file.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Bitmap;
class Renderer;

struct WindowEvents {
    bool quit = false;  // the window was closed
};

class Window {
public:
    // Opens a window of the given size titled `title`, shrunk (same aspect) when the display is
    // smaller; null (with the reason in `error`) when no display is usable.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height, std::string* error);
    ~Window();

    // Feeds pointer and back-key events to engine::Input of the current engine.
    WindowEvents PollEvents();
    Renderer& renderer();
    // What the window shows now, at its own pixel size (for screenshots of the real window).
    bool Capture(Bitmap* out);
    // Sleeps until an event arrives or `seconds` pass (infinity: until an event), whichever is
    // first; the event stays for PollEvents.
    void WaitForEvents(double seconds);
    // Ends a WaitForEvents early; safe from any thread (a plugin's callback thread posting to the
    // main thread).
    void Wake();
    // False when the last frame changed nothing, so the window was left as it was.
    bool presentedLastFrame() const;
    // Seconds since the window opened, from the platform's monotonic clock.
    double Now() const;

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
