// The list of desktop stand-ins.
#include "plugins/DesktopPlugins.h"

#include "engine/core/Engine.h"
#include "plugins/DesktopDialogs.h"
#include "plugins/DesktopSdk.h"
#include "plugins/DesktopToast.h"

namespace plugins {

// Only the Install functions are handed over here; each registers its classes on the bridge of the
// engine it is given, not on a shared one.
void RegisterDesktopPlugins() {
    engine::Engine::RegisterModule("plugins.nativeDialog", &DesktopDialogs::Install);
    engine::Engine::RegisterModule("plugins.toast", &DesktopToast::Install);
    engine::Engine::RegisterModule("plugins.sdk", &DesktopSdk::Install);
}

}  // namespace plugins
