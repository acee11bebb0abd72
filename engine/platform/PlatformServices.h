// engine::PlatformServices: the device and app state behind Prefs, Application and Screen, owned
// by the engine (Engine::platform()), so every engine, and so every test's fresh engine, starts
// from defaults. The front end applies the command line here at start; the static facades read
// the current engine's copy.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {

class PrefsStore;

class PlatformServices {
public:
    // The screen the game was laid out for; desktop windows default to it too.
    static constexpr int kDefaultScreenWidth = 750;
    static constexpr int kDefaultScreenHeight = 1334;

    PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;
    ~PlatformServices();

    // The current engine's services; null when no engine is running.
    static PlatformServices* Current();

    // The app's writable data folder, created on first use. An empty path restores the default
    // ($XDG_DATA_HOME/latchkey, else $HOME/.local/share/latchkey). Changing it reopens the prefs.
    void SetPersistentDataPath(std::string path);
    const std::string& persistentDataPath();
    static std::string DefaultPersistentDataPath(const EnvironmentReader& getenv);

    // The prefs of the persistent folder ("prefs.json" in it), loaded on first use.
    PrefsStore& prefs();

    // The language given by --lang, else the environment's locale.
    void SetLanguage(std::optional<SystemLanguage> language) { language_ = language; }
    SystemLanguage language() const;

    // Frames per second the front end aims at; -1: the platform's default.
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Screen size in pixels and the safe area (the part not covered by notches and system bars);
    // without an override the safe area is the whole screen.
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);
    Rect safeArea() const;
    void SetSafeArea(std::optional<Rect> area) { safeArea_ = area; }

    // Opens a link through the launcher (by default: spawn the argv of OpenUrlCommand). Refused
    // links are logged and return false. Tests replace the launcher to see the argv instead.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
    void SetLauncher(Launcher launcher) { launcher_ = std::move(launcher); }
    bool OpenUrl(std::string_view url);

private:
    bool Spawn(const std::vector<std::string>& argv);
    void ReapChildren();

    std::string dataPathOverride_;
    std::optional<std::string> dataPath_;  // resolved and created
    std::unique_ptr<PrefsStore> prefs_;
    std::optional<SystemLanguage> language_;
    int targetFrameRate_ = -1;
    int screenWidth_ = kDefaultScreenWidth;
    int screenHeight_ = kDefaultScreenHeight;
    std::optional<Rect> safeArea_;
    Launcher launcher_;
    std::vector<int> children_;  // spawned openers not yet reaped
};

}  // namespace engine
