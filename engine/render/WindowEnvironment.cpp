// The variables that turn off the compose table and the bus launcher while the window opens.
#include "engine/render/WindowEnvironment.h"

#include <sys/stat.h>

#include <cstdlib>

namespace engine {
namespace {

std::vector<std::string>& Set() {
    static std::vector<std::string> names;
    return names;
}

bool Given(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

void Override(const char* name, const char* value) {
    if (Given(name)) return;
    if (setenv(name, value, 1) == 0) Set().emplace_back(name);
}

// Where libdbus finds the session bus when no address is given: the user's runtime folder.
bool SessionBusSocketExists() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    struct stat info {};
    return stat((std::string(runtime) + "/bus").c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

}  // namespace

void WindowEnvironment::LeaveOutForWindow() {
    // An empty compose table: the input method then has nothing to read.
    Override("XCOMPOSEFILE", "/dev/null");
    // With no address and no bus in the runtime folder libdbus would launch a bus of its own; an
    // address of no known kind makes the connection fail at once, and SDL goes on without the bus.
    if (!SessionBusSocketExists()) Override("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

void WindowEnvironment::Restore() {
    // Last set first: each is then the environment's last entry, and taking it away moves no other
    // entry under a thread that may be reading the environment meanwhile (the font lookup).
    std::vector<std::string>& names = Set();
    while (!names.empty()) {
        unsetenv(names.back().c_str());
        names.pop_back();
    }
}

std::vector<std::string> WindowEnvironment::overridden() {
    return Set();
}

}  // namespace engine
