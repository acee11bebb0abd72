// Static calls on the current engine; with none running they answer with the defaults.
#include "engine/platform/Application.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/PlatformServices.h"

namespace engine {

std::string Application::persistentDataPath() {
    PlatformServices* services = PlatformServices::Current();
    return services ? services->persistentDataPath() : std::string();
}

SystemLanguage Application::systemLanguage() {
    PlatformServices* services = PlatformServices::Current();
    return services ? services->language() : SystemLanguage::Unknown;
}

RuntimePlatform Application::platform() {
    return RuntimePlatform::LinuxDesktop;
}

// False as long as platform() answers LinuxDesktop; asking platform() keeps the two answers in
// step.
bool Application::isMobilePlatform() {
    RuntimePlatform p = platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IOS;
}

NetworkReachability Application::internetReachability() {
    // Linux lists its interfaces here; the loopback one reaches nothing outside.
    std::error_code error;
    // Errors go into `error` instead of being thrown: if the folder can't be opened or a step
    // fails, the loop ends and the answer is NotReachable.
    for (std::filesystem::directory_iterator it("/sys/class/net", error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().filename() == "lo") continue;
        std::ifstream state(it->path() / "operstate");
        std::string word;
        // One interface whose state reads exactly "up" is enough; an unreadable file or another
        // word such as "down" moves on to the next. The kind of interface isn't looked at, so
        // Wi-Fi counts as a local area network too.
        if (state >> word && word == "up") return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    return NetworkReachability::NotReachable;
}

int Application::targetFrameRate() {
    PlatformServices* services = PlatformServices::Current();
    return services ? services->targetFrameRate() : -1;
}

void Application::set_targetFrameRate(int fps) {
    if (PlatformServices* services = PlatformServices::Current()) services->SetTargetFrameRate(fps);
}

bool Application::OpenURL(std::string_view url) {
    PlatformServices* services = PlatformServices::Current();
    // The caller gets the same false as for a refused link, so the log tells the two apart.
    if (!services) {
        Debug::LogError("Application.OpenURL called with no engine running");
        return false;
    }
    return services->OpenUrl(url);
}

void Application::Quit(int exitCode) {
    // Goes to the engine, not to PlatformServices; with none running, the request and its exitCode
    // are dropped.
    if (Engine* engine = Engine::TryCurrent()) engine->RequestQuit(exitCode);
}

}  // namespace engine
