// engine::Application: what the game asks about the app and the device it runs on (data folder,
// language, platform) and the few things it asks the app to do (open a link, aim at a frame rate,
// quit). All calls read or change the current engine's PlatformServices.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/SystemLanguage.h"

namespace engine {

// Where the game runs. Game code branches on the kind of device, never on "desktop or not".
enum class RuntimePlatform { LinuxDesktop, WindowsDesktop, MacDesktop, Android, IOS };

// How the device reaches the network: a desktop with any network interface up counts as a local
// area network; phones tell a carrier's data network apart.
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

class Application {
public:
    // The writable per-app folder (no trailing "/"), created on first use.
    static std::string persistentDataPath();
    static SystemLanguage systemLanguage();
    static RuntimePlatform platform();
    static bool isMobilePlatform();
    static NetworkReachability internetReachability();

    static int targetFrameRate();
    static void set_targetFrameRate(int fps);

    // Opens an http, https or market link with the desktop's opener; anything else is refused
    // with a warning. Returns whether an opener was started.
    static bool OpenURL(std::string_view url);
    // Asks the front end to stop after the current frame; the program exits with exitCode (non-zero
    // for a run that cannot go on, such as a start-up that failed).
    static void Quit(int exitCode = 0);
};

}  // namespace engine
