// engine::WindowEnvironment: what opening the desktop window may leave out. SDL's X11 start opens
// an input method, which reads the locale's whole compose table (a few thousand lines, a third of
// the window's opening) though the game takes no typed text; and without a session bus address
// libdbus runs a bus launcher (a fork and a search of PATH) for the screen-saver and input-method
// calls the game does not need either. Each is turned off through its own variable, and only when
// the user has not set that variable: a user's compose file or bus is used as always.
//
// LeaveOutForWindow() is called before any thread starts (it changes the process's environment);
// Restore() takes the variables away again once the window is open, so the programs the game
// starts later (a browser for a link) see the user's environment as it was.
#pragma once

#include <string>
#include <vector>

namespace engine {

class WindowEnvironment {
public:
    static void LeaveOutForWindow();
    // Safe to call when nothing was left out, and more than once.
    static void Restore();
    // The variables LeaveOutForWindow set (and Restore has not taken away yet), in the order set.
    static std::vector<std::string> overridden();
};

}  // namespace engine
