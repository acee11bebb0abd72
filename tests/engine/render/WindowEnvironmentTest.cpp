// What the window's start leaves out: only what the user has not set, and all of it put back once
// the window is open, so a program the game starts later sees the user's environment.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/WindowEnvironment.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

const char* const kNames[] = {"XCOMPOSEFILE", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"};

// Keeps the test process's own values and puts them back afterwards.
class SavedEnvironment {
public:
    SavedEnvironment() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    ~SavedEnvironment() {
        WindowEnvironment::Restore();
        for (size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i])
                setenv(kNames[i], saved_[i]->c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
    }

private:
    std::vector<std::optional<std::string>> saved_;
};

std::optional<std::string> Get(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// A listening socket at `path`, as a running session bus leaves in the runtime folder.
int BindSocket(const std::string& path) {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

TEST(WindowEnvironment, LeavesOutOnlyWhatTheUserHasNotSetAndPutsItBack) {
    struct Case {
        const char* what;
        std::optional<std::string> compose, bus;  // the user's own values
        bool busSocket;                           // a bus in the runtime folder
        std::optional<std::string> composeWhileOpening, busWhileOpening;
    } cases[] = {
        {"nothing set, no bus", {}, {}, false, "/dev/null", "disabled:"},
        {"the user's compose file", "/home/me/.XCompose", {}, false, "/home/me/.XCompose", "disabled:"},
        {"the user's bus address", {}, "unix:path=/run/bus", false, "/dev/null", "unix:path=/run/bus"},
        {"a bus in the runtime folder", {}, {}, true, "/dev/null", {}},
        {"both set", "/etc/Compose", "unix:path=/run/bus", true, "/etc/Compose", "unix:path=/run/bus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedEnvironment saved;
        testing::TempFolder runtime;
        setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
        int socket = c.busSocket ? BindSocket(runtime.File("bus")) : -1;
        if (c.busSocket) {
            ASSERT_GE(socket, 0);
        }
        if (c.compose) setenv("XCOMPOSEFILE", c.compose->c_str(), 1);
        if (c.bus) setenv("DBUS_SESSION_BUS_ADDRESS", c.bus->c_str(), 1);

        WindowEnvironment::LeaveOutForWindow();
        EXPECT_EQ(Get("XCOMPOSEFILE"), c.composeWhileOpening);
        EXPECT_EQ(Get("DBUS_SESSION_BUS_ADDRESS"), c.busWhileOpening);

        WindowEnvironment::Restore();
        EXPECT_EQ(Get("XCOMPOSEFILE"), c.compose);
        EXPECT_EQ(Get("DBUS_SESSION_BUS_ADDRESS"), c.bus);
        EXPECT_TRUE(WindowEnvironment::overridden().empty());
        if (socket >= 0) close(socket);
    }
}

}  // namespace
}  // namespace engine
