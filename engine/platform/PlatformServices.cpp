// Defaults come from the environment only when asked for, so a test that sets its own folder and
// language never depends on the machine's.
#include "engine/platform/PlatformServices.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/PrefsStore.h"

namespace engine {

PlatformServices::PlatformServices() = default;

PlatformServices::~PlatformServices() {
    ReapChildren();
}

PlatformServices* PlatformServices::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? &engine->platform() : nullptr;
}

void PlatformServices::SetPersistentDataPath(std::string path) {
    if (path == dataPathOverride_ && dataPath_) return;
    dataPathOverride_ = std::move(path);
    dataPath_.reset();
    prefs_.reset();
}

std::string PlatformServices::DefaultPersistentDataPath(const EnvironmentReader& getenv) {
    // The XDG base-directory rules want an absolute $XDG_DATA_HOME; a relative one is ignored.
    const char* xdg = getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return (std::filesystem::path(xdg) / "latchkey").string();
    const char* home = getenv("HOME");
    if (home && *home) return (std::filesystem::path(home) / ".local/share/latchkey").string();
    return {};
}

const std::string& PlatformServices::persistentDataPath() {
    if (dataPath_) return *dataPath_;
    std::string path = dataPathOverride_;
    if (path.empty()) path = DefaultPersistentDataPath([](const char* name) { return std::getenv(name); });
    if (path.empty()) {
        path = (std::filesystem::temp_directory_path() / "latchkey").string();
        Debug::LogWarning(Str("neither XDG_DATA_HOME nor HOME is set; keeping data in ", path));
    }
    // Without a trailing separator: the game appends "/Level.json" and the like.
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) Debug::LogError(Str("cannot create the data folder ", path, ": ", ec.message()));
    dataPath_ = std::move(path);
    return *dataPath_;
}

PrefsStore& PlatformServices::prefs() {
    if (!prefs_)
        prefs_ = std::make_unique<PrefsStore>(std::filesystem::path(persistentDataPath()) / "prefs.json");
    return *prefs_;
}

SystemLanguage PlatformServices::language() const {
    if (language_) return *language_;
    return LanguageFromEnvironment([](const char* name) { return std::getenv(name); });
}

void PlatformServices::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Debug::LogWarning(Str("ignoring a screen size of ", width, "x", height));
        return;
    }
    screenWidth_ = width;
    screenHeight_ = height;
}

Rect PlatformServices::safeArea() const {
    if (safeArea_) return *safeArea_;
    return {0, 0, static_cast<float>(screenWidth_), static_cast<float>(screenHeight_)};
}

bool PlatformServices::OpenUrl(std::string_view url) {
    std::optional<std::vector<std::string>> argv = OpenUrlCommand(url);
    if (!argv) {
        Debug::LogWarning(
            Str("refusing to open \"", url, "\": only http, https and market links are opened"));
        return false;
    }
    return launcher_ ? launcher_(*argv) : Spawn(*argv);
}

bool PlatformServices::Spawn(const std::vector<std::string>& argv) {
    ReapChildren();
    std::string error;
    int pid = SpawnProcess(argv, &error);
    if (pid < 0) {
        Debug::LogWarning(Str("cannot open ", argv.back(), ": ", error));
        return false;
    }
    children_.push_back(pid);
    return true;
}

void PlatformServices::ReapChildren() {
    // The opener hands the link to the browser and exits; reaping without waiting keeps it from
    // lingering as a zombie while never blocking a frame.
    std::erase_if(children_, [](int pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace engine
